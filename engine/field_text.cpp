// Field text rules: a small scanner that accepts exactly a decimal number, then the standard
// library's locale-independent conversion of what it accepted.
#include "field_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// Characters counted as the user sees them: a UTF-8 continuation byte is not a new character.
std::string_view FirstCharacters(std::string_view text, std::size_t count)
{
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80) {
            if (seen == count)
                return text.substr(0, i);
            ++seen;
        }
    }
    return text;
}

std::string_view SkipBlanks(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return text.substr(i);
}

bool OnlyBlanks(std::string_view text)
{
    return SkipBlanks(text).empty();
}

std::size_t CountDigits(std::string_view text, std::size_t from)
{
    std::size_t n = 0;
    while (from + n < text.size() && IsDigit(text[from + n]))
        ++n;
    return n;
}

// Length of the longest leading decimal number: [sign] digits [. digits] [e [sign] digits],
// with at least one digit in the mantissa. An exponent without digits is not part of it.
std::size_t DecimalNumberLength(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t intDigits = CountDigits(text, i);
    i += intDigits;
    std::size_t fracDigits = 0;
    if (i < text.size() && text[i] == '.') {
        fracDigits = CountDigits(text, i + 1);
        if (intDigits + fracDigits > 0)
            i += 1 + fracDigits;
    }
    if (intDigits + fracDigits == 0)
        return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        const std::size_t expDigits = CountDigits(text, j);
        if (expDigits > 0)
            i = j + expDigits;
    }
    return i;
}

double ToDouble(std::string_view number)
{
    // from_chars takes no leading plus sign.
    if (!number.empty() && number.front() == '+')
        number.remove_prefix(1);
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large becomes an infinity, too small a zero, each with the number's sign.
        const bool negative = number.front() == '-';
        const std::size_t e = number.find_first_of("eE");
        const bool tiny =
            e != std::string_view::npos && number.find('-', e) != std::string_view::npos;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        if (negative)
            value = -value;
    }
    return value;
}

float ToFloat(double value)
{
    // Beyond the float range the conversion would be undefined: make the infinity explicit.
    if (std::fabs(value) > std::numeric_limits<float>::max())
        return value < 0 ? -std::numeric_limits<float>::infinity()
                         : std::numeric_limits<float>::infinity();
    // A magnitude below the float range rounds to zero, and a zero has no sign: -0 would be
    // written back as "-0", a text the field refuses.
    const auto single = static_cast<float>(value); // the field's member is a float
    return single == 0.0f ? 0.0f : single;
}

} // namespace

bool FloatFieldTooLong(std::string_view text)
{
    std::string_view field = SkipBlanks(text);
    while (!field.empty() && IsBlank(field.back()))
        field.remove_suffix(1);
    return FirstCharacters(field, kFloatFieldChars).size() < field.size();
}

std::optional<float> ParseFloatField(std::string_view text)
{
    if (FloatFieldTooLong(text))
        return std::nullopt;
    const std::string_view field = SkipBlanks(text);
    const std::size_t length = DecimalNumberLength(field);
    const double value = length > 0 ? ToDouble(field.substr(0, length)) : 0.0;
    if (value == 0.0 && (field.empty() || field.front() != '0'))
        return std::nullopt;
    if (!OnlyBlanks(field.substr(length)))
        return std::nullopt;
    return ToFloat(value);
}

std::optional<std::uint32_t> ParseUnsignedField(std::string_view text)
{
    const std::string_view field = SkipBlanks(text);
    std::size_t i = 0;
    if (i < field.size() && field[i] == '+')
        ++i;
    const std::size_t digits = CountDigits(field, i);
    if (digits == 0 || !OnlyBlanks(field.substr(i + digits)))
        return std::nullopt;
    std::uint64_t value = 0;
    for (std::size_t k = i; k < i + digits; ++k) {
        value = value * 10 + static_cast<std::uint64_t>(field[k] - '0');
        if (value > std::numeric_limits<std::uint32_t>::max()) {
            value = std::numeric_limits<std::uint32_t>::max();
            break;
        }
    }
    if (value == 0 && field.front() != '0')
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

std::string FormatFloatField(double value)
{
    char text[kSixDigitsChars];
    return std::string(text, WriteSixDigits(text, value));
}

std::string FormatUnsignedField(std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(value));
    return text;
}

std::string FloatRangeMessage(float lowest, float highest)
{
    return "“请填入一个在" + FormatFloatField(lowest) + "和" + FormatFloatField(highest) +
           "之间的数字。”";
}

std::string UnsignedRangeMessage(std::uint32_t lowest, std::uint32_t highest)
{
    return "“请填入一个在" + FormatUnsignedField(lowest) + "和" + FormatUnsignedField(highest) +
           "之间的整数。”";
}
