// The input columns of a schedule: their names, what they hold, the dialog's default and the
// range the dialog enforces when it reads the field.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "choices.h"

enum class Column : int {
    Id,
    Terrain,
    ShapeCoeff,
    WindPressure,
    Height,
    Seismic,
    Support,
    Build,
    Thickness1,
    Kind1,
    Thickness2,
    Kind2,
    A,
    B,
    C,
    D,
    MinLoad075,
    MinLoad100,
    WindPlus10,
    DirectLoad,
    CharLoad,
    DesignLoad,
};
inline constexpr int kColumnCount = 22;

enum class ColumnKind {
    Label,    // free text
    Float,    // the dialog's float field rules
    Unsigned, // the dialog's unsigned field rules
    Choice,   // an enumeration: index, English key or caption
    Flag,     // a check box: 0 or 1 (also true/false, yes/no)
};

struct ColumnInfo {
    std::string_view name; // snake_case, as in a header or a JSON key
    ColumnKind kind;
    std::string_view unit;        // "mm", "m", "kN/m²" or empty
    std::string_view meaning;     // one line for --list-columns
    std::string_view defaultText; // the dialog's default as text; empty when there is none
    float lowest = 0.0f;          // inclusive range of a float field
    float highest = 0.0f;
    std::uint32_t lowestUnsigned = 0; // inclusive range of an unsigned field
    std::uint32_t highestUnsigned = 0;
    const ChoiceSet* choices = nullptr;
};

const ColumnInfo& InfoOf(Column column);
inline int IndexOf(Column column)
{
    return static_cast<int>(column);
}

// The column a header or key names: blanks around it and ASCII case do not matter.
std::optional<Column> FindColumn(std::string_view name);

// The known column name nearest to an unknown one.
std::string_view NearestColumnName(std::string_view name);

// "a number from 0 to 50000 mm", "a whole number from 3 to 100 mm", "0-7, two-edges, …".
std::string DescribeAllowed(Column column);
