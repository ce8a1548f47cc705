// The six-digit text against printf's own "%.6g" (the tests run in the C locale), on the cases
// where a fast path could go wrong and on many numbers of every magnitude.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "field_text.h"

namespace {

std::string Printf(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

std::string Written(double value)
{
    char text[kSixDigitsChars];
    return std::string(text, WriteSixDigits(text, value));
}

struct EdgeCase {
    const char* name;
    double value;
};

const EdgeCase kEdgeCases[] = {
    {"Zero", 0.0},
    {"NegatedZero", -0.0},
    {"One", 1.0},
    {"NegativeFraction", -0.226796},
    {"SevenDigitsCarryIntoAnotherDigit", 9.999995},
    {"CarryToTheExponentForm", 999999.5},
    {"CarryOutOfTheExponentForm", 9.9999951e-5},
    {"LargestPlain", 999999.0},
    {"SmallestExponentForm", 1000000.0},
    {"SmallestPlain", 0.0001},
    {"LargestExponentForm", 0.0000999999},
    {"TieInTextAboveInValue", 0.1000005}, // the double lies just above the tie
    {"TieInTextBelowInValue", 1.0000005}, // and this one just below it
    {"ExactTieRoundsDownToEven", 100000.5},
    {"ExactTieRoundsUpToEven", 100001.5},
    {"FloatWindPressure", static_cast<double>(0.45f)},
    {"FloatThird", static_cast<double>(1.0f / 3.0f)},
    {"Whole", 1500.0},
    {"HundredThousands", 123456.5},
    {"Huge", 1.7976931348623157e308},
    {"Tiny", 4.9406564584124654e-324},
    {"SubnormalOfOneDigit", 1.0e-320},
    {"SmallestNormal", 2.2250738585072014e-308},
    {"NegativeHugeExponent", -3.14159e-300},
    {"Infinity", std::numeric_limits<double>::infinity()},
    {"NegativeInfinity", -std::numeric_limits<double>::infinity()},
};

class SixDigitsEdge : public testing::TestWithParam<EdgeCase> {};

TEST_P(SixDigitsEdge, WritesWhatPrintfWrites)
{
    EXPECT_EQ(Written(GetParam().value), Printf(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(Cases, SixDigitsEdge, testing::ValuesIn(kEdgeCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SixDigits, NotANumberIsNanWhateverItsSign)
{
    EXPECT_EQ(Written(std::nan("")), "nan");
    EXPECT_EQ(Written(-std::nan("")), "nan");
}

// Any bit pattern, floats as the engine holds them, numbers below the normal range, and the
// seven-digit ties with the doubles on either side of them.
TEST(SixDigits, WritesWhatPrintfWritesForManyNumbers)
{
    std::mt19937_64 random(20261213);
    int compared = 0;
    const auto expectSame = [&](double value) {
        if (std::isnan(value))
            return;
        ++compared;
        ASSERT_EQ(Written(value), Printf(value)) << std::hexfloat << value;
    };
    for (int i = 0; i < 40000; ++i) {
        const std::uint64_t bits = random();
        double any = 0;
        std::memcpy(&any, &bits, sizeof any);
        expectSame(any);

        const auto floatBits = static_cast<std::uint32_t>(random());
        float single = 0;
        std::memcpy(&single, &floatBits, sizeof single);
        expectSame(static_cast<double>(single));

        // Below the smallest normal double: few digits stand for a wide interval.
        expectSame(std::numeric_limits<double>::denorm_min() *
                   static_cast<double>(random() >> (random() % 64)));

        // A six-digit number and a 5 after it, times a power of ten from 1e-12 to 1e12.
        const auto six = static_cast<double>(100000 + random() % 900000);
        const int power = static_cast<int>(random() % 25) - 12;
        const double tie = (six * 10 + 5) * std::pow(10.0, power - 6);
        expectSame(tie);
        expectSame(std::nextafter(tie, 0.0));
        expectSame(std::nextafter(tie, 1e300));
        expectSame(-tie);
    }
    EXPECT_GT(compared, 250000);
}

} // namespace
