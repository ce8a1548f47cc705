// The numbers on the sheet are the engine's. For every support type of the whole-check table
// and for a laminated and a monolithic pane, each step read back from the HTML and from the PDF's
// text equals the engine's breakdown of the same check, written as the dialog writes numbers;
// the support types' results are also the dialog's own figures.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>

#include <ostream>
#include <string>
#include <vector>

#include "calculation_sheet.h"
#include "field_text.h"
#include "pane_check.h"
#include "sheet_figures.h"
#include "sheet_reading.h"
#include "shown_values.h"
#include "test_panes.h"

namespace {

// A pane with its name, and the dialog's figures where the golden table has them.
struct PaneCase {
    std::string name;
    Pane pane;
    const GoldenCase* golden = nullptr;
};

void PrintTo(const PaneCase& c, std::ostream* os)
{
    *os << c.name;
}

// Every support type of the golden table, and a laminated and a monolithic pane.
std::vector<PaneCase> Cases()
{
    std::vector<PaneCase> cases;
    for (const GoldenCase& golden : GoldenCases())
        cases.push_back({golden.name, GoldenPane(golden), &golden});
    Pane laminated = kDefaultPane;
    laminated.build = GlassBuild::Laminated;
    laminated.thickness1 = 6;
    cases.push_back({"Laminated6And5", laminated});
    Pane monolithic = kDefaultPane;
    monolithic.build = GlassBuild::Monolithic;
    monolithic.thickness1 = 6;
    cases.push_back({"Monolithic6", monolithic});
    return cases;
}

// A result of the dialog's table as the sheet shows it: the magnitude, to four figures.
std::string Magnitude(const char* signedFigure)
{
    return Fig(std::fabs(std::stod(signedFigure)));
}

// A computed value as the sheet writes it.
std::string N(double value)
{
    return Fig(value);
}

// An input or a table value as the sheet writes it: as given.
std::string Given(double value)
{
    return FormatFloatField(value);
}

// One step of the sheet: the row named `row` under the heading `section` ends with `value`.
struct Step {
    std::string section;
    std::string row;
    std::string value;
};

std::vector<Step> StepsOf(const CheckBreakdown& b, bool monolithic)
{
    const WindLoadSteps& w = b.wind;
    const PlateCoefficientSteps& p = b.plate;
    const bool interpolated = p.lookup.lowerRow >= 0;
    std::vector<Step> steps = {
        {"风荷载", "高度比", N(w.heightRatio)},
        {"风荷载", "脉动系数", N(w.fluctuation)},
        {"风荷载", "阵风系数", N(w.gustFactor)},
        {"风荷载", "取值", N(w.heightCoeff)},
        {"风荷载", "风荷载计算值", N(w.rawPressure)},
        {"风荷载", "风荷载标准值", N(ShownLoad(w.characteristic))},
        {"地震作用", "水平地震影响系数最大值", Given(b.seismic.alphaMax)},
        {"地震作用", "玻璃单位面积自重", N(ShownLoad(b.seismic.selfWeight))},
        {"地震作用", "地震作用标准值", N(ShownLoad(b.seismic.load))},
        {"荷载组合", "θ 与挠度计算用荷载", N(ShownLoad(b.results.charLoad))},
        {"荷载组合", "荷载设计值", N(ShownLoad(b.results.designLoad))},
        {"强度设计值", monolithic ? "玻璃" : "外片", Given(p.strength1)},
        {"弯矩系数与挠度系数", "计算跨度", Given(p.span)},
        // Fixed coefficients stand as the table gives them, interpolated ones as figures.
        {"弯矩系数与挠度系数", "弯矩系数", interpolated ? N(p.m) : Given(p.m)},
        {"弯矩系数与挠度系数", "挠度系数", interpolated ? N(p.mu) : Given(p.mu)},
        {"弯矩系数与挠度系数", "挠度限值", N(p.deflLimit)},
        {"挠度", "等效厚度", N(b.deflection.equivalentThickness)},
        {"挠度", "弯曲刚度", N(b.deflection.rigidity)},
        {"挠度", "折减用厚度", Given(b.deflection.etaThickness)},
        {"挠度", "参数 θ", N(b.deflection.reduction.theta)},
        {"挠度", "折减系数", N(b.deflection.reduction.eta)},
        {"挠度", "最大挠度", N(ShownMagnitude(b.results.deflection))},
    };
    if (!monolithic)
        steps.push_back({"强度设计值", "内片", Given(p.strength2)});
    if (p.hasRatio)
        steps.push_back({"弯矩系数与挠度系数", "跨度比", N(p.ratio)});
    if (p.scaled) {
        steps.push_back({"弯矩系数与挠度系数", "表中弯矩系数", N(p.tableM)});
        steps.push_back({"弯矩系数与挠度系数", "表中挠度系数", N(p.tableMu)});
    }
    const auto ply = [&steps, monolithic](const std::string& section, const StressSteps& s) {
        steps.push_back({section, "荷载分配系数", monolithic ? Given(s.share) : N(s.share)});
        steps.push_back({section, "分配荷载（θ 用）", N(ShownLoad(s.shareLoad))});
        steps.push_back({section, "分配荷载设计值", N(ShownLoad(s.shareDesignLoad))});
        steps.push_back({section, "参数 θ", N(s.reduction.theta)});
        steps.push_back({section, "折减系数", N(s.eta)});
        steps.push_back({section, "最大应力", N(ShownMagnitude(s.result))});
    };
    if (monolithic) {
        ply("玻璃应力", b.ply1);
    } else {
        ply("外片", b.ply1);
        ply("内片", b.ply2);
    }
    return steps;
}

// A row of the summary: its value, limit and utilisation, and its verdict.
struct SummaryLine {
    std::string row;
    double signedResult;
    float limit;
};

void ExpectSummary(const std::vector<SheetRow>& summary, const SummaryLine& line)
{
    SCOPED_TRACE("summary " + line.row);
    const std::optional<std::string> row = RowStartingWith(summary, line.row);
    ASSERT_TRUE(row);
    const std::vector<std::string> numbers = NumbersOf(*row);
    ASSERT_GE(numbers.size(), 3u) << *row;
    const std::vector<std::string> last(numbers.end() - 3, numbers.end());
    EXPECT_EQ(last, (std::vector<std::string>{
                        FigBeside(ShownMagnitude(line.signedResult), line.limit), N(line.limit),
                        N(Utilisation(line.signedResult, line.limit))}));
    const bool fails = row->find("不通过") != std::string::npos;
    EXPECT_EQ(!fails, Passes(line.signedResult)) << *row;
    EXPECT_NE(row->find("通过"), std::string::npos) << *row;
}

void ExpectSheet(const std::vector<SheetRow>& rows, const PaneCase& c, const CheckBreakdown& b)
{
    ASSERT_FALSE(rows.empty());
    const bool monolithic = c.pane.build == GlassBuild::Monolithic;
    for (const Step& step : StepsOf(b, monolithic)) {
        SCOPED_TRACE(step.section + " / " + step.row);
        const std::optional<std::string> row =
            RowStartingWith(Section(rows, step.section), step.row);
        ASSERT_TRUE(row);
        EXPECT_EQ(ResultOf(*row), step.value) << *row;
    }

    const std::vector<SheetRow> summary = Section(rows, "计算结果");
    EXPECT_EQ(NumbersOf(RowStartingWith(summary, "θ 与挠度计算用荷载").value_or("")),
              std::vector<std::string>{N(ShownLoad(b.results.charLoad))});
    EXPECT_EQ(NumbersOf(RowStartingWith(summary, "荷载设计值").value_or("")),
              std::vector<std::string>{N(ShownLoad(b.results.designLoad))});
    ExpectSummary(summary,
                  {monolithic ? "玻璃应力" : "外片应力", b.results.stress1, b.plate.strength1});
    ExpectSummary(summary, {"挠度", b.results.deflection, b.plate.deflLimit});
    if (monolithic) {
        EXPECT_FALSE(RowStartingWith(summary, "内片应力"));
        EXPECT_FALSE(RowStartingWith(rows, "7.2"));
    } else {
        ExpectSummary(summary, {"内片应力", b.results.stress2, b.plate.strength2});
    }

    if (c.golden == nullptr)
        return;
    // The dialog's figures for the opening pane on each support type.
    const GoldenCase& g = *c.golden;
    EXPECT_EQ(
        ResultOf(RowStartingWith(Section(rows, "弯矩系数与挠度系数"), "计算跨度").value_or("")),
        g.span);
    EXPECT_EQ(
        ResultOf(RowStartingWith(Section(rows, "荷载组合"), "θ 与挠度计算用荷载").value_or("")),
        Magnitude(kGoldenCharLoad));
    EXPECT_EQ(ResultOf(RowStartingWith(Section(rows, "荷载组合"), "荷载设计值").value_or("")),
              Magnitude(kGoldenDesignLoad));
    EXPECT_EQ(ResultOf(RowStartingWith(Section(rows, "外片"), "最大应力").value_or("")),
              Magnitude(g.stress1));
    EXPECT_EQ(ResultOf(RowStartingWith(Section(rows, "内片"), "最大应力").value_or("")),
              Magnitude(g.stress2));
    EXPECT_EQ(ResultOf(RowStartingWith(Section(rows, "挠度"), "最大挠度").value_or("")),
              Magnitude(g.deflection));
}

class SheetNumbers : public testing::TestWithParam<PaneCase> {
protected:
    const SheetHeader header_{"glasscalc", "1.0", "2024-05-17", {}, {}};
};

TEST_P(SheetNumbers, HtmlShowsTheEnginesSteps)
{
    const PaneCase& c = GetParam();
    const PaneRun run = RunOf(c.pane);
    const std::vector<SheetPane> panes = {SheetPaneOf(c.name, run)};
    ASSERT_TRUE(HasSheet(panes[0]));
    ExpectSheet(HtmlRows(SheetHtml(header_, panes)), c, run.steps);
}

TEST_P(SheetNumbers, PdfTextShowsTheEnginesSteps)
{
    const PaneCase& c = GetParam();
    const PaneRun run = RunOf(c.pane);
    const std::vector<SheetPane> panes = {SheetPaneOf(c.name, run)};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("sheet.pdf");
    const SheetOutcome outcome = WriteSheet(path, header_, panes);
    ASSERT_TRUE(outcome.written) << outcome.error;
    ExpectSheet(PdfRows(path), c, run.steps);
    EXPECT_EQ(ImageCount(path), 1); // the support drawing

    // Every page carries more than its footer: a page break must never leave a page empty.
    for (const std::string& page : PdfPages(path)) {
        const std::size_t footer = page.find("glasscalc 1.0");
        ASSERT_NE(footer, std::string::npos) << page;
        EXPECT_NE(page.substr(0, footer).find_first_not_of(" \n"), std::string::npos) << page;
    }
}

INSTANTIATE_TEST_SUITE_P(WholeCheckTable, SheetNumbers, testing::ValuesIn(Cases()),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
