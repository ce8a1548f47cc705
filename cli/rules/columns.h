// The input columns of a schedule: the pane's label, then one column per input of a pane, as
// the engine's input table describes them (pane_inputs.h), with the dialog's defaults.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pane_inputs.h"

// A column by its position: the label first, then the inputs in the table's order.
enum class Column : int {
    Id = 0, // free label of the pane
};
inline constexpr int kColumnCount = 1 + kPaneInputCount;

constexpr int IndexOf(Column column)
{
    return static_cast<int>(column);
}
constexpr Column ColumnOf(PaneInput input)
{
    return static_cast<Column>(1 + static_cast<int>(input));
}
// The input a column holds; nothing for the label.
inline std::optional<PaneInput> InputOf(Column column)
{
    if (column == Column::Id)
        return std::nullopt;
    return static_cast<PaneInput>(IndexOf(column) - 1);
}

struct ColumnInfo {
    std::string_view name;    // snake_case, as in a header or a JSON key
    std::string_view unit;    // "mm", "m", "kN/m²" or empty
    std::string_view meaning; // one line for --list-columns
    std::string defaultText;  // the dialog's default as text; empty when there is none
    bool flag = false;        // a check box: an option may stand without a value
    const InputDescription* input = nullptr; // nullptr for the label
};

const ColumnInfo& InfoOf(Column column);

// The column a header or key names: blanks around it and ASCII case do not matter.
std::optional<Column> FindColumn(std::string_view name);

// The known column name nearest to an unknown one.
std::string_view NearestColumnName(std::string_view name);

// "a number from 0 to 50000 mm", "a whole number from 3 to 100 mm", "0-7, two-edges, …".
std::string DescribeAllowed(Column column);
