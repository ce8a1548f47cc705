// The dialog's captions, byte for byte, and the English keys of this program.
#include "choices.h"

#include <vector>

#include "field_text.h"
#include "nearest_name.h"
#include "text_util.h"

namespace {

const Choice kTerrain[] = {
    {0, "A", "A类"},
    {1, "B", "B类"},
    {2, "C", "C类"},
    {3, "D", "D类"},
};

// Bare intensities ("6") would clash with the indexes 0-6, so the keys spell the word out.
const Choice kSeismic[] = {
    {0, "none", "非 抗 震 设 计"},        {1, "intensity-6", "6度设防(0.05g)"},
    {2, "intensity-7", "7度设防(0.10g)"}, {3, "intensity-7-plus", "7度设防*(0.15g)"},
    {4, "intensity-8", "8度设防(0.20g)"}, {5, "intensity-8-plus", "8度设防*(0.30g)"},
    {6, "intensity-9", "9度设防(0.40g)"},
};

const Choice kSupport[] = {
    {0, "two-edges", "对边简支"},           {1, "three-edges", "三边简支"},
    {2, "four-edges", "四边简支"},          {3, "four-points", "四点支承"},
    {4, "six-points", "六点支承"},          {5, "two-points-one-slot", "两点一槽"},
    {6, "one-point-two-slots", "一点两槽"}, {7, "four-corners-clamped", "四角嵌固"},
};

const Choice kBuild[] = {
    {0, "monolithic", "单片玻璃"},
    {1, "laminated", "夹胶玻璃"},
    {2, "insulating", "中空玻璃"},
};

const Choice kKind[] = {
    {0, "ordinary", "普通玻璃"},
    {1, "float", "浮法玻璃"},
    {2, "heat-strengthened", "半钢化玻璃"},
    {3, "tempered", "钢化玻璃"},
};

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

} // namespace

const ChoiceSet kTerrainChoices{"terrain category", kTerrain};
const ChoiceSet kSeismicChoices{"seismic level", kSeismic};
const ChoiceSet kSupportChoices{"support type", kSupport};
const ChoiceSet kBuildChoices{"glass build", kBuild};
const ChoiceSet kKindChoices{"glass kind", kKind};

std::optional<int> ParseChoice(const ChoiceSet& set, std::string_view text)
{
    text = TrimBlanks(text);
    if (AllDigits(text)) {
        const std::optional<std::uint32_t> index = ParseUnsignedField(text);
        if (index && *index < set.choices.size())
            return static_cast<int>(*index);
        return std::nullopt;
    }
    for (const Choice& choice : set.choices)
        if (SameKey(text, choice.key))
            return choice.value;
    for (const Choice& choice : set.choices)
        if (SameCaption(text, choice.caption))
            return choice.value;
    return std::nullopt;
}

std::string_view ChoiceKey(const ChoiceSet& set, int value)
{
    for (const Choice& choice : set.choices)
        if (choice.value == value)
            return choice.key;
    return {};
}

std::string_view ChoiceCaption(const ChoiceSet& set, int value)
{
    for (const Choice& choice : set.choices)
        if (choice.value == value)
            return choice.caption;
    return {};
}

std::string DescribeChoices(const ChoiceSet& set)
{
    std::string text = "0-" + std::to_string(set.choices.size() - 1);
    for (const Choice& choice : set.choices)
        text += ", " + std::string(choice.key);
    text += " or";
    for (std::size_t i = 0; i < set.choices.size(); ++i)
        text += (i == 0 ? " " : ", ") + std::string(set.choices[i].caption);
    return text;
}

std::string_view NearestChoiceKey(const ChoiceSet& set, std::string_view text)
{
    std::vector<std::string> keys;
    for (const Choice& choice : set.choices)
        keys.push_back(NormalisedKey(choice.key));
    const std::vector<std::string_view> views(keys.begin(), keys.end());
    const std::string_view nearest = NearestName(NormalisedKey(TrimBlanks(text)), views);
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == nearest)
            return set.choices[i].key;
    return {};
}
