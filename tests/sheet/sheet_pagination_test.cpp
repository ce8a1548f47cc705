// The pages a pane's sheet is cut into, checked on the laid-out document itself: they follow
// one another without gap or overlap, and no line, no table row, no short table and no heading
// with its table's first row is split between two of them. Each pane is cut for pages of
// several heights, so that the breaks fall in many places.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "sheet_layout.h"
#include "sheet_pagination.h"
#include "support_picture.h"
#include "test_panes.h"

namespace {

const SheetHeader kHeader{"glasscalc", "1.0", "2024-05-17", {}, {}};
constexpr double kTextWidth = 2126;               // dots: A4 less 15 mm a side, at 300 dpi
const double kPageHeights[] = {3118, 1800, 1200}; // the sheet's text area, and shorter ones

struct Extent {
    double top;
    double bottom;
};

// Panes whose sheets differ in their sections and lengths.
std::vector<SheetPane> VariedPanes()
{
    std::vector<SheetPane> panes;
    for (const GoldenCase& golden : GoldenCases())
        panes.push_back(SheetPaneOf(golden.name, RunOf(GoldenPane(golden))));
    for (const GlassBuild build : {GlassBuild::Laminated, GlassBuild::Insulating}) {
        Pane pane = kDefaultPane;
        pane.build = build;
        panes.push_back(SheetPaneOf("two plies", RunOf(pane)));
    }
    Pane low = kDefaultPane;
    low.height = 3.0f; // below the load code's table: the wind section carries a note
    panes.push_back(SheetPaneOf("low", RunOf(low)));
    Pane direct = kDefaultPane;
    direct.directLoad = true;
    direct.charLoad = 1.5f;
    direct.designLoad = 2.1f;
    panes.push_back(SheetPaneOf("given loads", RunOf(direct)));
    return panes;
}

class Cut {
public:
    Cut(const SheetPane& pane, double pageHeight) : device_(&buffer_), pageHeight_(pageHeight)
    {
        buffer_.open(QIODevice::WriteOnly);
        device_.setResolution(300);
        layout_ = LayOutPane(kHeader, pane, device_, QSizeF(kTextWidth, pageHeight),
                             RenderSupportPicture(pane.run.pane.support, 720));
    }

    const std::vector<PageSlice>& Pages() const { return layout_.pages; }
    const QTextDocument& Doc() const { return *layout_.document; }
    double PageHeight() const { return pageHeight_; }

    // The page that holds all of `e`, or -1 when it is split.
    int PageOf(Extent e) const
    {
        for (std::size_t i = 0; i < Pages().size(); ++i) {
            if (e.top >= Pages()[i].top && e.bottom <= Pages()[i].bottom)
                return static_cast<int>(i);
        }
        return -1;
    }

    Extent BlockText(const QTextBlock& block) const
    {
        const QRectF r = Doc().documentLayout()->blockBoundingRect(block);
        return {r.top(), r.bottom()};
    }

    // From the first text of a table row to its last.
    Extent RowText(QTextTable& table, int row) const
    {
        Extent e{1e12, -1e12};
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            e.top = std::min(e.top, BlockText(cell.firstCursorPosition().block()).top);
            e.bottom = std::max(e.bottom, BlockText(cell.lastCursorPosition().block()).bottom);
        }
        return e;
    }

private:
    QBuffer buffer_;
    QPdfWriter device_;
    double pageHeight_;
    PaneLayout layout_;
};

class SheetPagination : public testing::TestWithParam<double> {
protected:
    static void ForEachCut(const std::function<void(const Cut&, const std::string&)>& check)
    {
        for (const SheetPane& pane : VariedPanes()) {
            const Cut cut(pane, GetParam());
            check(cut, pane.label);
        }
    }
};

TEST_P(SheetPagination, PagesFollowOneAnotherWithoutGapOrOverlap)
{
    ForEachCut([](const Cut& cut, const std::string& label) {
        const std::vector<PageSlice>& pages = cut.Pages();
        ASSERT_FALSE(pages.empty()) << label;
        EXPECT_EQ(pages.front().top, 0.0) << label;
        EXPECT_EQ(pages.back().bottom, cut.Doc().documentLayout()->documentSize().height())
            << label;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            EXPECT_GT(pages[i].bottom, pages[i].top) << label << " page " << i + 1;
            EXPECT_LE(pages[i].bottom - pages[i].top + pages[i].offset, cut.PageHeight())
                << label << " page " << i + 1;
            if (i > 0) {
                EXPECT_EQ(pages[i].top, pages[i - 1].bottom) << label << " page " << i + 1;
            }
        }
    });
}

