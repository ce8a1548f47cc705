// Each column is read by the rule of its kind; the pane's load mode, support and build are read
// first, as they decide which of the other columns it uses, and a used column may not be empty.
#include "validation.h"

#include <cstdio>
#include <initializer_list>
#include <optional>

#include "choices.h"
#include "field_text.h"
#include "text_util.h"

namespace {

// When a pane uses an input, in the words of a message.
std::string_view WhenUsed(UseCondition use)
{
    switch (use) {
    case UseCondition::Always: return "";
    case UseCondition::ComputedLoads: return " for computed loads";
    case UseCondition::DirectLoads: return " with direct_load";
    case UseCondition::SecondPly: return " for a laminated or insulating pane";
    case UseCondition::SupportTakesB:
    case UseCondition::SupportTakesC:
    case UseCondition::SupportTakesD: return " for this support type";
    }
    return "";
}

// What the rules ask of a column on every row, worked out once from the engine's input table.
struct ColumnRule {
    std::optional<PaneInput> input; // nothing for the label
    std::optional<Column> decider;  // whose value decides whether a pane uses it
    bool decides = false;           // read before the others (see Decides)
    bool refusesZero = false;       // a used value of 0 may be refused (RefusesZero)
};

// The inputs that decide which others a pane uses, read before them.
bool Decides(PaneInput input)
{
    return input == PaneInput::DirectLoad || input == PaneInput::Support ||
           input == PaneInput::Build;
}

std::array<ColumnRule, kColumnCount> MakeColumnRules()
{
    std::array<ColumnRule, kColumnCount> rules{};
    for (int i = 0; i < kColumnCount; ++i) {
        ColumnRule& rule = rules[static_cast<std::size_t>(i)];
        rule.input = InputOf(static_cast<Column>(i));
        if (!rule.input)
            continue;
        if (const std::optional<PaneInput> decider = DecidingInput(*rule.input))
            rule.decider = ColumnOf(*decider);
        rule.decides = Decides(*rule.input);
        rule.refusesZero = !Describe(*rule.input).zeroRefused.empty();
    }
    return rules;
}

const std::array<ColumnRule, kColumnCount> kColumnRules = MakeColumnRules();

const ColumnRule& RuleOf(Column column)
{
    return kColumnRules[static_cast<std::size_t>(IndexOf(column))];
}

struct RowReader {
    const RawPane& raw;
    CheckedRow& row;
    std::array<bool, kColumnCount> given{}; // present and not blank
    // Whether the pane uses each column, known once its deciding columns are read (NoteUses).
    std::array<bool, kColumnCount> uses{};
    // The column being read is one the pane does not use: a text that does not read leaves it
    // unused instead of refused, and no range holds it.
    bool unused = false;

    // A row's message stays short: the first few problems in full, the others counted.
    static constexpr int kProblemsTold = 8;
    int problems = 0;

    void AddError(const std::string& what)
    {
        ++problems;
        if (problems > kProblemsTold)
            return;
        if (!row.errors.empty())
            row.errors += " | ";
        row.errors += what;
    }

    void EndErrors()
    {
        if (problems > kProblemsTold)
            row.errors += " | and " + std::to_string(problems - kProblemsTold) + " more problems";
    }

    void Refuse(Column column, const std::string& what)
    {
        if (unused) {
            row.state[IndexOf(column)] = FieldState::Unused;
            return;
        }
        row.state[IndexOf(column)] = FieldState::Refused;
        AddError("column " + std::string(InfoOf(column).name) + ": " + what);
    }

    std::string Quoted(Column column) const { return QuoteForMessage(raw.text[IndexOf(column)]); }

    std::string Allowed(Column column) const { return "; allowed: " + DescribeAllowed(column); }

    // Each reader below sets `value` and returns true when the text reads, and refuses the
    // column otherwise. (A std::optional<double> handed back from four readers through one
    // switch costs a store and a wider load of the same bytes on every field.)
    bool ReadNumber(Column column, const InputDescription& input, std::string_view text,
                    double& value)
    {
        const std::optional<float> number = ParseFloatField(text);
        if (!number && FloatFieldTooLong(text)) {
            Refuse(column, Quoted(column) + " is too long: a number may have at most " +
                               std::to_string(kFloatFieldChars) + " characters (" +
                               std::string(kMessageNumberTooLong) + ")");
            return false;
        }
        if (!number) {
            Refuse(column, Quoted(column) + " is not a number (" + std::string(kMessageNotANumber) +
                               ")" + Allowed(column));
            return false;
        }
        const auto lowest = static_cast<float>(input.lowest); // the field's range, as floats
        const auto highest = static_cast<float>(input.highest);
        if (!unused && !InRange(*number, lowest, highest)) {
            Refuse(column, Quoted(column) + " is out of range (" +
                               FloatRangeMessage(lowest, highest) + ")" + Allowed(column));
            return false;
        }
        value = *number;
        return true;
    }

