// Four significant figures by the standard library's rounding, rewritten in the sheet's form.
#include "sheet_figures.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int kFigures = 4;
constexpr int kLowestFixed = -3; // 0.001 and up are written out
constexpr int kHighestFixed = 3; // up to 9999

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

std::string FigTo(double value, int figures)
{
    if (std::isnan(value))
        return "无定义";
    if (std::isinf(value))
        return value > 0 ? "∞" : "−∞";
    if (value == 0.0)
        return "0";
    // The scientific form rounds once; its exponent is that of the rounded figure (9.9996 gives
    // 1.000e+01), which decides the form.
    char text[48];
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, figures - 1)
            .ptr;
    const std::string_view written(text, static_cast<std::size_t>(end - text));
    const std::size_t e = written.find('e');
    const int exponent = std::atoi(std::string(written.substr(e + 1)).c_str());
    std::string figure;
    if (exponent < kLowestFixed || exponent > kHighestFixed) {
        figure = std::string(written.substr(0, e)) + TimesTenTo(exponent);
    } else {
        const int decimals = std::max(0, figures - 1 - exponent);
        const auto fixedEnd =
            std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
        figure.assign(text, fixedEnd);
    }
    if (figure.front() == '-')
        figure = "−" + figure.substr(1);
    return figure;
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
