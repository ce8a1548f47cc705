// What gets a sheet and where it goes: panes that were not checked get none and the caller is
// told which; a label cannot inject markup; the file is written at exactly the path given, in the
// format its extension names, or not at all.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "calculation_sheet.h"
#include "sheet_reading.h"
#include "test_panes.h"

namespace {

const SheetHeader kHeader{"glasscalc", "1.0", "2024-05-17", {}, {}};

std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The default pane on six points with b = 1500: (1500 - 250) / (750 - 125) = 2, outside its window.
PaneRun SixPointsTooShort()
{
    Pane pane = kDefaultPane;
    pane.support = SupportType::SixPoints;
    return RunOf(pane);
}

std::vector<SheetPane> MixedSchedule()
{
    const PaneRun six = SixPointsTooShort();
    return {SheetPaneOf("W-1", RunOf(kDefaultPane)),
            SheetPaneWithInputError("W-2", "column a: \"x\" is not a number"),
            SheetPaneOf("W-3", six), SheetPaneOf("W-4", six)};
}

TEST(SheetOutput, PanesThatWereNotCheckedGetNoSheetAndTheCallerIsTold)
{
    const std::vector<SheetPane> panes = MixedSchedule();
    EXPECT_TRUE(HasSheet(panes[0]));
    EXPECT_EQ(panes[1].status, SheetPaneStatus::InputError);
    EXPECT_EQ(panes[2].status, SheetPaneStatus::InvalidGeometry);
    EXPECT_EQ(panes[3].status, SheetPaneStatus::InvalidGeometry);
    EXPECT_EQ(WhyNoSheet(panes[0]), "");
    EXPECT_EQ(WhyNoSheet(panes[1]), "input error: column a: \"x\" is not a number");
    EXPECT_EQ(WhyNoSheet(panes[2]), "invalid geometry: span ratio 2 outside 0.3 to 1.5");
    EXPECT_EQ(WhyNoSheet(panes[3]), WhyNoSheet(panes[2]));

    QTemporaryDir dir;
    const QString path = dir.filePath("schedule.html");
    const SheetOutcome outcome = WriteSheet(path, kHeader, panes);
    ASSERT_TRUE(outcome.written) << outcome.error;
    EXPECT_EQ(outcome.withoutSheet, (std::vector<std::size_t>{1, 2, 3}));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string html = file.readAll().toStdString();
    EXPECT_EQ(Count(html, "<h1"), 1u);
    EXPECT_NE(html.find("W-1"), std::string::npos);
    EXPECT_EQ(html.find("W-2"), std::string::npos);
    EXPECT_EQ(html.find("W-3"), std::string::npos);
    EXPECT_EQ(html.find("W-4"), std::string::npos);
}

TEST(SheetOutput, NoFileWhenNoPaneHasASheet)
{
    const std::vector<SheetPane> panes = {SheetPaneWithInputError("W-2", "bad"),
                                          SheetPaneOf("W-3", SixPointsTooShort())};
    QTemporaryDir dir;
    for (const char* name : {"none.html", "none.pdf"}) {
        const QString path = dir.filePath(name);
        const SheetOutcome outcome = WriteSheet(path, kHeader, panes);
        EXPECT_FALSE(outcome.written) << name;
        EXPECT_EQ(outcome.withoutSheet, (std::vector<std::size_t>{0, 1})) << name;
        EXPECT_FALSE(outcome.error.empty()) << name;
        EXPECT_FALSE(QFile::exists(path)) << name;
    }
}

TEST(SheetOutput, EachPaneStartsOnANewPage)
{
    std::vector<SheetPane> panes = MixedSchedule();
    panes.push_back(SheetPaneOf("W-5", RunOf(kDefaultPane)));
    const std::string html = SheetHtml(kHeader, panes);
    EXPECT_EQ(Count(html, "<h1"), 2u);
    EXPECT_EQ(Count(html, "<h1 style=\"page-break-before: always; break-before: page\">"), 1u);
    EXPECT_NE(html.find("@page { size: A4;"), std::string::npos);
    // Printed, the pages are numbered through the document as in the PDF.
    EXPECT_NE(html.find("content: \"第 \" counter(page) \" 页 共 \" counter(pages) \" 页\";"),
              std::string::npos);
}

TEST(SheetOutput, ALabelCannotInjectMarkup)
{
    const std::vector<SheetPane> panes = {
        SheetPaneOf("<script>alert('x')</script> & \"W\"", RunOf(kDefaultPane))};
    const std::string html = SheetHtml(kHeader, panes);
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;W&quot;"),
              std::string::npos);
}

