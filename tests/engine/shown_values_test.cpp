// Loads and check results as the front ends show them, and the share of the design load that
// enters each ply's stress.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "check_breakdown.h"
#include "field_text.h"
#include "shown_values.h"
#include "test_panes.h"

namespace {

TEST(ShownValues, LoadsInKiloNewtonsPerSquareMetre)
{
    CGlassCalc calc = RecordOf(kDefaultPane);
    const CheckResults r = RunCheck(calc);
    EXPECT_EQ(FormatFloatField(ShownLoad(r.charLoad)), kGoldenCharLoad);
    EXPECT_EQ(FormatFloatField(ShownLoad(r.designLoad)), kGoldenDesignLoad);
    // A typed 1.5 kN/m² goes in as 0.0015 N/mm² and comes back as 1.5.
    EXPECT_EQ(ShownLoad(static_cast<float>(1.5f * 0.001)), 1.5f);
}

TEST(ShownValues, MagnitudeDropsTheSignOfAFailingResult)
{
    EXPECT_EQ(ShownMagnitude(-34.6597), 34.6597f);
    EXPECT_EQ(ShownMagnitude(15.1444), 15.1444f);
    EXPECT_FALSE(std::signbit(ShownMagnitude(-0.0)));
    EXPECT_TRUE(std::isnan(ShownMagnitude(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_TRUE(std::isinf(ShownMagnitude(-std::numeric_limits<double>::infinity())));
}

TEST(ShownValues, StressStartsFromTheShareOfTheDesignLoad)
{
    CGlassCalc calc = RecordOf(kDefaultPane);
    const CheckBreakdown b = BreakDownCheck(calc);
    EXPECT_EQ(b.ply1.shareDesignLoad, b.results.designLoad * 0.55f);
    EXPECT_EQ(b.ply2.shareDesignLoad, b.results.designLoad * 0.5f);
    const double a = calc.m_span;
    EXPECT_EQ(b.ply1.sigma, b.ply1.shareDesignLoad * calc.m_momentCoeff * b.ply1.eta * a * a *
                                6.0f / 5.0f / 5.0f);
}

} // namespace
