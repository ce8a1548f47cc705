// std::to_chars formats "as if by printf" with the same precision, so "%.6g" comes out byte for
// byte as the dialog's, many times faster than snprintf.
#include <charconv>
#include <cmath>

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
    if (!std::isfinite(value))
        return AppendNonFinite(out, value);
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    out.append(text, end.ptr);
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
