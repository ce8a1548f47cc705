// Whole check runs from the dialog's opening pane, one per support type, against the figures
// the dialog shows (six significant digits, a minus sign marking a failing result).
#include <gtest/gtest.h>

#include <cmath>

#include "check_run.h"
#include "field_text.h"
#include "test_panes.h"

namespace {

class WholeCheck : public testing::TestWithParam<GoldenCase> {};

TEST_P(WholeCheck, GivesTheDialogsFigures)
{
    const GoldenCase& c = GetParam();
    CGlassCalc calc = RecordOf(GoldenPane(c));

    const CheckResults r = RunCheck(calc);

    EXPECT_EQ(FormatFloatField(calc.m_span), c.span);
    EXPECT_EQ(FormatFloatField(calc.m_momentCoeff), c.m);
    EXPECT_EQ(FormatFloatField(calc.m_deflCoeff), c.mu);
    EXPECT_EQ(FormatFloatField(calc.m_deflLimit), c.deflLimit);
    EXPECT_EQ(calc.m_strength1, 84.0f);
    EXPECT_EQ(calc.m_strength2, 84.0f);
    // The dialog stores each result as a float before showing it.
    EXPECT_EQ(FormatFloatField(static_cast<float>(r.stress1)), c.stress1);
    EXPECT_EQ(FormatFloatField(static_cast<float>(r.stress2)), c.stress2);
    EXPECT_EQ(FormatFloatField(static_cast<float>(r.deflection)), c.deflection);
    EXPECT_EQ(Passes(r.stress1), c.stress1[0] != '-');
    EXPECT_EQ(Passes(r.deflection), c.deflection[0] != '-');
    // Loads as the dialog shows them: N/mm² times a float 1000, held as a float.
    EXPECT_EQ(FormatFloatField(static_cast<float>(r.charLoad * 1000.0f)), kGoldenCharLoad);
    EXPECT_EQ(FormatFloatField(static_cast<float>(r.designLoad * 1000.0f)), kGoldenDesignLoad);
}

INSTANTIATE_TEST_SUITE_P(EightSupportTypes, WholeCheck, testing::ValuesIn(GoldenCases()),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(CheckRun, LeavesTheDeflectionsProductInEta)
{
    CGlassCalc calc = RecordOf(kDefaultPane);
    calc.UpdateCoefficients();
    calc.StressPly1();
    EXPECT_EQ(FormatFloatField(calc.m_eta), "0.761471");
    RunCheck(calc);
    EXPECT_EQ(FormatFloatField(calc.m_eta), "0.000103453");
}

TEST(CheckRun, RepeatsExactlyForUnchangedInputs)
{
    CGlassCalc calc = RecordOf(kDefaultPane);
    const CheckResults first = RunCheck(calc);
    const CheckResults second = RunCheck(calc);
    EXPECT_EQ(first.stress1, second.stress1);
    EXPECT_EQ(first.stress2, second.stress2);
    EXPECT_EQ(first.deflection, second.deflection);
}

} // namespace
