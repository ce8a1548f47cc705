// The calculation sheet as glasscheck writes it (--sheet), per pane of a generated schedule of
// mixed panes (see mixed_schedule.h), as HTML and as PDF, at 200 and 2,000 panes, pinned to
// one core, or with --all-cores on every core the machine has (a PDF's pages are laid out on
// all of them, which shortens the wall time a user waits, not the CPU spent). The sheet's own cost
// is the run with --sheet less the same run without it. The figures printed as ratios: the PDF's
// cost per pane to the HTML's (the same content), peak memory at 2,000 panes to that at 200 (1 when
// memory is flat), and with --reference, another build's cost per pane to this one's (the speed-up
// over that build).
//
//   sheet_bench [--reference PATH-TO-GLASSCHECK] [--runs N (default 3)] [--all-cores] [panes ...]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "child_process.h"
#include "mixed_schedule.h"

namespace {

struct Options {
    std::string reference; // another glasscheck to measure side by side
    int runs = 3;
    bool allCores = false;
    std::vector<long> panes;
};

struct SheetCost {
    double cpuPerPane = 0;  // seconds of CPU a pane, the run without a sheet taken off
    double wallPerPane = 0; // seconds of wall time a pane, likewise
    double peakMegabytes = 0;
};

class Bench {
public:
    explicit Bench(bool allCores) : allCores_(allCores)
    {
        char pattern[] = "/tmp/sheet-bench-XXXXXX";
        if (!mkdtemp(pattern)) {
            std::perror("mkdtemp");
            std::exit(2);
        }
        directory_ = pattern;
    }

    ~Bench()
    {
        for (const char* name :
             {"schedule.csv", "results.csv", "sheet.pdf", "sheet.html", "messages.txt"})
            std::remove((directory_ + "/" + name).c_str());
        rmdir(directory_.c_str());
    }

    void Schedule(long panes)
    {
        panes_ = panes;
        WriteMixedSchedule(Path("schedule.csv"), panes);
    }

    // `format` is "pdf", "html" or empty for no sheet: the median of the runs.
    ChildMeasurement Run(const std::string& glasscheck, const std::string& format, int runs)
    {
        std::vector<std::string> argv = {glasscheck, Path("schedule.csv"), "-o",
                                         Path("results.csv"), "-q"};
        if (!format.empty()) {
            argv.push_back("--sheet");
            argv.push_back(Path("sheet." + format));
        }
        ChildOptions options;
        options.errorFile = Path("messages.txt");
        options.oneCore = !allCores_;
        options.environment = {"QT_QPA_PLATFORM=offscreen"};
        std::vector<double> cpu, wall;
        ChildMeasurement last;
        for (int run = 0; run < runs; ++run) {
            last = RunChild(argv, options);
            // glasscheck exits 1 or 2 here: the schedule holds failing and broken rows.
            if (last.status < 0 || last.status > 2) {
                std::fprintf(stderr, "%s failed (status %d)\n", glasscheck.c_str(), last.status);
                std::exit(2);
            }
            cpu.push_back(last.cpuSeconds);
            wall.push_back(last.seconds);
        }
        last.cpuSeconds = Median(cpu);
        last.seconds = Median(wall);
        return last;
    }

    SheetCost Cost(const std::string& glasscheck, const std::string& format, int runs)
    {
        const ChildMeasurement without = Run(glasscheck, "", runs);
        const ChildMeasurement with = Run(glasscheck, format, runs);
        const double panes = static_cast<double>(panes_);
        return {(with.cpuSeconds - without.cpuSeconds) / panes,
                (with.seconds - without.seconds) / panes, with.peakMegabytes};
    }

private:
    std::string Path(const std::string& name) const { return directory_ + "/" + name; }

    std::string directory_;
    bool allCores_ = false;
    long panes_ = 0;
};

Options Parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--reference" && i + 1 < argc)
            options.reference = argv[++i];
        else if (arg == "--all-cores")
            options.allCores = true;
        else if (arg == "--runs" && i + 1 < argc)
            options.runs = std::atoi(argv[++i]);
        else
            options.panes.push_back(std::atol(arg.c_str()));
    }
    if (options.panes.empty())
        options.panes = {200, 2000};
    return options;
}

void PrintCost(long panes, const char* format, const char* build, const SheetCost& c)
{
    std::printf("  %6ld  %-4s  %-9s  %9.3f ms  %9.3f ms  %7.1f MB\n", panes, format, build,
                c.cpuPerPane * 1e3, c.wallPerPane * 1e3, c.peakMegabytes);
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = Parse(argc, argv);
    Bench bench(options.allCores);
    std::printf("calculation sheet by glasscheck --sheet, mixed panes, %s, median of %d runs\n",
                options.allCores ? "all cores" : "one core", options.runs);
    std::printf("  %6s  %-4s  %-9s  %12s  %12s  %10s\n", "panes", "form", "build", "CPU a pane",
                "wall a pane", "peak");
    std::vector<SheetCost> pdf, html, referencePdf, referenceHtml;
    for (const long panes : options.panes) {
        bench.Schedule(panes);
        html.push_back(bench.Cost(GLASSCHECK_PATH, "html", options.runs));
        PrintCost(panes, "html", "this", html.back());
        pdf.push_back(bench.Cost(GLASSCHECK_PATH, "pdf", options.runs));
        PrintCost(panes, "pdf", "this", pdf.back());
        if (options.reference.empty())
            continue;
        referenceHtml.push_back(bench.Cost(options.reference, "html", options.runs));
        PrintCost(panes, "html", "reference", referenceHtml.back());
        referencePdf.push_back(bench.Cost(options.reference, "pdf", options.runs));
        PrintCost(panes, "pdf", "reference", referencePdf.back());
    }
    for (std::size_t i = 0; i < options.panes.size(); ++i) {
        std::printf("%ld panes: PDF / HTML, CPU a pane: %.0fx", options.panes[i],
                    pdf[i].cpuPerPane / html[i].cpuPerPane);
        if (!options.reference.empty())
            std::printf("; reference / this, CPU a pane: PDF %.2fx, HTML %.2fx; wall a pane: "
                        "PDF %.2fx, HTML %.2fx",
                        referencePdf[i].cpuPerPane / pdf[i].cpuPerPane,
                        referenceHtml[i].cpuPerPane / html[i].cpuPerPane,
                        referencePdf[i].wallPerPane / pdf[i].wallPerPane,
                        referenceHtml[i].wallPerPane / html[i].wallPerPane);
        std::printf("\n");
    }
    if (options.panes.size() > 1) {
        const std::size_t last = options.panes.size() - 1;
        std::printf("peak memory, %ld panes / %ld panes (1 is flat): PDF %.2fx, HTML %.2fx\n",
                    options.panes[last], options.panes[0],
                    pdf[last].peakMegabytes / pdf[0].peakMegabytes,
                    html[last].peakMegabytes / html[0].peakMegabytes);
    }
    return 0;
}
