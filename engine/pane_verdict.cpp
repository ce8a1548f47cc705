// The figures come from the run alone: the record the run went through is never read.
#include "pane_verdict.h"

#include <cmath>
#include <utility>

#include "pane_inputs.h"

double CheckFigure::Magnitude() const
{
    return std::fabs(result);
}

double CheckFigure::Utilisation() const
{
    return Magnitude() / static_cast<double>(limit);
}

const CheckFigure& PaneVerdict::Figure(Governing check) const
{
    switch (check) {
    case Governing::Stress1: return stress1;
    case Governing::Stress2: return stress2;
    case Governing::Deflection: return deflection;
    }
    return stress1;
}

namespace {

// The check that decides the verdict: a failing one if any fails (one that is not a number
// first), else the one nearest its limit.
Governing FindGoverning(const PaneVerdict& verdict)
{
    Governing best = Governing::Stress1;
    int bestRank = -1;
    double bestUtilisation = -1;
    for (const Governing which : {Governing::Stress1, Governing::Stress2, Governing::Deflection}) {
        const CheckFigure& check = verdict.Figure(which);
        if (!check.shown)
            continue;
        const double utilisation = check.Utilisation();
        const int rank = check.Passes() ? 0 : (std::isnan(utilisation) ? 2 : 1);
        if (rank > bestRank || (rank == bestRank && utilisation > bestUtilisation)) {
            best = which;
            bestRank = rank;
            bestUtilisation = utilisation;
        }
    }
    return best;
}

} // namespace

PaneVerdict JudgeRun(const PaneRun& run)
{
    const CheckBreakdown& steps = run.steps;
    PaneVerdict verdict;
    verdict.stress1 = {true, steps.results.stress1, steps.plate.strength1};
    // Only a pane with a second ply shows its stress.
    verdict.stress2 = {Uses(run.pane, PaneInput::Thickness2), steps.results.stress2,
                       steps.plate.strength2};
    verdict.deflection = {true, steps.results.deflection, steps.plate.deflLimit};
    verdict.passes = verdict.stress1.Passes() && verdict.deflection.Passes() &&
                     (!verdict.stress2.shown || verdict.stress2.Passes());
    verdict.governing = FindGoverning(verdict);
    return verdict;
}
