// Sheets written as the panes come: the file at the path given holds its old content until the
// writer finishes, and a writer that stops early leaves it as it was, with nothing beside it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "calculation_sheet.h"
#include "sheet_fonts.h"
#include "sheet_pdf.h"
#include "sheet_reading.h"
#include "test_panes.h"

namespace {

const SheetHeader kHeader{"glasscalc", "1.0", "2024-05-17", {}, {}};
constexpr char kOldContent[] = "the sheet handed in last week";

std::vector<SheetPane> TwoPanes()
{
    Pane laminated = kDefaultPane;
    laminated.build = GlassBuild::Laminated;
    return {SheetPaneOf("W-1", RunOf(kDefaultPane)), SheetPaneOf("W-2", RunOf(laminated))};
}

std::string Content(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

class SheetWriting : public testing::TestWithParam<SheetFormat> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(GetParam() == SheetFormat::Pdf ? "sheet.pdf" : "sheet.html");
        QFile old(path_);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(kOldContent);
    }

    QStringList FilesInFolder() const { return QDir(dir_.path()).entryList(QDir::Files); }

    QTemporaryDir dir_;
    QString path_;
};

TEST_P(SheetWriting, TheFileIsReplacedOnlyOnceComplete)
{
    SheetWriter writer(path_, GetParam(), kHeader);
    for (const SheetPane& pane : TwoPanes()) {
        EXPECT_TRUE(writer.Add(pane));
        EXPECT_EQ(Content(path_), kOldContent);
    }
    const SheetOutcome outcome = writer.Finish();
    ASSERT_TRUE(outcome.written) << outcome.error;
    EXPECT_NE(Content(path_), kOldContent);
    EXPECT_EQ(FilesInFolder(), QStringList{QFileInfo(path_).fileName()});
}

TEST_P(SheetWriting, AWriterThatStopsEarlyLeavesTheOldFileAlone)
{
    {
        SheetWriter writer(path_, GetParam(), kHeader);
        for (const SheetPane& pane : TwoPanes())
            writer.Add(pane);
    }
    EXPECT_EQ(Content(path_), kOldContent);
    EXPECT_EQ(FilesInFolder(), QStringList{QFileInfo(path_).fileName()});
}

TEST_P(SheetWriting, APaneWithoutASheetIsNotWritten)
{
    SheetWriter writer(path_, GetParam(), kHeader);
    EXPECT_FALSE(writer.Add(SheetPaneWithInputError("W-9", "bad")));
    const SheetOutcome outcome = writer.Finish();
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(outcome.error, "no pane has a sheet: nothing written");
    EXPECT_EQ(Content(path_), kOldContent);
}

INSTANTIATE_TEST_SUITE_P(Formats, SheetWriting,
                         testing::Values(SheetFormat::Html, SheetFormat::Pdf),
                         [](const auto& test) {
                             return test.param == SheetFormat::Pdf ? "Pdf" : "Html";
                         });

TEST(SheetWriting, TheHtmlFileIsTheDocumentOfAllItsPanes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.html");
    const std::vector<SheetPane> panes = TwoPanes();
    ASSERT_TRUE(WriteSheet(path, kHeader, panes).written);
    EXPECT_EQ(Content(path), SheetHtml(kHeader, panes));
}

// Each pane's pages are numbered within its own sheet, from 1 to as many as it has.
// The pages run through the whole document, "第 n 页 共 N 页", each pane starting a new page.
TEST(SheetWriting, PagesAreNumberedThroughTheDocument)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.pdf");
    const std::vector<SheetPane> panes = TwoPanes();
    ASSERT_TRUE(WriteSheet(path, kHeader, panes).written);
    const QRegularExpression footer(QStringLiteral("第\\s*(\\d+)\\s*页\\s*共\\s*(\\d+)\\s*页"));
    const std::vector<std::string> pages = PdfPages(path);
    ASSERT_GE(pages.size(), 2u);
    int n = 0;
    int headsSeen = 0;
    for (const std::string& page : pages) {
        const QRegularExpressionMatch match = footer.match(QString::fromStdString(page));
        ASSERT_TRUE(match.hasMatch()) << page;
        EXPECT_EQ(match.captured(1).toInt(), ++n);
        EXPECT_EQ(match.captured(2).toInt(), static_cast<int>(pages.size()));
        // A pane's head stands at the top of its first page, above all else.
        const std::size_t head = page.find("工程名称");
        if (head != std::string::npos) {
            ++headsSeen;
            EXPECT_EQ(page.find_first_not_of(" \n"), page.find("玻璃验算计算书")) << page;
        }
    }
    EXPECT_EQ(headsSeen, 2);
}

// A PDF's pages are drawn once its last pane has come; whoever waits is told how far they have
// come, pane by pane, up to all of them.
TEST(SheetWriting, ThePagesDrawnAreToldUpToAllOfThem)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.pdf");
    SheetWriter writer(path, SheetFormat::Pdf, kHeader);
    for (const SheetPane& pane : TwoPanes())
        writer.Add(pane);
    std::vector<std::pair<int, int>> told;
    const SheetOutcome outcome =
        writer.Finish([&told](int drawn, int pages) { told.emplace_back(drawn, pages); });
    ASSERT_TRUE(outcome.written) << outcome.error;
    const int pages = static_cast<int>(PdfPages(path).size());
    ASSERT_EQ(told.size(), 2u); // once for each pane
    EXPECT_GT(told[0].first, 0);
    EXPECT_LT(told[0].first, told[1].first);
    EXPECT_EQ(told[0].second, pages);
    EXPECT_EQ(told[1], std::make_pair(pages, pages));
}

