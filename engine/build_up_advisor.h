// The reverse of a check: for a pane's support, dimensions, loads and edition of the codes, the
// build-ups that can be bought and pass, lightest first.
//
// The candidates are every build-up of the chosen builds, ply thicknesses and glass kinds: one
// ply for a monolithic pane, every ordered pair of plies and kinds for a laminated or
// insulating one. Each is checked exactly as the dialog's check command checks a pane
// (CheckPane, geometry rule included) with the pane's other inputs unchanged, and passes when
// every check shown passes (JudgeRun). A monolithic candidate keeps the pane's ply 2, as the
// form does when its build is set to monolithic. Glass that breaks a detailing rule of its own
// on the pane's support (a framed insulating ply under 6 mm, untempered glass on points) is
// no candidate: advice must not draw a warning on the sheet.
//
// Passing candidates are ordered by
//   1. mass per square metre (lightest first),
//   2. the governing utilisation (highest first: the most economical use of the glass),
//   3. the number of different ply thicknesses (fewer first),
//   4. then build, ply-1 thickness, ply-2 thickness, ply-1 kind and ply-2 kind, each in the
//      order of its enumeration (so float before heat-strengthened before tempered glass),
// which makes the order total: the same choices always give the same list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include "glass_calc.h"
#include "pane.h"
#include "pane_verdict.h"

// The thicknesses of float glass that can be bought, mm.
inline constexpr std::uint32_t kPlySeries[] = {3, 4, 5, 6, 8, 10, 12, 15, 19};

// The glass kinds tried unless others are asked for: ordinary glass only when asked.
inline constexpr GlassKind kAdvisedKinds[] = {GlassKind::Float, GlassKind::HeatStrengthened,
                                              GlassKind::Tempered};

// How many of the lightest passing build-ups a front end lists for one pane.
inline constexpr std::size_t kAdviceListLength = 10;

// What the advisor may change in a pane.
struct AdvisorChoices {
    std::vector<std::uint32_t> thicknesses{std::begin(kPlySeries), std::end(kPlySeries)}; // mm
    std::vector<GlassKind> kinds{std::begin(kAdvisedKinds), std::end(kAdvisedKinds)};
    bool allBuilds = false; // all three builds, or only the pane's own
};

// The part of a pane the advisor chooses.
struct BuildUp {
    GlassBuild build = GlassBuild::Monolithic;
    std::uint32_t thickness1 = 0; // mm
    GlassKind kind1 = GlassKind::Float;
    std::uint32_t thickness2 = 0; // mm; a monolithic build-up has no ply 2
    GlassKind kind2 = GlassKind::Float;
    // The glass thickness that weighs: ply 1, or both plies, mm.
    std::uint32_t TotalThickness() const;
    // 1, or 2 for two plies of different thicknesses.
    int ThicknessCount() const;
    bool operator==(const BuildUp&) const = default;
};

// Mass per square metre of a glass thickness in mm, kg/m²: the codes' weight density of
// 25.6 kN/m³ is 2560 kg/m³ at their 10 N/kg, 2.56 kg/m² per mm.
double GlassMass(std::uint32_t thicknessMm);

// `pane` with the build-up in place of its own (ply 2 kept for a monolithic build-up).
Pane WithBuildUp(Pane pane, const BuildUp& buildUp);

// One candidate as checked.
struct Candidate {
    BuildUp buildUp;
    double mass = 0; // kg/m²
    PaneVerdict verdict;
};

// Whether passing candidate `x` comes before `y` in the advisor's order (above).
bool ComesBefore(const Candidate& x, const Candidate& y);

struct Advice {
    // The geometry rule of the pane: a geometry it refuses refuses every build-up, and then
    // nothing is checked.
    GeometryVerdict geometry;
    // The lightest passing candidates in order, as many as were asked for (fewer if fewer pass).
    std::vector<Candidate> passing;
    // When nothing passes: the candidate that came closest, with the lowest governing
    // utilisation (one that is not a number counts as the farthest).
    std::optional<Candidate> closest;
    std::size_t checked = 0; // candidates checked; the lighter ones first, the rest spared
};

class BuildUpAdvisor {
public:
    explicit BuildUpAdvisor(AdvisorChoices choices = {});

    // The `wanted` lightest passing build-ups of `pane`, in order. Candidates are checked from
    // the lightest up and the search stops once no heavier one can be among them, so the list
    // is the one checking every candidate would give.
    Advice Advise(const Pane& pane, std::size_t wanted = 1);

    // Every candidate for `pane`, each checked; empty when the geometry is refused.
    std::vector<Candidate> CheckAll(const Pane& pane);

    const AdvisorChoices& Choices() const { return choices_; }

private:
    // The candidates of one build, lightest first.
    const std::vector<BuildUp>& CandidatesOf(GlassBuild build) const;
    // Whether `buildUp` keeps the detailing rules of the glass on `pane`'s support.
    static bool Advisable(const Pane& pane, const BuildUp& buildUp);
    std::optional<Candidate> Check(const Pane& pane, const BuildUp& buildUp);

    AdvisorChoices choices_;
    std::vector<BuildUp> byBuild_[3]; // monolithic, laminated, insulating
    std::vector<BuildUp> allBuilds_;  // the three together
    CGlassCalc calc_;                 // one record for every candidate, as the dialog keeps one
};
