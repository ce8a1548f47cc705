// What both ways of writing a number as six significant digits by integer arithmetic need: the
// powers of ten that are exact doubles, scaling by them, and a first guess at a number's decimal
// exponent from its binary one. (The dialog's "%.6g" and the shortest text of a float.)
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr int kSignificantDigits = 6;
inline constexpr std::uint64_t kSmallestSixDigits = 100000;
inline constexpr std::uint64_t kSevenDigits = 1000000;

// 10^0 to 10^22, every one exactly a double.
inline constexpr std::array<double, 23> kExactPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr int kMaxExactPowerOfTen = 22;

// `value` times 10^power, |power| at most kMaxExactPowerOfTen: the factor is exact, so the
// product or quotient is rounded once.
inline double TimesPowerOfTen(double value, int power)
{
    return power >= 0 ? value * kExactPowersOfTen[static_cast<std::size_t>(power)]
                      : value / kExactPowersOfTen[static_cast<std::size_t>(-power)];
}

// floor(log10(x)) or one less, for a number x of binary exponent `binaryExponent` (78913 / 2^18
// is log10 2).
constexpr int DecimalExponentAtMost(int binaryExponent)
{
    return (binaryExponent * 78913) >> 18;
}
