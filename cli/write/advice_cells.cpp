// Kinds and builds are written by their keys, as the input columns write them, so that a row's
// advice can be copied into its inputs.
#include "advice_cells.h"

#include "advice_columns.h"
#include "choices.h"
#include "output_table.h"

namespace {

Cell Text(std::string_view text)
{
    return Cell{CellKind::Text, text};
}

Cell Whole(std::uint32_t value)
{
    return Cell{CellKind::Integer, {}, 0, 0, value};
}

Cell Ratio(double value)
{
    return Cell{CellKind::Ratio, {}, value};
}

std::string_view KindKey(GlassKind kind)
{
    return ChoiceKey(kKindVocabulary, static_cast<int>(kind));
}

} // namespace

void FillAdviceCells(const Advice& advice, std::span<Cell> cells)
{
    Cell& build = cells[0];
    Cell& utilisation = cells[6];
    Cell& governing = cells[7];
    if (advice.passing.empty()) {
        build = Text(kNoPassingBuildUp);
        if (advice.closest) {
            utilisation = Ratio(advice.closest->verdict.GoverningUtilisation());
            governing = Text(GoverningName(advice.closest->verdict.governing));
        }
        return;
    }
    const Candidate& best = advice.passing.front();
    const BuildUp& b = best.buildUp;
    build = Text(ChoiceKey(kBuildVocabulary, static_cast<int>(b.build)));
    cells[1] = Whole(b.thickness1);
    cells[2] = Text(KindKey(b.kind1));
    if (b.build != GlassBuild::Monolithic) {
        cells[3] = Whole(b.thickness2);
        cells[4] = Text(KindKey(b.kind2));
    }
    cells[5] = Ratio(best.mass);
    utilisation = Ratio(best.verdict.GoverningUtilisation());
    governing = Text(GoverningName(best.verdict.governing));
}
