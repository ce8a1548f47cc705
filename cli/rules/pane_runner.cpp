// The figures come from the run alone: the record the run went through is never read.
#include "pane_runner.h"

#include <cmath>
#include <utility>

#include "field_text.h"
#include "pane_inputs.h"
#include "vocabulary.h"

double CheckFigure::Magnitude() const
{
    return std::fabs(result);
}

double CheckFigure::Utilisation() const
{
    return Magnitude() / static_cast<double>(limit);
}

namespace {

// The check that decides the verdict: a failing one if any fails (one that is not a number
// first), else the one nearest its limit.
Governing FindGoverning(const PaneOutcome& out)
{
    const std::pair<Governing, const CheckFigure*> checks[] = {
        {Governing::Stress1, &out.stress1},
        {Governing::Stress2, &out.stress2},
        {Governing::Deflection, &out.deflection},
    };
    Governing best = Governing::Stress1;
    int bestRank = -1;
    double bestUtilisation = -1;
    for (const auto& [which, check] : checks) {
        if (!check->shown)
            continue;
        const double utilisation = check->Utilisation();
        const int rank = check->Passes() ? 0 : (std::isnan(utilisation) ? 2 : 1);
        if (rank > bestRank || (rank == bestRank && utilisation > bestUtilisation)) {
            best = which;
            bestRank = rank;
            bestUtilisation = utilisation;
        }
    }
    return best;
}

// Messages are plain ASCII: the ratio's minus signs become hyphens.
std::string AsciiFormula(std::string_view text)
{
    std::string ascii;
    constexpr std::string_view minus = "−";
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i, minus.size()) == minus) {
            ascii += '-';
            i += minus.size();
        } else {
            ascii += text[i++];
        }
    }
    return ascii;
}

std::string Figure(double value)
{
    return FormatFloatField(value);
}

} // namespace

std::string PaneRunner::DescribeGeometryFault(const Pane& pane, const GeometryVerdict& verdict)
{
    const std::string support(Key(pane.support));
    switch (verdict.fault) {
    case GeometryFault::None: return {};
    case GeometryFault::UnknownSupport: return "unknown support type";
    case GeometryFault::UnusableSide:
        return support + " needs sides and edge distances that are numbers of 0 or more";
    case GeometryFault::EdgeDistanceA:
        return support + " needs a and b both above 2c = " + Figure(2.0 * pane.c) + " mm (a " +
               Figure(pane.a) + ", b " + Figure(pane.b) + ")";
    case GeometryFault::EdgeDistanceB:
        return support + " needs b above 2d = " + Figure(2.0 * pane.d) + " mm (b " +
               Figure(pane.b) + ")";
    case GeometryFault::RatioOutOfWindow: {
        const SupportTerm* row = FindSupportTerm(pane.support);
        const std::string ratio = row ? AsciiFormula(row->window.text) : "the span ratio";
        return support + " needs the span ratio " + ratio + " from " + Figure(verdict.ratioMin) +
               " to " + Figure(verdict.ratioMax) + "; this pane has " + Figure(verdict.ratio);
    }
    }
    return {};
}

PaneOutcome PaneRunner::Run(const Pane& pane)
{
    PaneOutcome out;
    out.run = CheckPane(pane, calc_);
    if (!out.run.checked()) {
        out.status = PaneStatus::InvalidGeometry;
        out.message = DescribeGeometryFault(out.run.pane, out.run.geometry);
        return out;
    }
    const CheckBreakdown& steps = out.run.steps;
    out.stress1 = {true, steps.results.stress1, steps.plate.strength1};
    // Only a pane with a second ply shows its stress.
    out.stress2 = {Uses(pane, PaneInput::Thickness2), steps.results.stress2, steps.plate.strength2};
    out.deflection = {true, steps.results.deflection, steps.plate.deflLimit};
    out.passes = out.stress1.Passes() && out.deflection.Passes() &&
                 (!out.stress2.shown || out.stress2.Passes());
    out.governing = FindGoverning(out);
    return out;
}
