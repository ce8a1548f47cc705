// The constant tables as the constructor fills them.
#include <gtest/gtest.h>

#include <span>
#include <type_traits>

#include "glass_calc.h"

namespace {

TEST(CoefficientTables, StripValuesAreTheSameFloatsEverywhere)
{
    const CGlassCalc calc;
    for (const CoefficientRow& row :
         {calc.m_tableFourEdge[0], calc.m_tableFourPoint[0], calc.m_tableThreeEdge[20]}) {
        EXPECT_EQ(row.m, 0.125f);
        EXPECT_EQ(row.mu, 0.01302f);
        EXPECT_NE(row.mu, static_cast<float>(5.0 / 384.0));
    }
}

TEST(CoefficientTables, FractionRatiosAreTheNearestFloats)
{
    const CGlassCalc calc;
    const auto& table = calc.m_tableOnePointTwoSlot;
    EXPECT_EQ(table[1].ratio, static_cast<float>(10.0 / 19.0));
    EXPECT_EQ(table[2].ratio, static_cast<float>(5.0 / 9.0));
    EXPECT_EQ(table[6].ratio, static_cast<float>(2.0 / 3.0));
    EXPECT_EQ(table[13].ratio, static_cast<float>(10.0 / 11.0));
}

TEST(CoefficientTables, UntabulatedMomentAtFiveEighthsIsInterpolated)
{
    const CGlassCalc calc;
    const auto& t = calc.m_tableOnePointTwoSlot;
    const double between = t[4].m + (static_cast<double>(t[6].m) - t[4].m) * (0.625 - t[4].ratio) /
                                        (static_cast<double>(t[6].ratio) - t[4].ratio);
    EXPECT_EQ(t[5].m, static_cast<float>(between));
    EXPECT_EQ(t[5].m, 0.41779166f);
    EXPECT_LT(t[4].m, t[5].m);
    EXPECT_LT(t[5].m, t[6].m);
}

template <typename Row> float KeyOf(const Row& row)
{
    if constexpr (std::is_same_v<Row, EtaRow>)
        return row.theta;
    else
        return row.ratio;
}

template <typename Row> void ExpectStrictlyRising(std::span<const Row> table, const char* name)
{
    for (std::size_t i = 1; i < table.size(); ++i)
        EXPECT_LT(KeyOf(table[i - 1]), KeyOf(table[i])) << name << " row " << i;
}

TEST(CoefficientTables, KeysRiseStrictly)
{
    const CGlassCalc calc;
    ExpectStrictlyRising<CoefficientRow>(calc.m_tableFourEdge, "four edges");
    ExpectStrictlyRising<CoefficientRow>(calc.m_tableThreeEdge, "three edges");
    ExpectStrictlyRising<CoefficientRow>(calc.m_tableFourPoint, "four points");
    ExpectStrictlyRising<CoefficientRow>(calc.m_tableSixPoint, "six points");
    ExpectStrictlyRising<CoefficientRow>(calc.m_tableTwoPointOneSlot, "two points one slot");
    ExpectStrictlyRising<CoefficientRow>(calc.m_tableOnePointTwoSlot, "one point two slots");
    ExpectStrictlyRising<CoefficientRow>(calc.m_tableFourCornerClamped, "four corners clamped");
    ExpectStrictlyRising<EtaRow>(calc.m_etaTable, "eta");
}

TEST(CoefficientTables, EachRecordOwnsItsTables)
{
    CGlassCalc first;
    const CGlassCalc second;
    first.m_etaTable[0].eta = 0.0f;
    EXPECT_EQ(second.m_etaTable[0].eta, 1.0f);
}

} // namespace
