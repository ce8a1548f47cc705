// Figures as the sheet writes them: four significant figures, powers of ten in the codes' form.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "sheet_figures.h"

namespace {

struct FigureCase {
    const char* name;
    double value;
    const char* text;
};

void PrintTo(const FigureCase& c, std::ostream* os)
{
    *os << c.name;
}

const FigureCase kFigures[] = {
    {"TrailingZerosKept", 25.0, "25.00"},
    {"RoundedToFour", 1.08948, "1.089"},
    {"BelowOne", 0.761471, "0.7615"},
    {"RoundsUpToTheNextDecade", 9.99996, "10.00"},
    {"LargeIsAPowerOfTen", 1.03182e7, "1.032×10⁷"},
    {"RoundsUpToAMillion", 999999.6, "1.000×10⁶"},
    {"JustBelowAMillion", 999940.0, "9.999×10⁵"},
    {"FromTenThousandAPowerOfTen", 12346.0, "1.235×10⁴"},
    {"RoundsUpToTenThousand", 9999.6, "1.000×10⁴"},
    {"FourFiguresWritten", 1250.0, "1250"},
    {"SmallIsAPowerOfTen", 0.000103453, "1.035×10⁻⁴"},
    {"AThousandth", 0.001, "0.001000"},
    {"Zero", 0.0, "0"},
    {"NegativeWithAMinusSign", -42.8293, "−42.83"},
    {"NotANumber", std::numeric_limits<double>::quiet_NaN(), "无定义"},
    {"Infinite", std::numeric_limits<double>::infinity(), "∞"},
};

class Figures : public testing::TestWithParam<FigureCase> {};

TEST_P(Figures, AreWrittenAsEngineersWriteThem)
{
    EXPECT_EQ(Fig(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, Figures, testing::ValuesIn(kFigures),
                         [](const auto& test) { return std::string(test.param.name); });

// A value beside its limit never reads as the limit when it is not: 84.0001 fails against 84.
TEST(Figures, BesideTheirLimitTheyDifferWhereTheyDiffer)
{
    EXPECT_EQ(FigBeside(84.0001, 84.0), "84.0001");
    EXPECT_EQ(FigBeside(83.9999, 84.0), "83.9999");
    EXPECT_EQ(FigBeside(84.0, 84.0), "84.00");
    EXPECT_EQ(FigBeside(42.8293, 84.0), "42.83");
}

TEST(Figures, FactorsKeepOneDecimal)
{
    EXPECT_EQ(Factor(1.0), "1.0");
    EXPECT_EQ(Factor(1.4), "1.4");
    EXPECT_EQ(Factor(5.0), "5.0");
    EXPECT_EQ(Factor(0.5), "0.5");
}

} // namespace
