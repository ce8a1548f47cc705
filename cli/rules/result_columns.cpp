#include "result_columns.h"

#include <string>

#include "advice_columns.h"
#include "text_util.h"

namespace {

constexpr OutputColumn kLine = {"line", "", "line of the schedule on which the pane's row starts"};

constexpr OutputColumn kResults[] = {
    {"status", "", "ok, invalid-geometry or input-error"},
    {"load_characteristic", "kN/m²", "characteristic combined load"},
    {"load_design", "kN/m²", "design combined load"},
    {"load_wind", "kN/m²", "characteristic wind load w_k (computed loads only)"},
    {"load_seismic", "kN/m²", "characteristic seismic load q_Ek (computed loads only)"},
    {"mu_z", "", "height coefficient of the wind load"},
    {"beta_gz", "", "gust factor"},
    {"alpha_max", "", "seismic influence coefficient"},
    {"span", "mm", "governing span"},
    {"m", "", "bending-moment coefficient"},
    {"mu", "", "deflection coefficient"},
    {"f1", "N/mm²", "strength design value of ply 1"},
    {"f2", "N/mm²", "strength design value of ply 2"},
    {"deflection_limit", "mm", "deflection limit"},
    {"stress1", "N/mm²", "maximum stress of ply 1"},
    {"stress2", "N/mm²", "maximum stress of ply 2 (not for a monolithic pane)"},
    {"deflection", "mm", "maximum deflection"},
    {"utilisation_stress1", "", "stress1 / f1"},
    {"utilisation_stress2", "", "stress2 / f2"},
    {"utilisation_deflection", "", "deflection / deflection_limit"},
    {"check_stress1", "", "pass or fail"},
    {"check_stress2", "", "pass or fail"},
    {"check_deflection", "", "pass or fail"},
    {"verdict", "", "pass when every check shown passes, else fail"},
    {"governing", "", "the check that decides the verdict"},
    {"message", "", "why the pane was not checked, or why a result is what it is"},
    {"defaults", "", "the columns the row left out, which took the dialog's defaults"},
};

} // namespace

const OutputColumn& LineColumn()
{
    return kLine;
}

std::span<const OutputColumn> ResultColumns()
{
    return kResults;
}

bool IsResultColumn(std::string_view name)
{
    const std::string wanted = AsciiLower(TrimBlanks(name));
    if (wanted == kLine.name)
        return true;
    for (const OutputColumn& column : kResults)
        if (column.name == wanted)
            return true;
    for (const OutputColumn& column : AdviceColumns())
        if (column.name == wanted)
            return true;
    return false;
}
