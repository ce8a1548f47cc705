// The six digits are the dialog's own (field_text.h); the shortest form is std::to_chars's, but
// for the floats that most inputs are (1.2, 0.85, 1500), whose shortest form has at most six
// significant digits, which is found by a faster way.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "decimal_scaling.h"
#include "field_text.h"
#include "number_text.h"

namespace {

constexpr int kDigits = kSignificantDigits;

// Whether the decimal `whole` times 10^power reads as `value`. The double nearest the decimal
// rounds to the same float as the decimal itself, unless it lies exactly halfway between two
// floats: then the decimal may lie either side, and the answer is no.
bool ReadsAs(std::uint64_t whole, int power, float value)
{
    // A whole number of six digits is an exact double too: the result is the double nearest
    // the exact decimal.
    const double nearest = TimesPowerOfTen(static_cast<double>(whole), power);
    const auto bits = std::bit_cast<std::uint64_t>(nearest);
    constexpr std::uint64_t kDroppedBits = (std::uint64_t{1} << 29) - 1; // below a float's last
    constexpr std::uint64_t kHalfway = std::uint64_t{1} << 28;
    if ((bits & kDroppedBits) == kHalfway)
        return false;
    return static_cast<float>(nearest) == value;
}

// A decimal of at most six significant digits: `digits` without trailing zeros, `count` of
// them, the first standing for 10^exponent (265.3 is 2653, 4 digits, exponent 2).
struct ShortDecimal {
    std::uint64_t digits = 0;
    int count = 0;
    int exponent = 0;
};

// A float's value to six significant digits, rounded on the way; rounded wrongly now and then
// (at a tie, say), which the check that it reads back as the float finds.
std::uint64_t SixDigitsOf(double magnitude, int exponent)
{
    return static_cast<std::uint64_t>(TimesPowerOfTen(magnitude, kDigits - 1 - exponent) + 0.5);
}

// The decimal of at most six significant digits that reads as `magnitude`, if there is one.
// There is at most one: a float holds more than six digits, so no two such decimals read as the
// same float. Shorter ones are among them, so it is also the shortest decimal of the float, and
// the only one of its length. Only floats from 1e-10 up to 1e7 are tried: the powers of ten are
// exact there and the floats normal, and a float of seven whole digits or fewer is written as
// the number it is, where to_chars writes a larger one plain in all its digits (96282402816,
// not 96282400000).
std::optional<ShortDecimal> SixDigitDecimal(float magnitude)
{
    if (!(magnitude >= 1e-10f && magnitude < 1e7f))
        return std::nullopt;
    const int binaryExponent =
        static_cast<int>((std::bit_cast<std::uint32_t>(magnitude) >> 23) & 0xFF) - 127;
    int exponent = DecimalExponentAtMost(binaryExponent);
    std::uint64_t whole = SixDigitsOf(magnitude, exponent);
    if (whole >= kSevenDigits) {
        ++exponent;
        whole = SixDigitsOf(magnitude, exponent);
    }
    if (whole < kSmallestSixDigits || whole >= kSevenDigits ||
        !ReadsAs(whole, exponent - (kDigits - 1), magnitude))
        return std::nullopt;
    ShortDecimal decimal{whole, kDigits, exponent};
    while (decimal.digits % 10 == 0) {
        decimal.digits /= 10;
        --decimal.count;
    }
    return decimal;
}

// As std::to_chars lays out the shortest digits: plain or with an exponent of at least two
// digits, whichever takes fewer characters, plain on a tie.
char* WriteDecimal(char* out, const ShortDecimal& decimal)
{
    const int count = decimal.count;
    const int exponent = decimal.exponent; // from -10 to 6
    char digits[kDigits] = {};
    std::uint64_t rest = decimal.digits;
    for (int i = count - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    const int plainChars = exponent < 0           ? count + 1 - exponent // 0.00ddd
                           : count > exponent + 1 ? count + 1            // dd.ddd
                                                  : exponent + 1;        // ddd00
    const int exponentChars = count + (count > 1 ? 1 : 0) + 4;           // d.ddde+NN
    if (exponentChars < plainChars) {
        *out++ = digits[0];
        if (count > 1)
            *out++ = '.';
        for (int i = 1; i < count; ++i)
            *out++ = digits[i];
        *out++ = 'e';
        *out++ = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        *out++ = static_cast<char>('0' + magnitude / 10);
        *out++ = static_cast<char>('0' + magnitude % 10);
        return out;
    }
    if (exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        for (int zeros = -exponent - 1; zeros > 0; --zeros)
            *out++ = '0';
        for (int i = 0; i < count; ++i)
            *out++ = digits[i];
        return out;
    }
    for (int i = 0; i <= exponent || i < count; ++i) {
        if (i == exponent + 1)
            *out++ = '.';
        *out++ = i < count ? digits[i] : '0';
    }
    return out;
}

template <typename Number> char* WriteNonFinite(char* text, Number value)
{
    const std::string_view name = std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
    return std::copy(name.begin(), name.end(), text);
}

template <typename Number> char* WriteShortestOf(char* text, Number value)
{
    if (!std::isfinite(value))
        return WriteNonFinite(text, value);
    return std::to_chars(text, text + kNumberChars, value).ptr;
}

} // namespace

void AppendSixDigits(std::string& out, double value)
{
    char text[kSixDigitsChars];
    out.append(text, WriteSixDigits(text, value));
}

void AppendSixDigits(std::string& out, float value)
{
    AppendSixDigits(out, static_cast<double>(value));
}

void AppendShortest(std::string& out, float value)
{
    char text[kNumberChars];
    out.append(text, WriteShortest(text, value));
}

void AppendShortest(std::string& out, double value)
{
    char text[kNumberChars];
    out.append(text, WriteShortestOf(text, value));
}

void AppendInteger(std::string& out, std::uint64_t value)
{
    char text[kNumberChars];
    out.append(text, WriteInteger(text, value));
}

char* WriteShortest(char* text, float value)
{
    if (const std::optional<ShortDecimal> decimal = SixDigitDecimal(std::fabs(value))) {
        if (value < 0)
            *text++ = '-';
        return WriteDecimal(text, *decimal);
    }
    return WriteShortestOf(text, value);
}

char* WriteInteger(char* text, std::uint64_t value)
{
    return std::to_chars(text, text + kNumberChars, value).ptr; // 20 digits hold any value
}