// The text of each page without its page number, which depends on the pages before it, and
// without the blanks that pdftotext lays the footer out with, which depend on the number's width.
std::vector<std::string> PagesWithoutNumbers(const QString& path)
{
    const QRegularExpression number(QStringLiteral("第\\s*\\d+\\s*页\\s*共\\s*\\d+\\s*页"));
    const QRegularExpression blanksAtLineEnds(QStringLiteral("\\s+(\\n|$)"));
    std::vector<std::string> pages = PdfPages(path);
    for (std::string& page : pages)
        page = QString::fromStdString(page)
                   .remove(number)
                   .replace(blanksAtLineEnds, QStringLiteral("\\1"))
                   .toStdString();
    return pages;
}

// Panes are laid out on several threads at once, more of them than are laid out together; the
// document still holds each pane's pages, as its own sheet has them, in the order of the panes.
TEST(SheetWriting, ADocumentIsItsPanesSheetsInTheirOrder)
{
    QTemporaryDir dir;
    std::vector<SheetPane> panes;
    const SupportType supports[] = {SupportType::FourEdges, SupportType::TwoEdges,
                                    SupportType::FourPoints, SupportType::ThreeEdges};
    const GlassBuild builds[] = {GlassBuild::Monolithic, GlassBuild::Laminated,
                                 GlassBuild::Insulating};
    for (int i = 0; i < 9; ++i) {
        Pane pane = kDefaultPane;
        pane.support = supports[i % 4];
        pane.build = builds[i % 3];
        pane.directLoad = i % 2 == 1;
        pane.charLoad = 1.5f;
        pane.designLoad = 2.1f;
        panes.push_back(SheetPaneOf("W-" + std::to_string(i + 1), RunOf(pane)));
    }
    const QString whole = dir.filePath("whole.pdf");
    ASSERT_TRUE(WriteSheet(whole, kHeader, panes).written);
    std::vector<std::string> expected;
    for (const SheetPane& pane : panes) {
        const QString alone = dir.filePath(QString::fromStdString(pane.label) + ".pdf");
        ASSERT_TRUE(WriteSheet(alone, kHeader, std::span(&pane, 1)).written);
        const std::vector<std::string> pages = PagesWithoutNumbers(alone);
        ASSERT_FALSE(pages.empty());
        expected.insert(expected.end(), pages.begin(), pages.end());
    }
    EXPECT_EQ(PagesWithoutNumbers(whole), expected);
}

// A label too long for the footer loses its middle and keeps off the date and the page number.
TEST(SheetFooter, ALongLabelIsShortenedToItsRoom)
{
    const QFontMetricsF metrics(SheetFont(7.5));
    const QString left = QStringLiteral("glasscalc 1.0　玻璃验算计算书　2024-05-17");
    const QString right = QStringLiteral("第 1 页 共 3 页");
    const double width = 2000;
    EXPECT_EQ(FooterLabel(QStringLiteral("W-1"), metrics, width, left, right), "W-1");

    const QString label = QStringLiteral("BEGIN-") + QStringLiteral("幕墙东立面").repeated(60) +
                          QStringLiteral("-END");
    const QString shown = FooterLabel(label, metrics, width, left, right);
    EXPECT_TRUE(shown.startsWith("BEGIN-") && shown.endsWith("-END")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    const double side = std::max(metrics.horizontalAdvance(left), metrics.horizontalAdvance(right));
    EXPECT_LE(metrics.horizontalAdvance(shown), width - 2 * side);
}

// On the page, the footer of a pane with a long label still reads: date and page number.
TEST(SheetFooter, ALongLabelLeavesTheFooterReadable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("long.pdf");
    const std::string label = "W-" + std::string(400, 'x');
    const std::vector<SheetPane> panes{SheetPaneOf(label, RunOf(kDefaultPane))};
    ASSERT_TRUE(WriteSheet(path, kHeader, panes).written);
    const QRegularExpression footer(
        QStringLiteral("2024-05-17\\s+W-x+…x+\\s+第\\s*1\\s*页\\s*共\\s*\\d+\\s*页"));
    const std::vector<std::string> pages = PdfPages(path);
    ASSERT_FALSE(pages.empty());
    EXPECT_TRUE(footer.match(QString::fromStdString(pages.front())).hasMatch()) << pages.front();
}

// Emoji in a label are drawn with an outline font the PDF embeds, not left blank.
TEST(SheetFonts, EmojiInALabelComeOutInThePdf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("emoji.pdf");
    const std::vector<SheetPane> panes{SheetPaneOf("W-1 \U0001F3E2", RunOf(kDefaultPane))};
    ASSERT_TRUE(WriteSheet(path, kHeader, panes).written);
    QProcess fonts;
    fonts.start(QStringLiteral(PDFFONTS), {path});
    ASSERT_TRUE(fonts.waitForFinished());
    EXPECT_TRUE(fonts.readAllStandardOutput().contains("Symbola"));
}

} // namespace
