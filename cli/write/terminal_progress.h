// A status line on a terminal for work that keeps a user waiting: rewritten in place, at most
// ten times a second, and erased when the work is done, so that whatever is printed next starts
// on a clean line. A stream that is no terminal (a log file, a pipe) is left alone: it would
// only collect carriage returns.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

class TerminalProgress {
public:
    // Shows on `stream` when it is a terminal; never when it is null.
    explicit TerminalProgress(std::FILE* stream);
    // Shows on `stream` whatever it is.
    static TerminalProgress Always(std::FILE* stream);
    // Erases the line.
    ~TerminalProgress();

    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    // Puts `line` in place of the one shown, unless one was shown less than a tenth of a second
    // ago.
    void Show(const std::string& line);
    void Erase();

private:
    TerminalProgress(std::FILE* stream, bool shows);

    std::FILE* stream_; // null when nothing is shown
    bool shown_ = false;
    std::chrono::steady_clock::time_point shownAt_;
};
