// Loads are in kN/m² as the dialog shows them, stresses and strength values in N/mm², lengths
// in mm. A check that is not shown (stress 2 of a monolithic pane) leaves its cells empty.
#include "output_table.h"

#include "choices.h"
#include "nearest_name.h"
#include "shown_values.h"
#include "text_util.h"

namespace {

const OutputColumn kColumns[] = {
    {"id", "", "the pane's label"},
    {"line", "", "line of the schedule on which the pane's row starts"},
    {"terrain", "", "input as read (defaults shown where the column is missing)"},
    {"shape_coeff", "", "input"},
    {"wind_pressure", "kN/m²", "input"},
    {"height", "m", "input"},
    {"seismic", "", "input"},
    {"support", "", "input"},
    {"build", "", "input"},
    {"t1", "mm", "input"},
    {"kind1", "", "input"},
    {"t2", "mm", "input"},
    {"kind2", "", "input"},
    {"a", "mm", "input"},
    {"b", "mm", "input"},
    {"c", "mm", "input"},
    {"d", "mm", "input"},
    {"min_load_075", "", "input"},
    {"min_load_100", "", "input"},
    {"wind_plus_10", "", "input"},
    {"direct_load", "", "input"},
    {"char_load", "kN/m²", "input"},
    {"design_load", "kN/m²", "input"},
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
    {"message", "", "why the pane was not checked"},
};
constexpr int kFirstResultColumn = 24; // load_characteristic
static_assert(std::size(kColumns) == 49 && kFirstResultColumn == kColumnCount + 2);

Cell Text(std::string_view text)
{
    Cell cell;
    cell.kind = CellKind::Text;
    cell.text = text;
    return cell;
}
Cell FloatCell(float value)
{
    Cell cell;
    cell.kind = CellKind::Float;
    cell.shown = value;
    cell.value = value;
    return cell;
}
Cell ResultCell(double value, float shown)
{
    Cell cell;
    cell.kind = CellKind::Result;
    cell.value = value;
    cell.shown = shown;
    return cell;
}
Cell RatioCell(double value)
{
    Cell cell;
    cell.kind = CellKind::Ratio;
    cell.value = value;
    return cell;
}
Cell IntegerCell(std::uint64_t value)
{
    Cell cell;
    cell.kind = CellKind::Integer;
    cell.integer = value;
    return cell;
}
Cell FlagCell(bool value)
{
    Cell cell;
    cell.kind = CellKind::Flag;
    cell.integer = value ? 1 : 0;
    return cell;
}

Cell InputValue(const PaneInput& in, Column column)
{
    switch (column) {
    case Column::Id: return Text(in.id);
    case Column::Terrain: return Text(ChoiceKey(kTerrainChoices, static_cast<int>(in.terrain)));
    case Column::ShapeCoeff: return FloatCell(in.shapeCoeff);
    case Column::WindPressure: return FloatCell(in.windPressure);
    case Column::Height: return FloatCell(in.height);
    case Column::Seismic: return Text(ChoiceKey(kSeismicChoices, static_cast<int>(in.seismic)));
    case Column::Support: return Text(ChoiceKey(kSupportChoices, static_cast<int>(in.support)));
    case Column::Build: return Text(ChoiceKey(kBuildChoices, static_cast<int>(in.build)));
    case Column::Thickness1: return IntegerCell(in.thickness1);
    case Column::Kind1: return Text(ChoiceKey(kKindChoices, static_cast<int>(in.kind1)));
    case Column::Thickness2: return IntegerCell(in.thickness2);
    case Column::Kind2: return Text(ChoiceKey(kKindChoices, static_cast<int>(in.kind2)));
    case Column::A: return FloatCell(in.a);
    case Column::B: return FloatCell(in.b);
    case Column::C: return FloatCell(in.c);
    case Column::D: return FloatCell(in.d);
    case Column::MinLoad075: return FlagCell(in.minLoad075);
    case Column::MinLoad100: return FlagCell(in.minLoad100);
    case Column::WindPlus10: return FlagCell(in.windPlus10);
    case Column::DirectLoad: return FlagCell(in.directLoad);
    case Column::CharLoad: return FloatCell(in.charLoad);
    case Column::DesignLoad: return FloatCell(in.designLoad);
    }
    return {};
}

void FillCheck(const CheckFigure& check, Cell& limit, Cell& figure, Cell& utilisation,
               Cell& verdict)
{
    if (!check.shown)
        return;
    limit = FloatCell(check.limit);
    figure = ResultCell(check.Magnitude(), ShownMagnitude(check.result));
    utilisation = RatioCell(check.Utilisation());
    verdict = Text(check.Passes() ? "pass" : "fail");
}

} // namespace

