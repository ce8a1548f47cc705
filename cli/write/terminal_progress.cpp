#include "terminal_progress.h"

#include <unistd.h>

namespace {

constexpr auto kInterval = std::chrono::milliseconds(100);
constexpr auto kFirstDelay = std::chrono::milliseconds(500);
constexpr char kEraseLine[] = "\r\x1b[K"; // back to the start of the line, cleared to its end

bool IsTerminal(std::FILE* stream)
{
    return stream != nullptr && ::isatty(::fileno(stream)) == 1;
}

} // namespace

TerminalProgress::TerminalProgress(std::FILE* stream)
    : TerminalProgress(stream, IsTerminal(stream), kFirstDelay)
{
}

TerminalProgress::TerminalProgress(std::FILE* stream, bool shows, Clock::duration delay)
    : stream_(shows ? stream : nullptr), dueAt_(Clock::now() + delay)
{
}

TerminalProgress TerminalProgress::Always(std::FILE* stream)
{
    return TerminalProgress(stream, stream != nullptr, Clock::duration::zero());
}

TerminalProgress::~TerminalProgress()
{
    Erase();
}

bool TerminalProgress::Due() const
{
    return stream_ != nullptr && Clock::now() >= dueAt_;
}

void TerminalProgress::Show(const std::string& line)
{
    if (!Due())
        return;
    const std::lock_guard lock(mutex_);
    std::fprintf(stream_, "%s%s", kEraseLine, line.c_str());
    std::fflush(stream_);
    shown_ = true;
    dueAt_ = Clock::now() + kInterval;
}

void TerminalProgress::Erase()
{
    const std::lock_guard lock(mutex_);
    EraseLocked();
}

void TerminalProgress::Tell(std::FILE* to, const std::string& line)
{
    const std::lock_guard lock(mutex_);
    EraseLocked();
    std::fprintf(to, "%s\n", line.c_str());
    std::fflush(to);
}

void TerminalProgress::EraseLocked()
{
    if (stream_ == nullptr || !shown_)
        return;
    std::fputs(kEraseLine, stream_);
    std::fflush(stream_);
    shown_ = false;
}
