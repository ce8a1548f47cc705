// glasscheck end to end: generates a schedule of mixed panes (see mixed_schedule.h), then runs
// glasscheck on it, CSV to CSV, pinned to one core, and reports panes per second and peak
// memory.
//
//   glasscheck_bench [panes (default 1000000)] [runs (default 3)]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "child_process.h"
#include "mixed_schedule.h"

namespace {

constexpr double kTargetPanesPerSecond = 200000;
constexpr double kTargetPeakMegabytes = 50;

// The last line glasscheck wrote to standard error: how many panes passed, failed or were
// refused.
std::string LastLine(const std::string& path)
{
    std::string last;
    if (std::FILE* text = std::fopen(path.c_str(), "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, text))
            last = line;
        std::fclose(text);
    }
    return last;
}

} // namespace

int main(int argc, char** argv)
{
    const long panes = argc > 1 ? std::atol(argv[1]) : 1000000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 3;
    char directory[] = "/tmp/glasscheck-bench-XXXXXX";
    if (!mkdtemp(directory)) {
        std::perror("mkdtemp");
        return 2;
    }
    const std::string schedule = std::string(directory) + "/schedule.csv";
    const std::string output = std::string(directory) + "/results.csv";
    const std::string messages = std::string(directory) + "/messages.txt";
    WriteMixedSchedule(schedule, panes);

    ChildOptions options;
    options.errorFile = messages;
    options.oneCore = true; // one core, as the target says
    std::vector<ChildMeasurement> measured;
    for (int run = 0; run < runs; ++run)
        measured.push_back(RunChild({GLASSCHECK_PATH, schedule, "-o", output}, options));
    const std::string tally = LastLine(messages);
    std::remove(schedule.c_str());
    std::remove(output.c_str());
    std::remove(messages.c_str());
    rmdir(directory);

    // glasscheck exits 2 here: the schedule holds rows with input errors on purpose.
    for (const ChildMeasurement& m : measured)
        if (m.status < 0 || m.status > 2) {
            std::fprintf(stderr, "glasscheck failed (status %d)\n", m.status);
            return 2;
        }
    std::sort(
        measured.begin(), measured.end(),
        [](const ChildMeasurement& x, const ChildMeasurement& y) { return x.seconds < y.seconds; });
    const ChildMeasurement& median = measured[measured.size() / 2];
    double peak = 0;
    for (const ChildMeasurement& m : measured)
        peak = std::max(peak, m.peakMegabytes);
    const double rate = static_cast<double>(panes) / median.seconds;
    std::printf("glasscheck CSV to CSV, %ld mixed panes, one core, median of %d runs:\n", panes,
                runs);
    std::printf("  %.0f panes/s (%.2f s wall, %.2f s CPU; best run %.0f panes/s)\n", rate,
                median.seconds, median.cpuSeconds,
                static_cast<double>(panes) / measured[0].seconds);
    std::printf("  peak memory %.1f MB\n", peak);
    std::printf("  %s", tally.c_str());
    const bool met = rate >= kTargetPanesPerSecond && peak < kTargetPeakMegabytes;
    std::printf("  targets (at least %.0f panes/s, under %.0f MB): %s\n", kTargetPanesPerSecond,
                kTargetPeakMegabytes, met ? "met" : "MISSED");
    return met ? 0 : 1;
}
