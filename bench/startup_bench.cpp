// Start-up of the calculator beside a bare Qt dialog that shows one label (bare_dialog.cpp),
// on an X server of the benchmark's own (Xvfb): each program is started, in turns, until its
// first window is mapped, then ended. Printed: the medians of wall time to the mapped window,
// of CPU time and of peak memory until then, and glasscalc's figures as ratios to the bare
// dialog's.
//
//   startup_bench [runs (default 11)]
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "child_process.h"
#include "virtual_display.h"

namespace {

constexpr double kTimeoutSeconds = 60;

struct Medians {
    double seconds = 0;
    double cpuSeconds = 0;
    double megabytes = 0;
};

struct Program {
    const char* name;
    const char* path;
    std::vector<double> seconds, cpuSeconds, megabytes; // one of each a run
    Medians medians;
};

// Starts the program and ends it as soon as its first window is mapped.
ChildMeasurement StartUntilMapped(VirtualDisplay& display, const Program& program)
{
    ChildOptions options;
    options.environment = {"DISPLAY=" + display.Name(), "QT_QPA_PLATFORM=xcb"};
    options.errorFile = "/dev/null";
    display.Forget();
    const double start = NowSeconds();
    const int pid = StartChild({program.path}, options);
    const bool mapped = display.WaitForMappedWindow(kTimeoutSeconds);
    const double stop = NowSeconds();
    kill(pid, SIGTERM);
    const ChildMeasurement m = FinishChild(pid, start, stop);
    if (!mapped) {
        std::fprintf(stderr, "%s mapped no window within %.0f s\n", program.name, kTimeoutSeconds);
        std::exit(2);
    }
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 11;
    VirtualDisplay display;
    if (!display.Ok()) {
        std::fprintf(stderr, "cannot start Xvfb (Debian package xvfb)\n");
        return 2;
    }
    std::vector<Program> programs = {{"glasscalc", GLASSCALC_PATH, {}, {}, {}, {}},
                                     {"bare dialog", BARE_DIALOG_PATH, {}, {}, {}, {}}};
    for (const Program& program : programs)
        StartUntilMapped(display, program); // fills the font and file caches
    for (int run = 0; run < runs; ++run) {
        for (Program& program : programs) {
            const ChildMeasurement m = StartUntilMapped(display, program);
            program.seconds.push_back(m.seconds);
            program.cpuSeconds.push_back(m.cpuSeconds);
            program.megabytes.push_back(m.peakMegabytes);
        }
    }
    std::printf("start-up until the first window is mapped, Xvfb, median of %d runs\n", runs);
    std::printf("  %-12s %10s %10s %10s\n", "", "wall", "CPU", "peak");
    for (Program& program : programs) {
        program.medians = {Median(program.seconds), Median(program.cpuSeconds),
                           Median(program.megabytes)};
        std::printf("  %-12s %7.1f ms %7.1f ms %7.1f MB\n", program.name,
                    program.medians.seconds * 1e3, program.medians.cpuSeconds * 1e3,
                    program.medians.megabytes);
    }
    const Medians& ours = programs[0].medians;
    const Medians& bare = programs[1].medians;
    std::printf("glasscalc / bare dialog: wall %.2fx, CPU %.2fx, memory %.2fx\n",
                ours.seconds / bare.seconds, ours.cpuSeconds / bare.cpuSeconds,
                ours.megabytes / bare.megabytes);
    return 0;
}
