// A schedule laid out as a table, as a CSV file and a worksheet are: the first row names the
// columns, and each later row is one pane. A worksheet's rows are handed over as CSV records
// too, so that both are read by the same rules.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "csv_reader.h"
#include "raw_pane.h"

struct TableHeader {
    std::vector<std::optional<Column>> columnOf; // per field of a record
    std::vector<bool> unnamed;                   // per field: the header leaves it blank
    std::vector<bool> result;                    // per field: a result glasscheck wrote
    std::vector<std::string> problems;           // unknown or repeated names, told once
    bool missing = false;                        // the first record is data, not names

    // Makes room for `count` fields; those beyond the header's own have no name.
    void Widen(std::size_t count);
};

// The header a first record makes. A header that names no known column at all is taken as a
// first row of data whose header is missing, so that row is reported like every other instead
// of vanishing. The columns glasscheck writes besides the inputs are known too, and passed
// over: a results file is read as the schedule it holds.
TableHeader ReadTableHeader(const CsvRecord& record);

// A header's faults, told once for the whole file, the first few in full (empty when there are
// none); each row carries only the first, with the count of the others.
std::string HeaderNotes(const TableHeader& header);

// A row of nothing but blank fields (spreadsheets write them below the last row) holds no
// pane, just as an empty line holds none.
bool AllBlank(const CsvRecord& record);

// The pane of one record under `header`.
void FillPane(const TableHeader& header, const CsvRecord& record, RawPane& pane);
