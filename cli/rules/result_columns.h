// The columns of glasscheck's results besides the inputs: the line of the row, its status, the
// figures of the checks, the message and the defaults. A results file is read back as a schedule,
// so the readers know these names too, and pass over them.
#pragma once

#include <span>
#include <string_view>

struct OutputColumn {
    std::string_view name;
    std::string_view unit;
    std::string_view meaning;
};

// The line of the schedule on which a pane's row starts, written after the id.
const OutputColumn& LineColumn();
// status, the loads, the coefficients, the three checks with their limits and utilisations,
// the verdict, the message and the columns a row took from the defaults, in the order they
// are written after the inputs.
std::span<const OutputColumn> ResultColumns();

// Whether `name` (blanks around it and ASCII case aside) is the line, one of the results or one
// of the advice columns (advice_columns.h).
bool IsResultColumn(std::string_view name);
