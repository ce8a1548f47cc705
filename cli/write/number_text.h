// Numbers as text: the dialog's six significant digits, the shortest exact form, and counts.
#pragma once

#include <cstddef>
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

// The shortest form of a float and a count written into `text`, which must hold
// kNumberChars characters; each returns the end of what it wrote. For a writer that puts a
// row together in a buffer of its own (the six digits: WriteSixDigits, field_text.h).
inline constexpr std::size_t kNumberChars = 32;
char* WriteShortest(char* text, float value);
char* WriteInteger(char* text, std::uint64_t value);
