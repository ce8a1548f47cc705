// Which heights lie outside the load code's table of the height coefficient.
#include <gtest/gtest.h>

#include <string>

#include "wind_height_range.h"

namespace {

struct HeightCase {
    const char* name;
    TerrainCategory terrain;
    float height; // m
    bool below;
    bool above;
};

const HeightCase kHeights[] = {
    {"ZeroIsBelow", TerrainCategory::C, 0.0f, true, false},
    {"JustBelowFive", TerrainCategory::B, 4.99f, true, false},
    {"FiveIsOnTheTable", TerrainCategory::B, 5.0f, false, false},
    {"ThirtyIsOnTheTable", TerrainCategory::C, 30.0f, false, false},
    {"AAtItsGradientHeight", TerrainCategory::A, 300.0f, false, false},
    {"AJustAbove300", TerrainCategory::A, 300.5f, false, true},
    {"BAt350", TerrainCategory::B, 350.0f, false, false},
    {"BAbove350", TerrainCategory::B, 351.0f, false, true},
    {"CAt400", TerrainCategory::C, 400.0f, false, false},
    {"CAbove400", TerrainCategory::C, 401.0f, false, true},
    {"DAt450IsOnTheTable", TerrainCategory::D, 450.0f, false, false},
    {"DAbove450", TerrainCategory::D, 450.5f, false, true},
    {"DAt420IsBelowItsGradient", TerrainCategory::D, 420.0f, false, false},
    {"UnknownTerrainIsNeverAbove", static_cast<TerrainCategory>(9), 1000.0f, false, false},
};

class Heights : public testing::TestWithParam<HeightCase> {};

TEST_P(Heights, LieInOrOutsideTheTable)
{
    const HeightCase& c = GetParam();
    EXPECT_EQ(BelowTabulatedHeights(c.height), c.below);
    EXPECT_EQ(AboveGradientHeight(c.terrain, c.height), c.above);
}

INSTANTIATE_TEST_SUITE_P(TerrainsAndHeights, Heights, testing::ValuesIn(kHeights),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
