// Runs another program for a benchmark and measures it as the kernel accounts for it: wall
// time, CPU time (user and system) and peak resident memory.
#pragma once

#include <string>
#include <vector>

struct ChildMeasurement {
    double seconds = 0;       // wall time from start to end
    double cpuSeconds = 0;    // user and system time of the child
    double peakMegabytes = 0; // the child's largest resident set, MB
    int status = -1;          // its exit status; -1 when it did not exit normally
};

struct ChildOptions {
    std::vector<std::string> environment; // NAME=value, added to the child's environment
    std::string errorFile;                // its standard error goes here when not empty
    bool oneCore = false;                 // pinned to the first core
};

// Runs `argv` (argv[0] is the program's path) to its end.
ChildMeasurement RunChild(const std::vector<std::string>& argv, const ChildOptions& options);

// Starts `argv`; the caller ends it with FinishChild.
int StartChild(const std::vector<std::string>& argv, const ChildOptions& options);

// Ends a child started at `startSeconds` (of the steady clock): `stopSeconds` is what the
// measurement counts as its end, its CPU time and memory are what it used until it stopped.
ChildMeasurement FinishChild(int pid, double startSeconds, double stopSeconds);

// The steady clock, in seconds.
double NowSeconds();

// Median of the values (sorted in place); 0 for none.
double Median(std::vector<double>& values);
