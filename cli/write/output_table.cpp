// Loads are in kN/m² as the dialog shows them, stresses and strength values in N/mm², lengths
// in mm. A check that is not shown (stress 2 of a monolithic pane) leaves its cells empty.
#include "output_table.h"

#include <vector>

#include "advice_cells.h"
#include "advice_columns.h"
#include "choices.h"
#include "nearest_name.h"
#include "shown_values.h"
#include "text_util.h"
#include "validation.h"

namespace {

// id, line, the inputs as the engine's table lists them, status, then the figures.
constexpr OutputColumn kId = {"id", "", "the pane's label"};

std::vector<OutputColumn> MakeColumns()
{
    std::vector<OutputColumn> columns{kId, LineColumn()};
    for (int i = 0; i < kPaneInputCount; ++i) {
        const InputDescription& input = Describe(static_cast<PaneInput>(i));
        columns.push_back(
            {input.key, input.unit,
             i == 0 ? "input as read (defaults shown where the column is missing)" : "input"});
    }
    columns.insert(columns.end(), ResultColumns().begin(), ResultColumns().end());
    columns.insert(columns.end(), AdviceColumns().begin(), AdviceColumns().end());
    return columns;
}

const std::vector<OutputColumn> kColumns = MakeColumns();
constexpr int kFirstResultColumn = 2 + kPaneInputCount + 1; // load_characteristic
const int kFirstAdviceColumn = static_cast<int>(kColumns.size() - AdviceColumns().size());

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
// An input as read; it must read back as the same value when the results are checked again.
Cell InputCell(float value)
{
    Cell cell = FloatCell(value);
    cell.kind = CellKind::Input;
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
// A load in N/mm² as kN/m²: in full, and as the dialog's field shows it.
Cell LoadCell(double loadNPerMm2)
{
    return ResultCell(loadNPerMm2 * 1000.0, ShownLoad(loadNPerMm2));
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

// An input's value as read, or as defaulted: choices by their keys.
Cell InputValue(const Pane& pane, PaneInput input)
{
    const InputDescription& row = Describe(input);
    const double value = ValueOf(pane, input);
    switch (row.kind) {
    case InputKind::Number: return InputCell(static_cast<float>(value)); // a float member
    case InputKind::Whole: return IntegerCell(static_cast<std::uint64_t>(value));
    case InputKind::Choice: return Text(ChoiceKey(*row.vocabulary, static_cast<int>(value)));
    case InputKind::Flag: return FlagCell(value != 0.0);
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

std::vector<int> DefaultOutputColumns(bool withAdvice)
{
    std::vector<int> columns;
    const int end = withAdvice ? static_cast<int>(kColumns.size()) : kFirstAdviceColumn;
    for (int i = 0; i < end; ++i)
        columns.push_back(i);
    return columns;
}

bool SelectsAdvice(std::span<const int> columns)
{
    for (const int column : columns)
        if (column >= kFirstAdviceColumn)
            return true;
    return false;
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
            if (const std::optional<PaneInput> input = InputOf(static_cast<Column>(i)))
                cell[target] = InputValue(row.pane, *input);
            else
                cell[target] = Text(row.id);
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
    Cell& defaults = cell[kFirstAdviceColumn - 1]; // the last of the results, after the message
    Cell& message = cell[kFirstAdviceColumn - 2];
    if (!report.message.empty())
        message = Text(report.message);
    defaults_ = out.status == PaneStatus::InputError ? std::string() : DefaultedColumns(row);
    if (!defaults_.empty())
        defaults = Text(defaults_);
    if (out.status != PaneStatus::Ok)
        return cells_;

    // The figures, in the order of ResultColumns().
    const CheckBreakdown& steps = out.run.steps;
    Cell* r = cell + kFirstResultColumn;
    r[0] = LoadCell(steps.results.charLoad);
    r[1] = LoadCell(steps.results.designLoad);
    if (!steps.directLoad) {
        r[2] = LoadCell(steps.wind.characteristic);
        r[3] = LoadCell(steps.seismic.load);
        r[4] = FloatCell(steps.wind.heightCoeff);
        r[5] = FloatCell(static_cast<float>(steps.wind.gustFactor)); // held as a float
        r[6] = FloatCell(steps.seismic.alphaMax);
    }
    r[7] = FloatCell(steps.plate.span);
    r[8] = FloatCell(steps.plate.m);
    r[9] = FloatCell(steps.plate.mu);
    // f1, f2, limit | stress1, stress2, deflection | utilisations | checks
    FillCheck(out.stress1, r[10], r[13], r[16], r[19]);
    FillCheck(out.stress2, r[11], r[14], r[17], r[20]);
    FillCheck(out.deflection, r[12], r[15], r[18], r[21]);
    r[22] = Text(out.passes ? "pass" : "fail");
    r[23] = Text(GoverningName(out.governing));
    if (report.advice)
        FillAdviceCells(*report.advice, std::span(cells_).subspan(kFirstAdviceColumn));
    return cells_;
}
