// The columns of the output, the same for every format: the pane's id and line, its inputs as
// read, its status, then the loads, the coefficients, the three checks with their limits and
// utilisations, the verdict, the message and the defaults, and with --advise the lightest
// passing build-up. Each writer renders the cells in its own way.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "build_up_advisor.h"
#include "pane_input.h"
#include "pane_runner.h"
#include "raw_pane.h"
#include "result_columns.h"

enum class CellKind : std::uint8_t {
    Empty,
    Text,
    Float,   // a value held as a float (coefficients, limits)
    Input,   // an input held as a float: written so that it reads back as the same float
    Result,  // a result: full precision in `value`, the dialog's float in `shown`
    Ratio,   // a double of our own (utilisation)
    Integer, // line numbers and thicknesses
    Flag,    // 0 or 1
};

struct Cell {
    CellKind kind = CellKind::Empty;
    std::string_view text;
    double value = 0;
    float shown = 0;
    std::uint64_t integer = 0;
};

// Every column that can be written: the inputs and results, then the advice columns.
std::span<const OutputColumn> OutputColumns();

// The columns written unless --columns names others: all, the advice columns only with advice.
std::vector<int> DefaultOutputColumns(bool withAdvice);

// Whether any of the columns is an advice column.
bool SelectsAdvice(std::span<const int> columns);

// The indexes of the named output columns, in the order named; an unknown name is an error
// that names the nearest known one.
bool SelectOutputColumns(std::string_view commaSeparated, std::vector<int>& selected,
                         std::string& error);

std::string_view StatusName(PaneStatus status);
std::string_view GoverningName(Governing governing);

// Everything known about one pane, ready to be written.
struct PaneReport {
    const RawPane& raw;
    const CheckedRow& row;
    const PaneOutcome& outcome;
    const std::string& message;     // the full message, with file and line; empty when ok
    const Advice* advice = nullptr; // the build-up advice of an ok pane, when asked for
};

class RowCells {
public:
    // Fills one cell per output column; the cells point into this object and into `report`.
    std::span<const Cell> Fill(const PaneReport& report);

private:
    std::vector<Cell> cells_;
    std::array<std::string, kColumnCount> cleaned_; // refused texts made safe to write
    std::string defaults_;                          // the columns that took their defaults
};
