// The current edition of the codes: GB 50009-2012's printed tables, its cut-off and gradient
// heights, the minima and lower bounds, the factors of GB 55001-2021 and GB 55002-2021, the
// deflection and the four-edge table of JGJ 102-2003 as printed, and eight whole panes worked
// out by hand. The 2003 edition is what every other engine test checks.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>

#include "check_run.h"
#include "code_editions.h"
#include "pane_check.h"
#include "pane_inputs.h"
#include "surface_loads.h"
#include "test_panes.h"
#include "wind_profile_2012.h"

namespace {

constexpr TerrainCategory kTerrains[] = {TerrainCategory::A, TerrainCategory::B, TerrainCategory::C,
                                         TerrainCategory::D};
constexpr const char* kTerrainLetters = "ABCD";

// A row of one of the load code's tables: the height and the printed cells of terrains A to D.
// The formulas of the commentary reproduce each cell to its two decimals, except the cells
// named in `loose`, which the code rounds up from the plateau values 2.57 to 2.905: those lie
// within 0.01.
struct PrintedRow {
    double height; // m
    double cells[4];
    const char* loose = "";
};

// Table 8.2.1, the height coefficient mu_z.
const PrintedRow kTable821[] = {
    {5, {1.09, 1.00, 0.65, 0.51}},          {10, {1.28, 1.00, 0.65, 0.51}},
    {30, {1.67, 1.39, 0.88, 0.51}},         {50, {1.89, 1.62, 1.10, 0.69}},
    {100, {2.23, 2.00, 1.50, 1.04}},        {200, {2.64, 2.46, 2.03, 1.58}},
    {300, {2.91, 2.77, 2.43, 2.02}, "A"},   {450, {2.91, 2.91, 2.91, 2.58}, "ACD"},
    {550, {2.91, 2.91, 2.91, 2.91}, "ACD"}, {800, {2.91, 2.91, 2.91, 2.91}, "ACD"},
};

// Table 8.6.1, the gust factor beta_gz as its formula gives it.
const PrintedRow kTable861[] = {
    {10, {1.60, 1.70, 2.05, 2.40}},  {30, {1.53, 1.59, 1.90, 2.40}},
    {50, {1.49, 1.55, 1.81, 2.20}},  {100, {1.46, 1.50, 1.69, 1.98}},
    {300, {1.40, 1.42, 1.54, 1.70}},
};

double Tolerance(const PrintedRow& row, int terrain)
{
    return std::string(row.loose).find(kTerrainLetters[terrain]) == std::string::npos ? 0.005
                                                                                      : 0.01;
}

// Every cell of a printed table against the profile's value at its height and terrain.
void ExpectPrintedTable(std::span<const PrintedRow> table, double WindProfile2012Steps::*value)
{
    for (const PrintedRow& row : table)
        for (int i = 0; i < 4; ++i) {
            const auto p =
                ComputeWindProfile2012(kTerrains[i], static_cast<float>(row.height), true);
            EXPECT_NEAR(p.*value, row.cells[i], Tolerance(row, i))
                << kTerrainLetters[i] << " at " << row.height << " m";
        }
}

TEST(LoadCode2012, HeightCoefficientReproducesTable821)
{
    ExpectPrintedTable(kTable821, &WindProfile2012Steps::heightCoeff);
}

TEST(LoadCode2012, GustFactorReproducesTable861)
{
    ExpectPrintedTable(kTable861, &WindProfile2012Steps::gustFormula);
}

// GB 55001-2021 4.6.5: beta_gz ≥ 1 + 0.7/√mu_z. Over terrain A it always governs, by about 1 %;
// in B it is the formula itself; in C and D the formula stays above it.
TEST(LoadCode2012, GustLowerBoundGovernsInTerrainAOnly)
{
    for (const float height : {5.0f, 30.0f, 100.0f, 300.0f}) {
        const auto a = ComputeWindProfile2012(TerrainCategory::A, height, true);
        EXPECT_TRUE(a.gustBoundGoverns) << height;
        EXPECT_DOUBLE_EQ(a.gustFactor, 1.0 + 0.7 / std::sqrt(a.heightCoeff)) << height;
        EXPECT_NEAR(a.gustFactor / a.gustFormula, 1.01, 0.005) << height;

        const auto b = ComputeWindProfile2012(TerrainCategory::B, height, true);
        EXPECT_NEAR(b.gustLowerBound, b.gustFormula, 1e-12) << height;
        for (const TerrainCategory t : {TerrainCategory::C, TerrainCategory::D}) {
            const auto p = ComputeWindProfile2012(t, height, true);
            EXPECT_FALSE(p.gustBoundGoverns) << height;
            EXPECT_EQ(p.gustFactor, p.gustFormula) << height;
        }
    }
    const auto a100 = ComputeWindProfile2012(TerrainCategory::A, 100.0f, true);
    EXPECT_NEAR(a100.gustFactor, 1.4686, 5e-5); // where the table's formula gives 1.46
    EXPECT_NEAR(ComputeWindProfile2012(TerrainCategory::A, 100.0f, false).gustFactor, 1.4551, 5e-5);
}

struct EdgeHeights {
    TerrainCategory terrain;
    float cutOff;   // m
    float gradient; // m
};

// Below the cut-off height mu_z and beta_gz are those at the cut-off height; above the
// gradient height, those at the gradient height; in between they follow z.
TEST(LoadCode2012, CutOffAndGradientHeightsHoldFromBothSides)
{
    const EdgeHeights kEdges[] = {{TerrainCategory::A, 5, 300},
                                  {TerrainCategory::B, 10, 350},
                                  {TerrainCategory::C, 15, 450},
                                  {TerrainCategory::D, 30, 550}};
    for (const EdgeHeights& e : kEdges) {
        const auto at = [&](float z) { return ComputeWindProfile2012(e.terrain, z, true); };
        const auto cutOff = at(e.cutOff);
        const auto gradient = at(e.gradient);
        EXPECT_EQ(cutOff.heightTaken, HeightTaken::AsGiven);
        EXPECT_EQ(gradient.heightTaken, HeightTaken::AsGiven);

        for (const float below : {e.cutOff - 0.5f, 1.0f, 0.01f}) {
            EXPECT_EQ(at(below).heightTaken, HeightTaken::CutOff) << below;
            EXPECT_EQ(at(below).height, e.cutOff) << below;
            EXPECT_EQ(at(below).heightCoeff, cutOff.heightCoeff) << below;
            EXPECT_EQ(at(below).gustFactor, cutOff.gustFactor) << below;
        }
        EXPECT_GT(at(e.cutOff + 0.5f).heightCoeff, cutOff.heightCoeff);
        EXPECT_LT(at(e.cutOff + 0.5f).gustFormula, cutOff.gustFormula);

        for (const float above : {e.gradient + 0.5f, 1000.0f}) {
            EXPECT_EQ(at(above).heightTaken, HeightTaken::Gradient) << above;
            EXPECT_EQ(at(above).heightCoeff, gradient.heightCoeff) << above;
            EXPECT_EQ(at(above).gustFactor, gradient.gustFactor) << above;
        }
        EXPECT_LT(at(e.gradient - 0.5f).heightCoeff, gradient.heightCoeff);
    }
}

// A pane of the current edition in terrain B at 10 m with mu_s 1.0: beta_gz = 1.70, mu_z = 1.00.
CGlassCalc TerrainBAt10m(float basicPressure)
{
    Pane pane = kDefaultPane;
    pane.codes = CodeEdition::Current;
    pane.terrain = TerrainCategory::B;
    pane.height = 10.0f;
    pane.shapeCoeff = 1.0f;
    pane.windPressure = basicPressure;
    pane.minLoad075 = false;
    return RecordOf(pane);
}

// GB 50009-2012 8.1.2: w_0 is taken as not less than 0.30 kN/m².
TEST(CurrentWind, BasicPressureIsAtLeast030)
{
    const struct {
        float given;
        bool raised;
        double pressure; // raw pressure 1.70 × 1.0 × 1.0 × w_0, kN/m²
    } kCases[] = {
        {0.0f, true, 0.51}, {0.25f, true, 0.51}, {0.30f, false, 0.51}, {0.45f, false, 0.765}};
    for (const auto& c : kCases) {
        const WindLoadSteps w = ComputeWindLoad(TerrainBAt10m(c.given));
        EXPECT_EQ(w.basicPressureRaised, c.raised) << c.given;
        EXPECT_NEAR(w.rawPressure, c.pressure, 1e-7) << c.given;
    }
    CGlassCalc edition2003 = TerrainBAt10m(0.25f);
    edition2003.m_codes = CodeEdition::Edition2003;
    EXPECT_FALSE(ComputeWindLoad(edition2003).basicPressureRaised);
    EXPECT_EQ(ComputeWindLoad(edition2003).basicPressure, static_cast<double>(0.25f));
}

// JGJ 102-2003 5.3.2 and JGJ 113-2015 5.1.2: either lower-bound option means 1.0 kN/m²; the
// bound comes before the 10 % increase, which is unchanged.
TEST(CurrentWind, EitherLowerBoundMeansOneKiloPascal)
{
    const struct {
        const char* name;
        bool minLoad075, minLoad100, windPlus10;
        double windLoad; // kN/m²
    } kCases[] = {
        {"NoOption", false, false, false, 0.51},
        {"Option075", true, false, false, 1.0},
        {"Option100", false, true, false, 1.0},
        {"BothOptions", true, true, false, 1.0},
        {"Option075ThenIncrease", true, false, true, 1.1},
        {"IncreaseAlone", false, false, true, 0.561},
    };
    for (const auto& c : kCases) {
        CGlassCalc calc = TerrainBAt10m(0.3f);
        calc.m_minLoad075 = c.minLoad075;
        calc.m_minLoad100 = c.minLoad100;
        calc.m_windPlus10 = c.windPlus10;
        EXPECT_NEAR(calc.WindLoad() * 1000.0, c.windLoad, 1e-7) << c.name; // w_0 is a float
    }
}

// Design load 1.5 w_k + 0.5 × 1.4 q_Ek (GB 55001-2021 3.1.13, GB 55002-2021 4.3.2); the 2003
// edition's 1.4 w_k + 0.65 q_Ek to the bit.
TEST(CurrentCombinations, FactorsOfTheEditions)
{
    const double w = 0.001, q = 0.0002;
    EXPECT_DOUBLE_EQ(DesignCombination(RulesOf(CodeEdition::Current), w, q), 1.5 * w + 0.7 * q);
    EXPECT_EQ(DesignCombination(RulesOf(CodeEdition::Edition2003), w, q), 1.4 * w + 0.65 * q);
    EXPECT_EQ(DeflectionCombination(RulesOf(CodeEdition::Current), w, q), w);
    EXPECT_EQ(DeflectionCombination(RulesOf(CodeEdition::Edition2003), w, q),
              CharacteristicCombination(w, q));
}

// A pane on four edges with the given sides, under a given characteristic load, so that the
// deflection's load is the same in both editions.
Pane FourEdgePane(CodeEdition codes, float a, float b, float charLoad)
{
    Pane pane = kDefaultPane;
    pane.codes = codes;
    pane.a = a;
    pane.b = b;
    pane.directLoad = true;
    pane.charLoad = charLoad;
    pane.designLoad = 1.4f * charLoad;
    return pane;
}

// JGJ 102-2003 6.1.3 takes theta with the equivalent thickness itself. Insulating 5 + 5 mm has
// t_e = 5.98 mm; cut to 5 mm it doubles theta and lowers eta, so that a 1600 × 2400 mm pane
// under 0.99 kN/m² passed at 23.1 mm where it deflects 28.2 mm, beyond 1600/60 = 26.7 mm.
TEST(CurrentDeflection, TakesThetaWithTheUncutEquivalentThickness)
{
    CGlassCalc calc;
    const PaneRun current = CheckPane(FourEdgePane(CodeEdition::Current, 1600, 2400, 0.99f), calc);
    EXPECT_NEAR(current.steps.deflection.etaThickness, 5.98462, 5e-6);
    EXPECT_NEAR(current.steps.results.deflection, -28.24, 0.005);
    EXPECT_NEAR(current.steps.deflection.limit, 26.667, 0.001);

    const PaneRun old = CheckPane(FourEdgePane(CodeEdition::Edition2003, 1600, 2400, 0.99f), calc);
    EXPECT_EQ(old.steps.deflection.etaThickness, 5.0);
    EXPECT_NEAR(old.steps.results.deflection, 23.13, 0.005);
}

// The deflection is taken under w_k alone: the seismic half of q_k stays out of it, in the
// breakdown and in the record's own Deflection alike.
TEST(CurrentDeflection, IsUnderTheWindLoadAlone)
{
    Pane pane = kDefaultPane;
    pane.codes = CodeEdition::Current;
    pane.seismicLevel = SeismicLevel::Degree9;
    CGlassCalc calc;
    const PaneRun run = CheckPane(pane, calc);
    EXPECT_GT(run.steps.seismic.load, 0.0);
    EXPECT_EQ(run.steps.deflection.characteristicLoad, run.steps.wind.characteristic);
    EXPECT_EQ(ComputeDeflection(calc, run.steps.wind.characteristic).result,
              run.steps.results.deflection);
    EXPECT_EQ(calc.Deflection(), run.steps.results.deflection);
}

// Table 6.1.2-1 as printed has m = 0.1115 at a/b = 0.40; the 2003 edition's table has 0.115.
// Every other value is the same in both.
TEST(CurrentFourEdgeTable, PrintsMAtRatio040)
{
    const struct {
        float a, b;
        float m2003, mCurrent, mu;
    } kCases[] = {
        {800, 2000, 0.115f, 0.1115f, 0.01137f},   // a/b = 0.40
        {2000, 800, 0.115f, 0.1115f, 0.01137f},   // the shorter side is the span
        {900, 2000, 0.1075f, 0.10575f, 0.01075f}, // 0.45 is halfway to the row at 0.50
        {1500, 1500, 0.0442f, 0.0442f, 0.00406f},
        {600, 2000, 0.119875f, 0.119875f, 0.01245125f}, // 0.30: 5/8 of the way from 0.25 to 0.33
    };
    for (const auto& c : kCases) {
        for (const CodeEdition codes : {CodeEdition::Edition2003, CodeEdition::Current}) {
            CGlassCalc calc = RecordOf(FourEdgePane(codes, c.a, c.b, 1.0f));
            const PlateCoefficientSteps s = ComputePlateCoefficients(calc);
            const float m = codes == CodeEdition::Current ? c.mCurrent : c.m2003;
            EXPECT_NEAR(s.m, m, 1e-6) << c.a << " × " << c.b;
            EXPECT_NEAR(s.mu, c.mu, 1e-6) << c.a << " × " << c.b;
        }
    }
}

// A height that is not above 0 has no wind load in this edition either: the cut-off height
// must not stand in for it.
TEST(CurrentWind, UndefinedWindFailsEveryCheck)
{
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    const float kInf = std::numeric_limits<float>::infinity();
    const struct {
        TerrainCategory terrain;
        float height;
    } kCases[] = {{TerrainCategory::A, 0.0f},
                  {TerrainCategory::C, -5.0f},
                  {TerrainCategory::B, kNaN},
                  {TerrainCategory::D, kInf},
                  {static_cast<TerrainCategory>(4), 30.0f}};
    for (const auto& c : kCases) {
        Pane pane = kDefaultPane;
        pane.codes = CodeEdition::Current;
        CGlassCalc calc = RecordOf(pane);
        calc.m_terrain = c.terrain;
        calc.m_height = c.height;
        EXPECT_TRUE(std::isnan(calc.WindLoad())) << c.height;
        const CheckResults r = RunCheck(calc);
        EXPECT_FALSE(Passes(r.stress1)) << c.height;
        EXPECT_FALSE(Passes(r.stress2)) << c.height;
        EXPECT_FALSE(Passes(r.deflection)) << c.height;
    }
}

TEST(UnknownEdition, FailsEveryCheckWithComputedOrGivenLoads)
{
    for (const bool direct : {false, true}) {
        Pane pane = FourEdgePane(CodeEdition::Current, 1500, 1500, 1.0f);
        pane.directLoad = direct;
        CGlassCalc calc = RecordOf(pane);
        calc.m_codes = static_cast<CodeEdition>(2);
        const CheckResults r = RunCheck(calc);
        EXPECT_FALSE(Passes(r.stress1)) << direct;
        EXPECT_FALSE(Passes(r.stress2)) << direct;
        EXPECT_FALSE(Passes(r.deflection)) << direct;
        EXPECT_FALSE(IsEdition(calc.m_codes));
    }
}

// Eight panes, one per support type, checked under the current edition, with what a hand
// calculation in double precision gives (kN/m², N/mm², mm; a failing result negative).
struct HandCase {
    const char* name;
    Pane pane;
    double heightCoeff, gustFactor, windLoad, charLoad, designLoad;
    double stress1, stress2, deflection;
};

constexpr Pane CurrentPane(Pane pane)
{
    pane.codes = CodeEdition::Current;
    return pane;
}

using T = TerrainCategory;
using S = SeismicLevel;
using G = GlassBuild;
using P = SupportType;

// clang-format off
const HandCase kHandCases[] = {
    // B below its 10 m cut-off, w_0 raised from 0.25 to 0.30, no bound.
    {"TwoEdges", CurrentPane({.terrain = T::B, .shapeCoeff = 1.0f, .windPressure = 0.25f, .height = 8,
      .seismicLevel = S::Degree7, .support = P::TwoEdges, .build = G::Monolithic, .thickness1 = 8,
      .a = 1200, .minLoad075 = false}),
     1.0, 1.7, 0.51, 0.55096, 0.822344, 13.87705, 0, 4.30285},
    // A at 60 m: the gust bound of GB 55001 governs; the 1.00 option does not.
    {"ThreeEdges", CurrentPane({.terrain = T::A, .shapeCoeff = 1.4f, .windPressure = 0.55f, .height = 60,
      .seismicLevel = S::Degree6, .support = P::ThreeEdges, .build = G::Laminated, .thickness1 = 6,
      .thickness2 = 6, .a = 1000, .b = 1500, .minLoad075 = false, .minLoad100 = true}),
     1.973883, 1.498239, 2.277157, 2.307877, 3.458744, 40.62835, 40.62835, -31.15854},
    // a/b = 0.40 takes the printed m; the 0.75 option means 1.0 and governs.
    {"FourEdges", CurrentPane({.terrain = T::C, .height = 30, .support = P::FourEdges,
      .thickness1 = 6, .thickness2 = 6, .a = 800, .b = 2000}),
     0.8821293, 1.90309, 1.0, 1.12288, 1.672032, 10.93732, 9.943017, 2.011805},
    // D below its 30 m cut-off, increased by 10 %.
    {"FourPoints", CurrentPane({.terrain = T::D, .shapeCoeff = 1.5f, .windPressure = 0.5f, .height = 20,
      .seismicLevel = S::Degree8Plus, .support = P::FourPoints, .build = G::Monolithic,
      .thickness1 = 10, .kind1 = GlassKind::HeatStrengthened, .a = 1400, .b = 1600, .c = 100,
      .d = 100, .minLoad075 = false, .windPlus10 = true}),
     0.5064937, 2.402485, 1.003896, 1.157496, 1.720884, 29.15438, 0, 12.35945},
    // B above its 350 m gradient height, no seismic design.
    {"SixPoints", CurrentPane({.terrain = T::B, .shapeCoeff = 1.2f, .windPressure = 0.4f, .height = 400,
      .seismicLevel = S::None, .support = P::SixPoints, .build = G::Laminated, .thickness1 = 8,
      .thickness2 = 8, .b = 3000, .minLoad075 = false}),
     2.905497, 1.410665, 1.967368, 1.967368, 2.951052, 82.86859, 82.86859, 15.76882},
    // C above its 450 m gradient height, insulating 6 + 8 mm.
    {"TwoPointsOneSlot", CurrentPane({.terrain = T::C, .shapeCoeff = 1.0f, .windPressure = 0.35f,
      .height = 600, .seismicLevel = S::Degree7Plus, .support = P::TwoPointsOneSlot,
      .thickness1 = 6, .thickness2 = 8}),
     2.904106, 1.497727, 1.522345, 1.629865, 2.434045, 32.42977, 40.13118, 19.45936},
    // A below its 5 m cut-off: the 1.00 bound governs, then the 10 % increase.
    {"OnePointTwoSlots", CurrentPane({.terrain = T::A, .shapeCoeff = 1.2f, .windPressure = 0.3f,
      .height = 3, .seismicLevel = S::Degree9, .support = P::OnePointTwoSlots,
      .build = G::Monolithic, .thickness1 = 12, .minLoad075 = false, .minLoad100 = true,
      .windPlus10 = true}),
     1.087221, 1.671335, 1.1, 1.34576, 1.994064, 17.72436, 0, 4.475732},
    // Insulating 5 + 5 mm: the deflection with t_e = 5.98 mm uncut fails.
    {"FourCornersClamped", CurrentPane({.terrain = T::D, .shapeCoeff = 1.3f, .windPressure = 0.6f,
      .height = 100, .seismicLevel = S::Degree7, .support = P::FourCornersClamped,
      .minLoad075 = false}),
     1.043041, 1.977315, 1.608688, 1.659888, 2.484712, 40.5429, 37.47077, -30.50549},
};
// clang-format on

void PrintTo(const HandCase& c, std::ostream* out)
{
    *out << c.name;
}

class HandCalculation : public testing::TestWithParam<HandCase> {};

// Relative agreement of 2e-6: the hand figures have seven digits, and the check holds shares,
// eta, m, mu and t_e in single precision.
void ExpectClose(double actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, 2e-6 * std::fabs(expected) + 1e-9) << what;
}

