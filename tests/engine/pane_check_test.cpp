// The one check of a pane: the geometry rule, the transfer and one run, giving exactly what the
// record's own operations give (RunCheck), bit for bit, and leaving the record as they leave it.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>

#include "check_run.h"
#include "field_text.h"
#include "pane_check.h"
#include "test_panes.h"

namespace {

// Compares representations, not values: 0.0 and -0.0 differ, and a NaN matches a NaN with the same
// bits, where == would give the opposite in both cases.
bool SameBits(double x, double y)
{
    return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
}

// The float overload lets the record's float fields be compared without promotion to double.
bool SameBits(float x, float y)
{
    return std::bit_cast<std::uint32_t>(x) == std::bit_cast<std::uint32_t>(y);
}

// Every input and derived field of two records, compared bit for bit; the tables are constant.
void ExpectSameRecord(const CGlassCalc& x, const CGlassCalc& y, const std::string& pane)
{
    // Name and both values side by side, so that one loop can report any differing field by its
    // name.
    const struct {
        const char* name;
        float x, y;
    } floats[] = {
        {"shapeCoeff", x.m_shapeCoeff, y.m_shapeCoeff},
        {"windPressure", x.m_windPressure, y.m_windPressure},
        {"height", x.m_height, y.m_height},
        {"a", x.m_a, y.m_a},
        {"b", x.m_b, y.m_b},
        {"c", x.m_c, y.m_c},
        {"d", x.m_d, y.m_d},
        {"directCharLoad", x.m_directCharLoad, y.m_directCharLoad},
        {"directDesignLoad", x.m_directDesignLoad, y.m_directDesignLoad},
        {"gustFactor", x.m_gustFactor, y.m_gustFactor},
        {"heightCoeff", x.m_heightCoeff, y.m_heightCoeff},
        {"momentCoeff", x.m_momentCoeff, y.m_momentCoeff},
        {"deflCoeff", x.m_deflCoeff, y.m_deflCoeff},
        {"eta", x.m_eta, y.m_eta},
        {"strength1", x.m_strength1, y.m_strength1},
        {"strength2", x.m_strength2, y.m_strength2},
        {"deflLimit", x.m_deflLimit, y.m_deflLimit},
        {"alphaMax", x.m_alphaMax, y.m_alphaMax},
        {"span", x.m_span, y.m_span},
    };
    for (const auto& f : floats)
        EXPECT_TRUE(SameBits(f.x, f.y)) << pane << ": m_" << f.name << " " << f.x << " " << f.y;
    // Enumerations, whole numbers and flags have no signed zeros or NaNs, so == is enough for
    // them.
    EXPECT_EQ(x.m_terrain, y.m_terrain) << pane;
    EXPECT_EQ(x.m_seismicLevel, y.m_seismicLevel) << pane;
    EXPECT_EQ(x.m_support, y.m_support) << pane;
    EXPECT_EQ(x.m_build, y.m_build) << pane;
    EXPECT_EQ(x.m_thickness1, y.m_thickness1) << pane;
    EXPECT_EQ(x.m_kind1, y.m_kind1) << pane;
    EXPECT_EQ(x.m_thickness2, y.m_thickness2) << pane;
    EXPECT_EQ(x.m_kind2, y.m_kind2) << pane;
    EXPECT_EQ(x.m_minLoad075, y.m_minLoad075) << pane;
    EXPECT_EQ(x.m_minLoad100, y.m_minLoad100) << pane;
    EXPECT_EQ(x.m_windPlus10, y.m_windPlus10) << pane;
    EXPECT_EQ(x.m_directLoad, y.m_directLoad) << pane;
    EXPECT_EQ(x.m_codes, y.m_codes) << pane;
}

// The five results must match bit for bit, including NaN results of failed checks and the sign of
// a zero.
void ExpectSameResults(const CheckResults& run, const CheckResults& operations,
                       const std::string& pane)
{
    EXPECT_TRUE(SameBits(run.stress1, operations.stress1)) << pane;
    EXPECT_TRUE(SameBits(run.stress2, operations.stress2)) << pane;
    EXPECT_TRUE(SameBits(run.deflection, operations.deflection)) << pane;
    EXPECT_TRUE(SameBits(run.charLoad, operations.charLoad)) << pane;
    EXPECT_TRUE(SameBits(run.designLoad, operations.designLoad)) << pane;
}

// Checks `pane` both ways, each in a record of its own that carries the panes before it, as
// the dialog's and glasscheck's records do.
void ExpectRunAsOperations(const Pane& pane, CGlassCalc& byRun, CGlassCalc& byOperations,
                           const std::string& name)
{
    // CheckPane applies the geometry rule, transfers the pane and runs the check on byRun in a
    // single call.
    const PaneRun run = CheckPane(pane, byRun);
    // The rule may rewrite the pane, as it does when it turns ply 2's zero into 3, so it works on
    // a copy and the caller's pane stays as given.
    Pane ruled = pane;
    const GeometryVerdict verdict = ApplyGeometryRule(ruled);
    // If the two paths disagree on refusal, comparing results would mean nothing, so the test
    // stops here.
    ASSERT_EQ(run.checked(), verdict.valid()) << name;
    EXPECT_EQ(run.pane.thickness2, ruled.thickness2) << name;
    // A refused pane is neither transferred nor run on byOperations, so the record comparison
    // below shows that a refusal leaves byRun where the earlier panes left it.
    if (run.checked()) {
        TransferPane(ruled, byOperations);
        ExpectSameResults(run.steps.results, RunCheck(byOperations), name);
    }
    ExpectSameRecord(byRun, byOperations, name);
}

// One golden case per test, each checked against the figures the dialog shows for it.
class GoldenRun : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenRun, EqualsTheOperationsAndGivesTheDialogsFigures)
{
    const GoldenCase& c = GetParam();
    CGlassCalc byRun, byOperations;
    ExpectRunAsOperations(GoldenPane(c), byRun, byOperations, c.name);

