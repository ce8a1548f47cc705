// The wind section warns exactly when the height lies outside what the load code tabulates:
// below 5 m, and above the gradient height of the terrain category, where the code holds mu_z
// constant and this program does not.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "calculation_sheet.h"
#include "test_panes.h"

namespace {

struct NoteCase {
    const char* name;
    TerrainCategory terrain;
    float height; // m
    bool directLoad;
    bool belowNote;
    bool gradientNote;
};

void PrintTo(const NoteCase& c, std::ostream* os)
{
    *os << c.name;
}

const NoteCase kNotes[] = {
    {"ThirtyMetresNeedsNone", TerrainCategory::C, 30.0f, false, false, false},
    {"FiveMetresLiesOnTheTable", TerrainCategory::B, 5.0f, false, false, false},
    {"JustBelowFive", TerrainCategory::B, 4.9f, false, true, false},
    {"OneMetreTerrainA", TerrainCategory::A, 1.0f, false, true, false},
    {"AAtItsGradientHeight", TerrainCategory::A, 300.0f, false, false, false},
    {"AAbove300", TerrainCategory::A, 310.0f, false, false, true},
    {"BAbove350", TerrainCategory::B, 360.0f, false, false, true},
    {"CAt400", TerrainCategory::C, 400.0f, false, false, false},
    {"CAbove400", TerrainCategory::C, 420.0f, false, false, true},
    {"DAt420IsBelowItsGradient", TerrainCategory::D, 420.0f, false, false, false},
    {"DAbove450", TerrainCategory::D, 500.0f, false, false, true},
    {"DirectLoadsComputeNoWind", TerrainCategory::C, 3.0f, true, false, false},
};

class HeightNotes : public testing::TestWithParam<NoteCase> {};

TEST_P(HeightNotes, AppearExactlyWhenTheHeightCallsForThem)
{
    const NoteCase& c = GetParam();
    Pane pane = kDefaultPane;
    pane.terrain = c.terrain;
    pane.height = c.height;
    pane.directLoad = c.directLoad;
    pane.charLoad = 1.5f;
    pane.designLoad = 2.1f;
    const std::vector<SheetPane> panes = {SheetPaneOf("P", RunOf(pane))};
    const std::string html = SheetHtml({"glasscalc", "1.0", "2024-05-17", {}, {}}, panes);

    EXPECT_EQ(html.find("低于荷载规范表列的最低高度 5 m") != std::string::npos, c.belowNote);
    EXPECT_EQ(html.find("梯度风高度") != std::string::npos, c.gradientNote);
    EXPECT_EQ(html.find("<h2>2&#160;&#160;风荷载</h2>") != std::string::npos, !c.directLoad);
}

INSTANTIATE_TEST_SUITE_P(TerrainsAndHeights, HeightNotes, testing::ValuesIn(kNotes),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(HeightNotes, NameTheGradientHeightOfTheTerrain)
{
    Pane pane = kDefaultPane;
    pane.terrain = TerrainCategory::D;
    pane.height = 460.0f;
    const std::vector<SheetPane> panes = {SheetPaneOf("P", RunOf(pane))};
    const std::string html = SheetHtml({"glasscalc", "1.0", "2024-05-17", {}, {}}, panes);
    EXPECT_NE(html.find("计算点离地高度 z = 460 m，高于D类地面的梯度风高度 450 m"),
              std::string::npos);
}

} // namespace
