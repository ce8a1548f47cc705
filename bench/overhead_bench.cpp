// glasscheck's own work a pane beside the engine's check of it: a generated schedule of mixed
// panes (see mixed_schedule.h) checked by glasscheck from CSV to CSV, and the same panes, read
// into memory beforehand, checked by the bare engine (CheckPane, as glasscheck runs it), both
// on the first core, in one run. glasscheck's start-up is taken off (a run on the schedule's
// header and first row: a schedule without rows is refused). The ratio printed is glasscheck's own
// work, reading the CSV and writing it, to the engine's: (glasscheck − engine) / engine, at most 1
// by the target. Beside it, a floor under any writer of these results: the numbers a row writes,
// turned into text alone.
//
//   overhead_bench [panes (default 500000)] [runs (default 5)]
#include <sched.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "field_text.h"
#include "mixed_schedule.h"
#include "number_text.h"
#include "output_table.h"
#include "pane_check.h"
#include "pane_processor.h"
#include "schedule_reader.h"
#include "validation.h"

namespace {

// The rows whose numbers are kept in memory for the floor: enough for a steady figure.
constexpr long kNumberedRows = 50000;

double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void PinToFirstCore()
{
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(0, &one);
    sched_setaffinity(0, sizeof one, &one);
}

// The panes of the schedule that glasscheck checks: every row its field rules accept.
std::vector<Pane> ReadPanes(const std::string& path)
{
    std::string error;
    const std::unique_ptr<ByteSource> input = ByteSource::Open(path, error);
    if (!input) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
        std::exit(2);
    }
    std::vector<Pane> panes;
    CheckedRow row;
    ReadCsvSchedule(*input, path, [&](const RawPane& raw) {
        CheckRow(raw, row);
        if (row.errors.empty())
            panes.push_back(row.pane);
    });
    return panes;
}

// CPU seconds of the engine's check of every pane, once.
double EngineSeconds(const std::vector<Pane>& panes)
{
    CGlassCalc calc;
    std::size_t checked = 0;
    const double start = CpuSeconds();
    for (const Pane& pane : panes) {
        const PaneRun run = CheckPane(pane, calc);
        checked += run.checked() ? 1 : 0;
    }
    const double seconds = CpuSeconds() - start;
    if (checked == 0)
        std::fprintf(stderr, "no pane was checked\n");
    return seconds;
}

// A row's numbers as glasscheck writes them: the dialog's six digits, or an input's shortest
// form.
struct Number {
    CellKind kind;
    float shown;
    double value;
};

// The numbers that the rows of `schedule`, up to `rowsAtMost`, write with the default columns.
std::vector<Number> RowNumbers(const std::string& schedule, long rowsAtMost, long& rowsTaken)
{
    std::string error;
    const std::unique_ptr<ByteSource> input = ByteSource::Open(schedule, error);
    std::vector<Number> numbers;
    RowCells cells;
    const std::vector<int> columns = DefaultOutputColumns(false);
    PaneProcessor processor(
        [&](const PaneReport& report) {
            const std::span<const Cell> filled = cells.Fill(report);
            for (const int column : columns) {
                const Cell& cell = filled[static_cast<std::size_t>(column)];
                if (cell.kind == CellKind::Float || cell.kind == CellKind::Result ||
                    cell.kind == CellKind::Ratio || cell.kind == CellKind::Input)
                    numbers.push_back({cell.kind, cell.shown, cell.value});
            }
        },
        nullptr);
    rowsTaken = 0;
    ReadCsvSchedule(*input, schedule, [&](const RawPane& raw) {
        if (rowsTaken == rowsAtMost)
            return;
        ++rowsTaken;
        processor.Process(raw);
    });
    return numbers;
}

