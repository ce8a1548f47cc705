// The sheet of a pane checked by the codes in force: its head names the edition, its wind
// section follows GB 50009-2012 with the edition's notes on heights, its combination and its
// deflection the edition's factors and rules. Eight panes, one per support type, carry loads
// worked out by hand from the codes' formulas; the sheet must show those figures.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "calculation_sheet.h"
#include "sheet_reading.h"
#include "test_panes.h"

namespace {

std::string CurrentSheet(Pane pane)
{
    pane.codes = CodeEdition::Current;
    const std::vector<SheetPane> panes = {SheetPaneOf("P", RunOf(pane))};
    return SheetHtml({"glasscalc", "1.0", "2024-05-17", {}, {}}, panes);
}

bool Has(const std::string& html, std::string_view text)
{
    return html.find(text) != std::string::npos;
}

// The heights of GB 50009-2012: z below the terrain's cut-off height is taken at it, above its
// gradient height at that; at either height itself nothing is noted. The 2001 profile's notes
// (below 5 m, above its own gradient heights) do not appear.
struct NoteCase {
    const char* name;
    TerrainCategory terrain;
    float height;     // m
    const char* note; // empty: no note
};

void PrintTo(const NoteCase& c, std::ostream* os)
{
    *os << c.name;
}

const NoteCase kNotes[] = {
    {"AAtItsCutOff", TerrainCategory::A, 5.0f, ""},
    {"ABelowItsCutOff", TerrainCategory::A, 3.0f, "低于A类地面的截断高度 5 m"},
    {"BBelowItsCutOff", TerrainCategory::B, 8.0f, "低于B类地面的截断高度 10 m"},
    {"CAt15", TerrainCategory::C, 15.0f, ""},
    {"DBelowItsCutOff", TerrainCategory::D, 29.0f, "低于D类地面的截断高度 30 m"},
    {"AAt300", TerrainCategory::A, 300.0f, ""},
    {"AAbove300", TerrainCategory::A, 301.0f, "高于A类地面的梯度风高度 300 m"},
    {"CAt420IsBelow450", TerrainCategory::C, 420.0f, ""},
    {"CAbove450", TerrainCategory::C, 600.0f, "高于C类地面的梯度风高度 450 m"},
    {"DAt550", TerrainCategory::D, 550.0f, ""},
    {"DAbove550", TerrainCategory::D, 560.0f, "高于D类地面的梯度风高度 550 m"},
};

class CurrentHeightNotes : public testing::TestWithParam<NoteCase> {};

TEST_P(CurrentHeightNotes, FollowTheCutOffAndGradientHeights)
{
    const NoteCase& c = GetParam();
    Pane pane = kDefaultPane;
    pane.terrain = c.terrain;
    pane.height = c.height;
    const std::string html = CurrentSheet(pane);
    const std::string note(c.note);
    EXPECT_EQ(Has(html, "取截断高度") || Has(html, "取梯度风高度"), !note.empty());
    if (!note.empty()) {
        EXPECT_TRUE(Has(html, note)) << note;
    }
    EXPECT_FALSE(Has(html, "低于荷载规范表列的最低高度"));
    EXPECT_FALSE(Has(html, "未作此限制"));
}

INSTANTIATE_TEST_SUITE_P(TerrainsAndHeights, CurrentHeightNotes, testing::ValuesIn(kNotes),
                         [](const auto& test) { return std::string(test.param.name); });

// One pane per support type with its loads by hand (GB 50009-2012 8.1.1-2, 8.2.1, 8.6.1,
// GB 55001-2021 4.6.2, 4.6.5, 3.1.13, GB 55002-2021 4.3.2, JGJ 102-2003 5.3.2, 5.3.4), as the
// sheet writes numbers: mu_z, beta_gz, w_k, q_Ek, q_k and q_d.
struct HandCase {
    const char* name;
    Pane pane;
    const char* heightCoeff;
    const char* gustFactor;
    const char* windLoad;
    const char* seismicLoad;
    const char* charLoad;
    const char* designLoad;
};

void PrintTo(const HandCase& c, std::ostream* os)
{
    *os << c.name;
}

using T = TerrainCategory;
using S = SeismicLevel;
using G = GlassBuild;
using P = SupportType;

// clang-format off
const HandCase kHandCases[] = {
    // B at 8 m taken at 10 m: mu_z 1, beta_gz 1 + 5 × 0.14 = 1.7; w_0 0.25 raised to 0.30;
    // w_k 1.7 × 1.0 × 1 × 0.30; q_Ek 5 × 0.08 × 25.6 × 0.008.
    {"TwoEdges", {.terrain = T::B, .shapeCoeff = 1.0f, .windPressure = 0.25f, .height = 8,
      .seismicLevel = S::Degree7, .support = P::TwoEdges, .build = G::Monolithic, .thickness1 = 8,
      .a = 1200, .minLoad075 = false},
     "1", "1.7", "0.51", "0.08192", "0.55096", "0.822344"},
    // A at 60 m: mu_z 1.284 × 6^0.24 = 1.97388; 1 + 0.6 × 6^-0.12 = 1.48392 below the bound
    // 1 + 0.7/√1.97388 = 1.49824; w_k 1.49824 × 1.4 × 1.97388 × 0.55.
    {"ThreeEdges", {.terrain = T::A, .shapeCoeff = 1.4f, .windPressure = 0.55f, .height = 60,
      .seismicLevel = S::Degree6, .support = P::ThreeEdges, .build = G::Laminated, .thickness1 = 6,
      .thickness2 = 6, .a = 1000, .b = 1500, .minLoad075 = false, .minLoad100 = true},
     "1.97388", "1.49824", "2.27716", "0.06144", "2.30788", "3.45874"},
    // C at 30 m: 0.544 × 3^0.44 = 0.882129, 1 + 1.15 × 3^-0.22 = 1.90309; 0.906537 raised to 1.
    {"FourEdges", {.terrain = T::C, .height = 30, .support = P::FourEdges, .thickness1 = 6,
      .thickness2 = 6, .a = 800, .b = 2000},
     "0.882129", "1.90309", "1", "0.24576", "1.12288", "1.67203"},
    // D at 20 m taken at 30 m: 0.262 × 3^0.6 = 0.506494, 1 + 1.95 × 3^-0.3 = 2.40249;
    // 0.912633 × 1.1.
    {"FourPoints", {.terrain = T::D, .shapeCoeff = 1.5f, .windPressure = 0.5f, .height = 20,
      .seismicLevel = S::Degree8Plus, .support = P::FourPoints, .build = G::Monolithic,
      .thickness1 = 10, .kind1 = GlassKind::HeatStrengthened, .a = 1400, .b = 1600, .c = 100,
      .d = 100, .minLoad075 = false, .windPlus10 = true},
     "0.506494", "2.40249", "1.0039", "0.3072", "1.1575", "1.72088"},
    // B at 400 m taken at 350 m: 35^0.3 = 2.9055, 1 + 0.7 × 35^-0.15 = 1.41067 (the bound
    // equals it in B); no seismic design.
    {"SixPoints", {.terrain = T::B, .shapeCoeff = 1.2f, .windPressure = 0.4f, .height = 400,
      .seismicLevel = S::None, .support = P::SixPoints, .build = G::Laminated, .thickness1 = 8,
      .thickness2 = 8, .b = 3000, .minLoad075 = false},
     "2.9055", "1.41067", "1.96737", "0", "1.96737", "2.95105"},
    // C at 600 m taken at 450 m: 0.544 × 45^0.44 = 2.90411, 1 + 1.15 × 45^-0.22 = 1.49773.
    {"TwoPointsOneSlot", {.terrain = T::C, .shapeCoeff = 1.0f, .windPressure = 0.35f,
      .height = 600, .seismicLevel = S::Degree7Plus, .support = P::TwoPointsOneSlot,
      .thickness1 = 6, .thickness2 = 8},
     "2.90411", "1.49773", "1.52234", "0.21504", "1.62986", "2.43405"},
    // A at 3 m taken at 5 m: 1.284 × 0.5^0.24 = 1.08722, bound 1.67133 over 1.65204;
    // 0.65416 raised to 1, then × 1.1.
    {"OnePointTwoSlots", {.terrain = T::A, .shapeCoeff = 1.2f, .windPressure = 0.3f,
      .height = 3, .seismicLevel = S::Degree9, .support = P::OnePointTwoSlots,
      .build = G::Monolithic, .thickness1 = 12, .minLoad075 = false, .minLoad100 = true,
      .windPlus10 = true},
     "1.08722", "1.67133", "1.1", "0.49152", "1.34576", "1.99406"},
    // D at 100 m: 0.262 × 10^0.6 = 1.04304, 1 + 1.95 × 10^-0.3 = 1.97732.
    {"FourCornersClamped", {.terrain = T::D, .shapeCoeff = 1.3f, .windPressure = 0.6f,
      .height = 100, .seismicLevel = S::Degree7, .support = P::FourCornersClamped,
      .minLoad075 = false},
     "1.04304", "1.97732", "1.60869", "0.1024", "1.65989", "2.48471"},
};
// clang-format on

class CurrentEditionSheet : public testing::TestWithParam<HandCase> {};

// The sheet's four figures agree with a hand figure of six: they differ by at most half a
// unit of the fourth figure.
testing::AssertionResult AgreesToFourFigures(const std::string& sheet, const char* hand)
{
    const double byHand = std::stod(hand);
    const double shown = std::stod(sheet);
    const double unit = byHand == 0.0 ? 0.0 : std::pow(10.0, std::floor(std::log10(byHand)) - 3);
    if (std::fabs(shown - byHand) <= 0.5 * unit + 1e-12)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the sheet shows " << sheet << ", by hand " << hand;
}

TEST_P(CurrentEditionSheet, ShowsTheLoadsWorkedOutByHand)
{
    const HandCase& c = GetParam();
    const std::vector<SheetRow> rows = HtmlRows(CurrentSheet(c.pane));
    const auto result = [&rows](std::string_view section, std::string_view name) {
        const std::optional<std::string> row = RowStartingWith(Section(rows, section), name);
        return row ? ResultOf(*row).value_or("none") : "no row " + std::string(name);
    };
    EXPECT_TRUE(AgreesToFourFigures(result("风荷载", "风压高度变化系数"), c.heightCoeff));
    const bool bounded =
        c.pane.terrain == TerrainCategory::A || c.pane.terrain == TerrainCategory::B;
    EXPECT_TRUE(AgreesToFourFigures(result("风荷载", bounded ? "取值" : "阵风系数"), c.gustFactor));
    EXPECT_TRUE(AgreesToFourFigures(result("风荷载", "风荷载标准值"), c.windLoad));
    EXPECT_TRUE(AgreesToFourFigures(result("地震作用", "地震作用标准值"), c.seismicLoad));
    EXPECT_TRUE(AgreesToFourFigures(result("荷载组合", "θ 计算用荷载"), c.charLoad));
    EXPECT_TRUE(AgreesToFourFigures(result("荷载组合", "荷载设计值"), c.designLoad));
}

INSTANTIATE_TEST_SUITE_P(EightSupportTypes, CurrentEditionSheet, testing::ValuesIn(kHandCases),
                         [](const auto& test) { return std::string(test.param.name); });

// What the reviewer reads of the edition: its name and codes in the head, the clauses of the
// wind load, the factors of the combination, the deflection under w_k with t_e uncut. The
// 2003 sheet keeps its own.
TEST(EditionSheets, NameTheirEditionsClausesAndFactors)
{
    const std::string current = CurrentSheet(kDefaultPane);
    for (const char* text :
         {"GB 50009-2012、GB 55001-2021", "《建筑结构荷载规范》GB 50009-2012",
          "GB 55001-2021 4.6.5", "JGJ 113-2015 5.1.2",
          "γ<sub>w</sub> = 1.5（GB 55001-2021 3.1.13）", "γ<sub>Eh</sub> = 1.4", "1.0 × 1.5 × ",
          "0.5 × 1.4 × ", "（不取整，JGJ 102-2003 6.1.3）", "挠度在风荷载标准值作用下计算"})
        EXPECT_TRUE(Has(current, text)) << text;
    for (const char* text : {"取整（舍去小数", "JGJ 113-2003 4.1.2", "0.65 ", "本计算书的取值说明"})
        EXPECT_FALSE(Has(current, text)) << text;

    const std::vector<SheetPane> panes = {SheetPaneOf("P", RunOf(kDefaultPane))};
    const std::string old = SheetHtml({"glasscalc", "1.0", "2024-05-17", {}, {}}, panes);
    for (const char* text : {"GB 50009-2001（2006年版）、JGJ 102-2003", "取整（舍去小数",
                             "JGJ 113-2003 4.1.2", "1.0 × 1.4 × ", "0.5 × 1.3 × "})
        EXPECT_TRUE(Has(old, text)) << text;
    EXPECT_FALSE(Has(old, "GB 50009-2012"));
}

} // namespace