TEST(SheetOutput, TheSupportDrawingStandsInlineAsSvg)
{
    for (int support = 0; support < 8; ++support) {
        Pane pane = kDefaultPane;
        pane.support = static_cast<SupportType>(support);
        if (pane.support == SupportType::SixPoints)
            pane.b = 3000.0f; // lets six points pass its window
        const std::vector<SheetPane> panes = {SheetPaneOf("P", RunOf(pane))};
        ASSERT_TRUE(HasSheet(panes[0])) << support;
        const std::string html = SheetHtml(kHeader, panes);
        EXPECT_EQ(Count(html, "<svg"), 1u) << support;
        EXPECT_EQ(html.find("<?xml"), std::string::npos) << support;
    }
}

struct FormatCase {
    const char* name;
    const char* file;
    std::optional<SheetFormat> format;
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.name;
}

const FormatCase kFormats[] = {
    {"Html", "sheet.html", SheetFormat::Html},
    {"HtmInCapitals", "SHEET.HTM", SheetFormat::Html},
    {"Pdf", "sheet.pdf", SheetFormat::Pdf},
    {"PdfInCapitals", "Sheet.PDF", SheetFormat::Pdf},
    {"NoExtension", "sheet", std::nullopt},
    {"Text", "sheet.txt", std::nullopt},
    {"PdfOnlyInTheMiddle", "sheet.pdf.txt", std::nullopt},
};

class SheetFormats : public testing::TestWithParam<FormatCase> {};

TEST_P(SheetFormats, TheExtensionChoosesAndThePathIsKeptAsGiven)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(SheetFormatOf(c.file), c.format);

    QTemporaryDir dir;
    const QString path = dir.filePath(c.file);
    const std::vector<SheetPane> panes = {SheetPaneOf("W-1", RunOf(kDefaultPane))};
    const SheetOutcome outcome = WriteSheet(path, kHeader, panes);
    EXPECT_EQ(outcome.written, c.format.has_value()) << outcome.error;
    EXPECT_EQ(QFile::exists(path), c.format.has_value());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), c.format ? 1 : 0);
    if (!c.format)
        return;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray start = file.read(15);
    EXPECT_TRUE(start.startsWith(*c.format == SheetFormat::Pdf ? "%PDF" : "<!DOCTYPE html>"))
        << start.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Extensions, SheetFormats, testing::ValuesIn(kFormats),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SheetOutput, AnUnwritablePathIsReported)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("missing/sheet.html");
    const std::vector<SheetPane> panes = {SheetPaneOf("W-1", RunOf(kDefaultPane))};
    const SheetOutcome outcome = WriteSheet(path, kHeader, panes);
    EXPECT_FALSE(outcome.written);
    EXPECT_NE(outcome.error.find("missing/sheet.html"), std::string::npos) << outcome.error;
}

TEST(SheetOutput, DirectLoadsAreShownAsGiven)
{
    Pane pane = kDefaultPane;
    pane.directLoad = true;
    pane.charLoad = 1.5f;
    pane.designLoad = 2.1f;
    const std::vector<SheetPane> panes = {SheetPaneOf("P", RunOf(pane))};
    const std::vector<SheetRow> rows = HtmlRows(SheetHtml(kHeader, panes));
    const std::vector<SheetRow> loads = Section(rows, "荷载（直接输入）");
    EXPECT_EQ(ResultOf(RowStartingWith(loads, "荷载标准值").value_or("")), "1.500");
    EXPECT_EQ(ResultOf(RowStartingWith(loads, "荷载设计值").value_or("")), "2.100");
    EXPECT_TRUE(Section(rows, "风荷载").empty());
    EXPECT_TRUE(Section(rows, "地震作用").empty());
    EXPECT_TRUE(Section(rows, "荷载组合").empty());
}

