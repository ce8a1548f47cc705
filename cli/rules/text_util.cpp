// UTF-8 well-formedness after RFC 3629: no overlong forms, no surrogates, nothing past U+10FFFF.
#include "text_util.h"

#include <cstdio>

namespace {

// Length of the well-formed sequence starting at text[i], or 0.
std::size_t SequenceLength(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // overlong
        if (lead == 0xED)
            high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90; // overlong
        if (lead == 0xF4)
            high = 0x8F; // beyond U+10FFFF
    } else {
        return 0;
    }
    if (i + length > text.size())
        return 0;
    if (byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    return length;
}

bool IsControl(unsigned char ch)
{
    return (ch < 0x20 && ch != '\t' && ch != '\n' && ch != '\r') || ch == 0x7F;
}

} // namespace

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::string AsciiLower(std::string_view text)
{
    std::string lower(text);
    for (char& ch : lower)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return lower;
}

std::size_t FindBinaryByte(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7F) { // printable ASCII, by far the most common
            ++i;
            continue;
        }
        const std::size_t length = SequenceLength(text, i);
        if (length == 0 || (length == 1 && IsControl(byte)))
            return i;
        i += length;
    }
    return std::string_view::npos;
}

std::string QuoteForMessage(std::string_view text, std::size_t maxChars)
{
    std::string quoted = "\"";
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (chars == maxChars) {
            quoted += "…";
            break;
        }
        const std::size_t length = SequenceLength(text, i);
        const auto lead = static_cast<unsigned char>(text[i]);
        if (length == 0 || (length == 1 && (IsControl(lead) || lead < 0x20))) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", lead);
            quoted += escaped;
            i += 1;
        } else {
            quoted.append(text.substr(i, length));
            i += length;
        }
        ++chars;
    }
    quoted += '"';
    return quoted;
}

std::string CleanForOutput(std::string_view text)
{
    if (FindBinaryByte(text) == std::string_view::npos)
        return std::string(text);
    std::string clean;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text, i);
        if (length == 0 || (length == 1 && IsControl(static_cast<unsigned char>(text[i])))) {
            clean += "\xEF\xBF\xBD"; // U+FFFD REPLACEMENT CHARACTER
            i += 1;
        } else {
            clean.append(text.substr(i, length));
            i += length;
        }
    }
    return clean;
}
