// The text rules of the input fields: what a field's text reads as, how a value is written
// back, and the messages of a refused field.
#include <gtest/gtest.h>

#include <clocale>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "field_text.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct FloatCase {
    const char* name;
    std::string text;
    std::optional<float> read; // nullopt: refused
};

const FloatCase kFloatCases[] = {
    {"Whole", "1500", 1500.0f},
    {"BlanksAndTabsAround", " 1.2\t", 1.2f},
    {"Empty", "", std::nullopt},
    {"OnlyBlanks", " \t ", std::nullopt},
    {"LoneMinus", "-", std::nullopt},
    {"PointZeroReadsAsZeroWithoutLeadingDigit", ".0", std::nullopt},
    {"Zero", "0", 0.0f},
    {"ZeroWithDecimals", "0.000", 0.0f},
    {"MinusZeroIsRefused", "-0", std::nullopt},
    {"PlusSign", "+5", 5.0f},
    {"MinusSign", "-5", -5.0f},
    {"LeadingPoint", ".5", 0.5f},
    {"TrailingPoint", "5.", 5.0f},
    {"Exponent", "1.5e3", 1500.0f},
    {"ExponentWithoutDigitsIsTrailingText", "1e", std::nullopt},
    {"Letters", "abc", std::nullopt},
    {"NumberThenLetters", "12abc", std::nullopt},
    {"TwoNumbers", "1 2", std::nullopt},
    {"Hexadecimal", "0x10", std::nullopt},
    {"Infinity", "inf", std::nullopt},
    {"NotANumber", "nan", std::nullopt},
    {"Comma", "1,5", std::nullopt},
    {"HalfAboveTheLimit", "50000.5", 50000.5f},
    {"OverflowReadsAsInfinity", "1e999", kInf},
    {"NegativeOverflow", "-1e999", -kInf},
    {"UnderflowToZeroIsRefused", "1e-999", std::nullopt},
    {"BelowTheFloatRangeIsZero", "1e-210", 0.0f},
    {"NegativeBelowTheFloatRangeIsZeroWithoutSign", "-10e-210", 0.0f},
    // Only 31 characters count: a longer number is refused, never read cut short.
    {"ThirtyOneCharacters", "1.500000000000000000000000e+003", 1500.0f},
    {"ThirtyOneCharactersInBlanks", "  " + std::string(31, '1') + " \t", 1.11111111e30f},
    {"LongNumberIsNotCut", "1.50000000000000000000000000e+03", std::nullopt},
    {"TextBeyond31IsNotIgnored", "1" + std::string(30, ' ') + "x", std::nullopt},
    {"DigitsBeyond31AreNotCut", std::string(31, '1') + "99", std::nullopt},
};

TEST(FloatFieldLength, SaysWhenANumberIsTooLong)
{
    EXPECT_TRUE(FloatFieldTooLong("1.50000000000000000000000000e+03"));
    EXPECT_TRUE(FloatFieldTooLong("1" + std::string(30, ' ') + "x"));
    EXPECT_FALSE(FloatFieldTooLong(" " + std::string(31, '9') + "  "));
    EXPECT_FALSE(FloatFieldTooLong("abc"));
    // Characters, not bytes: 31 Han characters are within the count.
    std::string han;
    for (int i = 0; i < 31; ++i)
        han += "五";
    EXPECT_FALSE(FloatFieldTooLong(han));
    EXPECT_TRUE(FloatFieldTooLong(han + "五"));
}

// Cases are named by their names in test listings.
void PrintTo(const FloatCase& c, std::ostream* out)
{
    *out << c.name;
}

class FloatField : public testing::TestWithParam<FloatCase> {};

