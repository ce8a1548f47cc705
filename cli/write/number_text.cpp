// The six digits are the dialog's own (field_text.h); the shortest form is std::to_chars's.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "field_text.h"
#include "number_text.h"

namespace {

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
    return WriteShortestOf(text, value);
}

char* WriteInteger(char* text, std::uint64_t value)
{
    return std::to_chars(text, text + kNumberChars, value).ptr; // 20 digits hold any value
}
