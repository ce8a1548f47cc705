// The text rules of the input fields, shared by the dialog and the headless tools: how a
// field's text becomes a number, how a number is written back, and the messages a user sees
// for a text that is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reads a decimal number as a float: blanks and tabs may stand around it, and only an optional
// sign, digits with an optional point and an optional exponent are a number (no hexadecimal,
// no "inf" or "nan"). A text that would read as zero is refused unless it starts with the digit
// 0, so "", "-", "-0" and ".0" are refused. A magnitude beyond the float range reads as an
// infinity, which every range then refuses. Only the first 31 characters of a field count, so
// a number longer than that is refused (FloatFieldTooLong) rather than read cut short: all of
// "1.50000000000000000000000000e+03" is 1500, its first 31 characters are 1.5.
std::optional<float> ParseFloatField(std::string_view text);

// True when the text without the blanks around it is longer than the characters that count.
inline constexpr std::size_t kFloatFieldChars = 31;
bool FloatFieldTooLong(std::string_view text);

// Reads a whole non-negative number: blanks and tabs around, an optional plus sign, digits.
// A minus sign is refused, and so is a zero unless the text starts with the digit 0. A value
// beyond 4294967295 reads as 4294967295, so that a range refuses it rather than seeing it wrap.
std::optional<std::uint32_t> ParseUnsignedField(std::string_view text);

// "%.6g" in the C locale, whatever the user's locale: at most six significant digits, no
// trailing zeros (1500, 0.45, 1.2, 1.08948); "inf", "-inf", and "nan" whatever the sign of a
// number that is not one. The one six-digit form of every front end and every test.
std::string FormatFloatField(double value);

// The same text written into `text`, which must hold kSixDigitsChars characters; returns the
// end of what was written. For writers that append many numbers to one buffer.
inline constexpr std::size_t kSixDigitsChars = 32;
char* WriteSixDigits(char* text, double value);

// "%u".
std::string FormatUnsignedField(std::uint32_t value);

// Ranges include both ends.
inline bool InRange(float value, float lowest, float highest)
{
    return lowest <= value && value <= highest;
}
inline bool InRange(std::uint32_t value, std::uint32_t lowest, std::uint32_t highest)
{
    return lowest <= value && value <= highest;
}

// The messages of a refused field, in UTF-8, as the dialog shows them.
inline constexpr std::string_view kMessageNotANumber = "请键入一个数。";
inline constexpr std::string_view kMessageNumberTooLong = "请键入一个不超过31个字符的数。";
inline constexpr std::string_view kMessageNotAPositiveInteger = "“请填入一个正整数。”";
std::string FloatRangeMessage(float lowest, float highest); // “请填入一个在0和50000之间的数字。”
std::string UnsignedRangeMessage(std::uint32_t lowest, std::uint32_t highest); // …之间的整数。”
