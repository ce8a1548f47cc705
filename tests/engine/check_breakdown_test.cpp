// The breakdown of a check agrees with the check itself, value for value.
#include <gtest/gtest.h>

#include <cmath>

#include "check_breakdown.h"
#include "field_text.h"
#include "test_panes.h"

namespace {

class Breakdown : public testing::TestWithParam<int> {};

TEST_P(Breakdown, AgreesWithTheCheck)
{
    CGlassCalc calc = RecordOf(kDefaultPane);
    calc.m_support = static_cast<SupportType>(GetParam());
    if (calc.m_support == SupportType::SixPoints)
        calc.m_b = 3000.0f;
    const CheckBreakdown b = BreakDownCheck(calc);

    EXPECT_EQ(b.ply1.result, b.results.stress1);
    EXPECT_EQ(b.ply2.result, b.results.stress2);
    EXPECT_EQ(b.deflection.result, b.results.deflection);
    EXPECT_EQ(b.deflection.compliance, calc.m_eta);
    EXPECT_EQ(b.plate.span, calc.m_span);
    EXPECT_EQ(b.plate.m, calc.m_momentCoeff);
    EXPECT_EQ(b.plate.mu, calc.m_deflCoeff);
    EXPECT_EQ(b.plate.deflLimit, calc.m_deflLimit);
    EXPECT_EQ(b.wind.heightCoeff, calc.m_heightCoeff);
    EXPECT_EQ(static_cast<float>(b.wind.gustFactor), calc.m_gustFactor);
    EXPECT_EQ(b.seismic.alphaMax, calc.m_alphaMax);
    EXPECT_EQ(b.wind.characteristic + 0.5 * b.seismic.load, b.results.charLoad);
    EXPECT_EQ(1.4 * b.wind.characteristic + 0.65 * b.seismic.load, b.results.designLoad);
    EXPECT_DOUBLE_EQ(Utilisation(b.results.stress1, calc.m_strength1),
                     std::fabs(b.results.stress1) / 84.0);
}

INSTANTIATE_TEST_SUITE_P(EightSupportTypes, Breakdown, testing::Range(0, 8));

TEST(Breakdown, DefaultPaneInDetail)
{
    CGlassCalc calc = RecordOf(kDefaultPane);
    const CheckBreakdown b = BreakDownCheck(calc);
    EXPECT_FALSE(b.directLoad);
    EXPECT_EQ(b.plate.lookup.lowerRow, 15 - 1); // a square pane sits on the last row
    EXPECT_EQ(FormatFloatField(b.ply1.share), "0.55");
    EXPECT_EQ(FormatFloatField(b.ply1.eta), "0.761471");
    EXPECT_EQ(b.deflection.etaThickness, 5u);
    EXPECT_EQ(FormatFloatField(b.deflection.equivalentThickness), "5.98462");
    // D = E t³ / (12 (1 − ν²)) with t_e = 5.98462 mm
    EXPECT_NEAR(b.deflection.rigidity, 72000.0 * std::pow(5.9846249, 3) / 11.52, 1.0);
    EXPECT_LT(Utilisation(b.results.deflection, calc.m_deflLimit), 1.0);
}

TEST(Breakdown, DirectLoadsSkipWindAndSeismic)
{
    CGlassCalc calc = RecordOf(kDefaultPane);
    calc.m_directLoad = true;
    calc.m_directCharLoad = 0.0015f;
    calc.m_directDesignLoad = 0.0021f;
    const CheckBreakdown b = BreakDownCheck(calc);
    EXPECT_TRUE(b.directLoad);
    EXPECT_EQ(b.results.charLoad, static_cast<double>(0.0015f));
    EXPECT_EQ(b.ply1.designLoad, static_cast<double>(0.0021f));
}

} // namespace
