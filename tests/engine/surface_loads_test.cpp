// Wind and seismic loads and their two combinations.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "check_run.h"
#include "field_text.h"
#include "surface_loads.h"
#include "test_panes.h"

namespace {

TEST(SurfaceLoads, DefaultPaneStepByStep)
{
    CGlassCalc calc = RecordOf(kDefaultPane);
    const WindLoadSteps wind = ComputeWindLoad(calc);
    EXPECT_NEAR(wind.fluctuation, 0.57645, 5e-6);
    EXPECT_NEAR(wind.gustFactor, 1.82997, 5e-6);
    EXPECT_NEAR(wind.heightCoeff, 0.99888, 5e-6);
    EXPECT_NEAR(wind.rawPressure, 0.98708, 5e-6);
    EXPECT_FALSE(wind.lowerBoundGoverns);
    EXPECT_NEAR(calc.WindLoad(), 0.00098708, 5e-9);
    EXPECT_EQ(calc.m_gustFactor, static_cast<float>(wind.gustFactor));
    EXPECT_EQ(calc.m_heightCoeff, wind.heightCoeff);

    EXPECT_NEAR(calc.SelfWeight(), 0.000256, 1e-12);
    EXPECT_NEAR(calc.SeismicLoad(), 0.0002048, 1e-10);
    EXPECT_EQ(calc.m_alphaMax, 0.16f);
    EXPECT_EQ(FormatFloatField(static_cast<float>(calc.CharacteristicLoad() * 1000.0f)),
              kGoldenCharLoad);
    EXPECT_EQ(FormatFloatField(static_cast<float>(calc.DesignLoad() * 1000.0f)), kGoldenDesignLoad);
}

struct WindOptionCase {
    const char* name;
    bool minLoad075;
    bool minLoad100;
    bool windPlus10;
    double windLoad; // N/mm²
};

// Terrain B at 10 m, mu_s 1.0, W0 0.3 kN/m²: a raw pressure of 0.534 kN/m².
const WindOptionCase kWindOptions[] = {
    {"NoOption", false, false, false, 0.000534},
    {"LowerBound075", true, false, false, 0.00075},
    {"LowerBoundThenIncrease", true, false, true, 0.000825},
    {"LowerBound100ThenIncrease", false, true, true, 0.0011},
    {"IncreaseAlone", false, false, true, 0.0005874},
    // Both bounds are alternatives: the stricter 1.00 governs, never their 1.75 sum.
    {"BothBoundsTakeTheStricter", true, true, false, 0.001},
};

class WindOptions : public testing::TestWithParam<WindOptionCase> {};

TEST_P(WindOptions, ApplyBoundBeforeIncrease)
{
    const WindOptionCase& c = GetParam();
    CGlassCalc calc;
    calc.m_terrain = TerrainCategory::B;
    calc.m_height = 10.0f;
    calc.m_shapeCoeff = 1.0f;
    calc.m_windPressure = 0.3f;
    calc.m_minLoad075 = c.minLoad075;
    calc.m_minLoad100 = c.minLoad100;
    calc.m_windPlus10 = c.windPlus10;
    const WindLoadSteps steps = ComputeWindLoad(calc);
    EXPECT_NEAR(steps.gustFactor, 1.78, 5e-6);
    EXPECT_EQ(steps.heightCoeff, 1.0f);
    EXPECT_NEAR(steps.rawPressure, 0.534, 5e-6);
    EXPECT_NEAR(calc.WindLoad(), c.windLoad, 5e-9);
}

INSTANTIATE_TEST_SUITE_P(TerrainBAt10m, WindOptions, testing::ValuesIn(kWindOptions),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SurfaceLoads, NoPressureLeavesTheLowerBound)
{
    CGlassCalc calc = RecordOf(kDefaultPane);
    calc.m_shapeCoeff = 0.0f;
    EXPECT_DOUBLE_EQ(calc.WindLoad(), 0.75 * 0.001);
    calc.m_windPlus10 = true;
    EXPECT_DOUBLE_EQ(calc.WindLoad(), 0.75 * 1.1 * 0.001);
    calc.m_shapeCoeff = 1.2f;
    calc.m_windPressure = 0.0f;
    calc.m_minLoad075 = false;
    EXPECT_EQ(calc.WindLoad(), 0.0);
}

struct HeightCase {
    const char* name;
    TerrainCategory terrain;
    float height; // m
    double heightCoeff;
    double gustFactor; // 0 where no figure is known
};

const HeightCase kHeights[] = {
    {"A_5m", TerrainCategory::A, 5, 1.168, 1.694},
    {"B_5m", TerrainCategory::B, 5, 1.0, 1.884},
    {"C_5m", TerrainCategory::C, 5, 0.74, 2.303},
    {"D_5m", TerrainCategory::D, 5, 0.62, 3.213},
    {"A_10m", TerrainCategory::A, 10, 1.379, 1.632},
    {"B_10m", TerrainCategory::B, 10, 1.0, 1.780},
    {"C_10m", TerrainCategory::C, 10, 0.74, 2.098},
    {"D_10m", TerrainCategory::D, 10, 0.62, 2.760},
    {"A_1m_HasNoFloor", TerrainCategory::A, 1, 0.794, 0.0},
    {"C_15m_AtItsFloor", TerrainCategory::C, 15, 0.74, 0.0},
    {"D_30m_AtItsFloor", TerrainCategory::D, 30, 0.62, 0.0},
    {"D_1m", TerrainCategory::D, 1, 0.62, 4.710},
};

class HeightAndGust : public testing::TestWithParam<HeightCase> {};

TEST_P(HeightAndGust, FollowTheTerrain)
{
    const HeightCase& c = GetParam();
    CGlassCalc calc;
    calc.m_terrain = c.terrain;
    calc.m_height = c.height;
    const WindLoadSteps steps = ComputeWindLoad(calc);
    EXPECT_NEAR(steps.heightCoeff, c.heightCoeff, 5e-4);
    if (c.gustFactor > 0.0) {
        EXPECT_NEAR(steps.gustFactor, c.gustFactor, 5e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(Terrains, HeightAndGust, testing::ValuesIn(kHeights),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SurfaceLoads, FloorsHoldUpToTheirHeights)
{
    CGlassCalc calc;
    calc.m_terrain = TerrainCategory::C;
    calc.m_height = 15.0f;
    EXPECT_EQ(ComputeWindLoad(calc).heightCoeff, static_cast<float>(0.74));
    calc.m_height = 15.3f;
    EXPECT_GT(ComputeWindLoad(calc).heightCoeff, 0.74f);
    calc.m_terrain = TerrainCategory::D;
    calc.m_height = 30.0f;
    EXPECT_EQ(ComputeWindLoad(calc).heightCoeff, static_cast<float>(0.62));
    calc.m_height = 30.6f;
    EXPECT_GT(ComputeWindLoad(calc).heightCoeff, 0.62f);
}

TEST(SurfaceLoads, SeismicLoadByLevel)
{
    CGlassCalc calc = RecordOf(kDefaultPane);
    calc.m_build = GlassBuild::Monolithic;
    calc.m_thickness1 = 10;
    const double expected[] = {0.0,       0.0000512, 0.0001024, 0.0001536,
                               0.0002048, 0.0003072, 0.0004096};
    for (int level = 0; level <= 6; ++level) {
        calc.m_seismicLevel = static_cast<SeismicLevel>(level);
        // alpha_max is held as a float, so the loads agree to single precision.
        EXPECT_NEAR(calc.SeismicLoad(), expected[level], expected[level] * 1e-7)
            << "level " << level;
    }
}

TEST(SurfaceLoads, NoSeismicDesignLeavesWindAlone)
{
    CGlassCalc calc = RecordOf(kDefaultPane);
    calc.m_seismicLevel = SeismicLevel::None;
    const double wind = calc.WindLoad();
    EXPECT_EQ(calc.CharacteristicLoad(), wind);
    EXPECT_EQ(calc.DesignLoad(), 1.4 * wind);
}

TEST(SurfaceLoads, SelfWeightCountsThePliesOfTheBuild)
{
    CGlassCalc calc = RecordOf(kDefaultPane);
    calc.m_build = GlassBuild::Monolithic;
    calc.m_thickness1 = 10;
    calc.m_thickness2 = 8;
    EXPECT_NEAR(calc.SelfWeight(), 0.000256, 1e-12);
    calc.m_build = GlassBuild::Laminated;
    calc.m_thickness1 = 6;
    EXPECT_NEAR(calc.SelfWeight(), 0.0003584, 1e-12);
}

TEST(SurfaceLoads, DirectModeReturnsTheGivenLoadsAndComputesNothing)
{
    CGlassCalc calc = RecordOf(kDefaultPane);
    calc.m_directLoad = true;
    calc.m_directCharLoad = 0.0015f;
    calc.m_directDesignLoad = 0.002f;
    calc.m_gustFactor = calc.m_heightCoeff = calc.m_alphaMax = -1.0f;
    calc.m_height = 0.0f; // never read in this mode
    EXPECT_EQ(calc.CharacteristicLoad(), static_cast<double>(0.0015f));
    EXPECT_EQ(calc.DesignLoad(), static_cast<double>(0.002f));
    EXPECT_EQ(calc.m_gustFactor, -1.0f);
    EXPECT_EQ(calc.m_heightCoeff, -1.0f);
    EXPECT_EQ(calc.m_alphaMax, -1.0f);
}

// A height with no defined wind must not turn into the lower bound or into a passing check.
struct UndefinedWindCase {
    const char* name;
    TerrainCategory terrain;
    float height;
};

const UndefinedWindCase kUndefinedWind[] = {
    {"TerrainA_AtZero", TerrainCategory::A, 0.0f},
    {"TerrainC_AtZero", TerrainCategory::C, 0.0f},
    {"TerrainB_BelowGround", TerrainCategory::B, -5.0f},
    {"TerrainD_BelowGround", TerrainCategory::D, -0.5f},
    {"UnknownTerrain", static_cast<TerrainCategory>(4), 30.0f},
};

class UndefinedWind : public testing::TestWithParam<UndefinedWindCase> {};

TEST_P(UndefinedWind, FailsEveryCheck)
{
    const UndefinedWindCase& c = GetParam();
    CGlassCalc calc = RecordOf(kDefaultPane);
    calc.m_terrain = c.terrain;
    calc.m_height = c.height;
    const double wind = calc.WindLoad();
    EXPECT_TRUE(std::isnan(wind) || std::isinf(wind)) << wind;
    EXPECT_NE(wind, 0.00075);

    const CheckResults r = RunCheck(calc);
    EXPECT_FALSE(Passes(r.stress1));
    EXPECT_FALSE(Passes(r.stress2));
    EXPECT_FALSE(Passes(r.deflection));
    EXPECT_FALSE(std::isfinite(r.charLoad));
    EXPECT_FALSE(std::isfinite(r.designLoad));
}

INSTANTIATE_TEST_SUITE_P(Heights, UndefinedWind, testing::ValuesIn(kUndefinedWind),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SurfaceLoads, UnknownSeismicLevelFailsTheChecks)
{
    CGlassCalc calc = RecordOf(kDefaultPane);
    calc.m_seismicLevel = static_cast<SeismicLevel>(7);
    const CheckResults r = RunCheck(calc);
    EXPECT_TRUE(std::isnan(r.charLoad));
    EXPECT_FALSE(Passes(r.stress1));
    EXPECT_FALSE(Passes(r.deflection));
}

// Where GB 50009-2001's tables stop, the 2003 edition's power laws give the printed cells: at
// 5 m, the lowest row of Tables 7.2.1 and 7.5.1, and at each terrain's gradient height, the
// 3.12 the code holds above it. A sheet sets these beside the values at the pane's height.
struct TableEdgeCase {
    const char* name;
    TerrainCategory terrain;
    float height;       // m
    double heightCoeff; // printed, two decimals
    double gustFactor;  // printed, two decimals; 0 where not checked
};

void PrintTo(const TableEdgeCase& c, std::ostream* os)
{
    *os << c.name;
}

const TableEdgeCase kTableEdges[] = {
    {"AAt5", TerrainCategory::A, 5.0f, 1.17, 1.69},
    {"BAt5", TerrainCategory::B, 5.0f, 1.00, 1.88},
    {"CAt5", TerrainCategory::C, 5.0f, 0.74, 2.30},
    {"DAt5", TerrainCategory::D, 5.0f, 0.62, 3.21},
    {"AAt300", TerrainCategory::A, 300.0f, 3.12, 0.0},
    {"BAt350", TerrainCategory::B, 350.0f, 3.12, 0.0},
    {"CAt400", TerrainCategory::C, 400.0f, 3.12, 0.0},
    {"DAt450", TerrainCategory::D, 450.0f, 3.12, 0.0},
};

class TableEdges : public testing::TestWithParam<TableEdgeCase> {};

TEST_P(TableEdges, GiveThePrintedCellsAndAgreeWithTheCheck)
{
    const TableEdgeCase& c = GetParam();
    const Profile2001Values edge = Profile2001At(c.terrain, c.height);
    EXPECT_NEAR(edge.heightCoeff, c.heightCoeff, 0.005);
    if (c.gustFactor > 0.0) {
        EXPECT_NEAR(edge.gustFactor, c.gustFactor, 0.005);
    }

    Pane pane = kDefaultPane;
    pane.terrain = c.terrain;
    pane.height = c.height;
    const WindLoadSteps wind = ComputeWindLoad(RecordOf(pane));
    EXPECT_EQ(edge.heightCoeff, wind.heightCoeff);
    EXPECT_EQ(edge.gustFactor, wind.gustFactor);
}

INSTANTIATE_TEST_SUITE_P(LoadCode2001, TableEdges, testing::ValuesIn(kTableEdges),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
