// Panes for the sheet, and the reasons a pane gets none.
#include "sheet_pane.h"

#include <utility>

#include "field_text.h"

SheetPane SheetPaneOf(std::string label, const PaneRun& run)
{
    SheetPane pane;
    pane.label = std::move(label);
    pane.run = run;
    if (!run.checked())
        pane.status = SheetPaneStatus::InvalidGeometry;
    return pane;
}

SheetPane SheetPaneWithInputError(std::string label, std::string message)
{
    SheetPane pane;
    pane.label = std::move(label);
    pane.status = SheetPaneStatus::InputError;
    pane.inputError = std::move(message);
    return pane;
}

bool HasSheet(const SheetPane& pane)
{
    return pane.status == SheetPaneStatus::Ok;
}

std::string WhyNoSheet(const SheetPane& pane)
{
    switch (pane.status) {
    case SheetPaneStatus::Ok: return {};
    case SheetPaneStatus::InputError: return "input error: " + pane.inputError;
    case SheetPaneStatus::InvalidGeometry: break;
    }
    const GeometryVerdict& g = pane.run.geometry;
    switch (g.fault) {
    case GeometryFault::None: break;
    case GeometryFault::UnknownSupport: return "invalid geometry: unknown support type";
    case GeometryFault::UnusableSide:
        return "invalid geometry: a side or edge distance is not a number of 0 or more";
    case GeometryFault::EdgeDistanceA: return "invalid geometry: a and b must both exceed 2c";
    case GeometryFault::EdgeDistanceB: return "invalid geometry: b must exceed 2d";
    case GeometryFault::RatioOutOfWindow:
        return "invalid geometry: span ratio " + FormatFloatField(g.ratio) + " outside " +
               FormatFloatField(g.ratioMin) + " to " + FormatFloatField(g.ratioMax);
    }
    return "invalid geometry";
}
