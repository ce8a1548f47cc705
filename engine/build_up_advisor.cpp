// Candidates are listed once per advisor, lightest first within each build; a pane's search
// walks them in that order and stops as soon as every heavier candidate is out of the running.
#include "build_up_advisor.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "detailing.h"
#include "surface_loads.h"

namespace {

constexpr double kNewtonsPerKilogram = 10.0; // the load codes' g
constexpr double kSquareMillimetresPerSquareMetre = 1.0e6;

// The order of candidates of equal standing: build, thicknesses, kinds.
auto EnumerationOrder(const BuildUp& b)
{
    return std::make_tuple(static_cast<int>(b.build), b.thickness1, b.thickness2,
                           static_cast<int>(b.kind1), static_cast<int>(b.kind2));
}

bool LighterOrFirst(const BuildUp& x, const BuildUp& y)
{
    if (x.TotalThickness() != y.TotalThickness())
        return x.TotalThickness() < y.TotalThickness();
    return EnumerationOrder(x) < EnumerationOrder(y);
}

std::vector<BuildUp> ListCandidates(GlassBuild build, const AdvisorChoices& choices)
{
    std::vector<BuildUp> list;
    for (const std::uint32_t t1 : choices.thicknesses)
        for (const GlassKind kind1 : choices.kinds) {
            if (build == GlassBuild::Monolithic) {
                list.push_back({build, t1, kind1, 0, GlassKind::Float});
                continue;
            }
            for (const std::uint32_t t2 : choices.thicknesses)
                for (const GlassKind kind2 : choices.kinds)
                    list.push_back({build, t1, kind1, t2, kind2});
        }
    std::sort(list.begin(), list.end(), LighterOrFirst);
    list.erase(std::unique(list.begin(), list.end()), list.end()); // a thickness named twice
    return list;
}

// Whether `x` came closer to passing than `y`: a lower governing utilisation, one that is not a
// number last, and the advisor's order among equals.
bool CloserToPassing(const Candidate& x, const Candidate& y)
{
    const double ux = x.verdict.GoverningUtilisation();
    const double uy = y.verdict.GoverningUtilisation();
    if (std::isnan(ux) != std::isnan(uy))
        return std::isnan(uy);
    if (!std::isnan(ux) && ux != uy)
        return ux < uy;
    return LighterOrFirst(x.buildUp, y.buildUp);
}

} // namespace

std::uint32_t BuildUp::TotalThickness() const
{
    return build == GlassBuild::Monolithic ? thickness1 : thickness1 + thickness2;
}

int BuildUp::ThicknessCount() const
{
    return build == GlassBuild::Monolithic || thickness1 == thickness2 ? 1 : 2;
}

double GlassMass(std::uint32_t thicknessMm)
{
    // The mass of 100 mm of glass is a whole number of kilograms per m² (256): taken first, it
    // gives every mass as the decimal it is (17.92 kg/m², not 17.919999…).
    const double per100Mm =
        kGlassWeight * (kSquareMillimetresPerSquareMetre * 100.0 / kNewtonsPerKilogram);
    return thicknessMm * per100Mm / 100.0;
}

Pane WithBuildUp(Pane pane, const BuildUp& buildUp)
{
    pane.build = buildUp.build;
    pane.thickness1 = buildUp.thickness1;
    pane.kind1 = buildUp.kind1;
    if (buildUp.build != GlassBuild::Monolithic) {
        pane.thickness2 = buildUp.thickness2;
        pane.kind2 = buildUp.kind2;
    }
    return pane;
}

bool ComesBefore(const Candidate& x, const Candidate& y)
{
    if (x.buildUp.TotalThickness() != y.buildUp.TotalThickness())
        return x.buildUp.TotalThickness() < y.buildUp.TotalThickness(); // the mass
    const double ux = x.verdict.GoverningUtilisation();
    const double uy = y.verdict.GoverningUtilisation();
    if (ux != uy)
        return ux > uy;
    if (x.buildUp.ThicknessCount() != y.buildUp.ThicknessCount())
        return x.buildUp.ThicknessCount() < y.buildUp.ThicknessCount();
    return EnumerationOrder(x.buildUp) < EnumerationOrder(y.buildUp);
}

BuildUpAdvisor::BuildUpAdvisor(AdvisorChoices choices) : choices_(std::move(choices))
{
    for (const GlassBuild build :
         {GlassBuild::Monolithic, GlassBuild::Laminated, GlassBuild::Insulating}) {
        std::vector<BuildUp>& list = byBuild_[static_cast<int>(build)];
        list = ListCandidates(build, choices_);
        allBuilds_.insert(allBuilds_.end(), list.begin(), list.end());
    }
    std::sort(allBuilds_.begin(), allBuilds_.end(), LighterOrFirst);
}

const std::vector<BuildUp>& BuildUpAdvisor::CandidatesOf(GlassBuild build) const
{
    static const std::vector<BuildUp> kNone;
    if (choices_.allBuilds)
        return allBuilds_;
    switch (build) {
    case GlassBuild::Monolithic:
    case GlassBuild::Laminated:
    case GlassBuild::Insulating: return byBuild_[static_cast<int>(build)];
    }
    return kNone; // a build outside the three has no candidates of its own
}

bool BuildUpAdvisor::Advisable(const Pane& pane, const BuildUp& buildUp)
{
    return GlassKeepsDetailing(WithBuildUp(pane, buildUp));
}

std::optional<Candidate> BuildUpAdvisor::Check(const Pane& pane, const BuildUp& buildUp)
{
    const PaneRun run = CheckPane(WithBuildUp(pane, buildUp), calc_);
    if (!run.checked())
        return std::nullopt;
    return Candidate{buildUp, GlassMass(buildUp.TotalThickness()), JudgeRun(run)};
}

Advice BuildUpAdvisor::Advise(const Pane& pane, std::size_t wanted)
{
    Advice advice;
    Pane asChecked = pane;
    advice.geometry = ApplyGeometryRule(asChecked);
    if (!advice.geometry.valid() || wanted == 0)
        return advice;
    for (const BuildUp& buildUp : CandidatesOf(pane.build)) {
        // Once enough pass, a heavier candidate can no longer be among the lightest.
        if (advice.passing.size() >= wanted &&
            buildUp.TotalThickness() > advice.passing.back().buildUp.TotalThickness())
            break;
        if (!Advisable(pane, buildUp))
            continue;
        const std::optional<Candidate> candidate = Check(pane, buildUp);
        ++advice.checked;
        if (!candidate)
            continue;
        if (candidate->verdict.passes)
            advice.passing.push_back(*candidate);
        else if (advice.passing.empty() &&
                 (!advice.closest || CloserToPassing(*candidate, *advice.closest)))
            advice.closest = candidate;
    }
    std::stable_sort(advice.passing.begin(), advice.passing.end(), ComesBefore);
    if (advice.passing.size() > wanted)
        advice.passing.resize(wanted);
    if (!advice.passing.empty())
        advice.closest.reset();
    return advice;
}

std::vector<Candidate> BuildUpAdvisor::CheckAll(const Pane& pane)
{
    std::vector<Candidate> all;
    for (const BuildUp& buildUp : CandidatesOf(pane.build)) {
        if (!Advisable(pane, buildUp))
            continue;
        if (const std::optional<Candidate> candidate = Check(pane, buildUp))
            all.push_back(*candidate);
    }
    return all;
}
