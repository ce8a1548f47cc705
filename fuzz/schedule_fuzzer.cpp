// Any bytes as a schedule: the CSV reader gives the same records whatever the chunks they
// arrive in, every row comes out of the schedule readers, and a pane the field rules accept
// checks to finite loads. No false pass: a row the reader accepts checks exactly like the same
// texts given as the one-pane options, the pane and every result bit for bit.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "csv_reader.h"
#include "fuzz_support.h"
#include "pane_runner.h"
#include "result_columns.h"
#include "schedule_reader.h"
#include "text_util.h"
#include "validation.h"

namespace {

struct Record {
    std::uint64_t line;
    std::vector<std::string> fields;
    bool broken;
    bool operator==(const Record&) const = default;
};

std::vector<Record> ReadRecords(std::string_view bytes, std::size_t chunk)
{
    const auto source = ByteSource::FromMemory(bytes, chunk);
    CsvReader reader(*source);
    CsvRecord record;
    std::vector<Record> records;
    while (reader.Next(record)) {
        Require(record.line >= (records.empty() ? 1 : records.back().line));
        records.push_back(
            {record.line, {record.fields.begin(), record.fields.end()}, !record.problem.empty()});
    }
    return records;
}

bool SameFigure(const CheckFigure& a, const CheckFigure& b)
{
    return a.shown == b.shown && SameBits(a.result, b.result) && SameBits(a.limit, b.limit);
}

struct PaneChecker {
    PaneRunner runner;
    CheckedRow row;
    RawPane options; // kept from row to row, as its texts' buffers are
    CheckedRow asOptions;
    std::size_t panes = 0;

    void operator()(const RawPane& raw)
    {
        ++panes;
        CheckRow(raw, row);
        if (!row.errors.empty())
            return;
        const PaneOutcome outcome = runner.Run(row.pane);
        if (outcome.status == PaneStatus::Ok) {
            const CheckResults& results = outcome.run.steps.results;
            Require(std::isfinite(results.charLoad) && std::isfinite(results.designLoad));
            Require(results.charLoad >= 0 && results.designLoad >= 0);
        }
        // The same texts as glasscheck's one-pane options hand them on.
        options.source = "command line";
        options.text = raw.text;
        options.present = raw.present;
        CheckRow(options, asOptions);
        Require(asOptions.errors.empty());
        Require(SamePane(asOptions.pane, row.pane));
        const PaneOutcome again = runner.Run(asOptions.pane);
        Require(again.status == outcome.status && again.passes == outcome.passes);
        Require(SameFigure(again.stress1, outcome.stress1) &&
                SameFigure(again.stress2, outcome.stress2) &&
                SameFigure(again.deflection, outcome.deflection));
    }
};

// Every record after the header that holds anything becomes one pane, and so does the header
// itself when it names no column, input or result (the header is then missing).
void CheckCsvSchedule(std::string_view bytes, std::size_t chunk, ByteSource& csv,
                      PaneChecker& checker)
{
    const std::vector<Record> whole = ReadRecords(bytes, WholeChunk(bytes));
    Require(ReadRecords(bytes, chunk) == whole);

    const ReadReport report =
        ReadCsvSchedule(csv, "fuzz.csv", [&](const RawPane& pane) { checker(pane); });
    if (report.failure)
        return;
    // The schedule reader skips a byte-order mark before the header.
    const bool bom = bytes.starts_with("\xEF\xBB\xBF");
    const std::string_view body = bytes.substr(bom ? 3 : 0);
    const std::vector<Record> records = bom ? ReadRecords(body, WholeChunk(body)) : whole;
    std::size_t expected = 0;
    bool namesAColumn = false;
    for (std::size_t i = 0; i < records.size(); ++i) {
        bool blank = !records[i].broken;
        for (const std::string& field : records[i].fields) {
            blank = blank && TrimBlanks(field).empty();
            namesAColumn = namesAColumn ||
                           (i == 0 && (FindColumn(field).has_value() || IsResultColumn(field)));
        }
        expected += i > 0 && !blank ? 1 : 0;
    }
    expected += namesAColumn ? 0 : 1;
    Require(checker.panes == expected);
}

} // namespace

// The bytes are read as glasscheck reads a schedule on standard input: in the format their
// first bytes show, the guess included. (A JSON reader stops at the first byte of anything
// that does not open as JSON, so reading every input in all three formats would triple the
// cost of a run for little.) They arrive in chunks of 1 to 5 bytes, as a pipe may hand them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t chunk = size == 0 ? 1 : 1 + data[0] % 5;
    const auto source = ByteSource::FromMemory(bytes, chunk);
    PaneChecker checker;
    switch (const ScheduleFormat format = GuessScheduleFormat("-", *source)) {
    case ScheduleFormat::Csv: CheckCsvSchedule(bytes, chunk, *source, checker); break;
    case ScheduleFormat::JsonArray:
    case ScheduleFormat::JsonLines:
        ReadJsonSchedule(*source, "fuzz.json", format, [&](const RawPane& pane) { checker(pane); });
        break;
    case ScheduleFormat::Xlsx: // the workbook fuzzer's
        break;
    }
    return 0;
}
