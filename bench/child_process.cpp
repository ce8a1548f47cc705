// fork and exec, and wait4 for the child's accounting. ru_maxrss is in KiB on Linux.
#include "child_process.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double Seconds(const timeval& t)
{
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

[[noreturn]] void ExecChild(const std::vector<std::string>& argv, const ChildOptions& options)
{
    if (options.oneCore) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(0, &one);
        sched_setaffinity(0, sizeof one, &one);
    }
    for (const std::string& variable : options.environment)
        putenv(const_cast<char*>(variable.c_str())); // the child's own copy of the string
    if (!options.errorFile.empty() && !std::freopen(options.errorFile.c_str(), "w", stderr))
        _exit(127);
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    std::perror(args[0]);
    _exit(127);
}

// Everything but the wall time, which the caller knows best.
ChildMeasurement WaitFor(int pid)
{
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    ChildMeasurement m;
    m.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    m.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    m.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return m;
}

} // namespace

double NowSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int StartChild(const std::vector<std::string>& argv, const ChildOptions& options)
{
    const pid_t child = fork();
    if (child == 0)
        ExecChild(argv, options);
    return child;
}

ChildMeasurement FinishChild(int pid, double startSeconds, double stopSeconds)
{
    ChildMeasurement m = WaitFor(pid);
    m.seconds = stopSeconds - startSeconds;
    return m;
}

ChildMeasurement RunChild(const std::vector<std::string>& argv, const ChildOptions& options)
{
    const double start = NowSeconds();
    ChildMeasurement m = WaitFor(StartChild(argv, options));
    m.seconds = NowSeconds() - start;
    return m;
}

double Median(std::vector<double>& values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
