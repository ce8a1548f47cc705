// One row of a schedule as the readers hand it on: the text of each column, before any rule
// has looked at it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "columns.h"

struct RawPane {
    std::string_view source;   // file name, "<stdin>" or "command line"
    std::uint64_t line = 0;    // line on which the row starts; 0 on the command line
    std::uint64_t element = 0; // its place in a JSON array, from 1; 0 in other formats
    std::array<std::string_view, kColumnCount> text{}; // valid until the reader's next row
    std::array<bool, kColumnCount> present{};          // the column (or key) is there at all
    // What was wrong with the row itself (a ragged row, an unclosed quote, an unknown column):
    // each makes the row an input error, whatever its fields hold.
    std::vector<std::string> problems;

    void Clear()
    {
        element = 0;
        text.fill({});
        present.fill(false);
        problems.clear();
    }
};
