// Panes for the sheet, and the reasons a pane gets none.
#include "sheet_pane.h"

#include <utility>

#include "field_text.h"

SheetPane SheetPaneOf(std::string label, const CGlassCalc& calc)
{
    SheetPane pane;
    pane.label = std::move(label);
    pane.calc = calc;
    pane.geometry = CheckGeometry(calc.m_support, calc.m_a, calc.m_b, calc.m_c, calc.m_d);
    if (!pane.geometry.valid())
        pane.status = SheetPaneStatus::InvalidGeometry;
    return pane;
}

SheetPane SheetPaneWithInvalidGeometry(std::string label, const GeometryVerdict& verdict)
{
    SheetPane pane;
    pane.label = std::move(label);
    pane.status = SheetPaneStatus::InvalidGeometry;
    pane.geometry = verdict;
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
    const GeometryVerdict& g = pane.geometry;
    switch (g.fault) {
    case GeometryFault::None: break;
    case GeometryFault::UnknownSupport: return "invalid geometry: unknown support type";
    case GeometryFault::EdgeDistanceA: return "invalid geometry: a and b must both exceed 2c";
    case GeometryFault::EdgeDistanceB: return "invalid geometry: b must exceed 2d";
    case GeometryFault::RatioOutOfWindow:
        return "invalid geometry: span ratio " + FormatFloatField(g.ratio) + " outside " +
               FormatFloatField(g.ratioMin) + " to " + FormatFloatField(g.ratioMax);
    }
    return "invalid geometry";
}
