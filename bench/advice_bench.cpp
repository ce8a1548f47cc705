// glasscheck --advise on a generated schedule of mixed panes (see mixed_schedule.h), CSV to CSV,
// pinned to one core, beside the same schedule checked without advice: the time the advice
// takes for the whole schedule, with the pane's own build and with all three builds.
//
//   advice_bench [panes (default 10000)] [runs (default 3)]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "child_process.h"
#include "mixed_schedule.h"

namespace {

// "Seconds, not minutes" for 10,000 panes.
constexpr double kTargetSecondsPer10000 = 10;

// The median wall time of `runs` runs of glasscheck with `extra` arguments, or -1 on failure.
double MedianSeconds(const std::string& schedule, const std::string& output,
                     const std::vector<std::string>& extra, int runs)
{
    std::vector<std::string> command = {GLASSCHECK_PATH, "-q", schedule, "-o", output};
    command.insert(command.end(), extra.begin(), extra.end());
    ChildOptions options;
    options.oneCore = true;
    std::vector<double> seconds;
    for (int run = 0; run < runs; ++run) {
        const ChildMeasurement m = RunChild(command, options);
        // glasscheck exits 2 here: the schedule holds rows with input errors on purpose.
        if (m.status < 0 || m.status > 2)
            return -1;
        seconds.push_back(m.seconds);
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const long panes = argc > 1 ? std::atol(argv[1]) : 10000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 3;
    char directory[] = "/tmp/advice-bench-XXXXXX";
    if (!mkdtemp(directory)) {
        std::perror("mkdtemp");
        return 2;
    }
    const std::string schedule = std::string(directory) + "/schedule.csv";
    const std::string output = std::string(directory) + "/results.csv";
    WriteMixedSchedule(schedule, panes);

    const double plain = MedianSeconds(schedule, output, {}, runs);
    const double own = MedianSeconds(schedule, output, {"--advise"}, runs);
    const double all =
        MedianSeconds(schedule, output, {"--advise", "--advise-builds", "all"}, runs);
    std::remove(schedule.c_str());
    std::remove(output.c_str());
    rmdir(directory);
    if (plain < 0 || own < 0 || all < 0) {
        std::fprintf(stderr, "glasscheck failed\n");
        return 2;
    }

    std::printf("glasscheck CSV to CSV, %ld mixed panes, one core, median of %d runs:\n", panes,
                runs);
    std::printf("  without advice                 %7.2f s\n", plain);
    std::printf("  --advise (the pane's build)    %7.2f s  (%.1f × without)\n", own, own / plain);
    std::printf("  --advise --advise-builds all   %7.2f s  (%.1f × without)\n", all, all / plain);
    const double target = kTargetSecondsPer10000 * static_cast<double>(panes) / 10000.0;
    const bool met = own <= target && all <= target;
    std::printf("  target (at most %.0f s for 10,000 panes with advice): %s\n",
                kTargetSecondsPer10000, met ? "met" : "MISSED");
    return met ? 0 : 1;
}