std::span<const OutputColumn> OutputColumns()
{
    return kColumns;
}

bool SelectOutputColumns(std::string_view commaSeparated, std::vector<int>& selected,
                         std::string& error)
{
    selected.clear();
    std::vector<std::string_view> names;
    for (const OutputColumn& column : kColumns)
        names.push_back(column.name);
    while (!commaSeparated.empty()) {
        const std::size_t comma = commaSeparated.find(',');
        const std::string_view name = TrimBlanks(commaSeparated.substr(0, comma));
        commaSeparated =
            comma == std::string_view::npos ? std::string_view{} : commaSeparated.substr(comma + 1);
        bool found = false;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) {
                selected.push_back(static_cast<int>(i));
                found = true;
            }
        if (!found) {
            error = "unknown output column \"" + std::string(name) + "\"; did you mean \"" +
                    std::string(NearestName(name, names)) + "\"?";
            return false;
        }
    }
    return true;
}

std::string_view StatusName(PaneStatus status)
{
    switch (status) {
    case PaneStatus::Ok: return "ok";
    case PaneStatus::InvalidGeometry: return "invalid-geometry";
    case PaneStatus::InputError: return "input-error";
    }
    return {};
}

std::string_view GoverningName(Governing governing)
{
    switch (governing) {
    case Governing::Stress1: return "stress1";
    case Governing::Stress2: return "stress2";
    case Governing::Deflection: return "deflection";
    }
    return {};
}

std::span<const Cell> RowCells::Fill(const PaneReport& report)
{
    const int count = static_cast<int>(std::size(kColumns));
    cells_.assign(static_cast<std::size_t>(count), Cell{});
    Cell* cell = cells_.data();
    const CheckedRow& row = report.row;
    const PaneOutcome& out = report.outcome;

    if (report.raw.line > 0)
        cell[1] = IntegerCell(report.raw.line);
    for (int i = 0; i < kColumnCount; ++i) {
        const int target = i == 0 ? 0 : i + 1; // id first, then line, then the inputs
        switch (row.state[i]) {
        case FieldState::Read:
        case FieldState::Default:
            cell[target] = InputValue(row.input, static_cast<Column>(i));
            break;
        case FieldState::Unused: break;
        case FieldState::Refused:
            cleaned_[i] = CleanForOutput(row.text[i]);
            cell[target] = Text(cleaned_[i]);
            break;
        }
    }
    Cell* result = cell + kFirstResultColumn - 1;
    result[0] = Text(StatusName(out.status));
    if (!report.message.empty())
        result[count - kFirstResultColumn] = Text(report.message);
    if (out.status != PaneStatus::Ok)
        return cells_;

    Cell* r = cell + kFirstResultColumn;
    r[0] = ResultCell(out.charLoad * 1000.0, ShownLoad(out.charLoad));
    r[1] = ResultCell(out.designLoad * 1000.0, ShownLoad(out.designLoad));
    if (out.loadsComputed) {
        r[2] = ResultCell(out.windLoad * 1000.0, ShownLoad(out.windLoad));
        r[3] = ResultCell(out.seismicLoad * 1000.0, ShownLoad(out.seismicLoad));
        r[4] = FloatCell(out.heightCoeff);
        r[5] = FloatCell(out.gustFactor);
        r[6] = FloatCell(out.alphaMax);
    }
    r[7] = FloatCell(out.span);
    r[8] = FloatCell(out.momentCoeff);
    r[9] = FloatCell(out.deflCoeff);
    // f1, f2, limit | stress1, stress2, deflection | utilisations | checks
    FillCheck(out.stress1, r[10], r[13], r[16], r[19]);
    FillCheck(out.stress2, r[11], r[14], r[17], r[20]);
    FillCheck(out.deflection, r[12], r[15], r[18], r[21]);
    r[22] = Text(out.passes ? "pass" : "fail");
    r[23] = Text(GoverningName(out.governing));
    return cells_;
}
