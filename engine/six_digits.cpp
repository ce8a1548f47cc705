// "%.6g" by integer arithmetic: the number is scaled by a power of ten to six whole digits and
// rounded to the nearest whole number. Multiplying by an exact power of ten (10^0 to 10^22) or
// dividing by one rounds once, so the scaled number lies within half a unit in its last place,
// about 6e-11 at six digits, of the exact product: rounding it to a whole number is exact unless it
// lies that close to a half. Then, and for numbers outside 1e-17 to 1e28, whose scale needs a power
// that is not exact, to_chars with the precision decides from the exact value.
#include "field_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "decimal_scaling.h"

namespace {

constexpr int kDigits = kSignificantDigits;
constexpr double kTieMargin = 1e-8; // far above the scaling's error, far below a digit's step

// 10^-17 to 10^28, the doubles nearest to them: the decimal exponents the fast way handles.
constexpr int kLowestExponent = -17;
constexpr int kHighestExponent = 27;
constexpr std::array<double, 46> kPowersOfTen = {
    1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6,
    1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,  1e4,  1e5,  1e6,
    1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15, 1e16, 1e17, 1e18,
    1e19,  1e20,  1e21,  1e22,  1e23,  1e24,  1e25,  1e26,  1e27, 1e28};

char* WritePrecisely(char* text, double value)
{
    return std::to_chars(text, text + kSixDigitsChars, value, std::chars_format::general, kDigits)
        .ptr;
}

// The number as six digits and the decimal exponent of the first: 1.08948 is 108948 and 0.
struct SixDigits {
    std::uint64_t digits = 0;
    int exponent = 0;
};

// The binary exponent of a finite double, as std::ilogb gives it, read from its bits (ilogb is
// a call into the maths library); nothing for zero and the numbers below the normal range.
std::optional<int> BinaryExponent(double magnitude)
{
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0)
        return std::nullopt;
    return biased - 1023;
}

// False when the fast way cannot be sure of the rounding.
bool RoundToSixDigits(double magnitude, SixDigits& out)
{
    // Far below 1e-17 (kLowestExponent) whatever their digits: left to to_chars.
    const std::optional<int> binary = BinaryExponent(magnitude);
    if (!binary)
        return false;
    int exponent = DecimalExponentAtMost(*binary);
    if (exponent < kLowestExponent || exponent > kHighestExponent)
        return false;
    if (magnitude >= kPowersOfTen[static_cast<std::size_t>(exponent - kLowestExponent + 1)])
        ++exponent;
    const int shift = kDigits - 1 - exponent;
    if (shift < -kMaxExactPowerOfTen || shift > kMaxExactPowerOfTen)
        return false;
    const double scaled = TimesPowerOfTen(magnitude, shift);
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < kTieMargin)
        return false;
    std::uint64_t digits = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    if (digits >= kSevenDigits) { // 999999.5 rounds up to 1000000
        digits /= 10;
        ++exponent;
    }
    if (digits < kSmallestSixDigits || digits >= kSevenDigits)
        return false;
    out = {digits, exponent};
    return true;
}

char* WriteExponent(char* out, int exponent)
{
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10)
        *out++ = '0';
    return std::to_chars(out, out + 4, magnitude).ptr;
}

// At most six bytes, one by one: a call to memmove costs more than the copy.
char* CopyDigits(const char* from, const char* to, char* out)
{
    while (from != to)
        *out++ = *from++;
    return out;
}

// As "%g" lays out six digits: without trailing zeros, plain from 1e-4 up to 1e6, with an exponent
// otherwise.
char* WriteGeneral(char* out, const SixDigits& number)
{
    char digits[kDigits];
    std::uint64_t rest = number.digits;
    for (int i = kDigits - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    int count = kDigits;
    while (count > 1 && digits[count - 1] == '0')
        --count;
    const int exponent = number.exponent;
    if (exponent < -4 || exponent >= kDigits) {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = '.';
            out = CopyDigits(digits + 1, digits + count, out);
        }
        return WriteExponent(out, exponent);
    }
    if (exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        for (int zeros = -exponent - 1; zeros > 0; --zeros)
            *out++ = '0';
        return CopyDigits(digits, digits + count, out);
    }
    // The digits dropped as trailing zeros are zeros still: a whole number takes them back.
    const int whole = exponent + 1;
    if (count <= whole)
        return CopyDigits(digits, digits + whole, out);
    out = CopyDigits(digits, digits + whole, out);
    *out++ = '.';
    return CopyDigits(digits + whole, digits + count, out);
}

} // namespace

char* WriteSixDigits(char* text, double value)
{
    // A sign on "nan" means nothing to a reader.
    if (std::isnan(value)) {
        constexpr std::string_view nan = "nan";
        return std::copy(nan.begin(), nan.end(), text);
    }
    // Not printf: a graphical program runs in the user's locale, where "%g" may write a decimal
    // comma that the field could not read back.
    SixDigits number;
    if (value == 0 || std::isinf(value) || !RoundToSixDigits(std::fabs(value), number))
        return WritePrecisely(text, value);
    if (value < 0)
        *text++ = '-';
    return WriteGeneral(text, number);
}