TEST_P(HandCalculation, GivesTheLoadsAndResults)
{
    const HandCase& c = GetParam();
    CGlassCalc calc;
    const PaneRun run = CheckPane(c.pane, calc);
    ASSERT_TRUE(run.checked());
    const CheckBreakdown& b = run.steps;
    ExpectClose(b.wind.profile2012.heightCoeff, c.heightCoeff, "mu_z");
    ExpectClose(b.wind.gustFactor, c.gustFactor, "beta_gz");
    ExpectClose(b.wind.characteristic * 1000.0, c.windLoad, "w_k");
    ExpectClose(b.results.charLoad * 1000.0, c.charLoad, "q_k");
    ExpectClose(b.results.designLoad * 1000.0, c.designLoad, "q_d");
    ExpectClose(b.results.stress1, c.stress1, "stress of ply 1");
    if (c.pane.build != GlassBuild::Monolithic)
        ExpectClose(b.results.stress2, c.stress2, "stress of ply 2");
    ExpectClose(b.results.deflection, c.deflection, "deflection");

    // The record's own operations give the same, to the bit.
    CGlassCalc byOperations = RecordOf(run.pane);
    const CheckResults r = RunCheck(byOperations);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(r.stress1),
              std::bit_cast<std::uint64_t>(b.results.stress1));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(r.stress2),
              std::bit_cast<std::uint64_t>(b.results.stress2));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(r.deflection),
              std::bit_cast<std::uint64_t>(b.results.deflection));
    EXPECT_EQ(r.charLoad, b.results.charLoad);
    EXPECT_EQ(r.designLoad, b.results.designLoad);
    EXPECT_EQ(byOperations.m_heightCoeff, calc.m_heightCoeff);
    EXPECT_EQ(byOperations.m_gustFactor, calc.m_gustFactor);
    EXPECT_EQ(byOperations.m_eta, calc.m_eta);
}