TEST(SheetOutput, EveryHeadingOfAPdfPageIsFoundOnceInItsText)
{
    // A heading pushed to the next page must not also be written, clipped but searchable, at the
    // foot of the page before.
    QTemporaryDir dir;
    const QString path = dir.filePath("two.pdf");
    std::vector<SheetPane> panes;
    for (const SupportType support : {SupportType::TwoEdges, SupportType::SixPoints}) {
        Pane pane = kDefaultPane;
        pane.support = support;
        pane.b = 3000.0f;
        panes.push_back(SheetPaneOf("P", RunOf(pane)));
    }
    ASSERT_TRUE(WriteSheet(path, kHeader, panes).written);
    std::vector<std::string> headings;
    for (const SheetRow& row : PdfRows(path)) {
        if (!row.heading)
            continue;
        // The number and the title; a table head below may have joined the row.
        const std::size_t first = row.text.find(' ');
        headings.push_back(row.text.substr(0, row.text.find(' ', first + 1)));
    }
    const std::vector<std::string> once = {"1 输入参数", "2 风荷载",     "3 地震作用",
                                           "4 荷载组合", "5 强度设计值", "6 弯矩系数与挠度系数",
                                           "7 玻璃应力", "7.1 外片",     "7.2 内片",
                                           "8 挠度",     "9 计算结果"};
    std::vector<std::string> twice;
    for (const std::string& h : once)
        twice.push_back(h);
    for (const std::string& h : once)
        twice.push_back(h);
    EXPECT_EQ(headings, twice);
}

TEST(SheetOutput, TheHeaderNamesThisBuild)
{
    const SheetHeader header = CurrentSheetHeader();
    EXPECT_EQ(header.program, "glasscalc");
    EXPECT_EQ(header.version, "1.0");
    EXPECT_TRUE(std::regex_match(header.date, std::regex(R"(\d{4}-\d{2}-\d{2})"))) << header.date;
}

} // namespace

namespace {

struct OddCase {
    const char* name;
    SupportType support;
    GlassBuild build;
    std::uint32_t thickness1; // mm
    float a;                  // mm
    const char* stress1;      // as the summary shows it
    const char* verdict;      // why the stress check fails, in the section's words
};

void PrintTo(const OddCase& c, std::ostream* os)
{
    *os << c.name;
}

// Panes the dialog checks although nothing sensible comes out: the sheet shows what the engine
// computed, and a zero or an infinite stress fails.
const OddCase kOddPanes[] = {
    {"FreeEdgeCarriesNothing", SupportType::ThreeEdges, GlassBuild::Insulating, 5, 50.0f, "0",
     "σ1 = 0 N/mm²，结果为零，外片强度不满足要求"},
    {"NoThickness", SupportType::FourEdges, GlassBuild::Monolithic, 0, 1500.0f, "∞",
     "σ1 = ∞ N/mm² > fg = 84.00 N/mm²，强度不满足要求"},
};

class OddPanes : public testing::TestWithParam<OddCase> {};

TEST_P(OddPanes, FailOnTheSheetAsInTheDialog)
{
    const OddCase& c = GetParam();
    Pane pane = kDefaultPane;
    pane.support = c.support;
    pane.build = c.build;
    pane.thickness1 = c.thickness1;
    pane.a = c.a;
    const std::vector<SheetPane> panes = {SheetPaneOf("P", RunOf(pane))};
    ASSERT_TRUE(HasSheet(panes[0]));
    const std::vector<SheetRow> rows = HtmlRows(SheetHtml(kHeader, panes));
    const std::vector<SheetRow> summary = Section(rows, "计算结果");
    const bool told = std::any_of(rows.begin(), rows.end(), [&c](const SheetRow& r) {
        return r.text.find(c.verdict) != std::string::npos;
    });
    EXPECT_TRUE(told) << c.verdict;
    const std::string row =
        RowStartingWith(summary, c.build == GlassBuild::Monolithic ? "玻璃应力" : "外片应力")
            .value_or("");
    ASSERT_FALSE(NumbersOf(row).empty()) << row;
    EXPECT_EQ(NumbersOf(row).front(), c.stress1) << row;
    EXPECT_NE(row.find("不通过"), std::string::npos) << row;
}

INSTANTIATE_TEST_SUITE_P(ChecksThatCannotPass, OddPanes, testing::ValuesIn(kOddPanes),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
