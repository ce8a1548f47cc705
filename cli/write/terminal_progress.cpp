#include "terminal_progress.h"

#include <unistd.h>

namespace {

constexpr auto kInterval = std::chrono::milliseconds(100);
constexpr char kEraseLine[] = "\r\x1b[K"; // back to the start of the line, cleared to its end

bool IsTerminal(std::FILE* stream)
{
    return stream != nullptr && ::isatty(::fileno(stream)) == 1;
}

} // namespace

TerminalProgress::TerminalProgress(std::FILE* stream) : TerminalProgress(stream, IsTerminal(stream))
{
}

TerminalProgress::TerminalProgress(std::FILE* stream, bool shows)
    : stream_(shows ? stream : nullptr)
{
}

TerminalProgress TerminalProgress::Always(std::FILE* stream)
{
    return TerminalProgress(stream, stream != nullptr);
}

TerminalProgress::~TerminalProgress()
{
    Erase();
}

void TerminalProgress::Show(const std::string& line)
{
    if (stream_ == nullptr)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (shown_ && now - shownAt_ < kInterval)
        return;
    std::fprintf(stream_, "%s%s", kEraseLine, line.c_str());
    std::fflush(stream_);
    shown_ = true;
    shownAt_ = now;
}

void TerminalProgress::Erase()
{
    if (stream_ == nullptr || !shown_)
        return;
    std::fputs(kEraseLine, stream_);
    std::fflush(stream_);
    shown_ = false;
}