TEST_P(SheetPagination, NoLineRowOrShortTableIsSplit)
{
    ForEachCut([](const Cut& cut, const std::string& label) {
        const QTextDocument& doc = cut.Doc();
        for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
            if (QTextTable* table = qobject_cast<QTextTable*>(it.currentFrame())) {
                const Extent all{cut.RowText(*table, 0).top,
                                 cut.RowText(*table, table->rows() - 1).bottom};
                if (all.bottom - all.top <= cut.PageHeight() / 3) {
                    EXPECT_NE(cut.PageOf(all), -1) << label << ": a short table";
                }
                for (int row = 0; row < table->rows(); ++row)
                    EXPECT_NE(cut.PageOf(cut.RowText(*table, row)), -1)
                        << label << ": row " << row << " of a table";
                continue;
            }
            const QTextBlock block = it.currentBlock();
            const QRectF rect = doc.documentLayout()->blockBoundingRect(block);
            for (int i = 0; block.length() > 1 && i < block.layout()->lineCount(); ++i) {
                const QTextLine line = block.layout()->lineAt(i);
                const double top = rect.top() + line.y();
                EXPECT_NE(cut.PageOf({top, top + line.height()}), -1)
                    << label << ": " << block.text().toStdString();
            }
        }
    });
}

// Where a page can hold them both.
TEST_P(SheetPagination, HeadingsStandOnThePageOfTheirTablesFirstRow)
{
    ForEachCut([](const Cut& cut, const std::string& label) {
        std::vector<QTextBlock> headings; // since the last table
        for (auto it = cut.Doc().rootFrame()->begin(); !it.atEnd(); ++it) {
            if (QTextTable* table = qobject_cast<QTextTable*>(it.currentFrame())) {
                const Extent row = cut.RowText(*table, 0);
                for (const QTextBlock& heading : headings) {
                    const Extent text = cut.BlockText(heading);
                    if (row.bottom - text.top > cut.PageHeight())
                        continue; // no page holds both
                    EXPECT_EQ(cut.PageOf(text), cut.PageOf(row))
                        << label << ": " << heading.text().toStdString();
                }
                headings.clear();
            } else if (it.currentBlock().blockFormat().headingLevel() >= 2) {
                headings.push_back(it.currentBlock());
            }
        }
    });
}

// A foot of the page that falls in the space above a paragraph, here its top margin: the page
// ends at its foot all the same, and the space goes over to the next one.
TEST(SheetPaginationSpace, APageEndsAtItsFootWhenItFallsInSpace)
{
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setTextWidth(1000);
    doc.setHtml("<p style=\"margin: 0\">one</p><p style=\"margin: 40px 0 0 0\">two</p>");
    const QTextBlock second = doc.lastBlock();
    const QAbstractTextDocumentLayout& layout = *doc.documentLayout();
    const double firstBottom = layout.blockBoundingRect(doc.firstBlock()).bottom();
    const double secondText =
        layout.blockBoundingRect(second).top() + second.layout()->lineAt(0).y();
    ASSERT_GT(secondText - firstBottom, 20.0) << "the margin is the space the foot falls in";

    const double pageHeight = secondText - 10; // in the margin, below the first line
    const std::vector<PageSlice> pages = CutIntoPages(doc, pageHeight);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_LE(pages[0].bottom - pages[0].top + pages[0].offset, pageHeight);
    EXPECT_EQ(pages[1].top, pages[0].bottom);
    EXPECT_GE(pages[1].top, firstBottom) << "the first line stays whole on the first page";
    EXPECT_LE(pages[1].top, secondText) << "the second line is whole on the second page";
}

INSTANTIATE_TEST_SUITE_P(PageHeights, SheetPagination, testing::ValuesIn(kPageHeights),
                         [](const auto& test) {
                             return "Dots" + std::to_string(static_cast<int>(test.param));
                         });

} // namespace
