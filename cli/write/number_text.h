// Numbers as text: the dialog's six significant digits, the shortest exact form, and counts.
#pragma once

#include <cstdint>
#include <string>

// A number as the dialog writes it, "%.6g" ("nan" for a result that is not a number), appended.
void AppendSixDigits(std::string& out, double value);
void AppendSixDigits(std::string& out, float value);
// The shortest text that reads back as the same float or double.
void AppendShortest(std::string& out, float value);
void AppendShortest(std::string& out, double value);
// A count or line number in decimal digits.
void AppendInteger(std::string& out, std::uint64_t value);
