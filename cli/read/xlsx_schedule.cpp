// Workbook schedules: one worksheet read as a table (table_schedule.h), row by row as it is
// unpacked. A cell that holds no input (a date, an error value, a formula never calculated)
// makes its row an input error, unless it stands in a column of results, which are not read.
//
// A zip package is read from its end, so a workbook must come from a file that can be read at
// any place: standard input (or a pipe) is first copied to an unnamed temporary file, which is
// gone once closed, however the program ends.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "schedule_reader.h"
#include "table_schedule.h"
#include "xlsx_sheet_reader.h"

namespace {

std::unique_ptr<XlsxArchive> OpenSpooled(ByteSource& input, std::string& error)
{
    std::FILE* spool = std::tmpfile();
    if (spool == nullptr) {
        error =
            std::string("cannot keep the workbook in a temporary file: ") + std::strerror(errno);
        return nullptr;
    }
    bool written = true;
    while (written && input.Peek() != ByteSource::kEnd) {
        const std::string_view piece = input.Buffered();
        written = std::fwrite(piece.data(), 1, piece.size(), spool) == piece.size();
        input.Skip(piece.size());
    }
    written = written && std::fflush(spool) == 0;
    const int fd = written ? ::dup(::fileno(spool)) : -1;
    std::fclose(spool); // the file stays while `fd` is open
    if (!input.ReadError().empty()) {
        error = "cannot read: " + input.ReadError();
    } else if (fd < 0) {
        error =
            std::string("cannot keep the workbook in a temporary file: ") + std::strerror(errno);
    } else {
        return XlsxArchive::OpenDescriptor(fd, error);
    }
    if (fd >= 0)
        ::close(fd);
    return nullptr;
}

std::unique_ptr<XlsxArchive> OpenWorkbook(const std::string& path, ByteSource& input,
                                          std::string& error)
{
    struct stat status {};
    if (path != "-" && ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        return XlsxArchive::OpenFile(path, error);
    return OpenSpooled(input, error);
}

// The row's cells as fields, one per column from A; the sheet leaves out empty cells.
void MakeRecord(const XlsxRow& row, CsvRecord& record)
{
    record.line = row.number;
    record.problem = row.problem;
    record.fields.clear();
    for (const XlsxCell& cell : row.cells) {
        if (cell.column >= record.fields.size())
            record.fields.resize(std::size_t{cell.column} + 1);
        record.fields[cell.column] = cell.text;
    }
}

bool HasCellProblem(const XlsxRow& row)
{
    for (const XlsxCell& cell : row.cells)
        if (!cell.problem.empty())
            return true;
    return false;
}

void AddCellProblems(const TableHeader& header, const XlsxRow& row, RawPane& pane)
{
    for (const XlsxCell& cell : row.cells)
        if (!cell.problem.empty() &&
            !(cell.column < header.result.size() && header.result[cell.column]))
            pane.problems.push_back(cell.problem);
}

} // namespace

ReadReport ReadXlsxSchedule(const std::string& path, ByteSource& input, std::string_view sourceName,
                            const std::string& worksheet, const PaneSink& sink)
{
    ReadReport report;
    std::string error;
    std::unique_ptr<XlsxArchive> archive = OpenWorkbook(path, input, error);
    std::unique_ptr<XlsxSheetReader> reader =
        archive ? XlsxSheetReader::Open(std::move(archive), worksheet, error) : nullptr;
    if (!reader) {
        report.failure = ReadFailure{error};
        return report;
    }

    XlsxRow row;
    CsvRecord record;
    if (!reader->Next(row)) {
        report.failure = ReadFailure{
            !reader->Failure().empty() ? reader->Failure()
                                       : "the worksheet \"" + reader->SheetName() +
                                             "\" is empty: it has no header row " + "and no panes"};
        return report;
    }
    MakeRecord(row, record);
    TableHeader header = ReadTableHeader(record);
    RawPane pane;
    pane.source = sourceName;
    if (header.missing) {
        FillPane(header, record, pane);
        AddCellProblems(header, row, pane);
        sink(pane);
    } else {
        for (const XlsxCell& cell : row.cells)
            if (!cell.problem.empty())
                header.problems.push_back("the header row is broken: " + cell.problem);
    }
    report.notes = HeaderNotes(header);
    while (reader->Next(row)) {
        MakeRecord(row, record);
        if (AllBlank(record) && !HasCellProblem(row))
            continue;
        // A worksheet leaves out empty cells at the end of a row: fields beyond the header have
        // no name, and fewer fields than the header are empty ones.
        header.Widen(record.fields.size());
        record.fields.resize(header.columnOf.size());
        FillPane(header, record, pane);
        AddCellProblems(header, row, pane);
        sink(pane);
    }
    if (!reader->Failure().empty())
        report.failure = ReadFailure{"reading stopped: " + reader->Failure()};
    return report;
}
