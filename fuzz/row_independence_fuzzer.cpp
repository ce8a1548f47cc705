// Every row of a schedule comes out as if it came alone. glasscheck reads a schedule's rows
// through one reader and checks and writes them with one field-rule record, one check, one
// advisor, one set of cells and one writer: nothing a row leaves in any of them may change a
// later row. The bytes are read as a schedule, and every row is processed in turn with all of
// these kept from row to row. Then each row is read again right after the header, on the same
// line as before (so that its messages name the same place), and processed with everything
// fresh: the reader hands on the same texts and problems, the rules and the check come to the
// same errors, status, pane and message, and the writers write the same CSV and JSON for it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "csv_reader.h"
#include "fuzz_support.h"
#include "output_table.h"
#include "pane_processor.h"
#include "pane_writer.h"
#include "schedule_reader.h"

namespace {

// A row as the reader handed it on, kept beyond the reader's next row.
struct RowRead {
    std::uint64_t line = 0;
    std::uint64_t element = 0;
    std::array<std::string, kColumnCount> text;
    std::array<bool, kColumnCount> present{};
    std::vector<std::string> problems;
    std::size_t readTo = 0; // how far into the bytes the reader had come when it handed it on

    bool SameRow(const RowRead& other) const
    {
        return line == other.line && element == other.element && text == other.text &&
               present == other.present && problems == other.problems;
    }

    static RowRead Of(const RawPane& raw, std::size_t readTo)
    {
        RowRead row{raw.line, raw.element, {}, raw.present, raw.problems, readTo};
        std::copy(raw.text.begin(), raw.text.end(), row.text.begin());
        return row;
    }

    RawPane View(std::string_view source) const
    {
        RawPane raw;
        raw.source = source;
        raw.line = line;
        raw.element = element;
        std::copy(text.begin(), text.end(), raw.text.begin());
        raw.present = present;
        raw.problems = problems;
        return raw;
    }
};

// What the field rules and the check made of a row. Its figures and advice are compared as the
// writers write them.
struct RowSeen {
    std::string id;
    std::array<FieldState, kColumnCount> state{};
    std::string errors;
    Pane pane;
    PaneStatus status = PaneStatus::Ok;
    std::string message;

    bool Same(const RowSeen& other) const
    {
        return id == other.id && state == other.state && errors == other.errors &&
               SamePane(pane, other.pane) && status == other.status && message == other.message;
    }

    static RowSeen Of(const PaneReport& report)
    {
        return {std::string(report.row.id), report.row.state, report.row.errors, report.row.pane,
                report.outcome.status,      report.message};
    }
};

// Text a writer writes to a stream, gathered in memory.
class MemoryFile {
public:
    MemoryFile() : file_(open_memstream(&text_, &length_)) { Require(file_ != nullptr); }
    ~MemoryFile()
    {
        if (file_)
            std::fclose(file_);
        std::free(text_);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    std::FILE* File() const { return file_; }

    std::string Close()
    {
        std::fclose(file_);
        file_ = nullptr;
        return {text_, length_};
    }

private:
    char* text_ = nullptr;
    std::size_t length_ = 0;
    std::FILE* file_;
};

struct Written {
    std::string csv;
    std::string json;
};

// A few build-ups of every build: advice for each pane that checks, at a cost a fuzzer can pay.
AdvisorChoices FewBuildUps()
{
    AdvisorChoices choices;
    choices.thicknesses = {6, 12};
    choices.kinds = {GlassKind::Float, GlassKind::Tempered};
    choices.allBuilds = true;
    return choices;
}

// glasscheck's way from rows to results, as its main wires it for a schedule with advice: every
// column written, as CSV and as JSON Lines.
class RowRun {
public:
    RowRun()
        : columns_(DefaultOutputColumns(true)), advisor_(FewBuildUps()),
          csv_(MakeCsvWriter(csvFile_.File(), columns_)),
          json_(MakeJsonWriter(jsonFile_.File(), columns_, true)),
          processor_([this](const PaneReport& report) { Emit(report); }, nullptr)
    {
        processor_.Advise(&advisor_, 1);
    }
    RowRun(const RowRun&) = delete;
    RowRun& operator=(const RowRun&) = delete;