    // The second check runs on a record that already holds this pane, and the figures are compared
    // as the dialog's text; the results are cast to float because the field shows float text.
    const PaneRun run = CheckPane(GoldenPane(c), byRun);
    EXPECT_EQ(FormatFloatField(run.steps.plate.span), c.span);
    EXPECT_EQ(FormatFloatField(static_cast<float>(run.steps.results.stress1)), c.stress1);
    EXPECT_EQ(FormatFloatField(static_cast<float>(run.steps.results.deflection)), c.deflection);
}

// The golden case's name becomes the test name.
INSTANTIATE_TEST_SUITE_P(EightSupportTypes, GoldenRun, testing::ValuesIn(GoldenCases()),
                         [](const auto& test) { return std::string(test.param.name); });

// Panes of every kind, valid geometries and refused ones, computed and given loads, odd
// thicknesses and out-of-range heights included.
Pane RandomPane(std::mt19937& random)
{
    // Both ends are included: whole(0, 3) gives 0, 1, 2 or 3 with equal odds.
    const auto whole = [&](int lowest, int highest) {
        return std::uniform_int_distribution<int>(lowest, highest)(random);
    };
    // The real distribution yields values from lowest up to but not including highest.
    const auto number = [&](float lowest, float highest) {
        return std::uniform_real_distribution<float>(lowest, highest)(random);
    };
    Pane pane;
    pane.terrain = static_cast<TerrainCategory>(whole(0, 3));
    pane.shapeCoeff = number(0.0f, 2.0f);
    pane.windPressure = number(0.0f, 1.5f);
    // whole(0, 9) == 0 picks about one pane in ten and gives it a height under 5.
    pane.height = whole(0, 9) == 0 ? number(0.0f, 5.0f) : number(5.0f, 600.0f);
    pane.seismicLevel = static_cast<SeismicLevel>(whole(0, 6));
    // Values 0 to 7 cover all eight support types that the golden suite names.
    pane.support = static_cast<SupportType>(whole(0, 7));
    pane.build = static_cast<GlassBuild>(whole(0, 2));
    // Ply 1 starts at 3 while ply 2 may be 0, so some panes reach the rule that turns a zero into
    // 3.
    pane.thickness1 = static_cast<std::uint32_t>(whole(3, 25));
    pane.kind1 = static_cast<GlassKind>(whole(0, 3));
    pane.thickness2 = static_cast<std::uint32_t>(whole(0, 25));
    pane.kind2 = static_cast<GlassKind>(whole(0, 3));
    // With c up to 300, a four-point pane whose a or b lies under 600 can fall below twice its
    // distance, so refused geometries occur among the accepted ones.
    pane.a = number(100.0f, 4000.0f);
    pane.b = number(100.0f, 4000.0f);
    pane.c = number(0.0f, 300.0f);
    pane.d = number(0.0f, 300.0f);
    // The flags come up with different odds: about half, a quarter, a quarter and a fifth.
    pane.minLoad075 = whole(0, 1) == 1;
    pane.minLoad100 = whole(0, 3) == 0;
    pane.windPlus10 = whole(0, 3) == 0;
    pane.directLoad = whole(0, 4) == 0;
    pane.charLoad = number(0.0f, 5.0f);
    pane.designLoad = number(0.0f, 7.0f);
    pane.codes = static_cast<CodeEdition>(whole(0, 1));
    return pane;
}

