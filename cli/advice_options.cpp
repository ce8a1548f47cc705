// Each list is read whole: a thickness outside the thickness inputs' range, a kind that is not
// one or a name given twice is refused with the text that failed, never passed over.
#include "advice_options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <vector>

#include "choices.h"
#include "field_text.h"
#include "pane_inputs.h"
#include "text_util.h"

namespace {

std::string DefaultSeries()
{
    std::string text;
    for (const std::uint32_t t : kPlySeries)
        text += (text.empty() ? "" : ",") + std::to_string(t);
    return text;
}

std::string DefaultKinds()
{
    std::string text;
    for (const GlassKind kind : kAdvisedKinds)
        text += (text.empty() ? "" : ",") +
                std::string(ChoiceKey(kKindVocabulary, static_cast<int>(kind)));
    return text;
}

std::vector<std::string_view> SplitCommas(std::string_view text)
{
    std::vector<std::string_view> items;
    while (true) {
        const std::size_t comma = text.find(',');
        items.push_back(TrimBlanks(text.substr(0, comma)));
        if (comma == std::string_view::npos)
            return items;
        text.remove_prefix(comma + 1);
    }
}

bool ReadThicknesses(const std::string& text, std::vector<std::uint32_t>& thicknesses,
                     std::string& error)
{
    const InputDescription& range = Describe(PaneInput::Thickness1);
    const auto lowest = static_cast<std::uint32_t>(range.lowest);
    const auto highest = static_cast<std::uint32_t>(range.highest);
    thicknesses.clear();
    for (const std::string_view item : SplitCommas(text)) {
        const std::optional<std::uint32_t> t = ParseUnsignedField(item);
        if (!t || !InRange(*t, lowest, highest)) {
            error = "--advise-thicknesses: " + QuoteForMessage(item) +
                    " is not a ply thickness: whole millimetres from " + std::to_string(lowest) +
                    " to " + std::to_string(highest) + ", comma-separated";
            return false;
        }
        if (std::find(thicknesses.begin(), thicknesses.end(), *t) != thicknesses.end()) {
            error = "--advise-thicknesses: " + std::to_string(*t) + " mm is named twice";
            return false;
        }
        thicknesses.push_back(*t);
    }
    return true;
}

bool ReadKinds(const std::string& text, std::vector<GlassKind>& kinds, std::string& error)
{
    kinds.clear();
    for (const std::string_view item : SplitCommas(text)) {
        const std::optional<int> kind = ParseChoice(kKindVocabulary, item);
        if (!kind) {
            error = "--advise-kinds: " + QuoteForMessage(item) +
                    " is not a glass kind; allowed: " + DescribeChoices(kKindVocabulary);
            return false;
        }
        if (std::find(kinds.begin(), kinds.end(), static_cast<GlassKind>(*kind)) != kinds.end()) {
            error = "--advise-kinds: " + QuoteForMessage(item) + " is named twice";
            return false;
        }
        kinds.push_back(static_cast<GlassKind>(*kind));
    }
    return true;
}

} // namespace

void AddAdviceOptions(CLI::App& app, AdviceOptions& options)
{
    CLI::Option* advise =
        app.add_flag("--advise", options.advise,
                     "advise the lightest build-up that passes: advice_* columns on every ok row; "
                     "for one pane, a table of the ten lightest")
            ->group("Advice");
    app.add_option("--advise-builds", options.builds,
                   "own (default): the pane's own build only; all: monolithic, laminated and "
                   "insulating")
        ->needs(advise)
        ->group("Advice");
    app.add_option("--advise-thicknesses", options.thicknesses,
                   "the ply thicknesses to try, mm, comma-separated (default " + DefaultSeries() +
                       ")")
        ->needs(advise)
        ->group("Advice");
    app.add_option("--advise-kinds", options.kinds,
                   "the glass kinds to try, comma-separated (default " + DefaultKinds() +
                       "; ordinary only when named)")
        ->needs(advise)
        ->group("Advice");
}

bool MakeAdvisor(const AdviceOptions& options, bool advise, std::optional<BuildUpAdvisor>& advisor,
                 std::string& error)
{
    if (!advise && !options.advise)
        return true;
    AdvisorChoices choices;
    if (options.builds == "all") {
        choices.allBuilds = true;
    } else if (!options.builds.empty() && options.builds != "own") {
        error = "--advise-builds: " + QuoteForMessage(options.builds) + " is not own or all";
        return false;
    }
    if (!options.thicknesses.empty() &&
        !ReadThicknesses(options.thicknesses, choices.thicknesses, error))
        return false;
    if (!options.kinds.empty() && !ReadKinds(options.kinds, choices.kinds, error))
        return false;
    advisor.emplace(std::move(choices));
    return true;
}
