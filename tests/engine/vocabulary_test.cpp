// The words of the enumerations: a value is its row's position, as it is the position of its
// radio button or list entry in the dialog, and no two rows share a key.
#include <gtest/gtest.h>

#include <set>

#include "vocabulary.h"

namespace {

TEST(Vocabulary, ValuesAreTheirPositionsAndKeysDiffer)
{
    for (const Vocabulary* vocabulary :
         {&kTerrainVocabulary, &kSeismicVocabulary, &kSupportVocabulary, &kBuildVocabulary,
          &kKindVocabulary, &kCodesVocabulary}) {
        std::set<std::string_view> keys;
        for (std::size_t i = 0; i < vocabulary->terms.size(); ++i) {
            const Term& term = vocabulary->terms[i];
            EXPECT_EQ(term.value, static_cast<int>(i)) << vocabulary->what;
            EXPECT_TRUE(keys.insert(term.key).second) << vocabulary->what << " " << term.key;
            EXPECT_FALSE(term.caption.empty()) << vocabulary->what << " " << term.key;
        }
    }
}

TEST(Vocabulary, ValuesOutsideTheSetHaveNoWords)
{
    EXPECT_EQ(Caption(static_cast<SupportType>(8)), "?");
    EXPECT_EQ(Caption(static_cast<GlassKind>(-1)), "?");
    EXPECT_EQ(Key(static_cast<SupportType>(8)), "");
    EXPECT_EQ(FindSupportTerm(static_cast<SupportType>(8)), nullptr);
}

// A window's ends keep the ratio inside its coefficient table, whose rows the plate
// coefficients interpolate.
TEST(Vocabulary, SpanRatioWindowsHaveTwoEnds)
{
    for (const SupportTerm& row : kSupportTerms) {
        if (row.window.ratio == nullptr)
            continue;
        EXPECT_LT(row.window.lowest, row.window.highest) << row.term.key;
        EXPECT_FALSE(row.window.text.empty()) << row.term.key;
        EXPECT_TRUE(row.takesC && row.takesD) << row.term.key;
    }
}

} // namespace
