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
        RawPane options;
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::size_t chunk = size == 0 ? 1 : 1 + data[0] % 5;
    const std::vector<Record> whole = ReadRecords(bytes, WholeChunk(bytes));
    Require(ReadRecords(bytes, chunk) == whole);

    // Every record after the header that holds anything becomes one pane, and so does the
    // header itself when it names no column, input or result (the header is then missing).
    PaneChecker checker;
    const auto csv = ByteSource::FromMemory(bytes, chunk);
    const ReadReport report =
        ReadCsvSchedule(*csv, "fuzz.csv", [&](const RawPane& pane) { checker(pane); });
    if (!report.failure) {
        // The schedule reader skips a byte-order mark before the header.
        const std::string_view body = bytes.substr(bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0);
        const std::vector<Record> records = ReadRecords(body, WholeChunk(body));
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

    for (const ScheduleFormat format : {ScheduleFormat::JsonArray, ScheduleFormat::JsonLines}) {
        const auto json = ByteSource::FromMemory(bytes, chunk);
        ReadJsonSchedule(*json, "fuzz.json", format, [&](const RawPane& pane) { checker(pane); });
    }
    return 0;
}
