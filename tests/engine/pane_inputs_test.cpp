// The table of a pane's inputs: each row reaches its own member, the defaults lie in their
// ranges, and the use rule tells the truth: an input the rule calls unused changes nothing in
// the check.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <set>
#include <string>

#include "pane_check.h"
#include "pane_inputs.h"
#include "test_panes.h"

namespace {

// Relies on the inputs being numbered 0 to kPaneInputCount − 1, which the first test checks.
PaneInput InputAt(int index)
{
    return static_cast<PaneInput>(index);
}

// Another value the input's text rule would take: the next term, the other flag state, a
// number inside the range.
double OtherValue(PaneInput input, double value)
{
    const InputDescription& row = Describe(input);
    switch (row.kind) {
    case InputKind::Choice:
        // Treats the value as an index and moves to the next one, wrapping around: index 2 of a
        // three-term vocabulary becomes 0.
        return static_cast<double>((static_cast<std::size_t>(value) + 1) %
                                   row.vocabulary->terms.size());
    case InputKind::Flag: return value != 0.0 ? 0.0 : 1.0;
    case InputKind::Number:
    // The highest value unless the input already holds it, and then the lowest; because lowest <
    // highest, the result always differs from the current value.
    case InputKind::Whole: return value == row.highest ? row.lowest : row.highest;
    }
    // Reached only by a kind outside the four.
    return value;
}

// A row at the wrong position, or two rows sharing a key, would make the index-based loops and key
// lookups reach the wrong input.
TEST(PaneInputs, RowsStandInTheirOrderWithKeysOfTheirOwn)
{
    std::set<std::string_view> keys;
    for (int i = 0; i < kPaneInputCount; ++i) {
        EXPECT_EQ(Describe(InputAt(i)).input, InputAt(i)) << i;
        EXPECT_TRUE(keys.insert(Describe(InputAt(i)).key).second) << Describe(InputAt(i)).key;
    }
}

// Changes one input and reads all of them back, so that a row writing another row's member shows
// up as two changed values.
TEST(PaneInputs, EachRowReachesItsOwnMemberOnly)
{
    for (int i = 0; i < kPaneInputCount; ++i) {
        Pane pane = kDefaultPane;
        const double changed = OtherValue(InputAt(i), ValueOf(pane, InputAt(i)));
        SetValue(pane, InputAt(i), changed);
        for (int j = 0; j < kPaneInputCount; ++j) {
            // Only input i may differ from the default; every other input must read back exactly
            // as before.
            const double expected = i == j ? changed : ValueOf(kDefaultPane, InputAt(j));
            EXPECT_EQ(ValueOf(pane, InputAt(j)), expected)
                << Describe(InputAt(i)).key << " changed " << Describe(InputAt(j)).key;
        }
    }
}

TEST(PaneInputs, DefaultsAreValuesTheFieldsTake)
{
    for (int i = 0; i < kPaneInputCount; ++i) {
        const InputDescription& row = Describe(InputAt(i));
        const double value = ValueOf(kDefaultPane, row.input);
        switch (row.kind) {
        case InputKind::Number:
        case InputKind::Whole:
            EXPECT_LE(row.lowest, value) << row.key;
            EXPECT_LE(value, row.highest) << row.key;
            // A range with lowest equal to highest would leave OtherValue nothing different to
            // choose.
            EXPECT_LT(row.lowest, row.highest) << row.key;
            break;
        case InputKind::Choice:
            // The default of a choice must be one of its vocabulary's term values.
            EXPECT_NE(FindTerm(row.vocabulary->terms, static_cast<int>(value)), nullptr) << row.key;
            break;
        case InputKind::Flag: EXPECT_TRUE(value == 0.0 || value == 1.0) << row.key; break;
        }
    }
}

bool SameBits(double x, double y)
{
    return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
}

// Every support type, build and load mode.
std::vector<Pane> PanesOfEveryKind()
{
    // Each golden case in all three builds and both load modes, with nonzero given loads so that
    // the given-load mode has something to carry.
    std::vector<Pane> panes;
    for (const GoldenCase& golden : GoldenCases())
        for (GlassBuild build :
             {GlassBuild::Monolithic, GlassBuild::Laminated, GlassBuild::Insulating})
            for (bool direct : {false, true}) {
                Pane pane = GoldenPane(golden);
                pane.build = build;
                pane.directLoad = direct;
                pane.charLoad = 1.5f;
                pane.designLoad = 2.1f;
                panes.push_back(pane);
            }
    return panes;
}

TEST(PaneInputs, WhatAPaneDoesNotUseChangesNothing)
{
    // Counts the changes tried, so that the test fails if no input is ever unused and nothing has
    // been proved.
    int unused = 0;
    for (const Pane& pane : PanesOfEveryKind()) {
        // One record per pane: each changed pane is checked in the record the unchanged one left
        // behind.
        CGlassCalc calc;
        const CheckResults before = CheckPane(pane, calc).steps.results;
        for (int i = 0; i < kPaneInputCount; ++i) {
            const PaneInput input = InputAt(i);
            if (Uses(pane, input))
                continue;
            ++unused;
            Pane changed = pane;
            SetValue(changed, input, OtherValue(input, ValueOf(pane, input)));
            const PaneRun run = CheckPane(changed, calc);
            // Changing an unused input must not make the geometry rule refuse the pane, or else
            // there would be no results to compare.
            ASSERT_TRUE(run.checked()) << Describe(input).key;
            const CheckResults& after = run.steps.results;
            const std::string what = std::string(Describe(input).key) + " of " +
                                     std::string(Key(pane.support)) + ", build " +
                                     std::to_string(static_cast<int>(pane.build)) +
                                     (pane.directLoad ? ", given loads" : "");
            EXPECT_TRUE(SameBits(before.stress1, after.stress1)) << what;
            EXPECT_TRUE(SameBits(before.stress2, after.stress2)) << what;
            EXPECT_TRUE(SameBits(before.deflection, after.deflection)) << what;
            EXPECT_TRUE(SameBits(before.charLoad, after.charLoad)) << what;
            EXPECT_TRUE(SameBits(before.designLoad, after.designLoad)) << what;
        }
    }
    EXPECT_GT(unused, 0);
}

TEST(PaneInputs, TheDecidingInputDecides)
{
    for (const Pane& pane : PanesOfEveryKind())
        for (int i = 0; i < kPaneInputCount; ++i) {
            // Names the one input whose value decides whether input i is used; no decider means
            // the input is always used.
            const std::optional<PaneInput> decider = DecidingInput(InputAt(i));
            if (!decider) {
                EXPECT_TRUE(Uses(pane, InputAt(i))) << Describe(InputAt(i)).key;
                continue;
            }
            // Any other input may change without changing whether this one is used.
            for (int j = 0; j < kPaneInputCount; ++j) {
                // Changing the decider itself may change the answer, so it is skipped.
                if (InputAt(j) == *decider)
                    continue;
                Pane changed = pane;
                SetValue(changed, InputAt(j), OtherValue(InputAt(j), ValueOf(pane, InputAt(j))));
                EXPECT_EQ(Uses(changed, InputAt(i)), Uses(pane, InputAt(i)))
                    << Describe(InputAt(i)).key << " after " << Describe(InputAt(j)).key;
            }
        }
}

TEST(PaneInputs, UsedHeightOfZeroIsRefused)
{
    Pane pane = kDefaultPane;
    pane.height = 0.0f;
    // Zero is refused only while the height is in use: given loads make any height acceptable, and
    // 0.5 passes.
    EXPECT_TRUE(RefusesZero(pane, PaneInput::Height));
    EXPECT_EQ(Describe(PaneInput::Height).zeroRefused, "位置标高必须大于0。");
    pane.directLoad = true; // the height is not used
    EXPECT_FALSE(RefusesZero(pane, PaneInput::Height));
    pane.directLoad = false;
    pane.height = 0.5f;
    EXPECT_FALSE(RefusesZero(pane, PaneInput::Height));
    // An input without a zero rule is never refused for 0.
    EXPECT_FALSE(RefusesZero(pane, PaneInput::A)); // no zero rule: a = 0 is a value like any
}

TEST(PaneInputs, UnknownSupportOrBuildUsesEverything)
{
    Pane pane = kDefaultPane;
    // Support 9 and build 5 match no named value, and for such values every input counts as used.
    pane.support = static_cast<SupportType>(9);
    pane.build = static_cast<GlassBuild>(5);
    for (PaneInput input : {PaneInput::B, PaneInput::C, PaneInput::D, PaneInput::Thickness2})
        EXPECT_TRUE(Uses(pane, input)) << Describe(input).key;
}

} // namespace