TEST_P(FloatField, ReadsAsTheDialogReadsIt)
{
    const FloatCase& c = GetParam();
    const std::optional<float> read = ParseFloatField(c.text);
    ASSERT_EQ(read.has_value(), c.read.has_value()) << '"' << c.text << '"';
    if (read) {
        EXPECT_EQ(*read, *c.read);
        EXPECT_EQ(std::signbit(*read), std::signbit(*c.read));
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, FloatField, testing::ValuesIn(kFloatCases),
                         [](const auto& test) { return std::string(test.param.name); });

struct UnsignedCase {
    const char* name;
    const char* text;
    std::optional<std::uint32_t> read;
};

const UnsignedCase kUnsignedCases[] = {
    {"Whole", "5", 5u},
    {"BlanksAndTabsAround", " \t12\t ", 12u},
    {"Empty", "", std::nullopt},
    {"Minus", "-5", std::nullopt},
    {"MinusZero", "-0", std::nullopt},
    {"Plus", "+5", 5u},
    {"PlusZeroIsRefused", "+0", std::nullopt},
    {"Zero", "0", 0u},
    {"Zeros", "00", 0u},
    {"Letters", "abc", std::nullopt},
    {"DigitsThenLetters", "5a", std::nullopt},
    {"Fraction", "1.5", std::nullopt},
    {"Largest", "4294967295", 4294967295u},
    {"BeyondTheLargestSaturates", "4294967299", 4294967295u},
    {"FarBeyond", "99999999999999999999", 4294967295u},
};

void PrintTo(const UnsignedCase& c, std::ostream* out)
{
    *out << c.name;
}

class UnsignedField : public testing::TestWithParam<UnsignedCase> {};

TEST_P(UnsignedField, ReadsAsTheDialogReadsIt)
{
    const UnsignedCase& c = GetParam();
    EXPECT_EQ(ParseUnsignedField(c.text), c.read) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texts, UnsignedField, testing::ValuesIn(kUnsignedCases),
                         [](const auto& test) { return std::string(test.param.name); });

struct FormatCase {
    const char* name;
    double value;
    const char* text;
};

const FormatCase kFormatCases[] = {
    {"Whole", 1500.0f, "1500"},
    {"WindPressure", 0.45f, "0.45"},
    {"ShapeCoefficient", 1.2f, "1.2"},
    {"SixDigits", 1.0894800424575806, "1.08948"},
    {"RoundsTheSeventhDigit", 123456.7, "123457"},
    {"Large", 1.0e7, "1e+07"},
    {"Small", 0.0000123, "1.23e-05"},
    {"NegatedZero", -0.0, "-0"},
    {"HalfAboveTheLimit", 50000.5f, "50000.5"},
    {"DirectLoadBackInKilonewtons", static_cast<float>(1.5f * 0.001) * 1000.0f, "1.5"},
};

void PrintTo(const FormatCase& c, std::ostream* out)
{
    *out << c.name;
}

class FloatFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(FloatFormat, WritesAtMostSixSignificantDigits)
{
    EXPECT_EQ(FormatFloatField(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, FloatFormat, testing::ValuesIn(kFormatCases),
                         [](const auto& test) { return std::string(test.param.name); });

// The dialog runs in the user's locale; a decimal comma would make the program refuse the text
// it wrote itself. The test build makes a comma locale under LOCPATH when it can.
TEST(FloatFormat, KeepsTheDecimalPointInACommaLocale)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no comma-decimal locale on this machine";
    const std::string written = FormatFloatField(0.45);
    const std::optional<float> readBack = ParseFloatField(written);
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(written, "0.45");
    EXPECT_EQ(readBack, 0.45f);
}

TEST(UnsignedFormat, WritesPlainDecimals)
{
    EXPECT_EQ(FormatUnsignedField(0), "0");
    EXPECT_EQ(FormatUnsignedField(5), "5");
    EXPECT_EQ(FormatUnsignedField(4294967295u), "4294967295");
}

TEST(FieldRange, IncludesBothEnds)
{
    EXPECT_TRUE(InRange(0.0f, 0.0f, 50000.0f));
    EXPECT_TRUE(InRange(50000.0f, 0.0f, 50000.0f));
    EXPECT_FALSE(InRange(50000.5f, 0.0f, 50000.0f));
    EXPECT_FALSE(InRange(-0.001f, 0.0f, 5.0f));
    EXPECT_FALSE(InRange(kInf, 0.0f, 50000.0f));
    EXPECT_TRUE(InRange(3u, 3u, 100u));
    EXPECT_TRUE(InRange(100u, 3u, 100u));
    EXPECT_FALSE(InRange(2u, 3u, 100u));
    EXPECT_FALSE(InRange(101u, 3u, 100u));
}

TEST(FieldMessages, AreTheDialogsTexts)
{
    EXPECT_EQ(kMessageNotANumber, "请键入一个数。");
    EXPECT_EQ(kMessageNotAPositiveInteger, "“请填入一个正整数。”");
    EXPECT_EQ(FloatRangeMessage(0.0f, 50000.0f), "“请填入一个在0和50000之间的数字。”");
    EXPECT_EQ(FloatRangeMessage(0.0f, 5.0f), "“请填入一个在0和5之间的数字。”");
    EXPECT_EQ(UnsignedRangeMessage(3, 100), "“请填入一个在3和100之间的整数。”");
}

} // namespace
