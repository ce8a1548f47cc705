// What glasscheck writes reads back to the same panes. The panes a schedule's rows give are
// written with their inputs as JSON, at full precision, and read again: every row is accepted
// and is the same pane, bit for bit. Written as CSV, at the six digits the dialog shows, and
// read again, they are accepted and write the very same CSV.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "output_table.h"
#include "pane_runner.h"
#include "pane_writer.h"
#include "schedule_reader.h"
#include "validation.h"

namespace {

// The id and the input columns, as --columns would choose them.
std::vector<int> InputColumns()
{
    std::vector<int> columns{0};
    for (int i = 0; i < kPaneInputCount; ++i)
        columns.push_back(2 + i);
    return columns;
}

// Reads a schedule and writes its accepted rows' inputs in `format`; the panes go to `panes`.
// `rows` counts every row read, accepted or not.
std::string Rewrite(std::string_view bytes, OutputFormat format, std::vector<Pane>& panes,
                    std::size_t& rows)
{
    char* text = nullptr;
    std::size_t length = 0;
    std::FILE* out = open_memstream(&text, &length);
    Require(out != nullptr);
    {
        const std::vector<int> columns = InputColumns();
        const std::unique_ptr<PaneWriter> writer = format == OutputFormat::Json
                                                       ? MakeJsonWriter(out, columns, false)
                                                       : MakeCsvWriter(out, columns);
        PaneRunner runner;
        CheckedRow row;
        RowCells cells;
        const std::string noMessage;
        const PaneSink sink = [&](const RawPane& raw) {
            ++rows;
            CheckRow(raw, row);
            if (!row.errors.empty())
                return;
            const PaneOutcome outcome = runner.Run(row.pane);
            writer->Write(cells.Fill(PaneReport{raw, row, outcome, noMessage}));
            panes.push_back(row.pane);
        };
        const auto source = ByteSource::FromMemory(bytes, WholeChunk(bytes));
        if (bytes.starts_with("[") || bytes.starts_with("{"))
            ReadJsonSchedule(*source, "fuzz.json",
                             bytes.starts_with("[") ? ScheduleFormat::JsonArray
                                                    : ScheduleFormat::JsonLines,
                             sink);
        else
            ReadCsvSchedule(*source, "fuzz.csv", sink);
        std::string error;
        Require(writer->Finish(error));
    }
    std::fclose(out);
    std::string written(text, length);
    std::free(text);
    return written;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<Pane> panes;
    std::size_t rows = 0;
    const std::string json = Rewrite(bytes, OutputFormat::Json, panes, rows);
    if (panes.empty())
        return 0;

    std::vector<Pane> readBack;
    std::size_t rowsBack = 0;
    Rewrite(json, OutputFormat::Json, readBack, rowsBack);
    Require(rowsBack == panes.size() && readBack.size() == panes.size());
    for (std::size_t i = 0; i < panes.size(); ++i)
        Require(SamePane(readBack[i], panes[i]));

    std::vector<Pane> shown, shownAgain;
    std::size_t csvRows = 0, csvRowsAgain = 0;
    const std::string csv = Rewrite(json, OutputFormat::Csv, shown, csvRows);
    const std::string csvAgain = Rewrite(csv, OutputFormat::Csv, shownAgain, csvRowsAgain);
    Require(csvRowsAgain == shown.size() && shownAgain.size() == shown.size());
    Require(csvAgain == csv);
    return 0;
}
