// Every enumeration value by its index, its English key and the dialog's caption.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "choices.h"

namespace {

struct Named {
    const ChoiceSet* set;
    int value;
    const char* key;
    const char* caption;
};

const Named kNames[] = {
    {&kTerrainChoices, 0, "A", "A类"},
    {&kTerrainChoices, 3, "D", "D类"},
    {&kSeismicChoices, 0, "none", "非 抗 震 设 计"},
    {&kSeismicChoices, 1, "intensity-6", "6度设防(0.05g)"},
    {&kSeismicChoices, 2, "intensity-7", "7度设防(0.10g)"},
    {&kSeismicChoices, 3, "intensity-7-plus", "7度设防*(0.15g)"},
    {&kSeismicChoices, 4, "intensity-8", "8度设防(0.20g)"},
    {&kSeismicChoices, 5, "intensity-8-plus", "8度设防*(0.30g)"},
    {&kSeismicChoices, 6, "intensity-9", "9度设防(0.40g)"},
    {&kSupportChoices, 0, "two-edges", "对边简支"},
    {&kSupportChoices, 1, "three-edges", "三边简支"},
    {&kSupportChoices, 2, "four-edges", "四边简支"},
    {&kSupportChoices, 3, "four-points", "四点支承"},
    {&kSupportChoices, 4, "six-points", "六点支承"},
    {&kSupportChoices, 5, "two-points-one-slot", "两点一槽"},
    {&kSupportChoices, 6, "one-point-two-slots", "一点两槽"},
    {&kSupportChoices, 7, "four-corners-clamped", "四角嵌固"},
    {&kBuildChoices, 0, "monolithic", "单片玻璃"},
    {&kBuildChoices, 1, "laminated", "夹胶玻璃"},
    {&kBuildChoices, 2, "insulating", "中空玻璃"},
    {&kKindChoices, 0, "ordinary", "普通玻璃"},
    {&kKindChoices, 1, "float", "浮法玻璃"},
    {&kKindChoices, 2, "heat-strengthened", "半钢化玻璃"},
    {&kKindChoices, 3, "tempered", "钢化玻璃"},
};

void PrintTo(const Named& n, std::ostream* out)
{
    *out << n.set->what << " " << n.value << " " << n.key;
}

class ChoiceNames : public testing::TestWithParam<Named> {};

TEST_P(ChoiceNames, IndexKeyAndCaptionNameTheSameValue)
{
    const Named& n = GetParam();
    EXPECT_EQ(ParseChoice(*n.set, std::to_string(n.value)), n.value);
    EXPECT_EQ(ParseChoice(*n.set, n.key), n.value);
    EXPECT_EQ(ParseChoice(*n.set, n.caption), n.value);
    EXPECT_EQ(ChoiceKey(*n.set, n.value), n.key);
    EXPECT_EQ(ChoiceCaption(*n.set, n.value), n.caption);
}

INSTANTIATE_TEST_SUITE_P(AllSets, ChoiceNames, testing::ValuesIn(kNames), [](const auto& info) {
    std::string name = std::string(info.param.set->what) + "_" + info.param.key;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
});

TEST(ChoiceNames, KeysIgnoreCaseUnderscoresAndSurroundingBlanks)
{
    EXPECT_EQ(ParseChoice(kSupportChoices, " Four_Points\t"), 3);
    EXPECT_EQ(ParseChoice(kTerrainChoices, "b"), 1);
    EXPECT_EQ(ParseChoice(kSeismicChoices, "非抗震设计"), 0);
}

TEST(ChoiceNames, RefusesWhatNamesNothing)
{
    EXPECT_EQ(ParseChoice(kSupportChoices, "8"), std::nullopt); // one past the last index
    EXPECT_EQ(ParseChoice(kSupportChoices, "-1"), std::nullopt);
    EXPECT_EQ(ParseChoice(kSupportChoices, "2.0"), std::nullopt);
    EXPECT_EQ(ParseChoice(kSupportChoices, ""), std::nullopt);
    EXPECT_EQ(ParseChoice(kBuildChoices, "中空"), std::nullopt);
    EXPECT_EQ(NearestChoiceKey(kSupportChoices, "four-point"), "four-points");
}

} // namespace
