// A status line on a terminal for work that keeps a user waiting: rewritten in place, at most
// ten times a second, and erased when the work is done, so that whatever is printed next starts
// on a clean line. Work that is over within half a second shows nothing: a line that flashes up
// and vanishes tells nobody anything. A stream that is no terminal (a log file, a pipe) is left
// alone: it would only collect carriage returns.
#pragma once

#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>

class TerminalProgress {
public:
    // Shows on `stream` when it is a terminal; never when it is null.
    explicit TerminalProgress(std::FILE* stream);
    // Shows on `stream` whatever it is, from the start.
    static TerminalProgress Always(std::FILE* stream);
    // Erases the line.
    ~TerminalProgress();

    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    // Whether Show would put a line up now: callers that would build the line for every item of
    // their work ask first.
    bool Due() const;
    // Puts `line` in place of the one shown, unless it is not due.
    void Show(const std::string& line);
    void Erase();
    // Writes `line` to `to` on a line of its own: the status line is erased first and comes back
    // with the next Show. Safe from any thread, as Qt's warnings come from the threads that lay
    // a sheet out, not only from the one that shows the line.
    void Tell(std::FILE* to, const std::string& line);

private:
    using Clock = std::chrono::steady_clock;
    TerminalProgress(std::FILE* stream, bool shows, Clock::duration delay);
    void EraseLocked(); // with mutex_ held

    std::FILE* stream_; // null when nothing is shown
    std::mutex mutex_;  // keeps a line told from another thread out of the status line
    bool shown_ = false;
    Clock::time_point dueAt_; // the first line waits until then; each next one a tenth of a second
};
