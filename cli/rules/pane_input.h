// One row of a schedule after the field rules: the pane it describes, its label, and how each
// column's value was obtained.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "columns.h"
#include "pane.h"

// How a column's value came about, which decides what the output shows for it.
enum class FieldState : std::uint8_t {
    Read,    // read from the row: its value is shown
    Default, // not in the row and needed: the dialog's default is used and shown
    Unused,  // not needed by this pane and not read from the row: nothing is shown
    Refused, // the text broke a rule: the text itself is shown
};

struct CheckedRow {
    std::string_view id; // the pane's label
    Pane pane;           // in the dialog's units; the dialog's defaults where not read
    std::array<FieldState, kColumnCount> state{};
    std::array<std::string_view, kColumnCount> text{}; // the row's texts, for refused fields
    std::string errors; // every refusal of the row, " | "-separated; empty when all is well
};
