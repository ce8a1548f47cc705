// Sheets written as the panes come: the file at the path given holds its old content until the
// writer finishes, and a writer that stops early leaves it as it was, with nothing beside it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <string>
#include <utility>
#include <vector>

#include "calculation_sheet.h"
#include "sheet_reading.h"
#include "test_panes.h"

namespace {

const SheetHeader kHeader{"glasscalc", "1.0", "2024-05-17"};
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
                         [](const auto& info) {
                             return info.param == SheetFormat::Pdf ? "Pdf" : "Html";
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
TEST(SheetWriting, EachPaneNumbersItsOwnPages)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.pdf");
    const std::vector<SheetPane> panes = TwoPanes();
    ASSERT_TRUE(WriteSheet(path, kHeader, panes).written);
    std::vector<std::pair<int, int>> numbers; // (n, N) of each page
    const QRegularExpression footer(
        QStringLiteral("第\\s*(\\d+)\\s*页\\s*/\\s*共\\s*(\\d+)\\s*页"));
    for (const std::string& page : PdfPages(path)) {
        const QRegularExpressionMatch match = footer.match(QString::fromStdString(page));
        ASSERT_TRUE(match.hasMatch()) << page;
        numbers.emplace_back(match.captured(1).toInt(), match.captured(2).toInt());
    }
    ASSERT_FALSE(numbers.empty());
    int expected = 1;
    int panesSeen = 0;
    for (const auto& [n, total] : numbers) {
        if (n == 1) {
            expected = 1;
            ++panesSeen;
        }
        EXPECT_EQ(n, expected);
        EXPECT_GE(total, n);
        ++expected;
    }
    EXPECT_EQ(panesSeen, 2);
    EXPECT_EQ(numbers.back().first, numbers.back().second);
}

} // namespace
