// glasscheck end to end: generates a schedule of mixed panes (every support type, build and
// glass kind, heights from 3 to 300 m, some given loads, a few panes whose geometry does not
// suit their support and a few rows with input errors), then runs glasscheck on it, CSV to CSV,
// pinned to one core, and reports panes per second and peak memory.
//
//   glasscheck_bench [panes (default 1000000)] [runs (default 3)]
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sched.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr double kTargetPanesPerSecond = 200000;
constexpr double kTargetPeakMegabytes = 50;

// A fixed generator, so that every run checks the same schedule.
struct Random {
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    std::uint64_t Next()
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    template <typename T, std::size_t N> const T& Pick(const T (&items)[N])
    {
        return items[Below(static_cast<int>(N))];
    }
};

void WriteSchedule(const std::string& path, long panes)
{
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) {
        std::perror(path.c_str());
        std::exit(2);
    }
    std::fputs("id,terrain,shape_coeff,wind_pressure,height,seismic,support,build,t1,kind1,t2,"
               "kind2,a,b,c,d,min_load_075,min_load_100,wind_plus_10,direct_load,char_load,"
               "design_load\n",
               out);
    static const char* const kTerrains[] = {"A", "B", "C", "D", "C类"};
    static const char* const kSupports[] = {
        "two-edges",           "three-edges",          "four-edges",
        "four-points",         "six-points",           "two-points-one-slot",
        "one-point-two-slots", "four-corners-clamped", "四边简支"};
    static const char* const kBuilds[] = {"monolithic", "laminated", "insulating", "中空玻璃"};
    static const char* const kKinds[] = {"ordinary", "float", "heat-strengthened", "tempered", "3"};
    static const char* const kShapes[] = {"1", "1.2", "1.4", "1.5", "2"};
    static const char* const kPressures[] = {"0.3", "0.35", "0.45", "0.55", "0.7", "0.85"};
    static const int kThicknesses[] = {5, 6, 8, 10, 12, 15, 19};
    static const int kSides[] = {900, 1200, 1350, 1500, 1800, 2100, 2400};
    Random random;
    for (long i = 0; i < panes; ++i) {
        const int support = random.Below(9);
        const int a = random.Pick(kSides);
        int b = random.Pick(kSides);
        if (support == 4)
            b = 2 * a; // six points: (a - 2c) / (b/2 - d) near 1
        const bool direct = random.Below(20) == 0;
        const bool broken = random.Below(1000) == 0;
        const bool misfit = random.Below(100) == 0; // edge distance too large for the sides
        std::fprintf(out, "P-%ld,%s,%s,%s,%d.%d,%d,%s,%s,%d,%s,%d,%s,%d,%d,%d,%d,%d,%d,%d,%d,", i,
                     random.Pick(kTerrains), random.Pick(kShapes), random.Pick(kPressures),
                     3 + random.Below(297), random.Below(10), random.Below(7), kSupports[support],
                     random.Pick(kBuilds), random.Pick(kThicknesses), random.Pick(kKinds),
                     random.Pick(kThicknesses), random.Pick(kKinds), broken ? 60000 : a, b,
                     misfit ? 800 : 125, 125, random.Below(2), random.Below(4) == 0,
                     random.Below(2), direct ? 1 : 0);
        if (direct)
            std::fprintf(out, "%d.%d,%d.%d\n", 1 + random.Below(3), random.Below(10),
                         2 + random.Below(3), random.Below(10));
        else
            std::fputs(",\n", out);
    }
    std::fclose(out);
}

struct Measurement {
    double seconds;
    double peakMegabytes;
    double cpuSeconds;
    int status;
};

// Runs glasscheck once; its messages (the last says how many panes passed, failed or were
// refused) go to `messages`.
Measurement RunOnce(const std::string& schedule, const std::string& output,
                    const std::string& messages)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(0, &one);
        sched_setaffinity(0, sizeof one, &one); // one core, as the target says
        if (!std::freopen(messages.c_str(), "w", stderr))
            _exit(127);
        execl(GLASSCHECK_PATH, "glasscheck", schedule.c_str(), "-o", output.c_str(),
              static_cast<char*>(nullptr));
        std::perror("exec glasscheck");
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto stop = std::chrono::steady_clock::now();
    const auto toSeconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return {std::chrono::duration<double>(stop - start).count(),
            static_cast<double>(usage.ru_maxrss) / 1024.0, // ru_maxrss is in KiB
            toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime),
            WIFEXITED(status) ? WEXITSTATUS(status) : -1};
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
    WriteSchedule(schedule, panes);

    std::vector<Measurement> measured;
    for (int run = 0; run < runs; ++run)
        measured.push_back(RunOnce(schedule, output, messages));
    std::string tally;
    if (std::FILE* text = std::fopen(messages.c_str(), "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, text))
            tally = line;
        std::fclose(text);
    }
    std::remove(schedule.c_str());
    std::remove(output.c_str());
    std::remove(messages.c_str());
    rmdir(directory);

    // glasscheck exits 2 here: the schedule holds rows with input errors on purpose.
    for (const Measurement& m : measured)
        if (m.status < 0 || m.status > 2) {
            std::fprintf(stderr, "glasscheck failed (status %d)\n", m.status);
            return 2;
        }
    std::sort(measured.begin(), measured.end(),
              [](const Measurement& x, const Measurement& y) { return x.seconds < y.seconds; });
    const Measurement& median = measured[measured.size() / 2];
    double peak = 0;
    for (const Measurement& m : measured)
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
