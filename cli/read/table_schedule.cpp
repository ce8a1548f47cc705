/*
 * Turns the rows of a table into panes. ReadTableHeader maps each field of the first record to a
 * known input column, a result column to pass over, or nothing, and collects the header's faults.
 * HeaderNotes states those faults once for the file, and FillPane copies each later record's
 * fields into a RawPane by that map. A header fault, a broken record, a wrong field count or text
 * under an unnamed column each adds a problem to the pane, so the row becomes an input error
 * instead of being dropped.
 */
#include "table_schedule.h"

#include <algorithm>
#include <array>

#include "result_columns.h"
#include "text_util.h"

namespace {

// 1 gives "1 field", 3 gives "3 fields".
std::string Fields(std::size_t count)
{
    return std::to_string(count) + (count == 1 ? " field" : " fields");
}

} // namespace

void TableHeader::Widen(std::size_t count)
{
    // Only ever grows: entries set from the header stay, and new ones are unnamed, not results and
    // map to no column, so FillPane reports any text in them.
    if (count <= columnOf.size())
        return;
    columnOf.resize(count);
    unnamed.resize(count, true);
    result.resize(count, false);
}

TableHeader ReadTableHeader(const CsvRecord& record)
{
    TableHeader header;
    // Holds, per known column, the 1-based place where it was first named, with 0 meaning not yet
    // seen; names at columns 2 and 5 give "columns 2 and 5".
    std::array<std::size_t, kColumnCount> seenAt{};
    bool anyKnown = false;
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
        const std::string_view name = TrimBlanks(record.fields[i]);
        const std::optional<Column> column = FindColumn(name);
        header.columnOf.push_back(column);
        header.unnamed.push_back(name.empty());
        // A field is marked as a result only when its name is no input column, so input names take
        // precedence.
        header.result.push_back(!column && IsResultColumn(name));
        const std::string place = "column " + std::to_string(i + 1);
        if (column) {
            anyKnown = true;
            std::size_t& seen = seenAt[IndexOf(*column)];
            if (seen != 0)
                header.problems.push_back("the header names " + std::string(name) + " twice (" +
                                          "columns " + std::to_string(seen) + " and " +
                                          std::to_string(i + 1) + ")");
            else
                seen = i + 1;
        } else if (header.result.back()) {
            // A result column counts as known, so a results file's header is not taken for a
            // missing one.
            anyKnown = true;
        } else if (!name.empty()) {
            header.problems.push_back("unknown " + place + " " + QuoteForMessage(name) +
                                      " in the header; did you mean \"" +
                                      std::string(NearestColumnName(name)) +
                                      "\"? (glasscheck --list-columns shows them all)");
        }
    }
    if (!record.problem.empty())
        header.problems.push_back("the header row is broken: " + record.problem);
    // With no known name the record is data: the unknown-name faults are replaced by the single
    // missing-header message, which FillPane puts on every row.
    if (!anyKnown) {
        header.missing = true;
        header.problems = {"the header row is missing: the first line must name the columns "
                           "(id, terrain, shape_coeff, … see glasscheck --list-columns)"};
    }
    return header;
}

std::string HeaderNotes(const TableHeader& header)
{
    constexpr std::size_t kFaultsTold = 10;
    // A missing header is reported on each row instead, so the file-wide notes stay empty.
    if (header.problems.empty() || header.missing)
        return {};
    const std::size_t faults = header.problems.size();
    std::string notes = "the header row has " + std::to_string(faults) +
                        (faults == 1 ? " fault" : " faults") + ", so every row is an input error: ";
    // With 13 faults, the first 10 are joined by "; " and followed by "; and 3 more".
    for (std::size_t i = 0; i < faults && i < kFaultsTold; ++i)
        notes += (i == 0 ? "" : "; ") + header.problems[i];
    if (faults > kFaultsTold)
        notes += "; and " + std::to_string(faults - kFaultsTold) + " more";
    return notes;
}

bool AllBlank(const CsvRecord& record)
{
    // A record with a parse problem is never blank, so its problem still reaches a pane.
    if (!record.problem.empty())
        return false;
    for (const std::string_view field : record.fields)
        if (!TrimBlanks(field).empty())
            return false;
    return true;
}

void FillPane(const TableHeader& header, const CsvRecord& record, RawPane& pane)
{
    pane.Clear();
    pane.line = record.line;
    // Each row carries only the first header fault; with 4 faults it adds "(and 3 more faults in
    // the header)".
    if (!header.problems.empty()) {
        pane.problems.push_back(header.problems.front());
        if (header.problems.size() > 1)
            pane.problems.back() += " (and " + std::to_string(header.problems.size() - 1) +
                                    " more faults in the header)";
    }
    if (!record.problem.empty())
        pane.problems.push_back(record.problem);
    // With a missing header the column count comes from a data row, so a differing count means
    // nothing and is not reported.
    if (!header.missing && record.fields.size() != header.columnOf.size())
        pane.problems.push_back("the row has " + Fields(record.fields.size()) + ", the header " +
                                std::to_string(header.columnOf.size()));
    // A quote left open in one cell takes the lines after it into that cell until some later
    // quote closes it: a broken row that runs over lines says which ones it took.
    if (!pane.problems.empty() && record.quoteOpenedOn > 0 &&
        record.lastLine > record.quoteOpenedOn)
        pane.problems.push_back("a quote opened on line " + std::to_string(record.quoteOpenedOn) +
                                " took " +
                                (record.lastLine == record.quoteOpenedOn + 1
                                     ? "line " + std::to_string(record.lastLine)
                                     : "lines " + std::to_string(record.quoteOpenedOn + 1) +
                                           " to " + std::to_string(record.lastLine)) +
                                " into its cell: those lines are not rows of their own");
    // Fields past the header are not read, since the count mismatch already reports them; fields
    // short of it leave their columns absent.
    const std::size_t count = std::min(record.fields.size(), header.columnOf.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<Column>& column = header.columnOf[i];
        // Result columns, and unnamed fields that are blank, are passed over silently.
        if (column) {
            pane.text[IndexOf(*column)] = record.fields[i];
            pane.present[IndexOf(*column)] = true;
        } else if (header.unnamed[i] && !TrimBlanks(record.fields[i]).empty()) {
            pane.problems.push_back("column " + std::to_string(i + 1) +
                                    " has no name in the header but holds " +
                                    QuoteForMessage(record.fields[i]));
        }
    }
}
