// Edit distance, for suggesting the name a user probably meant.
#pragma once

#include <span>
#include <string_view>

// The candidate at the smallest Levenshtein distance from `name`, counted in bytes (the first
// of equals); empty when there are no candidates. A typo is near its name, so a text longer
// than any name is compared by its first 32 bytes, more than any
// name holds: a pasted paragraph costs no more than a word.
std::string_view NearestName(std::string_view name, std::span<const std::string_view> candidates);