    bool ReadWhole(Column column, const InputDescription& input, std::string_view text,
                   double& value)
    {
        const std::optional<std::uint32_t> number = ParseUnsignedField(text);
        if (!number) {
            Refuse(column, Quoted(column) + " is not a whole number (" +
                               std::string(kMessageNotAPositiveInteger) + ")" + Allowed(column));
            return false;
        }
        const auto lowest = static_cast<std::uint32_t>(input.lowest); // whole numbers
        const auto highest = static_cast<std::uint32_t>(input.highest);
        if (!unused && !InRange(*number, lowest, highest)) {
            Refuse(column, Quoted(column) + " is out of range (" +
                               UnsignedRangeMessage(lowest, highest) + ")" + Allowed(column));
            return false;
        }
        value = *number;
        return true;
    }

    bool ReadChoice(Column column, const InputDescription& input, std::string_view text,
                    double& value)
    {
        const Vocabulary& vocabulary = *input.vocabulary;
        const std::optional<int> choice = ParseChoice(vocabulary, text);
        if (!choice) {
            Refuse(column, Quoted(column) + " is not a " + std::string(vocabulary.what) +
                               "; did you mean \"" +
                               std::string(NearestChoiceKey(vocabulary, text)) + "\"?" +
                               Allowed(column));
            return false;
        }
        value = *choice;
        return true;
    }

    bool ReadFlag(Column column, std::string_view text, double& value)
    {
        const std::string word = AsciiLower(TrimBlanks(text));
        if (word == "1" || word == "true" || word == "yes") {
            value = 1.0;
            return true;
        }
        if (word == "0" || word == "false" || word == "no") {
            value = 0.0;
            return true;
        }
        Refuse(column, Quoted(column) + " is not a yes or no" + Allowed(column));
        return false;
    }

    bool ReadValue(Column column, const InputDescription& input, std::string_view text,
                   double& value)
    {
        switch (input.kind) {
        case InputKind::Number: return ReadNumber(column, input, text, value);
        case InputKind::Whole: return ReadWhole(column, input, text, value);
        case InputKind::Choice: return ReadChoice(column, input, text, value);
        case InputKind::Flag: return ReadFlag(column, text, value);
        }
        return false;
    }

    void ReadGiven(Column column)
    {
        const std::string_view text = raw.text[IndexOf(column)];
        row.state[IndexOf(column)] = FieldState::Read;
        const std::size_t bad = FindBinaryByte(text);
        if (bad != std::string_view::npos) {
            // Bytes above 0x7F that are not UTF-8 are most often a sheet saved in a local code
            // page (GBK, say); below 0x20 they are control bytes, binary data.
            const auto byte = static_cast<unsigned char>(text[bad]);
            char what[160];
            std::snprintf(what, sizeof what,
                          byte >= 0x80 ? "is not UTF-8 text (byte 0x%02X at offset %zu): save the "
                                         "schedule as CSV UTF-8"
                                       : "holds binary data (byte 0x%02X at offset %zu)",
                          byte, bad);
            Refuse(column, what);
            return;
        }
        const std::optional<PaneInput> input = RuleOf(column).input;
        if (!input) {
            row.id = text;
            return;
        }
        if (double value = 0; ReadValue(column, *InfoOf(column).input, text, value))
            SetValue(row.pane, *input, value);
    }

    bool Refused(Column column) const { return row.state[IndexOf(column)] == FieldState::Refused; }

    // Once the deciding columns are read, whether the pane uses each input is settled: the
    // other columns never change the deciding values.
    void NoteUses()
    {
        for (int i = 0; i < kColumnCount; ++i) {
            const std::optional<PaneInput> input = kColumnRules[static_cast<std::size_t>(i)].input;
            uses[i] = input && ::Uses(row.pane, *input); // the label is no input of the pane
        }
    }

    // Whether the pane uses the column; nothing when that depends on a refused value.
    std::optional<bool> UsedByPane(Column column) const
    {
        const std::optional<Column> decider = RuleOf(column).decider;
        if (decider && Refused(*decider))
            return std::nullopt;
        return uses[IndexOf(column)];
    }

