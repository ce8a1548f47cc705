// A generated façade schedule for the benchmarks and for the test that sets the dialog beside
// glasscheck: every support type, build and glass kind, heights from 3 to 300 m, some given
// loads, a few panes whose geometry does not suit their support and a few rows with input
// errors. The same seed gives the same schedule every time.
#pragma once

#include <string>

// Writes `panes` rows of the schedule as CSV to `path`; exits the program when it cannot.
void WriteMixedSchedule(const std::string& path, long panes);
