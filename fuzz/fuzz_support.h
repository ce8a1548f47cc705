// What the fuzz targets share: a failed property aborts, so that libFuzzer keeps the input.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "pane.h"
#include "pane_inputs.h"

// The property that failed is named by its line, so that a finding says what it broke.
// (clang 14 has no std::source_location; its built-ins give the same.)
inline void Require(bool condition, const char* file = __builtin_FILE(),
                    int line = __builtin_LINE())
{
    if (condition)
        return;
    std::fprintf(stderr, "property broken at %s:%d\n", file, line);
    std::abort();
}

// Bit for bit, so that a not-a-number equals itself and 0 differs from -0.
inline bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The same pane for the check: every input it uses, bit for bit. An input it does not use may
// hold anything (a text that read as a number beyond any range, say) and is not written out.
inline bool SamePane(const Pane& a, const Pane& b)
{
    for (int i = 0; i < kPaneInputCount; ++i) {
        const auto input = static_cast<PaneInput>(i);
        if (Uses(a, input) != Uses(b, input))
            return false;
        if (Uses(a, input) && !SameBits(ValueOf(a, input), ValueOf(b, input)))
            return false;
    }
    return true;
}

// The whole input as one chunk: a source's buffer is as large as its chunk, and a buffer far
// larger than the input would cost more than the reading itself.
inline std::size_t WholeChunk(std::string_view bytes)
{
    return bytes.empty() ? 1 : bytes.size();
}
