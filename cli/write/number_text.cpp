// The six digits are the dialog's own (field_text.h); the shortest form is std::to_chars's.
#include <charconv>
#include <cmath>

#include "field_text.h"
#include "number_text.h"

namespace {

template <typename Number> void AppendNonFinite(std::string& out, Number value)
{
    if (std::isnan(value))
        out += "nan";
    else
        out += value < 0 ? "-inf" : "inf";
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
    if (!std::isfinite(value))
        return AppendNonFinite(out, value);
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value);
    out.append(text, end.ptr);
}

void AppendShortest(std::string& out, double value)
{
    if (!std::isfinite(value))
        return AppendNonFinite(out, value);
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value);
    out.append(text, end.ptr);
}

void AppendInteger(std::string& out, std::uint64_t value)
{
    char text[24]; // 20 digits hold any 64-bit value
    out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}
