// Every enumeration value is named by its index, its English key and the dialog's caption.
#include <gtest/gtest.h>

#include <string>

#include "choices.h"

namespace {

const Vocabulary* const kVocabularies[] = {&kTerrainVocabulary, &kSeismicVocabulary,
                                           &kSupportVocabulary, &kBuildVocabulary,
                                           &kKindVocabulary};

TEST(ChoiceNames, IndexKeyAndCaptionNameTheSameValue)
{
    for (const Vocabulary* vocabulary : kVocabularies)
        for (const Term& term : vocabulary->terms) {
            EXPECT_EQ(ParseChoice(*vocabulary, std::to_string(term.value)), term.value);
            EXPECT_EQ(ParseChoice(*vocabulary, term.key), term.value) << term.key;
            EXPECT_EQ(ParseChoice(*vocabulary, term.caption), term.value) << term.key;
            EXPECT_EQ(ChoiceKey(*vocabulary, term.value), term.key);
            EXPECT_EQ(ChoiceCaption(*vocabulary, term.value), term.caption);
        }
}

TEST(ChoiceNames, KeysIgnoreCaseUnderscoresAndSurroundingBlanks)
{
    EXPECT_EQ(ParseChoice(kSupportVocabulary, " Four_Points\t"), 3);
    EXPECT_EQ(ParseChoice(kTerrainVocabulary, "b"), 1);
    EXPECT_EQ(ParseChoice(kSeismicVocabulary, "非抗震设计"), 0);
}

TEST(ChoiceNames, RefusesWhatNamesNothing)
{
    EXPECT_EQ(ParseChoice(kSupportVocabulary, "8"), std::nullopt); // one past the last index
    EXPECT_EQ(ParseChoice(kSupportVocabulary, "-1"), std::nullopt);
    EXPECT_EQ(ParseChoice(kSupportVocabulary, "2.0"), std::nullopt);
    EXPECT_EQ(ParseChoice(kSupportVocabulary, ""), std::nullopt);
    EXPECT_EQ(ParseChoice(kBuildVocabulary, "中空"), std::nullopt);
    EXPECT_EQ(NearestChoiceKey(kSupportVocabulary, "four-point"), "four-points");
    EXPECT_EQ(ChoiceKey(kSupportVocabulary, 8), "");
}

// The editions' keys are years, so they are named by key or caption, never by index.
TEST(ChoiceNames, EditionsAreNamedByKeyOrCaptionOnly)
{
    EXPECT_EQ(ParseChoice(kCodesVocabulary, "2003"), 0);
    EXPECT_EQ(ParseChoice(kCodesVocabulary, " Current "), 1);
    EXPECT_EQ(ParseChoice(kCodesVocabulary, "现行规范"), 1);
    EXPECT_EQ(ParseChoice(kCodesVocabulary, "2003版规范"), 0);
    EXPECT_EQ(ParseChoice(kCodesVocabulary, "0"), std::nullopt);
    EXPECT_EQ(ParseChoice(kCodesVocabulary, "1"), std::nullopt);
    EXPECT_EQ(ParseChoice(kCodesVocabulary, "2012"), std::nullopt);
    EXPECT_EQ(DescribeChoices(kCodesVocabulary), "2003, current or 2003版规范, 现行规范");
}

} // namespace
