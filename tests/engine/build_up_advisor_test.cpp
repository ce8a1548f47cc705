// The build-up advisor against the plain search it stands for: every candidate of a pane built
// and checked here, one by one, in a fresh record, as the dialog would check it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "build_up_advisor.h"
#include "detailing.h"
#include "test_panes.h"
#include "vocabulary.h"

namespace {

std::string Describe(const BuildUp& b)
{
    std::string text = std::string(Caption(b.build)) + " " + std::to_string(b.thickness1) +
                       std::string(Caption(b.kind1));
    if (b.build != GlassBuild::Monolithic)
        text += "+" + std::to_string(b.thickness2) + std::string(Caption(b.kind2));
    return text;
}

// Whether the pane's glass draws a detailing warning of its own (thin framed insulating plies,
// untempered glass on points): such glass is never advised.
bool GlassDrawsWarning(const Pane& pane)
{
    for (const DetailingWarning warning : DetailingWarningsOf(pane))
        if (warning == DetailingWarning::ThinFramedInsulatingPly ||
            warning == DetailingWarning::PointNotTempered)
            return true;
    return false;
}

// Every build-up of the default series and kinds for one build that keeps the detailing rules
// of the glass, checked on its own.
std::vector<Candidate> SearchPlainly(const Pane& pane, GlassBuild build)
{
    std::vector<BuildUp> buildUps;
    for (const std::uint32_t t1 : kPlySeries)
        for (const GlassKind kind1 : kAdvisedKinds) {
            if (build == GlassBuild::Monolithic)
                buildUps.push_back({build, t1, kind1, 0, GlassKind::Float});
            else
                for (const std::uint32_t t2 : kPlySeries)
                    for (const GlassKind kind2 : kAdvisedKinds)
                        buildUps.push_back({build, t1, kind1, t2, kind2});
        }
    std::vector<Candidate> checked;
    for (const BuildUp& b : buildUps) {
        Pane candidate = pane;
        candidate.build = b.build;
        candidate.thickness1 = b.thickness1;
        candidate.kind1 = b.kind1;
        if (build != GlassBuild::Monolithic) {
            candidate.thickness2 = b.thickness2;
            candidate.kind2 = b.kind2;
        }
        if (GlassDrawsWarning(candidate))
            continue;
        const PaneRun run = RunOf(candidate);
        if (run.checked())
            checked.push_back({b, GlassMass(b.TotalThickness()), JudgeRun(run)});
    }
    return checked;
}

void ExpectSameCandidates(const std::vector<Candidate>& advised,
                          const std::vector<Candidate>& expected, const std::string& pane)
{
    ASSERT_EQ(advised.size(), expected.size()) << pane;
    for (std::size_t i = 0; i < advised.size(); ++i) {
        EXPECT_EQ(advised[i].buildUp, expected[i].buildUp)
            << pane << ": place " << i << " " << Describe(advised[i].buildUp) << " instead of "
            << Describe(expected[i].buildUp);
        EXPECT_EQ(advised[i].verdict.GoverningUtilisation(),
                  expected[i].verdict.GoverningUtilisation())
            << pane;
    }
}

// The load situations of the exhaustive table: the opening pane's, a high-rise corner in open
// country, and loads given directly.
struct LoadCase {
    const char* name;
    void (*apply)(Pane& pane);
};

const LoadCase kLoads[] = {
    {"opening loads", [](Pane&) {}},
    {"corner at 100 m in B",
     [](Pane& pane) {
         pane.terrain = TerrainCategory::B;
         pane.height = 100;
         pane.shapeCoeff = 2.0f;
         pane.windPressure = 0.55f;
     }},
    {"given 2.5 and 3.6 kN/m²",
     [](Pane& pane) {
         pane.directLoad = true;
         pane.charLoad = 2.5f;
         pane.designLoad = 3.6f;
     }},
};

const GlassBuild kBuilds[] = {GlassBuild::Monolithic, GlassBuild::Laminated,
                              GlassBuild::Insulating};

// For every support type, build and load situation: the advisor's lightest build-up passes,
// every lighter build-up fails, and its ten lightest are those of the plain search in the
// advisor's order.
TEST(BuildUpAdvisor, LightestPassesAndEveryLighterFailsForEverySupportAndBuild)
{
    BuildUpAdvisor advisor;
    std::size_t checked = 0;
    std::size_t candidates = 0;
    int nothingPasses = 0;
    for (const GoldenCase& golden : GoldenCases())
        for (const GlassBuild build : kBuilds)
            for (const LoadCase& load : kLoads) {
                Pane pane = GoldenPane(golden);
                pane.build = build;
                load.apply(pane);
                const std::string name = std::string(golden.name) + ", " +
                                         std::string(Caption(build)) + ", " + load.name;
                std::vector<Candidate> all = SearchPlainly(pane, build);
                ASSERT_FALSE(all.empty()) << name;

                std::vector<Candidate> passing;
                std::copy_if(all.begin(), all.end(), std::back_inserter(passing),
                             [](const Candidate& c) { return c.verdict.passes; });
                std::sort(passing.begin(), passing.end(), ComesBefore);
                passing.resize(std::min<std::size_t>(passing.size(), 10));

                const Advice advice = advisor.Advise(pane, 10);
                ExpectSameCandidates(advice.passing, passing, name);
                checked += advice.checked;
                candidates += all.size();
                if (passing.empty()) {
                    EXPECT_TRUE(advice.closest.has_value()) << name;
                    ++nothingPasses;
                    continue;
                }
                const Candidate& best = advice.passing.front();
                EXPECT_TRUE(JudgeRun(RunOf(WithBuildUp(pane, best.buildUp))).passes) << name;
                for (const Candidate& c : all) {
                    if (c.buildUp.TotalThickness() < best.buildUp.TotalThickness()) {
                        EXPECT_FALSE(c.verdict.passes)
                            << name << ": " << Describe(c.buildUp) << " is lighter than "
                            << Describe(best.buildUp) << " and passes";
                    }
                }
            }
    EXPECT_LT(nothingPasses, 4) << "the table should test the lightest build-up";
    EXPECT_LT(checked, candidates / 2) << "the search should spare the heavier candidates";
}

// Advice never brings a detailing warning with it: no framed insulating ply under 6 mm and no
// untempered glass on points, whatever the support and build.
TEST(BuildUpAdvisor, AdvisedGlassKeepsTheDetailingRules)
{
    BuildUpAdvisor advisor;
    for (const GoldenCase& golden : GoldenCases())
        for (const GlassBuild build : kBuilds) {
            Pane pane = GoldenPane(golden);
            pane.build = build;
            for (const Candidate& c : advisor.Advise(pane, 10).passing)
                EXPECT_FALSE(GlassDrawsWarning(WithBuildUp(pane, c.buildUp)))
                    << golden.name << ": " << Describe(c.buildUp);
        }
}

// With all three builds the advisor may change the build, and still finds what the plain
// search over the three finds.
TEST(BuildUpAdvisor, AllBuildsSearchesTheThreeTogether)
{
    AdvisorChoices choices;
    choices.allBuilds = true;
    BuildUpAdvisor advisor(choices);
    for (const LoadCase& load : kLoads) {
        Pane pane = GoldenPane(GoldenOf(SupportType::FourPoints));
        load.apply(pane);
        std::vector<Candidate> passing;
        for (const GlassBuild build : kBuilds)
            for (const Candidate& c : SearchPlainly(pane, build))
                if (c.verdict.passes)
                    passing.push_back(c);
        std::sort(passing.begin(), passing.end(), ComesBefore);
        passing.resize(std::min<std::size_t>(passing.size(), 10));
        ExpectSameCandidates(advisor.Advise(pane, 10).passing, passing, load.name);
    }
}

// A pane no build-up can save says so, and names the candidate that came closest: the lowest
// governing utilisation of all, above 1.
TEST(BuildUpAdvisor, PaneNothingCanSaveNamesWhatCameClosest)
{
    Pane pane = kDefaultPane;
    pane.a = 6000;
    pane.b = 6000;
    pane.directLoad = true;
    pane.charLoad = 8.0f;
    pane.designLoad = 12.0f;
    BuildUpAdvisor advisor;
    const Advice advice = advisor.Advise(pane, 10);
    EXPECT_TRUE(advice.passing.empty());
    ASSERT_TRUE(advice.closest.has_value());

    const std::vector<Candidate> all = SearchPlainly(pane, pane.build);
    EXPECT_EQ(advice.checked, all.size()); // every candidate had to be tried
    double lowest = INFINITY;
    for (const Candidate& c : all) {
        EXPECT_FALSE(c.verdict.passes) << Describe(c.buildUp);
        lowest = std::min(lowest, c.verdict.GoverningUtilisation());
    }
    EXPECT_EQ(advice.closest->verdict.GoverningUtilisation(), lowest);
    EXPECT_GT(lowest, 1.0);
    EXPECT_FALSE(advice.closest->verdict.passes);
}

// A geometry the support type refuses refuses every build-up: nothing is checked.
TEST(BuildUpAdvisor, RefusedGeometryChecksNothing)
{
    Pane pane = kDefaultPane;
    pane.support = SupportType::SixPoints; // ratio 2 at the opening sides, window 0.3 to 1.5
    BuildUpAdvisor advisor;
    const Advice advice = advisor.Advise(pane, 10);
    EXPECT_EQ(advice.geometry.fault, GeometryFault::RatioOutOfWindow);
    EXPECT_TRUE(advice.passing.empty());
    EXPECT_FALSE(advice.closest.has_value());
    EXPECT_EQ(advice.checked, 0u);
}

Candidate Made(BuildUp b, double utilisation)
{
    Candidate c{b, GlassMass(b.TotalThickness()), {}};
    c.verdict.stress1 = {true, utilisation * 100.0, 100.0f};
    c.verdict.passes = true;
    return c;
}

// The order of passing candidates, rule by rule.
TEST(BuildUpAdvisor, OrderByMassThenUtilisationThenThicknessesThenEnumeration)
{
    using B = GlassBuild;
    using K = GlassKind;
    const struct {
        const char* name;
        Candidate first, second;
    } cases[] = {
        {"lighter first whatever its utilisation", Made({B::Monolithic, 8, K::Tempered}, 0.2),
         Made({B::Laminated, 5, K::Float, 4, K::Float}, 0.9)},
        {"same mass: the higher utilisation first",
         Made({B::Laminated, 5, K::Float, 5, K::Float}, 0.9),
         Made({B::Monolithic, 10, K::Float}, 0.8)},
        {"same mass and utilisation: one thickness before two",
         Made({B::Laminated, 6, K::Float, 6, K::Float}, 0.7),
         Made({B::Laminated, 4, K::Float, 8, K::Float}, 0.7)},
        {"all else equal: the build's order", Made({B::Monolithic, 12, K::Tempered}, 0.7),
         Made({B::Insulating, 6, K::Float, 6, K::Float}, 0.7)},
        {"all else equal: the thinner ply 1", Made({B::Insulating, 4, K::Float, 8, K::Float}, 0.7),
         Made({B::Insulating, 8, K::Float, 4, K::Float}, 0.7)},
        {"all else equal: float before tempered",
         Made({B::Insulating, 6, K::Float, 6, K::Tempered}, 0.7),
         Made({B::Insulating, 6, K::Tempered, 6, K::Float}, 0.7)},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(ComesBefore(c.first, c.second)) << c.name;
        EXPECT_FALSE(ComesBefore(c.second, c.first)) << c.name;
    }
    // 2560 kg/m³, each mass the decimal it is, as a schedule writes it in full.
    EXPECT_EQ(GlassMass(10), 25.6);
    EXPECT_EQ(GlassMass(7), 17.92);
}

// The advice follows the edition of the codes: under the codes in force the lower bound of
// 1.0 kN/m² replaces 0.75 kN/m² for this low pane in the city, and the lightest build-up that
// passes is heavier.
TEST(BuildUpAdvisor, FollowsTheEditionOfTheCodes)
{
    Pane pane = kDefaultPane;
    pane.build = GlassBuild::Monolithic;
    pane.terrain = TerrainCategory::D;
    pane.height = 10;
    pane.windPressure = 0.35f;
    pane.seismicLevel = SeismicLevel::None;
    pane.a = 1800;
    pane.b = 2400;
    BuildUpAdvisor advisor;
    pane.codes = CodeEdition::Edition2003;
    const Advice old = advisor.Advise(pane);
    pane.codes = CodeEdition::Current;
    const Advice current = advisor.Advise(pane);
    ASSERT_FALSE(old.passing.empty());
    ASSERT_FALSE(current.passing.empty());
    EXPECT_LT(old.passing.front().buildUp.TotalThickness(),
              current.passing.front().buildUp.TotalThickness());
}

} // namespace
