// Four significant figures by the standard library's rounding, rewritten in the sheet's form.
#include "sheet_figures.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int kFigures = 4;
constexpr double kLargest = 1e6;   // from here on: a power of ten
constexpr double kSmallest = 1e-3; // below here: a power of ten

std::string Superscript(std::string_view digits)
{
    static constexpr std::string_view kDigits[] = {"⁰", "¹", "²", "³", "⁴",
                                                   "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text;
    for (const char ch : digits) {
        if (ch == '-')
            text += "⁻";
        else if (ch >= '0' && ch <= '9')
            text += kDigits[ch - '0'];
    }
    return text;
}

std::string Scientific(double value, int figures)
{
    char text[48];
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, figures - 1)
            .ptr;
    const std::string_view written(text, static_cast<std::size_t>(end - text));
    const std::size_t e = written.find('e');
    const int exponent = std::atoi(std::string(written.substr(e + 1)).c_str());
    return std::string(written.substr(0, e)) + TimesTenTo(exponent);
}

// Fixed notation with exactly `figures` significant digits (trailing zeros kept).
std::string Fixed(double value, int figures)
{
    // The exponent after rounding: 9.9996 rounds to 10.00, which has one whole digit more.
    char text[48];
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, figures - 1)
            .ptr;
    const std::string_view written(text, static_cast<std::size_t>(end - text));
    const int exponent = std::atoi(std::string(written.substr(written.find('e') + 1)).c_str());
    const int decimals = std::max(0, figures - 1 - exponent);
    const auto fixedEnd =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    return std::string(text, fixedEnd);
}

std::string FigTo(double value, int figures)
{
    if (std::isnan(value))
        return "无定义";
    if (std::isinf(value))
        return value > 0 ? "∞" : "−∞";
    if (value == 0.0)
        return "0";
    const double magnitude = std::fabs(value);
    std::string text = magnitude >= kLargest || magnitude < kSmallest ? Scientific(value, figures)
                                                                      : Fixed(value, figures);
    // A figure that rounds up to 10⁶ is written as a power of ten too.
    if (text.size() > 7 + (value < 0 ? 1u : 0u) && text.find('.') == std::string::npos &&
        text.find("×") == std::string::npos)
        text = Scientific(value, figures);
    if (text.front() == '-')
        text = "−" + text.substr(1);
    return text;
}

} // namespace

std::string TimesTenTo(int exponent)
{
    return "×10" + Superscript(std::to_string(exponent));
}

std::string Factor(double value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    std::string written(text, end);
    if (written.find_first_of(".e") == std::string::npos)
        written += ".0";
    return written;
}

std::string Fig(double value)
{
    return FigTo(value, kFigures);
}

std::string FigBeside(double value, double limit)
{
    if (value != limit && Fig(value) == Fig(limit))
        return FigTo(value, 6);
    return Fig(value);
}
