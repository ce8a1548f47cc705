// The detailing rules a reviewer checks: each applies to the panes it is about and to no other,
// and warns without touching the check.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "detailing.h"
#include "pane_check.h"
#include "test_panes.h"

namespace {

using W = DetailingWarning;

struct DetailingCase {
    const char* name;
    Pane pane;
    std::vector<W> warnings;
};

void PrintTo(const DetailingCase& c, std::ostream* os)
{
    *os << c.name;
}

Pane Framed(GlassBuild build, std::uint32_t t1, std::uint32_t t2)
{
    Pane pane = kDefaultPane;
    pane.build = build;
    pane.thickness1 = t1;
    pane.thickness2 = t2;
    return pane;
}

Pane Pointed(SupportType support, float c, float d, GlassKind kind2)
{
    Pane pane = Framed(GlassBuild::Laminated, 8, 8);
    pane.support = support;
    pane.b = support == SupportType::SixPoints ? 3000.0f : 1500.0f;
    pane.c = c;
    pane.d = d;
    pane.kind2 = kind2;
    return pane;
}

Pane WithBasicPressure(float pressure, bool direct)
{
    Pane pane = Framed(GlassBuild::Laminated, 8, 8);
    pane.windPressure = pressure;
    pane.directLoad = direct;
    pane.charLoad = 1.0f;
    pane.designLoad = 1.4f;
    return pane;
}

const DetailingCase kCases[] = {
    {"InsulatingFiveAndFiveFramed",
     Framed(GlassBuild::Insulating, 5, 5),
     {W::ThinFramedInsulatingPly}},
    {"InsulatingSixAndFiveFramed",
     Framed(GlassBuild::Insulating, 6, 5),
     {W::ThinFramedInsulatingPly}},
    {"InsulatingSixAndSixFramed", Framed(GlassBuild::Insulating, 6, 6), {}},
    {"LaminatedFiveAndFiveFramed", Framed(GlassBuild::Laminated, 5, 5), {}},
    {"FourPointsWellInside", Pointed(SupportType::FourPoints, 100, 100, GlassKind::Tempered), {}},
    {"FourPointsAt70", Pointed(SupportType::FourPoints, 70, 70, GlassKind::Tempered), {}},
    {"FourPointsCloserThan70",
     Pointed(SupportType::FourPoints, 100, 69, GlassKind::Tempered),
     {W::PointNearEdge}},
    {"FourPointsInnerPlyFloat",
     Pointed(SupportType::FourPoints, 100, 100, GlassKind::Float),
     {W::PointNotTempered}},
    {"ClampedCornersNearTheEdgeAreNoHoles",
     Pointed(SupportType::FourCornersClamped, 50, 50, GlassKind::HeatStrengthened),
     {W::PointNotTempered}},
    {"SixPoints", Pointed(SupportType::SixPoints, 125, 125, GlassKind::Tempered), {W::SixPoints}},
    {"BasicPressureBelow030", WithBasicPressure(0.25f, false), {W::LowBasicPressure}},
    {"BasicPressureAt030", WithBasicPressure(0.30f, false), {}},
    {"GivenLoadsHaveNoBasicPressure", WithBasicPressure(0.25f, true), {}},
};

class Detailing : public testing::TestWithParam<DetailingCase> {};

TEST_P(Detailing, WarnsOfWhatThePaneBreaksAndLeavesTheCheckAlone)
{
    const DetailingCase& c = GetParam();
    EXPECT_EQ(DetailingWarningsOf(c.pane), c.warnings);
    for (const DetailingWarning warning : c.warnings)
        EXPECT_EQ(DetailingMessage(warning, c.pane).rfind("detailing: ", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Panes, Detailing, testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
