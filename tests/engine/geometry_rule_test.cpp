// Which dimensions suit which support type; both ends of every window are accepted.
#include <gtest/gtest.h>

#include "geometry_rule.h"

namespace {

// One row of the table: the five arguments given to CheckGeometry and whether its verdict must be
// valid, with a name that becomes the test's name.
struct GeometryCase {
    const char* name;
    SupportType support;
    float a, b, c, d; // mm
    bool valid;
};

// Each window is probed on its bound and just past it. FourPoints rejects b = 400 with d = 200 but
// accepts 401, so that bound is strict. The SixPoints, OnePointTwoSlots and FourCornersClamped
// rows sit on the ratio their name gives and one millimetre outside it. Support value 9 lies past
// every named type and must be refused.
const GeometryCase kGeometries[] = {
    {"EdgeSupportsAcceptZeroSides", SupportType::TwoEdges, 0, 0, 0, 0, true},
    {"ThreeEdgesAcceptsAnything", SupportType::ThreeEdges, 0, 1e9f, 500, 500, true},
    {"FourEdgesAcceptsZero", SupportType::FourEdges, 0, 0, 0, 0, true},
    {"FourPointsDefault", SupportType::FourPoints, 1500, 1500, 125, 125, true},
    {"FourPointsAEqualTo2c", SupportType::FourPoints, 250, 1500, 125, 125, false},
    {"FourPointsBEqualTo2c", SupportType::FourPoints, 1500, 250, 125, 10, false},
    {"FourPointsBBelow2d", SupportType::FourPoints, 1500, 300, 125, 200, false},
    {"FourPointsBEqualTo2d", SupportType::FourPoints, 1500, 400, 125, 200, false},
    {"FourPointsBJustAbove2d", SupportType::FourPoints, 1500, 401, 125, 200, true},
    {"SixPointsDefaultSidesRatio2", SupportType::SixPoints, 1500, 1500, 125, 125, false},
    {"SixPointsRatio1_5", SupportType::SixPoints, 1187.5f, 1500, 125, 125, true},
    {"SixPointsRatioAbove1_5", SupportType::SixPoints, 1188, 1500, 125, 125, false},
    {"SixPointsRatio0_3", SupportType::SixPoints, 662.5f, 3000, 125, 125, true},
    {"SixPointsRatioBelow0_3", SupportType::SixPoints, 662, 3000, 125, 125, false},
    {"TwoPointsOneSlotDefault", SupportType::TwoPointsOneSlot, 1500, 1500, 125, 125, true},
    {"TwoPointsOneSlotNoSpan", SupportType::TwoPointsOneSlot, 1500, 300, 125, 150, false},
    {"TwoPointsOneSlotNegativeSpan", SupportType::TwoPointsOneSlot, 1500, 300, 125, 200, false},
    {"OnePointTwoSlotsRatio0_5", SupportType::OnePointTwoSlots, 625, 1125, 125, 125, true},
    {"OnePointTwoSlotsRatio2", SupportType::OnePointTwoSlots, 1125, 625, 125, 125, true},
    {"OnePointTwoSlotsRatioAbove2", SupportType::OnePointTwoSlots, 1126, 625, 125, 125, false},
    {"ClampedRatio10", SupportType::FourCornersClamped, 2750, 500, 125, 125, true},
    {"ClampedRatioJustAbove10", SupportType::FourCornersClamped, 2751, 500, 125, 125, false},
    {"ClampedRatio0_1", SupportType::FourCornersClamped, 375, 1500, 125, 125, true},
    {"ClampedRatioJustBelow0_1", SupportType::FourCornersClamped, 374, 1500, 125, 125, false},
    {"UnknownSupport", static_cast<SupportType>(9), 1500, 1500, 125, 125, false},
};

class Geometry : public testing::TestWithParam<GeometryCase> {};

TEST_P(Geometry, AcceptsOnlyItsWindow)
{
    const GeometryCase& c = GetParam();
    // Only valid() is compared here; the fault and the ratio the verdict carries are checked in
    // the test below.
    EXPECT_EQ(CheckGeometry(c.support, c.a, c.b, c.c, c.d).valid(), c.valid);
}

// The row's name becomes the test name, so a failure reports SixPointsRatioBelow0_3 rather than an
// index; gtest takes only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(SupportTypes, Geometry, testing::ValuesIn(kGeometries),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Geometry, SaysWhichRuleAndWindowItMisses)
{
    // The default 1500 × 1500 pane with 125 mm distances: the verdict carries the computed ratio 2
    // and the window it missed, and the bounds are compared exactly against the literals 0.3 and
    // 1.5.
    const GeometryVerdict sixPoints = CheckGeometry(SupportType::SixPoints, 1500, 1500, 125, 125);
    EXPECT_EQ(sixPoints.fault, GeometryFault::RatioOutOfWindow);
    EXPECT_DOUBLE_EQ(sixPoints.ratio, 2.0);
    EXPECT_EQ(sixPoints.ratioMin, 0.3);
    EXPECT_EQ(sixPoints.ratioMax, 1.5);
    // a = 200 lies below 2c = 250, and b = 300 lies below 2d = 400; each fault names the side that
    // misses.
    EXPECT_EQ(CheckGeometry(SupportType::FourPoints, 200, 1500, 125, 125).fault,
              GeometryFault::EdgeDistanceA);
    EXPECT_EQ(CheckGeometry(SupportType::FourPoints, 1500, 300, 125, 200).fault,
              GeometryFault::EdgeDistanceB);
}

// Every comparison with NaN is false, so a window test written as ratio < min or ratio > max would
// let a NaN ratio through; the check must refuse it some other way.
TEST(Geometry, RatioThatIsNotANumberFails)
{
    // (a - c) / (b - 2d) = 0 / 0
    EXPECT_FALSE(CheckGeometry(SupportType::TwoPointsOneSlot, 250, 250, 125, 125).valid());
}

TEST(Geometry, Ply2ThicknessOfZeroBecomesThreeWhateverTheSupport)
{
    // ApplyGeometryRule takes the pane by reference and may rewrite it, so the test works on its
    // own copy of the default.
    Pane pane = kDefaultPane;
    pane.support = SupportType::TwoEdges;
    pane.thickness2 = 0;
    // Two opposite edges accept any geometry, so the verdict passes and ply 2's zero thickness is
    // replaced by 3.
    EXPECT_TRUE(ApplyGeometryRule(pane).valid());
    EXPECT_EQ(pane.thickness2, 3u);

    pane.support = SupportType::FourPoints;
    pane.a = 100.0f;
    pane.thickness2 = 0;
    // a = 100 against 2c = 250 is refused, yet the zero still becomes 3, so the replacement does
    // not wait for a valid verdict.
    EXPECT_FALSE(ApplyGeometryRule(pane).valid());
    EXPECT_EQ(pane.thickness2, 3u);

    pane.thickness2 = 8;
    // A nonzero thickness stays as given; the verdict is not read because only the change to the
    // pane matters here.
    ApplyGeometryRule(pane);
    EXPECT_EQ(pane.thickness2, 8u);
}

} // namespace
