// Matching a text against the keys and captions of a vocabulary.
#include "choices.h"

#include <vector>

#include "field_text.h"
#include "nearest_name.h"
#include "text_util.h"

namespace {

char KeyChar(char ch)
{
    if (ch >= 'A' && ch <= 'Z')
        return static_cast<char>(ch - 'A' + 'a');
    return ch == '_' || ch == ' ' ? '-' : ch;
}

// Lower case, with '_' and ' ' read as '-': "Four_Points" names four-points.
bool SameKey(std::string_view text, std::string_view key)
{
    if (text.size() != key.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (KeyChar(text[i]) != KeyChar(key[i]))
            return false;
    return true;
}

std::string NormalisedKey(std::string_view text)
{
    std::string key(text);
    for (char& ch : key)
        ch = KeyChar(ch);
    return key;
}

// Captions compared without ASCII spaces, so "非抗震设计" names the spaced caption too.
bool SameCaption(std::string_view text, std::string_view caption)
{
    std::size_t i = 0, j = 0;
    for (;;) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        while (j < caption.size() && caption[j] == ' ')
            ++j;
        if (i == text.size() || j == caption.size())
            return i == text.size() && j == caption.size();
        if (text[i++] != caption[j++])
            return false;
    }
}

bool AllDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (const char ch : text)
        if (ch < '0' || ch > '9')
            return false;
    return true;
}

// The editions' keys are years: a vocabulary whose keys are numbers is not read by index, so
// that "1" is refused rather than taken for the edition in the second row.
bool ReadByIndex(const Vocabulary& vocabulary)
{
    for (const Term& choice : vocabulary.terms)
        if (AllDigits(choice.key))
            return false;
    return true;
}

} // namespace

std::optional<int> ParseChoice(const Vocabulary& vocabulary, std::string_view text)
{
    text = TrimBlanks(text);
    if (AllDigits(text) && ReadByIndex(vocabulary)) {
        const std::optional<std::uint32_t> index = ParseUnsignedField(text);
        if (index && *index < vocabulary.terms.size())
            return static_cast<int>(*index);
        return std::nullopt;
    }
    for (const Term& choice : vocabulary.terms)
        if (SameKey(text, choice.key))
            return choice.value;
    for (const Term& choice : vocabulary.terms)
        if (SameCaption(text, choice.caption))
            return choice.value;
    return std::nullopt;
}

std::string_view ChoiceKey(const Vocabulary& vocabulary, int value)
{
    const Term* term = FindTerm(vocabulary.terms, value);
    return term ? term->key : std::string_view{};
}

std::string_view ChoiceCaption(const Vocabulary& vocabulary, int value)
{
    const Term* term = FindTerm(vocabulary.terms, value);
    return term ? term->caption : std::string_view{};
}

std::string DescribeChoices(const Vocabulary& vocabulary)
{
    std::string text;
    if (ReadByIndex(vocabulary))
        text = "0-" + std::to_string(vocabulary.terms.size() - 1) + ", ";
    for (std::size_t i = 0; i < vocabulary.terms.size(); ++i)
        text += (i == 0 ? "" : ", ") + std::string(vocabulary.terms[i].key);
    text += " or";
    for (std::size_t i = 0; i < vocabulary.terms.size(); ++i)
        text += (i == 0 ? " " : ", ") + std::string(vocabulary.terms[i].caption);
    return text;
}

std::string_view NearestChoiceKey(const Vocabulary& vocabulary, std::string_view text)
{
    std::vector<std::string> keys;
    for (const Term& choice : vocabulary.terms)
        keys.push_back(NormalisedKey(choice.key));
    const std::vector<std::string_view> views(keys.begin(), keys.end());
    const std::string_view nearest = NearestName(NormalisedKey(TrimBlanks(text)), views);
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == nearest)
            return vocabulary.terms[i].key;
    return {};
}
