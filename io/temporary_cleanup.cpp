// The noted paths live in fixed arrays, so that the handler neither allocates nor locks.
#include "temporary_cleanup.h"

#include <csignal>
#include <cstring>
#include <initializer_list>
#include <unistd.h>

namespace {

constexpr int kSlots = 8;        // temporaries alive at once: results, sheet, a spare or two
constexpr int kPathBytes = 4096; // PATH_MAX on Linux, with its terminating zero

char notedPath[kSlots][kPathBytes];
volatile std::sig_atomic_t noted[kSlots];

void RemoveNotedAndDie(int signal)
{
    for (int slot = 0; slot < kSlots; ++slot)
        if (noted[slot])
            ::unlink(notedPath[slot]);
    // The handler was installed to run once (SA_RESETHAND): raised again, the signal takes its
    // default course as soon as the handler returns.
    ::raise(signal);
}

} // namespace

int NoteTemporary(const char* path)
{
    const std::size_t length = std::strlen(path);
    if (length >= kPathBytes)
        return -1;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (noted[slot])
            continue;
        std::memcpy(notedPath[slot], path, length + 1);
        noted[slot] = 1;
        return slot;
    }
    return -1;
}

void ForgetTemporary(int slot)
{
    if (slot >= 0 && slot < kSlots)
        noted[slot] = 0;
}

void RemoveTemporariesOnSignals()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
        struct sigaction previous {};
        if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = RemoveNotedAndDie;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
}
