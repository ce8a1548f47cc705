#include "table_schedule.h"

#include <algorithm>
#include <array>

#include "result_columns.h"
#include "text_util.h"

namespace {

std::string Fields(std::size_t count)
{
    return std::to_string(count) + (count == 1 ? " field" : " fields");
}

} // namespace

void TableHeader::Widen(std::size_t count)
{
    if (count <= columnOf.size())
        return;
    columnOf.resize(count);
    unnamed.resize(count, true);
    result.resize(count, false);
}

TableHeader ReadTableHeader(const CsvRecord& record)
{
    TableHeader header;
    std::array<std::size_t, kColumnCount> seenAt{};
    bool anyKnown = false;
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
        const std::string_view name = TrimBlanks(record.fields[i]);
        const std::optional<Column> column = FindColumn(name);
        header.columnOf.push_back(column);
        header.unnamed.push_back(name.empty());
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
    if (!anyKnown) {
        header.missing = true;
        header.problems = {"the header row is missing: the first line must name the columns "
                           "(id, terrain, shape_coeff, … see glasscheck --list-columns)"};
    }
    return header;
}

std::string DefaultedColumns(const TableHeader& header)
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

bool AllBlank(const CsvRecord& record)
{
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
