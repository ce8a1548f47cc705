// A row with any input error is not checked at all; its message lists every refusal.
#include "pane_processor.h"

#include "detailing.h"
#include "validation.h"

namespace {

// What a checked pane's message tells beside its figures: why a free edge carries nothing, and
// the detailing rules the pane breaks, which leave its verdict as it is.
std::string NotesOf(const RawPane& raw, const PaneRun& run)
{
    std::string notes;
    const auto add = [&notes](std::string_view note) {
        notes += notes.empty() ? "" : "; ";
        notes += note;
    };
    if (run.steps.plate.endRule == ThreeEdgeEndRule::BelowTable)
        add(kBelowTableReason);
    for (const DetailingWarning warning : DetailingWarningsOf(run.pane))
        add(DetailingMessage(warning, run.pane));
    return notes.empty() ? notes : RowPlace(raw) + notes;
}

} // namespace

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
        if (messages_ && tally_.inputErrors <= kMessagesShown) {
            ClearStatus();
            std::fprintf(messages_, "glasscheck: %s\n", message_.c_str());
        }
    } else {
        TellDefaults(raw);
        outcome_ = runner_.Run(row_.pane);
        switch (outcome_.status) {
        case PaneStatus::Ok:
            ++(outcome_.passes ? tally_.passed : tally_.failed);
            message_ = NotesOf(raw, outcome_.run);
            break;
        case PaneStatus::InvalidGeometry:
            ++tally_.invalidGeometry;
            message_ = RowPlace(raw) + "invalid geometry: " + outcome_.message;
            break;
        case PaneStatus::InputError: break;
        }
    }
    const bool advised = advisor_ && outcome_.status == PaneStatus::Ok;
    if (advised)
        advice_ = advisor_->Advise(row_.pane, wanted_);
    emit_(PaneReport{raw, row_, outcome_, message_, advised ? &advice_ : nullptr});
}

// Defaults are never taken silently: the rows that took them are told, each list of columns
// once as long as the rows that follow take the same, so that a schedule without a column
// says so once rather than on every row.
void PaneProcessor::TellDefaults(const RawPane& raw)
{
    const std::string defaults = DefaultedColumns(row_);
    if (defaults.empty())
        return;
    ++rowsWithDefaults_;
    if (!messages_ || defaults == defaultsLastTold_ || defaultsTold_ >= kMessagesShown)
        return;
    ++defaultsTold_;
    defaultsLastTold_ = defaults;
    ClearStatus();
    std::fprintf(messages_, "glasscheck: %stook the dialog's defaults for %s\n",
                 RowPlace(raw).c_str(), defaults.c_str());
}

void PaneProcessor::ClearStatus()
{
    if (status_)
        status_->Erase();
}

void PaneProcessor::Conclude(bool withCounts)
{
    if (!messages_)
        return;
    ClearStatus();
    if (rowsWithDefaults_ > 0)
        std::fprintf(messages_,
                     "glasscheck: %llu %s took the dialog's defaults for some columns (see the "
                     "output's defaults column)\n",
                     static_cast<unsigned long long>(rowsWithDefaults_),
                     rowsWithDefaults_ == 1 ? "row" : "rows");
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
