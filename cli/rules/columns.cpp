// Each column's description is made once from the engine's input table: nothing about an
// input is written here.
#include "columns.h"

#include <array>
#include <cstdint>
#include <vector>

#include "choices.h"
#include "field_text.h"
#include "nearest_name.h"
#include "text_util.h"

namespace {

// A column takes the dialog's default where it is missing, as the text a user would write.
std::string DefaultText(const InputDescription& input)
{
    if (input.needsValue)
        return {};
    const double value = ValueOf(kDefaultPane, input.input);
    switch (input.kind) {
    case InputKind::Number: return FormatFloatField(value);
    case InputKind::Whole: return FormatUnsignedField(static_cast<std::uint32_t>(value));
    case InputKind::Choice:
        return std::string(ChoiceKey(*input.vocabulary, static_cast<int>(value)));
    case InputKind::Flag: return value != 0.0 ? "1" : "0";
    }
    return {};
}

std::array<ColumnInfo, kColumnCount> MakeColumns()
{
    std::array<ColumnInfo, kColumnCount> columns;
    columns[0] = {"id", "", "free label of the pane", {}, false, nullptr};
    for (int i = 0; i < kPaneInputCount; ++i) {
        const InputDescription& input = Describe(static_cast<PaneInput>(i));
        columns[static_cast<std::size_t>(i) + 1] = {
            input.key, input.unit, input.meaning, DefaultText(input), input.kind == InputKind::Flag,
            &input};
    }
    return columns;
}

const std::array<ColumnInfo, kColumnCount> kColumns = MakeColumns();

std::vector<std::string_view> AllNames()
{
    std::vector<std::string_view> names;
    for (const ColumnInfo& info : kColumns)
        names.push_back(info.name);
    return names;
}

const std::vector<std::string_view> kNames = AllNames();

} // namespace

const ColumnInfo& InfoOf(Column column)
{
    return kColumns[static_cast<std::size_t>(column)];
}

std::optional<Column> FindColumn(std::string_view name)
{
    const std::string wanted = AsciiLower(TrimBlanks(name));
    for (std::size_t i = 0; i < kColumns.size(); ++i)
        if (kColumns[i].name == wanted)
            return static_cast<Column>(i);
    return std::nullopt;
}

std::string_view NearestColumnName(std::string_view name)
{
    return NearestName(AsciiLower(TrimBlanks(name)), kNames);
}

std::string DescribeAllowed(Column column)
{
    const ColumnInfo& info = InfoOf(column);
    if (info.input == nullptr)
        return "any text";
    const InputDescription& input = *info.input;
    const std::string unit = input.unit.empty() ? "" : ' ' + std::string(input.unit);
    switch (input.kind) {
    case InputKind::Number:
        return "a number from " + FormatFloatField(input.lowest) + " to " +
               FormatFloatField(input.highest) + unit;
    case InputKind::Whole:
        return "a whole number from " +
               FormatUnsignedField(static_cast<std::uint32_t>(input.lowest)) + " to " +
               FormatUnsignedField(static_cast<std::uint32_t>(input.highest)) + unit;
    case InputKind::Choice: return DescribeChoices(*input.vocabulary);
    case InputKind::Flag: return "0 or 1 (also false or true, no or yes)";
    }
    return {};
}