    void Process(const RawPane& raw) { processor_.Process(raw); }
    const std::vector<RowSeen>& Seen() const { return seen_; }

    Written Finish()
    {
        std::string error;
        Require(csv_->Finish(error) && json_->Finish(error));
        return {csvFile_.Close(), jsonFile_.Close()};
    }

private:
    void Emit(const PaneReport& report)
    {
        seen_.push_back(RowSeen::Of(report));
        const std::span<const Cell> cells = cells_.Fill(report);
        csv_->Write(cells);
        json_->Write(cells);
    }

    std::vector<int> columns_;
    BuildUpAdvisor advisor_;
    MemoryFile csvFile_, jsonFile_;
    std::unique_ptr<PaneWriter> csv_, json_;
    RowCells cells_;
    PaneProcessor processor_;
    std::vector<RowSeen> seen_;
};

// The format as the round-trip target takes it: JSON by its first byte, else CSV.
ScheduleFormat FormatOf(std::string_view bytes)
{
    if (bytes.starts_with("["))
        return ScheduleFormat::JsonArray;
    return bytes.starts_with("{") ? ScheduleFormat::JsonLines : ScheduleFormat::Csv;
}

std::string_view SourceName(ScheduleFormat format)
{
    return format == ScheduleFormat::Csv ? "fuzz.csv" : "fuzz.json";
}

// Reads `bytes` and hands on every row with how far the reader had come. The whole input is
// one chunk, so what the source still holds is the rest of the input, bytes put back included.
void ReadRows(std::string_view bytes, ScheduleFormat format,
              const std::function<void(const RawPane&, std::size_t)>& take)
{
    const auto source = ByteSource::FromMemory(bytes, WholeChunk(bytes));
    const PaneSink sink = [&](const RawPane& raw) {
        take(raw, bytes.size() - source->Buffered().size());
    };
    if (format == ScheduleFormat::Csv)
        ReadCsvSchedule(*source, SourceName(format), sink);
    else
        ReadJsonSchedule(*source, SourceName(format), format, sink);
}

// Where line `line` (from 1) begins. A CSV line ends at LF, CRLF or a lone CR, a JSON line at
// LF, as their readers count them.
std::size_t LineStart(std::string_view bytes, std::uint64_t line, bool crEndsLines)
{
    std::size_t at = 0;
    for (std::uint64_t current = 1; current < line && at < bytes.size();) {
        const char ch = bytes[at++];
        const bool loneCr = ch == '\r' && (at == bytes.size() || bytes[at] != '\n');
        if (ch == '\n' || (crEndsLines && loneCr))
            ++current;
    }
    return at;
}

// The line a CSV schedule's rows start from, after its header.
std::uint64_t LineAfterHeader(std::string_view bytes)
{
    const auto source = ByteSource::FromMemory(bytes, WholeChunk(bytes));
    source->SkipByteOrderMark();
    CsvReader reader(*source);
    CsvRecord header;
    reader.Next(header);
    return reader.Line();
}

// Empty lines, which every reader passes over, as many as it takes to put a row on its line.
// A CSV one is CRLF, so that it cannot join a lone CR before it into one line end.
std::string EmptyLines(std::uint64_t count, ScheduleFormat format)
{
    std::string lines;
    for (std::uint64_t i = 0; i < count; ++i)
        lines += format == ScheduleFormat::Csv ? "\r\n" : "\n";
    return lines;
}

// A CSV schedule with row `k` right after its header, on its own line; the rows after it stay,
// so that the reader looks as far ahead as before.
std::string AloneInCsv(std::string_view bytes, const std::vector<RowRead>& rows, std::size_t k)
{
    const std::uint64_t line = rows[k].line;
    const std::uint64_t first = LineAfterHeader(bytes);
    if (line < first) // the header's own row, when the header is missing
        return std::string(bytes);
    return std::string(bytes.substr(0, LineStart(bytes, first, true))) +
           EmptyLines(line - first, ScheduleFormat::Csv) +
           std::string(bytes.substr(LineStart(bytes, line, true)));
}

std::string AloneInJsonLines(std::string_view bytes, const std::vector<RowRead>& rows,
                             std::size_t k)
{
    const std::uint64_t line = rows[k].line;
    return EmptyLines(line - 1, ScheduleFormat::JsonLines) +
           std::string(bytes.substr(LineStart(bytes, line, false)));
}

// An array whose first element is element `k`, with the blanks before it but not the comma.
std::string AloneInArray(std::string_view bytes, const std::vector<RowRead>& rows, std::size_t k)
{
    if (k == 0)
        return std::string(bytes);
    const std::string_view before = bytes.substr(0, rows[k - 1].readTo);
    const auto lines = static_cast<std::uint64_t>(std::count(before.begin(), before.end(), '\n'));
    return "[" + EmptyLines(lines, ScheduleFormat::JsonArray) +
           std::string(bytes.substr(before.size()));
}

std::string Alone(std::string_view bytes, ScheduleFormat format, const std::vector<RowRead>& rows,
                  std::size_t k)
{
    if (format == ScheduleFormat::Csv)
        return AloneInCsv(bytes, rows, k);
    if (format == ScheduleFormat::JsonLines)
        return AloneInJsonLines(bytes, rows, k);
    return AloneInArray(bytes, rows, k);
}

// Row `k` as the reader hands it on when it comes right after the header; false when there is
// no row: a comma before the closing bracket makes an empty element of an array, and alone the
// array is just empty.
bool ReadAlone(std::string_view bytes, ScheduleFormat format, const std::vector<RowRead>& rows,
               std::size_t k, RowRead& alone)
{
    const std::string schedule = Alone(bytes, format, rows, k);
    bool found = false;
    ReadRows(schedule, format, [&](const RawPane& raw, std::size_t readTo) {
        const bool itsRow =
            format == ScheduleFormat::JsonArray ? raw.element == 1 : raw.line == rows[k].line;
        if (itsRow && !found) {
            alone = RowRead::Of(raw, readTo);
            alone.element = rows[k].element; // its place in the array is all that differs
            found = true;
        }
    });
    return found;
}

bool EmptyBeforeTheEnd(std::string_view bytes, std::size_t from)
{
    const std::size_t next = bytes.find_first_not_of(" \t\r\n", from);
    return next != std::string_view::npos && bytes[next] == ']';
}

// The reader hands on each row as it does alone. What a JSON array's reader says of the array
// after its last element (text after it, its end missing) is no row and has no place alone.
void RequireReadAlike(std::string_view bytes, ScheduleFormat format,
                      const std::vector<RowRead>& rows)
{
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (format == ScheduleFormat::JsonArray && rows[k].element == 0)
            continue;
        RowRead alone;
        if (ReadAlone(bytes, format, rows, k, alone))
            Require(alone.SameRow(rows[k]));
        else
            Require(format == ScheduleFormat::JsonArray && k > 0 &&
                    EmptyBeforeTheEnd(bytes, rows[k - 1].readTo));
    }
}

// What a fresh writer writes for one row: its whole output less what it writes for none.
std::string RowText(const std::string& written, const std::string& forNone)
{
    Require(written.starts_with(forNone));
    return written.substr(forNone.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ScheduleFormat format = FormatOf(bytes);

    std::vector<RowRead> rows;
    RowRun together;
    ReadRows(bytes, format, [&](const RawPane& raw, std::size_t readTo) {
        rows.push_back(RowRead::Of(raw, readTo));
        together.Process(raw);
    });
    if (rows.empty())
        return 0;
    const Written all = together.Finish();
    RequireReadAlike(bytes, format, rows);

    // Each row checked and written with everything fresh, its texts as the reader handed them
    // on (the same alone, as just seen).
    Written expected = RowRun().Finish();
    const Written none = expected;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        RowRun fresh;
        fresh.Process(rows[k].View(SourceName(format)));
        Require(fresh.Seen().size() == 1 && fresh.Seen()[0].Same(together.Seen()[k]));
        const Written one = fresh.Finish();
        expected.csv += RowText(one.csv, none.csv);
        expected.json += RowText(one.json, none.json);
    }
    Require(all.csv == expected.csv);
    Require(all.json == expected.json);
    return 0;
}
