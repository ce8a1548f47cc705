// Reduction factor, load shares, equivalent thickness, the three checks and their signs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "check_run.h"
#include "field_text.h"
#include "plate_checks.h"
#include "test_panes.h"

namespace {

struct ReductionCase {
    const char* name;
    float load; // N/mm²
    float span; // mm
    std::uint32_t thickness;
    double eta;
};

const ReductionCase kReductions[] = {
    {"SmallThetaGivesOne", 0.0005f, 1000, 10, 1.0},
    {"ThetaFiveGivesOne", 0.0036f, 1000, 10, 1.0},
    {"ThetaTenIsItsRow", 0.0072f, 1000, 10, 0.96},
    {"ThetaThirtyHalfwayBetweenRows", 0.0216f, 1000, 10, 0.88},
    {"Theta112_5", 0.001f, 1500, 5, 0.66125},
    {"ThetaBeyond400GivesHalf", 0.01f, 1500, 5, 0.5},
    {"NoLoadGivesOne", 0.0f, 1500, 5, 1.0},
};

class Reduction : public testing::TestWithParam<ReductionCase> {};

TEST_P(Reduction, InterpolatesTheEtaTable)
{
    const ReductionCase& c = GetParam();
    const CGlassCalc calc;
    EXPECT_NEAR(calc.ReductionFactor(c.load, c.span, c.thickness), c.eta, 1e-7);
}

INSTANTIATE_TEST_SUITE_P(Thetas, Reduction, testing::ValuesIn(kReductions),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Reduction, InnerRowIsReachedFromTheLowerInterval)
{
    const CGlassCalc calc;
    const ReductionSteps steps = ComputeReductionFactor(calc, 0.0072f, 1000, 10);
    EXPECT_EQ(steps.thetaRounded, 10.0f);
    EXPECT_EQ(steps.lowerRow, 0);
    EXPECT_NEAR(steps.theta, 10.0, 1e-5);
}

struct ShareCase {
    const char* name;
    GlassBuild build;
    std::uint32_t t1, t2;
    float share1, share2;
    float equivalentThickness;
    std::uint32_t etaThickness;
};

const ShareCase kShares[] = {
    {"Monolithic6", GlassBuild::Monolithic, 6, 5, 1.0f, 0.0f, 6.0f, 6},
    {"Laminated5And5", GlassBuild::Laminated, 5, 5, 0.5f, 0.5f, 6.2996054f, 6},
    {"Laminated6And4", GlassBuild::Laminated, 6, 4, static_cast<float>(216.0 / 280.0),
     static_cast<float>(64.0 / 280.0), 6.5421329f, 6},
    {"Insulating5And5", GlassBuild::Insulating, 5, 5, 0.55f, 0.5f, 5.9846249f, 5},
};

class Shares : public testing::TestWithParam<ShareCase> {};

TEST_P(Shares, FollowStiffnessAndBuild)
{
    const ShareCase& c = GetParam();
    EXPECT_EQ(LoadShare(c.build, c.t1, c.t2, 1), c.share1);
    EXPECT_EQ(LoadShare(c.build, c.t1, c.t2, 2), c.share2);
    const float te = EquivalentThickness(c.build, c.t1, c.t2);
    EXPECT_FLOAT_EQ(te, c.equivalentThickness);
    EXPECT_EQ(TruncatedThickness(te), c.etaThickness);
}

INSTANTIATE_TEST_SUITE_P(Builds, Shares, testing::ValuesIn(kShares),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Shares, UnknownBuildHasNone)
{
    const auto build = static_cast<GlassBuild>(3);
    EXPECT_TRUE(std::isnan(LoadShare(build, 5, 5, 1)));
    EXPECT_TRUE(std::isnan(EquivalentThickness(build, 5, 5)));
    EXPECT_EQ(TruncatedThickness(std::numeric_limits<float>::quiet_NaN()), 0u);
    EXPECT_EQ(TruncatedThickness(1e20f), 0xFFFFFFFFu);
}

// The checks on fixed coefficients: m 0.0442, mu 0.00406, span 1500 mm, f 84 N/mm², limit
// 25 mm, under q_k 0.001 and q_d 0.0014 N/mm².
CGlassCalc WorkedExample(GlassBuild build, std::uint32_t t1, std::uint32_t t2)
{
    CGlassCalc calc;
    calc.m_build = build;
    calc.m_thickness1 = t1;
    calc.m_thickness2 = t2;
    calc.m_directLoad = true;
    calc.m_directCharLoad = 0.001f;
    calc.m_directDesignLoad = 0.0014f;
    calc.m_momentCoeff = 0.0442f;
    calc.m_deflCoeff = 0.00406f;
    calc.m_span = 1500.0f;
    calc.m_strength1 = calc.m_strength2 = 84.0f;
    calc.m_deflLimit = 25.0f;
    return calc;
}

struct WorkedCase {
    const char* name;
    GlassBuild build;
    std::uint32_t t1, t2;
    const char* eta1; // m_eta after StressPly1
    const char* stress1;
    const char* eta2; // after StressPly2
    const char* stress2;
    const char* deflection;
    const char* etaDeflection; // after Deflection: eta_d × 12 × (1 − ν²)/E
};

const WorkedCase kWorked[] = {
    {"Monolithic6", GlassBuild::Monolithic, 6, 5, "0.79724", "18.4999", "1", "0", "12.138",
     "0.000127558"},
    {"Laminated5And5", GlassBuild::Laminated, 5, 5, "0.79125", "13.2199", "0.79125", "13.2199",
     "10.4872", "0.000127558"},
    {"Insulating5And5", GlassBuild::Insulating, 5, 5, "0.775312", "14.249", "0.79125", "13.2199",
     "10.1453", "0.0001058"},
};

class WorkedExampleChecks : public testing::TestWithParam<WorkedCase> {};

TEST_P(WorkedExampleChecks, GiveTheExpectedFigures)
{
    const WorkedCase& c = GetParam();
    CGlassCalc calc = WorkedExample(c.build, c.t1, c.t2);
    EXPECT_EQ(FormatFloatField(calc.StressPly1()), c.stress1);
    EXPECT_EQ(FormatFloatField(calc.m_eta), c.eta1);
    EXPECT_EQ(FormatFloatField(calc.StressPly2()), c.stress2);
    EXPECT_EQ(FormatFloatField(calc.m_eta), c.eta2);
    EXPECT_EQ(FormatFloatField(calc.Deflection()), c.deflection);
    EXPECT_EQ(FormatFloatField(calc.m_eta), c.etaDeflection);
}

INSTANTIATE_TEST_SUITE_P(Builds, WorkedExampleChecks, testing::ValuesIn(kWorked),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(WorkedExampleChecks, ThetaOfTheMonolithicPane)
{
    const CGlassCalc calc = WorkedExample(GlassBuild::Monolithic, 6, 5);
    const ReductionSteps steps = ComputeReductionFactor(calc, 0.001f, 1500.0f, 6);
    EXPECT_EQ(FormatFloatField(steps.theta), "54.2535");
    EXPECT_EQ(FormatFloatField(steps.eta), "0.79724");
}

TEST(Signs, ResultAtItsLimitFails)
{
    EXPECT_EQ(SignedByLimit(25.0, 25.0), -25.0);
    EXPECT_EQ(SignedByLimit(24.999, 25.0), 24.999);
    EXPECT_EQ(SignedByLimit(30.0, 25.0), -30.0);
    EXPECT_TRUE(std::signbit(SignedByLimit(0.0, 0.0)));
    EXPECT_TRUE(std::isnan(SignedByLimit(std::nan(""), 25.0)));
    // A limit that is not a number never lets a value pass.
    EXPECT_FALSE(Passes(SignedByLimit(10.0, std::nan(""))));
    // Nor does negating a negative value, at or beyond a limit or against one that is none.
    EXPECT_EQ(SignedByLimit(-30.0, -25.0), -30.0);
    EXPECT_EQ(SignedByLimit(-10.0, std::nan("")), -10.0);
    EXPECT_EQ(SignedByLimit(-10.0, 25.0), -10.0);
    EXPECT_FALSE(Passes(0.0));
    EXPECT_FALSE(Passes(-0.0));
    EXPECT_FALSE(Passes(std::nan("")));
    EXPECT_TRUE(Passes(std::numeric_limits<double>::denorm_min()));
}

TEST(Signs, StressBeyondItsStrengthIsNegated)
{
    CGlassCalc calc = WorkedExample(GlassBuild::Monolithic, 6, 5);
    calc.m_strength1 = 10.0f;
    const double stress = calc.StressPly1();
    EXPECT_EQ(FormatFloatField(stress), "-18.4999");
    EXPECT_FALSE(Passes(stress));
}

TEST(Signs, StressEqualToItsStrengthFails)
{
    CGlassCalc calc = WorkedExample(GlassBuild::Monolithic, 6, 5);
    calc.m_directDesignLoad = 0.0f; // sigma 0
    calc.m_strength1 = 0.0f;
    const double stress = calc.StressPly1();
    EXPECT_EQ(stress, 0.0);
    EXPECT_TRUE(std::signbit(stress));
    EXPECT_FALSE(Passes(stress));
}

TEST(Signs, MonolithicPly2IsZeroAndFails)
{
    CGlassCalc calc = WorkedExample(GlassBuild::Monolithic, 6, 5);
    const double stress2 = calc.StressPly2();
    EXPECT_EQ(stress2, 0.0);
    EXPECT_FALSE(Passes(stress2));
}

TEST(Signs, ZeroThicknessFails)
{
    CGlassCalc calc = WorkedExample(GlassBuild::Monolithic, 0, 5);
    EXPECT_EQ(calc.StressPly1(), -std::numeric_limits<double>::infinity());
    calc = WorkedExample(GlassBuild::Monolithic, 6, 0);
    EXPECT_TRUE(std::isnan(calc.StressPly2()));
}

TEST(Signs, ZeroSpanFails)
{
    CGlassCalc calc = WorkedExample(GlassBuild::Monolithic, 6, 5);
    calc.m_span = 0.0f;
    calc.m_deflLimit = 0.0f;
    EXPECT_EQ(calc.StressPly1(), 0.0);
    EXPECT_FALSE(Passes(calc.StressPly1()));
    const double deflection = calc.Deflection();
    EXPECT_EQ(deflection, 0.0);
    EXPECT_TRUE(std::signbit(deflection));
}

TEST(Signs, UnknownBuildFailsEveryCheck)
{
    CGlassCalc calc = RecordOf(kDefaultPane);
    calc.m_build = static_cast<GlassBuild>(5);
    const CheckResults r = RunCheck(calc);
    EXPECT_FALSE(Passes(r.stress1));
    EXPECT_FALSE(Passes(r.stress2));
    EXPECT_FALSE(Passes(r.deflection));
}

} // namespace
