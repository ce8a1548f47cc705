// Strength design values, spans, plate coefficients and deflection limits by support type.
#include <gtest/gtest.h>

#include <cmath>

#include "check_run.h"
#include "plate_coefficients.h"
#include "test_panes.h"

namespace {

// The default pane with other support and sides (mm).
CGlassCalc PaneWith(SupportType support, float a, float b, float c, float d)
{
    CGlassCalc calc = RecordOf(kDefaultPane);
    calc.m_support = support;
    calc.m_a = a;
    calc.m_b = b;
    calc.m_c = c;
    calc.m_d = d;
    return calc;
}

struct StrengthCase {
    const char* name;
    GlassKind kind;
    std::uint32_t thickness; // mm
    float strength;          // N/mm²
};

const StrengthCase kStrengths[] = {
    {"Float12", GlassKind::Float, 12, 28},
    {"Float13", GlassKind::Float, 13, 24},
    {"Float19", GlassKind::Float, 19, 24},
    {"Float20", GlassKind::Float, 20, 20},
    {"Ordinary25KeepsItsMiddleBand", GlassKind::Ordinary, 25, 24},
    {"Ordinary3", GlassKind::Ordinary, 3, 28},
    {"Tempered20", GlassKind::Tempered, 20, 59},
    {"Tempered5", GlassKind::Tempered, 5, 84},
    {"Tempered19", GlassKind::Tempered, 19, 72},
    {"HeatStrengthened19", GlassKind::HeatStrengthened, 19, 48},
    {"HeatStrengthened12", GlassKind::HeatStrengthened, 12, 56},
    {"HeatStrengthened100", GlassKind::HeatStrengthened, 100, 40},
};

class Strength : public testing::TestWithParam<StrengthCase> {};

TEST_P(Strength, FollowsKindAndThicknessBand)
{
    EXPECT_EQ(StrengthDesignValue(GetParam().kind, GetParam().thickness), GetParam().strength);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Strength, testing::ValuesIn(kStrengths),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Strength, MonolithicPaneStillGetsAPly2Value)
{
    CGlassCalc calc = RecordOf(kDefaultPane);
    calc.m_build = GlassBuild::Monolithic;
    calc.m_kind2 = GlassKind::Float;
    calc.m_thickness2 = 20;
    calc.UpdateCoefficients();
    EXPECT_EQ(calc.m_strength2, 20.0f);
}

struct CoefficientCase {
    const char* name;
    SupportType support;
    float a, b, c, d; // mm
    float span;       // mm
    float m;
    float mu;
    float deflLimit; // mm
};

// Exact single-precision values: each coefficient is stored as a float.
const CoefficientCase kCoefficients[] = {
    {"TwoEdgesIgnoresB", SupportType::TwoEdges, 1200, 99999, 0, 0, 1200, 0.125f, 0.01302f,
     20.000002f},
    {"ThreeEdgesAtTheLowEnd", SupportType::ThreeEdges, 60, 1200, 0, 0, 1200, 0.0f, 0.0f,
     20.000002f},
    {"ThreeEdgesAtTheHighEnd", SupportType::ThreeEdges, 1800, 1200, 0, 0, 1200, 0.125f, 0.01302f,
     20.000002f},
    {"ThreeEdgesOnARow", SupportType::ThreeEdges, 600, 1200, 0, 0, 1200, 0.058033f, 0.0065438f,
     20.000002f},
    {"FourEdgesBetweenRows", SupportType::FourEdges, 1000, 1600, 0, 0, 1000, 0.0836f, 0.008315f,
     16.666668f},
    {"FourEdgesTurned", SupportType::FourEdges, 1600, 1000, 0, 0, 1000, 0.0836f, 0.008315f,
     16.666668f},
    {"FourEdgesSquare", SupportType::FourEdges, 1500, 1500, 0, 0, 1500, 0.0442f, 0.00406f,
     25.000002f},
    {"FourPointsUnscaled", SupportType::FourPoints, 1500, 1500, 125, 125, 1250, 0.154f, 0.02603f,
     20.833334f},
    {"SixPointsScaled", SupportType::SixPoints, 1500, 3000, 125, 125, 1375, 0.3327273f,
     0.014882388f, 22.916668f},
    {"TwoPointsOneSlotLimitFromAMinusC", SupportType::TwoPointsOneSlot, 1500, 1500, 125, 125, 1250,
     0.166f, 0.02121875f, 22.916668f},
    {"OnePointTwoSlotsLastRow", SupportType::OnePointTwoSlots, 1500, 1500, 125, 125, 1375,
     0.112833336f, 0.01229375f, 22.916668f},
    {"FourCornersClampedLastRow", SupportType::FourCornersClamped, 1500, 1500, 125, 125, 1250,
     0.0975f, 0.0125f, 20.833334f},
};

class Coefficients : public testing::TestWithParam<CoefficientCase> {};

TEST_P(Coefficients, MatchTheTables)
{
    const CoefficientCase& c = GetParam();
    CGlassCalc calc = PaneWith(c.support, c.a, c.b, c.c, c.d);
    calc.UpdateCoefficients();
    EXPECT_EQ(calc.m_span, c.span);
    EXPECT_FLOAT_EQ(calc.m_momentCoeff, c.m);
    EXPECT_FLOAT_EQ(calc.m_deflCoeff, c.mu);
    EXPECT_EQ(calc.m_deflLimit, c.deflLimit);
}

INSTANTIATE_TEST_SUITE_P(SupportTypes, Coefficients, testing::ValuesIn(kCoefficients),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Coefficients, RatioOnAnInnerRowGivesThatRowFromEitherSide)
{
    const CGlassCalc calc;
    const auto table = CoefficientTableFor(calc, SupportType::FourEdges);
    const double onRow = calc.m_tableFourEdge[5].ratio;
    const CoefficientLookup first = LookUpCoefficients(table, onRow, true);
    const CoefficientLookup last = LookUpCoefficients(table, onRow, false);
    EXPECT_EQ(first.lowerRow, 4);
    EXPECT_EQ(last.lowerRow, 5);
    EXPECT_EQ(static_cast<float>(first.m), calc.m_tableFourEdge[5].m);
    EXPECT_EQ(static_cast<float>(last.m), calc.m_tableFourEdge[5].m);
}

// 0.3 and 0.1 are a hair larger as floats than as doubles, so a pane that the geometry rule
// accepts at its window's end would otherwise fall below the first row.
struct FirstRowCase {
    const char* name;
    SupportType support;
    float a, b, c, d;
    float firstRowM;
    float firstRowMu;
};

const FirstRowCase kFirstRows[] = {
    {"SixPointsAtRatio0_3", SupportType::SixPoints, 662.5f, 3000, 125, 125, 0.99f, 0.938f},
    {"ClampedAtRatio0_1", SupportType::FourCornersClamped, 375, 1500, 125, 125, 0.105f, 0.5f},
    {"ClampedAtRatio10", SupportType::FourCornersClamped, 1500, 375, 125, 125, 0.105f, 0.5f},
};

class FirstRow : public testing::TestWithParam<FirstRowCase> {};

TEST_P(FirstRow, TakesTheFirstRowAndItsScaling)
{
    const FirstRowCase& c = GetParam();
    CGlassCalc calc = PaneWith(c.support, c.a, c.b, c.c, c.d);
    const PlateCoefficientSteps steps = ComputePlateCoefficients(calc);
    EXPECT_LT(steps.ratio, static_cast<double>(CoefficientTableFor(calc, c.support)[0].ratio));
    EXPECT_EQ(steps.lookup.lowerRow, 0);
    EXPECT_EQ(steps.m, static_cast<float>(static_cast<double>(c.firstRowM) * 0.16666667f));
    EXPECT_EQ(steps.mu, static_cast<float>(c.firstRowMu * 0.00625));
}

INSTANTIATE_TEST_SUITE_P(WindowEnds, FirstRow, testing::ValuesIn(kFirstRows),
                         [](const auto& test) { return std::string(test.param.name); });

// Inputs that give no coefficient at all: the checks must fail, not pass on a made-up value.
struct NoCoefficientCase {
    const char* name;
    SupportType support;
    float a, b, c, d;
};

const NoCoefficientCase kNoCoefficient[] = {
    {"FourEdgesWithoutSides", SupportType::FourEdges, 0, 0, 0, 0},
    {"FourPointsSupportsPassEachOther", SupportType::FourPoints, 1500, 200, 125, 125},
    {"SixPointsAboveItsTable", SupportType::SixPoints, 1500, 1500, 125, 125},
    {"UnknownSupportType", static_cast<SupportType>(8), 1500, 1500, 125, 125},
    {"NegativeSupportType", static_cast<SupportType>(-1), 1500, 1500, 125, 125},
};

class NoCoefficient : public testing::TestWithParam<NoCoefficientCase> {};

TEST_P(NoCoefficient, FailsEveryCheck)
{
    const NoCoefficientCase& c = GetParam();
    CGlassCalc calc = PaneWith(c.support, c.a, c.b, c.c, c.d);
    const CheckResults r = RunCheck(calc);
    EXPECT_TRUE(std::isnan(calc.m_momentCoeff));
    EXPECT_TRUE(std::isnan(calc.m_deflCoeff));
    EXPECT_FALSE(Passes(r.stress1));
    EXPECT_FALSE(Passes(r.stress2));
    EXPECT_FALSE(Passes(r.deflection));
}

INSTANTIATE_TEST_SUITE_P(Geometries, NoCoefficient, testing::ValuesIn(kNoCoefficient),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Coefficients, UnknownGlassKindFailsItsPly)
{
    CGlassCalc calc = RecordOf(kDefaultPane);
    calc.m_kind1 = static_cast<GlassKind>(4);
    const CheckResults r = RunCheck(calc);
    EXPECT_TRUE(std::isnan(calc.m_strength1));
    EXPECT_FALSE(Passes(r.stress1));
    EXPECT_TRUE(Passes(r.stress2));
}

} // namespace
