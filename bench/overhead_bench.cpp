// glasscheck's own work a pane beside the engine's check of it: a generated schedule of mixed
// panes (see mixed_schedule.h) checked by glasscheck from CSV to CSV, and the same panes, read
// into memory beforehand, checked by the bare engine (CheckPane, as glasscheck runs it), both
// on the first core, in one run. glasscheck's start-up is taken off (a run on the schedule's
// header and first row: a schedule without rows is refused). The ratio printed is glasscheck's own
// work, reading the CSV and writing it, to the engine's: (glasscheck − engine) / engine, at most 1
// by the target.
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
#include "mixed_schedule.h"
#include "pane_check.h"
#include "schedule_reader.h"
#include "validation.h"

namespace {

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
    Glasscheck glasscheck(directory);
    std::vector<double> engine, whole, startup;
    for (int run = 0; run < runs; ++run) {
        engine.push_back(EngineSeconds(panes));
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
    return 0;
}
