// Reading the enumerated inputs: each value can be written as its index, its English key or
// the caption the dialog shows beside its radio button or in its list (vocabulary.h). The code
// editions, whose keys are years ("2003"), are named by key or caption only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "vocabulary.h"

// The value named by `text` (blanks and tabs around it are ignored), or nothing. Keys match
// without regard to ASCII case, with '_' or ' ' for '-'; captions match exactly, ASCII spaces
// aside.
std::optional<int> ParseChoice(const Vocabulary& vocabulary, std::string_view text);

// The key of a value, for output ("four-points"); empty for a value outside the set.
std::string_view ChoiceKey(const Vocabulary& vocabulary, int value);
std::string_view ChoiceCaption(const Vocabulary& vocabulary, int value);

// "0-7, two-edges, three-edges, … or 对边简支, 三边简支, …", for messages and help.
std::string DescribeChoices(const Vocabulary& vocabulary);

// The key nearest to a text that matched nothing, for a "did you mean" hint.
std::string_view NearestChoiceKey(const Vocabulary& vocabulary, std::string_view text);
