// Small text helpers shared by the readers, the checks of a row and the writers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Without the blanks and tabs at either end (the field rules admit them around a number).
std::string_view TrimBlanks(std::string_view text);

// ASCII lower case; other bytes unchanged.
std::string AsciiLower(std::string_view text);

// Offset of the first byte that is not well-formed UTF-8 or is a control character other
// than tab, line feed and carriage return; npos when the text is clean.
std::size_t FindBinaryByte(std::string_view text);

// A text as it may be quoted in a message: ill-formed bytes and control characters shown as
// \xNN, at most `maxChars` characters followed by "…".
std::string QuoteForMessage(std::string_view text, std::size_t maxChars = 40);

// The text made safe for any output: ill-formed UTF-8 and control characters other than tab,
// line feed and carriage return replaced by U+FFFD.
std::string CleanForOutput(std::string_view text);
