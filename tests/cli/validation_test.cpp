// The field rules of a row: a column the pane uses must read and lie in its range; a column it
// does not use never makes the row an input error, as the dialog never stops a check on a field
// the pane does not use. Both follow the engine's use rule.
#include <gtest/gtest.h>

#include <string>

#include "pane_inputs.h"
#include "validation.h"

namespace {

constexpr std::string_view kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7"};

// A row holding the deciding columns of `pane` and `text` in the column of `input`.
RawPane RowWith(const Pane& pane, PaneInput input, std::string_view text)
{
    const std::string_view support = kDigits[static_cast<std::size_t>(pane.support)];
    const std::string_view build = kDigits[static_cast<std::size_t>(pane.build)];
    const std::string_view direct = kDigits[pane.directLoad ? 1 : 0];
    RawPane raw;
    raw.source = "test";
    const auto put = [&raw](PaneInput column, std::string_view value) {
        raw.text[IndexOf(ColumnOf(column))] = value;
        raw.present[IndexOf(ColumnOf(column))] = true;
    };
    put(PaneInput::Support, support);
    put(PaneInput::Build, build);
    put(PaneInput::DirectLoad, direct);
    if (pane.directLoad) {
        put(PaneInput::CharLoad, "1.5");
        put(PaneInput::DesignLoad, "2.1");
    }
    put(input, text);
    return raw;
}

std::vector<Pane> Situations()
{
    std::vector<Pane> panes;
    for (int support = 0; support < 8; ++support)
        for (int build = 0; build < 3; ++build)
            for (bool direct : {false, true}) {
                Pane pane;
                pane.support = static_cast<SupportType>(support);
                pane.build = static_cast<GlassBuild>(build);
                pane.directLoad = direct;
                panes.push_back(pane);
            }
    return panes;
}

bool Decides(PaneInput input)
{
    return input == PaneInput::Support || input == PaneInput::Build ||
           input == PaneInput::DirectLoad;
}

TEST(RowRules, AnUnreadableColumnIsAnErrorExactlyWhereThePaneUsesIt)
{
    CheckedRow row;
    for (const Pane& pane : Situations())
        for (int i = 0; i < kPaneInputCount; ++i) {
            const auto input = static_cast<PaneInput>(i);
            if (Decides(input))
                continue;
            CheckRow(RowWith(pane, input, "x"), row);
            const std::string what = std::string(Describe(input).key) + " of support " +
                                     std::to_string(static_cast<int>(pane.support)) + ", build " +
                                     std::to_string(static_cast<int>(pane.build)) +
                                     (pane.directLoad ? ", given loads" : "");
            EXPECT_EQ(row.errors.empty(), !Uses(pane, input)) << what << ": " << row.errors;
            if (!Uses(pane, input)) {
                EXPECT_EQ(row.state[IndexOf(ColumnOf(input))], FieldState::Unused) << what;
            }
        }
}

struct UnusedCase {
    const char* name;
    PaneInput input;
    const char* text;
    FieldState state; // Read: the value is taken; Unused: nothing is
    double value;     // the pane's value afterwards
};

// The opening pane, insulating on four edges, with computed loads, uses neither c nor the
// given loads; monolithic, it does not use ply 2.
const UnusedCase kUnused[] = {
    {"OutOfRangeIsTaken", PaneInput::C, "9999", FieldState::Read, 9999},
    {"UnreadableIsLeft", PaneInput::C, "abc", FieldState::Unused, 125},
    {"BinaryIsLeft", PaneInput::D, "\x01", FieldState::Unused, 125},
    {"GivenLoadOfComputedPane", PaneInput::CharLoad, "-3", FieldState::Read, -3},
};

TEST(RowRules, AnUnusedColumnIsTakenOnlyWhenItReads)
{
    CheckedRow row;
    for (const UnusedCase& c : kUnused) {
        CheckRow(RowWith(kDefaultPane, c.input, c.text), row);
        EXPECT_TRUE(row.errors.empty()) << c.name << ": " << row.errors;
        EXPECT_EQ(row.state[IndexOf(ColumnOf(c.input))], c.state) << c.name;
        EXPECT_EQ(ValueOf(row.pane, c.input), c.value) << c.name;
    }
}

// The rules keep one CheckedRow from row to row: what a row held must not decide the next. A
// support refused above once made a later row without a support column use its edge distance,
// and refuse a value the pane never uses.
TEST(RowRules, ARowIsJudgedAsIfItCameAlone)
{
    const auto row = [](std::string_view support, std::string_view c) {
        RawPane raw;
        raw.source = "test";
        const auto put = [&raw](PaneInput column, std::string_view value) {
            raw.text[IndexOf(ColumnOf(column))] = value;
            raw.present[IndexOf(ColumnOf(column))] = true;
        };
        put(PaneInput::A, "1000");
        put(PaneInput::B, "1000");
        if (!support.empty())
            put(PaneInput::Support, support);
        if (!c.empty())
            put(PaneInput::C, c);
        return raw;
    };
    CheckedRow alone;
    CheckRow(row("", "9999"), alone);
    ASSERT_TRUE(alone.errors.empty()) << alone.errors; // four edges: no edge distance

    CheckedRow reused;
    CheckRow(row("x", ""), reused);
    ASSERT_FALSE(reused.errors.empty());
    CheckRow(row("", "9999"), reused);
    EXPECT_EQ(reused.errors, alone.errors);
    EXPECT_EQ(reused.state, alone.state);
}

TEST(RowRules, AUsedHeightOfZeroIsRefusedWithTheDialogsMessage)
{
    CheckedRow row;
    CheckRow(RowWith(kDefaultPane, PaneInput::Height, "0"), row);
    EXPECT_EQ(row.errors, "column height: \"0\" is not above 0 (位置标高必须大于0。); allowed: "
                          "above 0 up to 1000 m for computed loads");
    Pane given = kDefaultPane;
    given.directLoad = true;
    CheckRow(RowWith(given, PaneInput::Height, "0"), row);
    EXPECT_EQ(row.errors, "");
}

} // namespace
