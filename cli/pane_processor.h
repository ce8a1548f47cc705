// The way from a row's texts to a written result: the field rules, then the check, then the
// message that names file, line and column, then whatever the caller does with the report.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "output_table.h"
#include "pane_runner.h"
#include "raw_pane.h"
#include "terminal_progress.h"

struct Tally {
    std::uint64_t panes = 0;
    std::uint64_t passed = 0;
    std::uint64_t failed = 0;
    std::uint64_t invalidGeometry = 0;
    std::uint64_t inputErrors = 0;
};

// The exit status of a run, as --help documents it.
enum ExitStatus : int {
    kExitAllPass = 0,    // every pane checked and passing
    kExitSomeFail = 1,   // some pane fails a check or has a geometry its support does not allow
    kExitInputError = 2, // some row could not be read as a pane
    kExitUnreadable = 3, // the schedule (or the command line) could not be read at all
};
int ExitStatusOf(const Tally& tally);

class PaneProcessor {
public:
    using Emit = std::function<void(const PaneReport&)>;

    // Input errors are told on `messages` (standard error) as well, the first few in full.
    // A column a row lacks takes its value from `defaults`.
    PaneProcessor(Emit emit, std::FILE* messages, const Pane& defaults = kDefaultPane)
        : emit_(std::move(emit)), messages_(messages), defaults_(defaults)
    {
    }

    // From now on every ok pane also gets the `wanted` lightest build-ups that pass.
    void Advise(BuildUpAdvisor* advisor, std::size_t wanted)
    {
        advisor_ = advisor;
        wanted_ = wanted;
    }

    // The status line that `messages` may be showing while rows are read: each message erases it
    // first, so that the message starts on a line of its own.
    void KeepClearOf(TerminalProgress* status) { status_ = status; }

    void Process(const RawPane& raw);
    const Tally& tally() const { return tally_; }

    // Ends the run's account on `messages`: the input errors not shown, the rows that took
    // defaults, and the counts.
    void Conclude(bool withCounts);

private:
    static constexpr std::uint64_t kMessagesShown = 20;

    void TellDefaults(const RawPane& raw);
    void ClearStatus();

    Emit emit_;
    std::FILE* messages_;
    TerminalProgress* status_ = nullptr;
    Pane defaults_;
    PaneRunner runner_;
    CheckedRow row_;
    PaneOutcome outcome_;
    std::string message_;
    BuildUpAdvisor* advisor_ = nullptr;
    std::size_t wanted_ = 1;
    Advice advice_;
    Tally tally_;
    std::uint64_t rowsWithDefaults_ = 0;
    std::uint64_t defaultsTold_ = 0;
    std::string defaultsLastTold_; // a list is told again only when it changes
};
