#include "nearest_name.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

constexpr std::size_t kComparedBytes = 32;

// Two-row dynamic programme over the bytes of `name` (at most kComparedBytes, so that both
// rows sit on the stack) and of `candidate`.
std::size_t EditDistance(std::string_view name, std::string_view candidate)
{
    std::array<std::size_t, kComparedBytes + 1> rowA{};
    std::array<std::size_t, kComparedBytes + 1> rowB{};
    std::size_t* previous = rowA.data();
    std::size_t* current = rowB.data();
    for (std::size_t j = 0; j <= name.size(); ++j)
        previous[j] = j;
    for (std::size_t i = 1; i <= candidate.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= name.size(); ++j) {
            const std::size_t substitution =
                previous[j - 1] + (candidate[i - 1] == name[j - 1] ? 0 : 1);
            current[j] = std::min(std::min(previous[j], current[j - 1]) + 1, substitution);
        }
        std::swap(previous, current);
    }
    return previous[name.size()];
}

} // namespace

std::string_view NearestName(std::string_view name, std::span<const std::string_view> candidates)
{
    name = name.substr(0, kComparedBytes);
    std::string_view best;
    std::size_t bestDistance = static_cast<std::size_t>(-1);
    for (const std::string_view candidate : candidates) {
        const std::size_t distance = EditDistance(name, candidate);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}
