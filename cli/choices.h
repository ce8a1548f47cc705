// Names of the enumerated inputs: each value can be written as its index, an English key or
// the caption the dialog shows beside its radio button or in its list.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

struct Choice {
    int value;                // the enumeration's value, the dialog's zero-based position
    std::string_view key;     // English key, matched without regard to case, '_' or ' ' for '-'
    std::string_view caption; // the dialog's Simplified Chinese caption, matched exactly
};

struct ChoiceSet {
    std::string_view what; // "support type", for messages
    std::span<const Choice> choices;
};

extern const ChoiceSet kTerrainChoices;
extern const ChoiceSet kSeismicChoices;
extern const ChoiceSet kSupportChoices;
extern const ChoiceSet kBuildChoices;
extern const ChoiceSet kKindChoices;

// The value named by `text` (blanks and tabs around it are ignored), or nothing.
std::optional<int> ParseChoice(const ChoiceSet& set, std::string_view text);

// The key of a value, for output ("four-points"); empty for a value outside the set.
std::string_view ChoiceKey(const ChoiceSet& set, int value);
std::string_view ChoiceCaption(const ChoiceSet& set, int value);

// "0-7, two-edges, three-edges, … or 对边简支, 三边简支, …", for messages and help.
std::string DescribeChoices(const ChoiceSet& set);

// The key nearest to a text that matched nothing, for a "did you mean" hint.
std::string_view NearestChoiceKey(const ChoiceSet& set, std::string_view text);