TEST(PaneRun, EqualsTheOperationsForRandomPanes)
{
    // A fixed seed gives the same 400 panes on every run, so a failure is reproduced by its index.
    std::mt19937 random(20261201);
    // Both records carry every earlier pane, so leftover state from one pane can surface in the
    // next comparison.
    CGlassCalc byRun, byOperations;
    int checked = 0;
    for (int i = 0; i < 400; ++i) {
        const Pane pane = RandomPane(random);
        ExpectRunAsOperations(pane, byRun, byOperations, "random pane " + std::to_string(i));
        // Checking byRun again with the same pane only counts refusals, and it leaves byRun and
        // byOperations still matching.
        checked += CheckPane(pane, byRun).checked() ? 1 : 0;
    }
    // Requiring more than half of the 400 panes to be checked keeps the comparison of results from
    // being mostly empty.
    EXPECT_GT(checked, 200); // most geometries suit their support type
}

TEST(PaneRun, RefusedGeometryLeavesTheRecordAlone)
{
    CGlassCalc calc;
    // The first check fills the record, and the refusal that follows must not overwrite it.
    const PaneRun first = CheckPane(kDefaultPane, calc);
    Pane sixPoints = kDefaultPane; // b = 1500 gives a span ratio of 2, outside 0.3 to 1.5
    sixPoints.support = SupportType::SixPoints;
    sixPoints.a = 1234.0f;
    const PaneRun refused = CheckPane(sixPoints, calc);
    EXPECT_FALSE(refused.checked());
    EXPECT_EQ(refused.geometry.fault, GeometryFault::RatioOutOfWindow);
    // m_a still holds the default pane's 1500 and not the 1234 of the refused pane.
    EXPECT_EQ(calc.m_a, 1500.0f);
    EXPECT_EQ(calc.m_span, first.steps.plate.span);
}

TEST(PaneRun, GivenLoadsTurnIntoNewtonsPerSquareMillimetreAndLeaveTheWindInputs)
{
    CGlassCalc calc;
    Pane pane = kDefaultPane;
    pane.directLoad = true;
    pane.charLoad = 1.5f;
    pane.designLoad = 2.1f;
    pane.height = 0.0f; // not used with given loads
    const PaneRun run = CheckPane(pane, calc);
    // Given loads are divided by 1000 on transfer: 1.5 becomes 0.0015 and 2.1 becomes 0.0021.
    EXPECT_EQ(calc.m_directCharLoad, 0.0015f);
    EXPECT_EQ(calc.m_directDesignLoad, 0.0021f);
    EXPECT_EQ(calc.m_height, 0.0f); // never written: the record's own start
    // The result is the stored float widened to double, which differs from the double literal
    // 0.0015.
    EXPECT_EQ(run.steps.results.charLoad, static_cast<double>(0.0015f));
}

TEST(PaneRun, Ply2ThicknessOfZeroIsTakenAsThreeWhateverTheGeometry)
{
    CGlassCalc calc;
    Pane pane = kDefaultPane;
    pane.build = GlassBuild::Monolithic;
    pane.thickness2 = 0;
    // A monolithic pane has no ply 2 in its checks, yet the zero is still replaced in both the
    // returned pane and the record.
    EXPECT_EQ(CheckPane(pane, calc).pane.thickness2, 3u);
    EXPECT_EQ(calc.m_thickness2, 3u);

    pane.support = SupportType::FourPoints;
    pane.a = 100.0f; // a below 2c: refused
    const PaneRun refused = CheckPane(pane, calc);
    EXPECT_FALSE(refused.checked());
    // Even a refused pane comes back with the replacement applied, because the rule rewrites the
    // thickness whatever its verdict.
    EXPECT_EQ(refused.pane.thickness2, 3u);
}

} // namespace