INSTANTIATE_TEST_SUITE_P(EightSupportTypes, HandCalculation, testing::ValuesIn(kHandCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Given loads are given: the edition does not change them, only the rules of the resistance.
TEST(CurrentEdition, LeavesGivenLoadsAsGiven)
{
    CGlassCalc calc;
    const PaneRun current = CheckPane(FourEdgePane(CodeEdition::Current, 1500, 1500, 1.2f), calc);
    const PaneRun old = CheckPane(FourEdgePane(CodeEdition::Edition2003, 1500, 1500, 1.2f), calc);
    EXPECT_EQ(current.steps.results.charLoad, old.steps.results.charLoad);
    EXPECT_EQ(current.steps.results.designLoad, old.steps.results.designLoad);
    EXPECT_EQ(current.steps.results.stress1, old.steps.results.stress1);
    EXPECT_EQ(current.steps.deflection.characteristicLoad, static_cast<double>(0.0012f));
}

// The form's lower-bound boxes name the bound the check takes: under the 2003 edition their own
// captions, under the current one 1.00kPa for both.
TEST(Editions, LowerBoundCaptionsNameTheBoundTheCheckTakes)
{
    for (const PaneInput input :
         {PaneInput::MinLoad075, PaneInput::MinLoad100, PaneInput::WindPlus10})
        EXPECT_EQ(CaptionUnder(CodeEdition::Edition2003, input), Describe(input).caption);
    EXPECT_EQ(CaptionUnder(CodeEdition::Current, PaneInput::MinLoad075),
              "风荷载计算标准值不小于1.00kPa");
    EXPECT_EQ(CaptionUnder(CodeEdition::Current, PaneInput::MinLoad100),
              "风荷载计算标准值不小于1.00kPa");
    EXPECT_EQ(CaptionUnder(CodeEdition::Current, PaneInput::WindPlus10),
              "将风荷载计算标准值加大 10% 采用");
}

TEST(Editions, PaneDefaultsToThe2003Edition)
{
    EXPECT_EQ(kDefaultPane.codes, CodeEdition::Edition2003);
    EXPECT_EQ(CGlassCalc().m_codes, CodeEdition::Edition2003);
    EXPECT_TRUE(IsEdition(CodeEdition::Edition2003));
    EXPECT_TRUE(IsEdition(CodeEdition::Current));
}

} // namespace
