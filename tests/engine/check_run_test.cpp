// Whole check runs from the dialog's default inputs, one per support type, against the
// figures the dialog shows (six significant digits, a minus sign marking a failing result).
#include <gtest/gtest.h>

#include <cmath>

#include "check_run.h"
#include "default_pane.h"

namespace {

struct WholeCheckCase {
    const char* name;
    SupportType support;
    float b;
    const char* span;
    const char* m;
    const char* mu;
    const char* deflLimit;
    const char* stress1;
    const char* stress2;
    const char* deflection;
};

const WholeCheckCase kWholeChecks[] = {
    {"TwoEdges", SupportType::TwoEdges, 1500, "1500", "0.125", "0.01302", "25", "42.8293",
     "39.7191", "-34.6597"},
    {"ThreeEdges", SupportType::ThreeEdges, 1500, "1500", "0.10985", "0.0120125", "25", "37.6384",
     "34.9051", "-31.9777"},
    {"FourEdges", SupportType::FourEdges, 1500, "1500", "0.0442", "0.00406", "25", "15.1444",
     "14.0447", "10.8079"},
    {"FourPoints", SupportType::FourPoints, 1500, "1250", "0.154", "0.02603", "20.8333", "41.8635",
     "38.5749", "-40.4505"},
    {"SixPoints", SupportType::SixPoints, 3000, "1375", "0.332727", "0.0148824", "22.9167",
     "-102.807", "-94.9453", "-30.8742"},
    {"TwoPointsOneSlot", SupportType::TwoPointsOneSlot, 1500, "1250", "0.166", "0.0212188",
     "22.9167", "45.1256", "41.5808", "-32.9738"},
    {"OnePointTwoSlots", SupportType::OnePointTwoSlots, 1500, "1375", "0.112833", "0.0122938",
     "22.9167", "34.8635", "32.1975", "-25.504"},
    {"FourCornersClamped", SupportType::FourCornersClamped, 1500, "1250", "0.0975", "0.0125",
     "20.8333", "26.5045", "24.4224", "19.4249"},
};

class WholeCheck : public testing::TestWithParam<WholeCheckCase> {};

TEST_P(WholeCheck, GivesTheDialogsFigures)
{
    const WholeCheckCase& c = GetParam();
    CGlassCalc calc = DefaultPane();
    calc.m_support = c.support;
    calc.m_b = c.b;

    const CheckResults r = RunCheck(calc);

    EXPECT_EQ(SixDigits(calc.m_span), c.span);
    EXPECT_EQ(SixDigits(calc.m_momentCoeff), c.m);
    EXPECT_EQ(SixDigits(calc.m_deflCoeff), c.mu);
    EXPECT_EQ(SixDigits(calc.m_deflLimit), c.deflLimit);
    EXPECT_EQ(calc.m_strength1, 84.0f);
    EXPECT_EQ(calc.m_strength2, 84.0f);
    // The dialog stores each result as a float before showing it.
    EXPECT_EQ(SixDigits(static_cast<float>(r.stress1)), c.stress1);
    EXPECT_EQ(SixDigits(static_cast<float>(r.stress2)), c.stress2);
    EXPECT_EQ(SixDigits(static_cast<float>(r.deflection)), c.deflection);
    EXPECT_EQ(Passes(r.stress1), c.stress1[0] != '-');
    EXPECT_EQ(Passes(r.deflection), c.deflection[0] != '-');
    // Loads as the dialog shows them: N/mm² times a float 1000, held as a float.
    EXPECT_EQ(SixDigits(static_cast<float>(r.charLoad * 1000.0f)), "1.08948");
    EXPECT_EQ(SixDigits(static_cast<float>(r.designLoad * 1000.0f)), "1.51503");
}

INSTANTIATE_TEST_SUITE_P(EightSupportTypes, WholeCheck, testing::ValuesIn(kWholeChecks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CheckRun, LeavesTheDeflectionsProductInEta)
{
    CGlassCalc calc = DefaultPane();
    calc.UpdateCoefficients();
    calc.StressPly1();
    EXPECT_EQ(SixDigits(calc.m_eta), "0.761471");
    RunCheck(calc);
    EXPECT_EQ(SixDigits(calc.m_eta), "0.000103453");
}

TEST(CheckRun, RepeatsExactlyForUnchangedInputs)
{
    CGlassCalc calc = DefaultPane();
    const CheckResults first = RunCheck(calc);
    const CheckResults second = RunCheck(calc);
    EXPECT_EQ(first.stress1, second.stress1);
    EXPECT_EQ(first.stress2, second.stress2);
    EXPECT_EQ(first.deflection, second.deflection);
}

} // namespace
