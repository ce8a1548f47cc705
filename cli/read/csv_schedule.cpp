// The header row names the columns; each later record becomes one pane. A header that names no
// known column at all is taken as a first row of data whose header is missing, so that row
// is reported like every other instead of vanishing.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "csv_reader.h"
#include "schedule_reader.h"
#include "text_util.h"

namespace {

struct Header {
    std::vector<std::optional<Column>> columnOf; // per field of a record
    std::vector<bool> unnamed;                   // per field: the header leaves it blank
    std::vector<std::string> problems;           // for every row: unknown or repeated names
    bool missing = false;                        // the first record is data, not names
};

Header ReadHeader(const CsvRecord& record)
{
    Header header;
    std::array<std::size_t, kColumnCount> seenAt{};
    bool anyKnown = false;
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
        const std::string_view name = TrimBlanks(record.fields[i]);
        const std::optional<Column> column = FindColumn(name);
        header.columnOf.push_back(column);
        header.unnamed.push_back(name.empty());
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
        } else if (!name.empty()) {
            header.problems.push_back("unknown " + place + " " + QuoteForMessage(name) +
                                      " in the header; did you mean \"" +
                                      std::string(NearestColumnName(name)) +
                                      "\"? (glasscheck --list-columns shows them all)");
        }
    }
    if (!record.problem.empty())
        header.problems.push_back("the header row is broken: " + record.problem);
    if (!anyKnown) {
        header.missing = true;
        header.problems = {"the header row is missing: the first line must name the columns "
                           "(id, terrain, shape_coeff, … see glasscheck --list-columns)"};
    }
    return header;
}

// Columns the header leaves out take the dialog's defaults; say which, once.
std::string DefaultedColumns(const Header& header)
{
    std::array<bool, kColumnCount> named{};
    for (const auto& column : header.columnOf)
        if (column)
            named[IndexOf(*column)] = true;
    std::string list;
    for (int i = 0; i < kColumnCount; ++i) {
        const ColumnInfo& info = InfoOf(static_cast<Column>(i));
        if (named[i] || info.defaultText.empty())
            continue;
        list += (list.empty() ? "" : ", ") + std::string(info.name) + " " +
                std::string(info.defaultText);
    }
    return list.empty() ? "" : "columns not in the file take the dialog's defaults: " + list;
}

// A row of nothing but separators (spreadsheets write them below the last row) holds no pane,
// just as an empty line holds none.
bool AllBlank(const CsvRecord& record)
{
    if (!record.problem.empty())
        return false;
    for (const std::string_view field : record.fields)
        if (!TrimBlanks(field).empty())
            return false;
    return true;
}

std::string Fields(std::size_t count)
{
    return std::to_string(count) + (count == 1 ? " field" : " fields");
}

void FillPane(const Header& header, const CsvRecord& record, RawPane& pane)
{
    pane.Clear();
    pane.line = record.line;
    pane.problems = header.problems;
    if (!record.problem.empty())
        pane.problems.push_back(record.problem);
    if (!header.missing && record.fields.size() != header.columnOf.size())
        pane.problems.push_back("the row has " + Fields(record.fields.size()) + ", the header " +
                                std::to_string(header.columnOf.size()));
    const std::size_t count = std::min(record.fields.size(), header.columnOf.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<Column>& column = header.columnOf[i];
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

} // namespace

ReadReport ReadCsvSchedule(ByteSource& input, std::string_view sourceName, const PaneSink& sink)
{
    ReadReport report;
    input.SkipByteOrderMark();
    CsvReader reader(input);
    CsvRecord record;
    if (!reader.Next(record)) {
        if (!input.ReadError().empty())
            report.failure = ReadFailure{"cannot read: " + input.ReadError()};
        else
            report.failure = ReadFailure{"the file is empty: it has no header row and no panes"};
        return report;
    }

    std::string headerText;
    for (const std::string_view field : record.fields)
        headerText.append(field);
    if (headerText.rfind("PK\x03\x04", 0) == 0) {
        report.failure = ReadFailure{"this is a zip file (a workbook?), not a CSV schedule: save "
                                     "the sheet as CSV (UTF-8) first"};
        return report;
    }
    const std::size_t binary = FindBinaryByte(headerText);
    if (binary != std::string::npos) {
        const std::string byte = QuoteForMessage(headerText.substr(binary, 1));
        const bool codePage = static_cast<unsigned char>(headerText[binary]) >= 0x80;
        report.failure = ReadFailure{
            codePage ? "the header row is not UTF-8 text (byte " + byte +
                           "): save the schedule as CSV UTF-8"
                     : "the first line holds binary data, so this is not a CSV schedule (byte " +
                           byte + ")"};
        return report;
    }

    const Header header = ReadHeader(record);
    RawPane pane;
    pane.source = sourceName;
    if (header.missing) {
        FillPane(header, record, pane);
        sink(pane);
    } else {
        report.notes = DefaultedColumns(header);
    }
    while (reader.Next(record)) {
        if (AllBlank(record))
            continue;
        FillPane(header, record, pane);
        sink(pane);
    }
    if (!input.ReadError().empty())
        report.failure = ReadFailure{"reading stopped: " + input.ReadError()};
    return report;
}