// CPU seconds of turning `numbers` into text, once, each kind as the CSV writer writes it. This
// is a floor under any CSV writer of the same results, however it reads, checks and writes the
// rest.
double NumbersSeconds(const std::vector<Number>& numbers)
{
    char text[kNumberChars];
    std::size_t written = 0;
    const double start = CpuSeconds();
    for (const Number& number : numbers) {
        const char* end = number.kind == CellKind::Input ? WriteShortest(text, number.shown)
                          : number.kind == CellKind::Ratio
                              ? WriteSixDigits(text, number.value)
                              : WriteSixDigits(text, static_cast<double>(number.shown));
        written += static_cast<std::size_t>(end - text);
    }
    const double seconds = CpuSeconds() - start;
    if (written == 0)
        std::fprintf(stderr, "no number was written\n");
    return seconds;
}

class Glasscheck {
public:
    explicit Glasscheck(const std::string& directory) : directory_(directory)
    {
        options_.errorFile = directory + "/messages.txt";
        options_.oneCore = true;
    }

    // CPU seconds of glasscheck on `schedule`, CSV to CSV.
    double Seconds(const std::string& schedule)
    {
        const ChildMeasurement run = RunChild(
            {GLASSCHECK_PATH, schedule, "-q", "-o", directory_ + "/results.csv"}, options_);
        // glasscheck exits 1 or 2 here: the schedule holds failing and broken rows.
        if (run.status < 0 || run.status > 2) {
            std::fprintf(stderr, "glasscheck failed (status %d)\n", run.status);
            std::exit(2);
        }
        return run.cpuSeconds;
    }

private:
    std::string directory_;
    ChildOptions options_;
};

} // namespace

int main(int argc, char** argv)
{
    const long rows = argc > 1 ? std::atol(argv[1]) : 500000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    char pattern[] = "/tmp/overhead-bench-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("mkdtemp");
        return 2;
    }
    const std::string directory = pattern;
    const std::string schedule = directory + "/schedule.csv";
    const std::string oneRow = directory + "/one_row.csv";
    WriteMixedSchedule(schedule, rows);
    {
        std::ifstream in(schedule);
        std::string header, first;
        std::getline(in, header);
        std::getline(in, first);
        std::ofstream(oneRow) << header << '\n' << first << '\n';
    }

    PinToFirstCore();
    const std::vector<Pane> panes = ReadPanes(schedule);
    long numberedRows = 0;
    const std::vector<Number> numbers = RowNumbers(schedule, kNumberedRows, numberedRows);
    Glasscheck glasscheck(directory);
    std::vector<double> engine, whole, startup, asText;
    for (int run = 0; run < runs; ++run) {
        engine.push_back(EngineSeconds(panes));
        asText.push_back(NumbersSeconds(numbers));
        startup.push_back(glasscheck.Seconds(oneRow));
        whole.push_back(glasscheck.Seconds(schedule));
    }
    for (const char* name : {"/schedule.csv", "/one_row.csv", "/results.csv", "/messages.txt"})
        std::remove((directory + name).c_str());
    rmdir(directory.c_str());

    const double engineSeconds = Median(engine);
    const double glasscheckSeconds = Median(whole) - Median(startup);
    const double perRow = 1e6 / static_cast<double>(rows);
    std::printf("%ld mixed rows (%zu panes checked), one core, median of %d runs, CPU:\n", rows,
                panes.size(), runs);
    std::printf("  engine alone             %7.3f s  (%.3f us a row)\n", engineSeconds,
                engineSeconds * perRow);
    std::printf("  glasscheck CSV to CSV    %7.3f s  (%.3f us a row, start-up of %.3f s off)\n",
                glasscheckSeconds, glasscheckSeconds * perRow, Median(startup));
    std::printf("(glasscheck - engine) / engine: %.2f (target at most 1)\n",
                (glasscheckSeconds - engineSeconds) / engineSeconds);
    const double textPerRow = Median(asText) * 1e6 / static_cast<double>(numberedRows);
    std::printf("floor: the %.1f numbers a row writes, as text alone, %.3f us a row "
                "(%.2f of the engine's check)\n",
                static_cast<double>(numbers.size()) / static_cast<double>(numberedRows), textPerRow,
                textPerRow / (engineSeconds * perRow));
    return 0;
}
