// The sheet as a curtain-wall reviewer reads it: a head with the project, the part, the pane and
// a signature block; a source on every step; the lower bound of the wind load that was applied,
// with the curtain-wall code's 1.0 kN/m² beside a lower one; the 2003 edition's own rules listed
// with their effect; heights beyond the load code's table stated; detailing warnings that leave
// the verdict alone; conclusions in the codes' words; the codes' terms; figures without computer
// notation; and a PDF whose text searches as written.
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "calculation_sheet.h"
#include "sheet_figures.h"
#include "sheet_reading.h"
#include "surface_loads.h"
#include "test_panes.h"

namespace {

const SheetHeader kHeader{"glasscalc", "1.0", "2024-05-17", "滨江大厦", "东立面幕墙"};

std::string Html(const Pane& pane, const std::string& label = "GL-1")
{
    const std::vector<SheetPane> panes = {SheetPaneOf(label, RunOf(pane))};
    return SheetHtml(kHeader, panes);
}

// The sheet's text, row after row, as a reader sees it.
std::string Text(const std::vector<SheetRow>& rows)
{
    std::string text;
    for (const SheetRow& row : rows)
        text += row.text + "\n";
    return text;
}

bool Has(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

// Every edition, support type and build.
struct Sheet {
    std::string name;
    Pane pane;
};

void PrintTo(const Sheet& s, std::ostream* os)
{
    *os << s.name;
}

std::vector<Sheet> EverySheet()
{
    std::vector<Sheet> sheets;
    for (const CodeEdition codes : {CodeEdition::Edition2003, CodeEdition::Current}) {
        for (const GoldenCase& golden : GoldenCases()) {
            for (const GlassBuild build :
                 {GlassBuild::Monolithic, GlassBuild::Laminated, GlassBuild::Insulating}) {
                Pane pane = GoldenPane(golden);
                pane.codes = codes;
                pane.build = build;
                const char* buildName = build == GlassBuild::Monolithic  ? "Monolithic"
                                        : build == GlassBuild::Laminated ? "Laminated"
                                                                         : "Insulating";
                sheets.push_back({std::string(codes == CodeEdition::Current ? "Current" : "Old") +
                                      golden.name + buildName,
                                  pane});
            }
        }
    }
    return sheets;
}

class EverySupportAndBuild : public testing::TestWithParam<Sheet> {};

TEST_P(EverySupportAndBuild, CarriesWhatAReviewerChecks)
{
    const Pane& pane = GetParam().pane;
    const PaneRun run = RunOf(pane);
    const std::vector<SheetRow> rows = HtmlRows(Html(pane));
    const std::string text = Text(rows);

    // The head: project, part, pane, codes, program, date and the signature block.
    for (const char* part :
         {"工程名称 滨江大厦", "部位 东立面幕墙", "构件编号 GL-1", "计算依据",
          "计算程序 glasscalc 1.0", "计算日期 2024-05-17", "设计：", "校对：", "审核："})
        EXPECT_TRUE(Has(text, part)) << part;

    // Every section of the calculation names the clause, table or rule it follows.
    static const std::regex source(R"((GB|JGJ) \d+-\d{4}|按本程序内置系数表|本程序取值)");
    for (const char* section :
         {"风荷载", "地震作用", "荷载组合", "强度设计值", "弯矩系数与挠度系数", "挠度"}) {
        const std::string body = Text(Section(rows, section));
        EXPECT_TRUE(std::regex_search(body, source)) << section << ":\n" << body;
    }
    const std::string stresses =
        Text(Section(rows, pane.build == GlassBuild::Monolithic ? "玻璃应力" : "外片"));
    EXPECT_TRUE(std::regex_search(stresses, source)) << stresses;

    // Figures as an engineer writes them, and no request to check the program's values.
    static const std::regex computerNotation(R"(\d[eE][+-]?\d)");
    EXPECT_FALSE(std::regex_search(text, computerNotation));
    EXPECT_FALSE(Has(text, "请核对"));

    // The codes' terms.
    EXPECT_FALSE(Has(text, "夹胶"));
    EXPECT_EQ(Has(text, "夹层玻璃"), pane.build == GlassBuild::Laminated);
    EXPECT_FALSE(Has(text, "非 抗"));

    // Loads in kN/m² only.
    for (const SheetRow& row : rows) {
        if (row.heading ||
            !(row.text.starts_with("荷载设计值") || row.text.starts_with("风荷载标准值") ||
              row.text.starts_with("地震作用标准值") || row.text.starts_with("分配荷载")))
            continue;
        EXPECT_TRUE(Has(row.text, "kN/m²") && !Has(row.text, "N/mm²")) << row.text;
    }

    // The deflection's conclusion in the codes' words.
    const std::string verdict =
        RowStartingWith(Section(rows, "挠度"), "挠度校核").value_or("no verdict");
    if (Passes(run.steps.results.deflection)) {
        EXPECT_TRUE(Has(verdict, " ≤ ") && Has(verdict, "挠度满足要求")) << verdict;
    } else {
        EXPECT_TRUE(Has(verdict, "挠度不满足要求")) << verdict;
    }
}

INSTANTIATE_TEST_SUITE_P(BothEditions, EverySupportAndBuild, testing::ValuesIn(EverySheet()),
                         [](const auto& test) { return test.param.name; });

// The lower bound of the wind load: the clause of the bound that was applied, and the
// curtain-wall code's 1.0 kN/m² beside a lower bound or none.
struct BoundCase {
    const char* name;
    CodeEdition codes;
    bool minLoad075;
    bool minLoad100;
    const char* clause; // empty: no bound row
    bool curtainWallNote;
};

void PrintTo(const BoundCase& c, std::ostream* os)
{
    *os << c.name;
}

const BoundCase kBounds[] = {
    {"OldNone", CodeEdition::Edition2003, false, false, "", true},
    {"Old075", CodeEdition::Edition2003, true, false,
     "JGJ 113-2003 4.1.2：风荷载标准值小于0.75kPa时，应按0.75kPa采用", true},
    {"Old100", CodeEdition::Edition2003, false, true,
     "JGJ 102-2003 5.3.2：玻璃幕墙的风荷载标准值不应小于1.0kPa", false},
    {"CurrentNone", CodeEdition::Current, false, false, "", true},
    {"Current075", CodeEdition::Current, true, false, "JGJ 102-2003 5.3.2、JGJ 113-2015 5.1.2",
     false},
    {"Current100", CodeEdition::Current, false, true, "JGJ 102-2003 5.3.2、JGJ 113-2015 5.1.2",
     false},
};

class LowerBound : public testing::TestWithParam<BoundCase> {};

TEST_P(LowerBound, CitesTheBoundApplied)
{
    const BoundCase& c = GetParam();
    Pane pane = kDefaultPane;
    pane.codes = c.codes;
    pane.minLoad075 = c.minLoad075;
    pane.minLoad100 = c.minLoad100;
    const std::string wind = Text(Section(HtmlRows(Html(pane)), "风荷载"));
    const std::string clause(c.clause);
    if (clause.empty()) {
        EXPECT_FALSE(Has(wind, "下限 ")) << wind;
        EXPECT_TRUE(Has(wind, "本计算未对风荷载标准值设下限")) << wind;
    } else {
        EXPECT_TRUE(Has(wind, clause)) << wind;
    }
    EXPECT_EQ(Has(wind, "JGJ 102-2003 5.3.2 规定玻璃幕墙的风荷载标准值不应小于 1.0 kN/m²"),
              c.curtainWallNote)
        << wind;
    // The curtain-wall code's bound is quoted only where it is applied.
    EXPECT_EQ(Has(wind, "不应小于1.0kPa"), c.minLoad100 && c.codes == CodeEdition::Edition2003);
}

INSTANTIATE_TEST_SUITE_P(Options, LowerBound, testing::ValuesIn(kBounds),
                         [](const auto& test) { return std::string(test.param.name); });

// The 2003 edition's rules that depart from the printed codes, each listed when the pane met it.
struct DepartureCase {
    const char* name;
    Pane pane;
    bool seismicDeflection; // q_k = w_k + 0.5 q_Ek for the deflection
    bool wholeThickness;    // t_e cut to whole millimetres for θ
    bool fourEdgeRow;       // m = 0.115 at a/b = 0.40
};

void PrintTo(const DepartureCase& c, std::ostream* os)
{
    *os << c.name;
}

Pane Monolithic6NonSeismic(float a)
{
    Pane pane = kDefaultPane;
    pane.build = GlassBuild::Monolithic;
    pane.thickness1 = 6;
    pane.seismicLevel = SeismicLevel::None;
    pane.a = a;
    return pane;
}

Pane Given(Pane pane)
{
    pane.directLoad = true;
    pane.charLoad = 1.0f;
    pane.designLoad = 1.4f;
    return pane;
}

Pane Current(Pane pane)
{
    pane.codes = CodeEdition::Current;
    return pane;
}

const DepartureCase kDepartures[] = {
    {"InsulatingSeismic", kDefaultPane, true, true, false},
    {"FourEdgeRowAt040", Monolithic6NonSeismic(675.0f), false, false, true},
    {"RatioOfOneIsPastTheRow", Monolithic6NonSeismic(1500.0f), false, false, false},
    {"GivenLoads", Given(Monolithic6NonSeismic(1500.0f)), false, false, false},
    {"CurrentFollowsTheCodes", Current(kDefaultPane), false, false, false},
    {"CurrentAtTheRow", Current(Monolithic6NonSeismic(675.0f)), false, false, false},
};

class ValueNotes : public testing::TestWithParam<DepartureCase> {};

TEST_P(ValueNotes, ListTheRulesThePaneMetWithTheirEffect)
{
    const DepartureCase& c = GetParam();
    const std::string text = Text(HtmlRows(Html(c.pane)));
    EXPECT_EQ(Has(text, "本计算书的取值说明"),
              c.seismicDeflection || c.wholeThickness || c.fourEdgeRow);
    EXPECT_EQ(Has(text, "挠度偏大，偏于安全"), c.seismicDeflection);
    EXPECT_EQ(Has(text, "挠度偏小，偏于不安全"), c.wholeThickness);
    EXPECT_EQ(Has(text, "m 偏大，应力偏大（至多约 3%），偏于安全"), c.fourEdgeRow);
}

INSTANTIATE_TEST_SUITE_P(Panes, ValueNotes, testing::ValuesIn(kDepartures),
                         [](const auto& test) { return std::string(test.param.name); });

// Heights beyond the load code's table: the rule applied, the table's value at its edge, the
// result marked as beyond it, and above 200 m the call for wind-tunnel tests.
TEST(Heights, BelowFiveMetresTheTablesValueAtFiveIsGiven)
{
    Pane pane = kDefaultPane;
    pane.height = 3.0f;
    const std::string wind = Text(Section(HtmlRows(Html(pane)), "风荷载"));
    const Profile2001Values atFive = Profile2001At(TerrainCategory::C, 5.0f);
    EXPECT_TRUE(Has(wind, "在 z = 3 m 处计算")) << wind;
    EXPECT_TRUE(Has(wind, "荷载规范表在5 m 处的值为 μz = " + Fig(atFive.heightCoeff) +
                              "，βgz = " + Fig(atFive.gustFactor)))
        << wind;
    EXPECT_TRUE(Has(wind, "本项风荷载超出规范表的范围")) << wind;
    EXPECT_FALSE(Has(wind, "风洞试验"));
}

struct TallCase {
    const char* name;
    CodeEdition codes;
    TerrainCategory terrain;
    float height;
    bool beyondTable; // 2003: above the gradient height
    bool windTunnel;
};

void PrintTo(const TallCase& c, std::ostream* os)
{
    *os << c.name;
}

const TallCase kTall[] = {
    {"OldAt200", CodeEdition::Edition2003, TerrainCategory::B, 200.0f, false, false},
    {"OldAt250", CodeEdition::Edition2003, TerrainCategory::B, 250.0f, false, true},
    {"OldAboveTheGradientHeight", CodeEdition::Edition2003, TerrainCategory::B, 400.0f, true, true},
    {"CurrentAt250", CodeEdition::Current, TerrainCategory::B, 250.0f, false, true},
};

class TallPanes : public testing::TestWithParam<TallCase> {};

TEST_P(TallPanes, AreToldWhatTheCodesSay)
{
    const TallCase& c = GetParam();
    Pane pane = kDefaultPane;
    pane.codes = c.codes;
    pane.terrain = c.terrain;
    pane.height = c.height;
    const std::string wind = Text(Section(HtmlRows(Html(pane)), "风荷载"));
    EXPECT_EQ(Has(wind, "本项风荷载超出规范表的范围"), c.beyondTable) << wind;
    EXPECT_EQ(Has(wind, "其风荷载宜通过风洞试验确定"), c.windTunnel) << wind;
    if (c.beyondTable) {
        const Profile2001Values edge = Profile2001At(c.terrain, 350.0f);
        EXPECT_TRUE(Has(wind, "荷载规范表在梯度风高度 处的值为 μz = " + Fig(edge.heightCoeff)))
            << wind;
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, TallPanes, testing::ValuesIn(kTall),
                         [](const auto& test) { return std::string(test.param.name); });

// Detailing warnings stand on the sheet and leave the conclusion as the check gives it.
TEST(Detailing, WarnsWithoutChangingTheVerdict)
{
    Pane thin = kDefaultPane; // framed insulating 5 + 5
    const std::string warned = Text(HtmlRows(Html(thin)));
    EXPECT_TRUE(Has(warned, "构造要求提示（不改变验算结论"));
    EXPECT_TRUE(
        Has(warned, "框支承中空玻璃的单片厚度为 5 mm 与 5 mm，小于 6 mm（JGJ 102-2003 6.1.1）"));
    EXPECT_TRUE(Has(warned, "结论：两片玻璃的强度与挠度均满足要求") ||
                Has(warned, "σ ≤ fg，df ≤ df,lim，两片玻璃的强度与挠度均满足要求"));

    Pane thick = kDefaultPane;
    thick.thickness1 = 6;
    thick.thickness2 = 6;
    EXPECT_FALSE(Has(Text(HtmlRows(Html(thick))), "构造要求提示"));
}

// The PDF of a schedule with a seismic, a given-load, a low and a tall pane in both editions:
// its text layer gives the characters as written, never radicals in their place.
TEST(PdfText, SearchesAsWritten)
{
    Pane low = kDefaultPane;
    low.height = 3.0f;
    Pane tall = Current(kDefaultPane);
    tall.height = 250.0f;
    const std::vector<SheetPane> panes = {
        SheetPaneOf("seismic", RunOf(kDefaultPane)),
        SheetPaneOf("given", RunOf(Given(Monolithic6NonSeismic(1500.0f)))),
        SheetPaneOf("low", RunOf(low)), SheetPaneOf("tall", RunOf(tall))};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("schedule.pdf");
    const SheetOutcome outcome = WriteSheet(path, kHeader, panes);
    ASSERT_TRUE(outcome.written) << outcome.error;

    std::string text;
    for (const std::string& page : PdfPages(path))
        text += page;
    for (const char* words : {"风荷载标准值", "水平地震影响系数最大值", "本计算书的取值说明",
                              "构造要求提示", "风洞试验", "超出规范表的范围", "工程名称",
                              "滨江大厦", "东立面幕墙", "审核：", "力", "页"})
        EXPECT_TRUE(Has(text, words)) << words;
    const QString all = QString::fromStdString(text);
    const bool radical = std::any_of(all.begin(), all.end(), [](QChar ch) {
        return ch.unicode() >= 0x2E80 && ch.unicode() <= 0x2FDF;
    });
    EXPECT_FALSE(radical);
}

} // namespace
