// Numbers as an engineer writes them on a calculation sheet: results to four significant
// figures with their trailing zeros (25.00 mm, 1.089 kN/m², 0.7613), large and very small numbers
// as a power of ten (1.032×10⁷, not 1.032e+07). The six digits of the dialog and of
// glasscheck stay there; the sheet carries inputs and table values as given (Num, sheet_markup.h)
// and everything computed from them as a figure.
#pragma once

#include <string>

// Four significant figures; ×10ⁿ from 10⁴ up and below 10⁻³, where the figures would otherwise
// need more digits than they are worth; "0" for zero; "无定义" for a value that is not a number
// and "∞" (with its sign) for an infinite one.
std::string Fig(double value);

// Two figures that must not read alike when they differ: `value` to four figures, or to six
// when four would print it as `limit` prints (84.00 against a limit of 84 that it exceeds).
std::string FigBeside(double value, double limit);

// A factor as the codes print them, with at least one decimal: 1.0, 1.4, 0.5, 5.0.
std::string Factor(double value);

// "×10⁻³" for an exponent, in superscript digits.
std::string TimesTenTo(int exponent);
