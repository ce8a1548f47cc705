// Edit distance, for suggesting the name a user probably meant.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

// Levenshtein distance counted in bytes: insertions, deletions and substitutions cost 1.
std::size_t EditDistance(std::string_view a, std::string_view b);

// The candidate at the smallest edit distance from `name` (the first of equals); empty when
// there are no candidates.
std::string_view NearestName(std::string_view name, std::span<const std::string_view> candidates);
