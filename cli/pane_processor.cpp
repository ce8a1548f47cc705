// A row with any input error is not checked at all; its message lists every refusal.
#include "pane_processor.h"

#include "validation.h"

int ExitStatusOf(const Tally& tally)
{
    if (tally.inputErrors > 0)
        return kExitInputError;
    if (tally.failed > 0 || tally.invalidGeometry > 0)
        return kExitSomeFail;
    return kExitAllPass;
}

void PaneProcessor::Process(const RawPane& raw)
{
    ++tally_.panes;
    CheckRow(raw, row_, defaults_);
    message_.clear();
    if (!row_.errors.empty()) {
        outcome_ = PaneOutcome{};
        outcome_.status = PaneStatus::InputError;
        message_ = RowPlace(raw) + row_.errors;
        ++tally_.inputErrors;
        if (messages_ && tally_.inputErrors <= kMessagesShown)
            std::fprintf(messages_, "glasscheck: %s\n", message_.c_str());
    } else {
        outcome_ = runner_.Run(row_.pane);
        switch (outcome_.status) {
        case PaneStatus::Ok: ++(outcome_.passes ? tally_.passed : tally_.failed); break;
        case PaneStatus::InvalidGeometry:
            ++tally_.invalidGeometry;
            message_ = RowPlace(raw) + "invalid geometry: " + outcome_.message;
            break;
        case PaneStatus::InputError: break;
        }
    }
    emit_(PaneReport{raw, row_, outcome_, message_});
}

void PaneProcessor::Conclude(bool withCounts)
{
    if (!messages_)
        return;
    if (tally_.inputErrors > kMessagesShown)
        std::fprintf(messages_,
                     "glasscheck: … and %llu more rows with input errors (see the "
                     "output's message column)\n",
                     static_cast<unsigned long long>(tally_.inputErrors - kMessagesShown));
    if (withCounts)
        std::fprintf(messages_,
                     "glasscheck: %llu %s: %llu pass, %llu fail, %llu invalid geometry, "
                     "%llu input errors\n",
                     static_cast<unsigned long long>(tally_.panes),
                     tally_.panes == 1 ? "pane" : "panes",
                     static_cast<unsigned long long>(tally_.passed),
                     static_cast<unsigned long long>(tally_.failed),
                     static_cast<unsigned long long>(tally_.invalidGeometry),
                     static_cast<unsigned long long>(tally_.inputErrors));
}
