// Any bytes as a workbook, and as the worksheet and shared strings of a workbook put together
// around them: its rows come in order, within the grid and the row's bounds, and the workbook
// read as a schedule gives panes that the field rules accept or refuse without fault.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "pane_runner.h"
#include "schedule_reader.h"
#include "test_workbook.h"
#include "validation.h"
#include "xlsx_sheet_reader.h"

namespace {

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

} // namespace

// The worksheet is the bytes up to the first NUL, the shared strings the bytes after it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    ReadSheet(XlsxArchive::OpenMemory(bytes, error));

    const std::size_t split = std::min(bytes.find('\0'), bytes.size());
    ZipParts parts = SmallWorkbookParts();
    parts["xl/worksheets/sheet1.xml"] = bytes.substr(0, split);
    parts["xl/sharedStrings.xml"] = bytes.substr(std::min(split + 1, bytes.size()));
    const std::string package = ZipPackage(parts);
    ReadSheet(XlsxArchive::OpenMemory(package, error));

    const auto input = ByteSource::FromMemory(package, WholeChunk(package));
    PaneRunner runner;
    CheckedRow row;
    ReadXlsxSchedule("-", *input, "fuzz.xlsx", "", [&](const RawPane& pane) {
        CheckRow(pane, row);
        if (row.errors.empty())
            runner.Run(row.pane);
    });
    return 0;
}
