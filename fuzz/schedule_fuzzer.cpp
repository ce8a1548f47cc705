// Any bytes as a schedule: the CSV reader must give the same records whatever the chunks they
// arrive in, every row must come out of the schedule readers, the field rules must accept or
// refuse every text without fault, and a pane they accept must check to finite loads. The
// bytes are also read as a workbook, and as the worksheet and shared strings of a workbook put
// together around them: its rows must come in order, within the grid and the row's bounds, and
// come out of the schedule reader as panes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "choices.h"
#include "csv_reader.h"
#include "field_text.h"
#include "pane_runner.h"
#include "result_columns.h"
#include "schedule_reader.h"
#include "test_workbook.h"
#include "text_util.h"
#include "validation.h"
#include "xlsx_sheet_reader.h"

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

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

void CheckFieldRules(std::string_view text)
{
    if (const auto value = ParseFloatField(text))
        Require(!std::isnan(*value));
    ParseUnsignedField(text);
    for (const Vocabulary* vocabulary : {&kTerrainVocabulary, &kSeismicVocabulary,
                                         &kSupportVocabulary, &kBuildVocabulary, &kKindVocabulary})
        if (const auto value = ParseChoice(*vocabulary, text))
            Require(*value >= 0 && static_cast<std::size_t>(*value) < vocabulary->terms.size());
}

struct PaneCounter {
    PaneRunner runner;
    CheckedRow row;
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
    }
};

void ReadSheet(std::unique_ptr<XlsxArchive> archive)
{
    std::string error;
    const auto reader = archive ? XlsxSheetReader::Open(std::move(archive), "", error) : nullptr;
    if (!reader)
        return;
    XlsxRow row;
    std::uint64_t lastRow = 0;
    while (reader->Next(row)) {
        Require(row.number > lastRow && row.number <= 1048576);
        lastRow = row.number;
        std::size_t bytes = 0;
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            const XlsxCell& cell = row.cells[i];
            Require(cell.column < 16384 && (i == 0 || cell.column > row.cells[i - 1].column));
            Require(cell.text.empty() != cell.problem.empty());
            bytes += cell.text.size();
        }
        Require(bytes <= XlsxSheetReader::kMaxRowBytes);
    }
}

// The worksheet is the bytes up to the first NUL, the shared strings the bytes after it. That
// workbook is also read as a schedule, as from standard input, into panes.
void ReadWorkbooks(std::string_view bytes, PaneCounter& counter)
{
    std::string error;
    ReadSheet(XlsxArchive::OpenMemory(bytes, error));

    const std::size_t split = std::min(bytes.find('\0'), bytes.size());
    ZipParts parts = SmallWorkbookParts();
    parts["xl/worksheets/sheet1.xml"] = bytes.substr(0, split);
    parts["xl/sharedStrings.xml"] = bytes.substr(std::min(split + 1, bytes.size()));
    const std::string package = ZipPackage(parts);
    ReadSheet(XlsxArchive::OpenMemory(package, error));
    const auto input = ByteSource::FromMemory(package, 1 << 16);
    ReadXlsxSchedule("-", *input, "fuzz.xlsx", "", [&](const RawPane& pane) { counter(pane); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckFieldRules(bytes);

    const std::size_t chunk = size == 0 ? 1 : 1 + data[0] % 5;
    const std::vector<Record> whole = ReadRecords(bytes, 1 << 16);
    Require(ReadRecords(bytes, chunk) == whole);

    // Every record after the header that holds anything becomes one pane, and so does the
    // header itself when it names no column, input or result (the header is then missing).
    PaneCounter counter;
    const auto csv = ByteSource::FromMemory(bytes, chunk);
    const ReadReport report =
        ReadCsvSchedule(*csv, "fuzz.csv", [&](const RawPane& pane) { counter(pane); });
    if (!report.failure) {
        // The schedule reader skips a byte-order mark before the header.
        const std::string_view body = bytes.substr(bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0);
        const std::vector<Record> records = ReadRecords(body, 1 << 16);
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
        Require(counter.panes == expected);
    }

    for (const ScheduleFormat format : {ScheduleFormat::JsonArray, ScheduleFormat::JsonLines}) {
        const auto json = ByteSource::FromMemory(bytes, chunk);
        ReadJsonSchedule(*json, "fuzz.json", format, [&](const RawPane& pane) { counter(pane); });
    }
    ReadWorkbooks(bytes, counter);
    return 0;
}
