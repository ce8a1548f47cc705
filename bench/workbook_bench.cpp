// glasscheck's workbook writer beside a bare libxlsxwriter program writing the same cells in
// constant-memory mode (bare_workbook.cpp), on a generated schedule of mixed panes (see
// mixed_schedule.h), pinned to one core. The writer's cost is glasscheck's run to a workbook of
// every column less its run to a CSV of the id column alone (the same reading, checks and
// cells); the bare program's is the CPU time of its writing alone, the cells already in memory.
// Printed as a ratio: the writer's cost to the bare program's (1 is the library's own speed).
//
//   workbook_bench [panes (default 100000)] [runs (default 3)]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "child_process.h"
#include "mixed_schedule.h"

namespace {

double FirstNumber(const std::string& path)
{
    double value = -1;
    if (std::FILE* text = std::fopen(path.c_str(), "r")) {
        if (std::fscanf(text, "%lf", &value) != 1)
            value = -1;
        std::fclose(text);
    }
    return value;
}

class Bench {
public:
    explicit Bench(long panes)
    {
        char pattern[] = "/tmp/workbook-bench-XXXXXX";
        if (!mkdtemp(pattern)) {
            std::perror("mkdtemp");
            std::exit(2);
        }
        directory_ = pattern;
        WriteMixedSchedule(Path("schedule.csv"), panes);
        options_.errorFile = Path("messages.txt");
        options_.oneCore = true;
    }

    ~Bench()
    {
        for (const char* name :
             {"schedule.csv", "cells.csv", "ids.csv", "results.xlsx", "bare.xlsx", "messages.txt"})
            std::remove(Path(name).c_str());
        rmdir(directory_.c_str());
    }

    // glasscheck on the schedule with `arguments`: its CPU seconds.
    double Glasscheck(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), {GLASSCHECK_PATH, Path("schedule.csv"), "-q"});
        const ChildMeasurement run = RunChild(arguments, options_);
        // glasscheck exits 1 or 2 here: the schedule holds failing and broken rows.
        if (run.status < 0 || run.status > 2) {
            std::fprintf(stderr, "glasscheck failed (status %d)\n", run.status);
            std::exit(2);
        }
        return run.cpuSeconds;
    }

    // The bare program over the cells glasscheck wrote: the CPU seconds of its writing.
    double Bare()
    {
        const ChildMeasurement run =
            RunChild({BARE_WORKBOOK_PATH, Path("cells.csv"), Path("bare.xlsx")}, options_);
        const double seconds = FirstNumber(Path("messages.txt"));
        if (run.status != 0 || seconds < 0) {
            std::fprintf(stderr, "bare_workbook failed (status %d)\n", run.status);
            std::exit(2);
        }
        return seconds;
    }

    std::string Path(const std::string& name) const { return directory_ + "/" + name; }

private:
    std::string directory_;
    ChildOptions options_;
};

} // namespace

int main(int argc, char** argv)
{
    const long panes = argc > 1 ? std::atol(argv[1]) : 100000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 3;
    Bench bench(panes);
    bench.Glasscheck({"-o", bench.Path("cells.csv")});

    std::vector<double> writer, bare, whole;
    for (int run = 0; run < runs; ++run) {
        const double ids = bench.Glasscheck({"-o", bench.Path("ids.csv"), "--columns", "id"});
        const double workbook = bench.Glasscheck({"-o", bench.Path("results.xlsx")});
        whole.push_back(workbook);
        writer.push_back(workbook - ids);
        bare.push_back(bench.Bare());
    }
    const double writerSeconds = Median(writer);
    const double bareSeconds = Median(bare);
    const double rows = static_cast<double>(panes);
    std::printf("workbook of %ld mixed panes, every column, one core, median of %d runs:\n", panes,
                runs);
    std::printf("  glasscheck to XLSX       %7.2f s CPU in all, %7.2f s of it the writer "
                "(%.0f rows/s)\n",
                Median(whole), writerSeconds, rows / writerSeconds);
    std::printf("  bare libxlsxwriter       %7.2f s CPU (%.0f rows/s)\n", bareSeconds,
                rows / bareSeconds);
    std::printf("writer / bare libxlsxwriter, CPU: %.2fx (target at most 2x)\n",
                writerSeconds / bareSeconds);
    return 0;
}
