// The shortest form of a float against std::to_chars's own, on the cases where the faster way
// for six digits could go wrong and on many floats of every magnitude.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "number_text.h"

namespace {

std::string Written(float value)
{
    char text[kNumberChars];
    return std::string(text, WriteShortest(text, value));
}

std::string ToChars(float value)
{
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

float Parsed(const std::string& text)
{
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

struct FloatCase {
    const char* name;
    float value;
};

const FloatCase kEdgeCases[] = {
    {"Zero", 0.0f},
    {"NegatedZero", -0.0f},
    {"One", 1.0f},
    {"Input", 265.3f},
    {"NegativeInput", -0.85f},
    {"Whole", 1500.0f},
    {"OneDigitAndZeros", 300.0f},
    {"Tenth", 0.1f},
    {"ThreeThousandths", 0.003f}, // plain and exponent form equally long: plain
    {"TenThousandth", 0.0001f},   // the exponent form is shorter
    {"SmallSixDigits", 0.000123456f},
    {"SixDigits", 123456.0f},
    {"SixDigitsAndAZero", 1234560.0f},
    {"LargestSixNines", 999999.0f},
    {"Million", 1e6f},
    {"SevenDigits", 1234567.0f}, // more than six digits: to_chars's way
    {"HalfAMillionAndAHalf", 500000.5f},
    {"TwoToTheTwentyFour", 16777216.0f},
    {"Third", 1.0f / 3.0f},
    {"SumOfTenths", 0.1f + 0.2f},
    {"LowestTried", 1e-10f},
    {"BelowTheLowestTried", 9.99999e-11f},
    {"HighestTried", 9999990.0f},
    {"AboveTheHighestTried", 1e7f},
    {"LargeWithLongDigits", 96282402816.0f}, // to_chars writes all its digits plain
    {"Largest", std::numeric_limits<float>::max()},
    {"SmallestNormal", std::numeric_limits<float>::min()},
    {"Subnormal", std::numeric_limits<float>::denorm_min()},
};

class ShortestEdge : public testing::TestWithParam<FloatCase> {};

TEST_P(ShortestEdge, WritesWhatToCharsWrites)
{
    EXPECT_EQ(Written(GetParam().value), ToChars(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(Cases, ShortestEdge, testing::ValuesIn(kEdgeCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Shortest, ValuesThatAreNoNumbersHaveTheirNames)
{
    EXPECT_EQ(Written(std::numeric_limits<float>::quiet_NaN()), "nan");
    EXPECT_EQ(Written(-std::numeric_limits<float>::quiet_NaN()), "nan");
    EXPECT_EQ(Written(std::numeric_limits<float>::infinity()), "inf");
    EXPECT_EQ(Written(-std::numeric_limits<float>::infinity()), "-inf");
}

// Every decimal of up to four digits at every power of ten the faster way tries and a few
// beyond, the float it reads as and the floats either side of that, which have long decimals.
TEST(Shortest, ShortDecimalsAndTheirNeighboursAsToCharsWritesThem)
{
    int mismatches = 0;
    for (int power = -14; power <= 18; ++power)
        for (int digits = 1; digits < 10000; ++digits) {
            const float value = Parsed(std::to_string(digits) + "e" + std::to_string(power));
            for (const float near :
                 {value, std::nextafter(value, 0.0f), std::nextafter(value, 1e30f)})
                if (Written(near) != ToChars(near) && ++mismatches <= 10)
                    ADD_FAILURE() << ToChars(near) << " written as " << Written(near);
        }
}

TEST(Shortest, SixDigitDecimalsAndAnyFloatsAsToCharsWritesThem)
{
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> sixDigits(100000, 999999);
    std::uniform_int_distribution<int> power(-16, 10);
    std::uniform_int_distribution<std::uint32_t> bits;
    int mismatches = 0;
    for (int i = 0; i < 1000000; ++i) {
        const float decimal =
            Parsed(std::to_string(sixDigits(random)) + "e" + std::to_string(power(random)));
        const float any = std::bit_cast<float>(bits(random));
        for (const float value : {decimal, -decimal, any})
            if (std::isfinite(value) && Written(value) != ToChars(value) && ++mismatches <= 10)
                ADD_FAILURE() << ToChars(value) << " written as " << Written(value);
    }
}

} // namespace