    void Complete(Column column)
    {
        const int i = IndexOf(column);
        if (!UsedByPane(column).value_or(false)) {
            row.state[i] = FieldState::Unused;
            return;
        }
        const InputDescription& input = *InfoOf(column).input;
        if (raw.present[i]) {
            std::string what = "empty cell";
            if (input.kind == InputKind::Number)
                what += " (" + std::string(kMessageNotANumber) + ")";
            if (input.kind == InputKind::Whole)
                what += " (" + std::string(kMessageNotAPositiveInteger) + ")";
            Refuse(column, what + Allowed(column));
        } else if (input.needsValue) {
            const std::optional<PaneInput> decider = DecidingInput(input.input);
            Refuse(column, "missing: a pane with " +
                               std::string(decider ? Describe(*decider).key : "") +
                               " needs this load in " + std::string(input.unit));
        } else {
            row.state[i] = FieldState::Default;
        }
    }

    // A used value of 0 that its input refuses (a height with computed loads).
    void HoldToZeroRule(PaneInput input)
    {
        const Column column = ColumnOf(input);
        if (!RuleOf(column).refusesZero || row.state[IndexOf(column)] != FieldState::Read ||
            !UsedByPane(column).value_or(false) || !RefusesZero(row.pane, input))
            return;
        const InputDescription& d = Describe(input);
        Refuse(column, Quoted(column) + " is not above " + FormatFloatField(d.lowest) + " (" +
                           std::string(d.zeroRefused) + "); allowed: above " +
                           FormatFloatField(d.lowest) + " up to " + FormatFloatField(d.highest) +
                           " " + std::string(d.unit) + std::string(WhenUsed(d.use)));
    }
};

bool GivesADimension(const RowReader& reader)
{
    for (const PaneInput side : {PaneInput::A, PaneInput::B, PaneInput::C, PaneInput::D})
        if (reader.given[IndexOf(ColumnOf(side))])
            return true;
    return false;
}

} // namespace

void CheckRow(const RawPane& raw, CheckedRow& row, const Pane& defaults)
{
    row.id = {};
    row.pane = defaults;
    row.text = raw.text;
    // Nothing of the row before may decide this one: a deciding column refused there would
    // otherwise make this row's columns count as used until its own deciding column is done.
    row.state.fill(FieldState::Unused);
    row.errors.clear();
    for (const std::string& problem : raw.problems) {
        if (!row.errors.empty())
            row.errors += " | ";
        row.errors += problem;
    }

    RowReader reader{raw, row};
    for (int i = 0; i < kColumnCount; ++i)
        reader.given[i] = raw.present[i] && !TrimBlanks(raw.text[i]).empty();
    for (int i = 0; i < kColumnCount; ++i)
        if (reader.given[i] && kColumnRules[static_cast<std::size_t>(i)].decides)
            reader.ReadGiven(static_cast<Column>(i));
    reader.NoteUses();
    for (int i = 0; i < kColumnCount; ++i) {
        const auto column = static_cast<Column>(i);
        if (!reader.given[i] || kColumnRules[static_cast<std::size_t>(i)].decides)
            continue;
        reader.unused = column != Column::Id && !reader.UsedByPane(column).value_or(true);
        reader.ReadGiven(column);
    }
    reader.unused = false;
    for (int i = 0; i < kColumnCount; ++i)
        if (!reader.given[i])
            reader.Complete(static_cast<Column>(i));
    for (int i = 0; i < kPaneInputCount; ++i)
        reader.HoldToZeroRule(static_cast<PaneInput>(i));
    // A schedule's row must size its pane: a row without a single side given is far more likely
    // a mistake (a key misspelt, an empty object) than a pane of the dialog's default size.
    if (raw.line > 0 && row.errors.empty() && !GivesADimension(reader))
        reader.AddError("no dimensions: the row gives none of a, b, c, d (the pane's sides and "
                        "edge distances in mm)");
    reader.EndErrors();
}

std::string DefaultedColumns(const CheckedRow& row)
{
    std::string list;
    for (int i = 0; i < kColumnCount; ++i) {
        if (row.state[i] != FieldState::Default)
            continue;
        const ColumnInfo& info = InfoOf(static_cast<Column>(i));
        if (!list.empty())
            list += ", ";
        list += info.name;
        list += ' ';
        list += info.defaultText;
    }
    return list;
}

std::string RowPlace(const RawPane& raw)
{
    if (raw.line == 0)
        return std::string(raw.source) + ": ";
    std::string place = std::string(raw.source) + ":" + std::to_string(raw.line) + ": ";
    if (raw.element > 0)
        place += "element " + std::to_string(raw.element) + ": ";
    return place;
}
