// The long page is walked once from the top: blocks line by line, tables row by row (or whole,
// when short). Whatever would cross the foot of the current page starts the next one, so no
// line or row is ever split. A heading waits for the table that follows it: when the heading
// and that table's first row (or the whole short table) do not end on one page, the heading
// starts the next page instead, and what lies between is walked again from there.
#include "sheet_pagination.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kShortTable = 1.0 / 3.0; // tables up to this share of a page are kept whole

// A heading or a table row moved to a new page so as to keep it whole, or with what follows,
// starts a dot below the page's top, clear of the line the page before ends on.
constexpr double kMovedOffset = 1.0;

// One table row on the long page, in its dots. Qt lays each cell out from the row's top and
// aligns it in the row afterwards; the reaches are measured as it lays them out.
struct Row {
    double top;        // the top edge of its cells
    double textTop;    // where its first text begins
    double textBottom; // where its last text ends, as aligned
    double reach;      // how far down its tallest cell needs room, bottom padding included
    double firstLine;  // as far for the cell whose first line needs the least room
};

// What a table keeps free of its rows at the top and at the foot of every page, in dots.
struct TableInsets {
    double top;
    double bottom;
};

class PageCutter {
public:
    PageCutter(const QTextDocument& doc, double pageHeight)
        : doc_(doc), layout_(*doc.documentLayout()), pageHeight_(pageHeight)
    {
        // Paddings are given in px of 1/96 in, the layout works in the device's dots.
        const QPaintDevice* device = layout_.paintDevice();
        dotsPerPx_ = device ? device->logicalDpiY() / 96.0 : 1.0;
        pages_.push_back({0, 0, 0});
    }

    std::vector<PageSlice> Run()
    {
        for (auto it = doc_.rootFrame()->begin(); !it.atEnd(); ++it) {
            if (QTextTable* table = qobject_cast<QTextTable*>(it.currentFrame()))
                Table(*table);
            else if (const QTextBlock block = it.currentBlock(); block.isValid())
                Block(block);
        }
        pages_.back().bottom = layout_.documentSize().height();
        return pages_;
    }

private:
    double PageTop() const { return pages_.back().top; }
    double PageEnd() const { return PageTop() + pageHeight_ - pages_.back().offset; }

    // Starts a new page at `y` of the long page, placed `offset` dots below the page's top.
    // Nothing starts a page twice: what begins this page already and still does not fit is
    // taller than a page, and runs on over the following ones.
    //
    // What lies between the foot of the page and a `y` below it is space only (a paragraph's
    // margin, a cell's padding, the stubs of its side borders): it is carried to the top of the
    // next page, which takes as much off the offset, so that no page runs past its foot.
    void CutAt(double y, double offset)
    {
        if (y <= PageTop())
            return;
        if (const double end = PageEnd(); y > end) {
            offset = std::max(0.0, offset - (y - end));
            y = end;
        }
        pages_.back().bottom = y;
        pages_.push_back({y, 0, offset});
    }

    void RunOn(double bottom)
    {
        while (bottom > PageEnd()) {
            pages_.back().bottom = PageEnd();
            pages_.push_back({PageEnd(), 0, 0});
        }
    }

    // A line that would cross the foot of the page starts the next one, right at its top.
    void Block(const QTextBlock& block)
    {
        NoteHeading(block);
        if (IsHiddenBesideTable(block))
            return;
        const QRectF rect = layout_.blockBoundingRect(block);
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const double top = rect.top() + line.y();
            if (top + line.height() > PageEnd())
                CutAt(top, 0);
            RunOn(top + line.height());
        }
    }

    // A section's heading and its first subheading wait together for the table that follows.
    void NoteHeading(const QTextBlock& block)
    {
        const int level = block.blockFormat().headingLevel();
        if (level == 1) {
            DropHeading();
        } else if (level >= 2 && !heading_.isValid()) {
            heading_ = block;
            pagesAtHeading_ = pages_.size();
        } else if (heading_.isValid()) {
            sinceHeading_.push_back(block);
        }
    }

    void Table(QTextTable& table)
    {
        const TableInsets insets = InsetsOf(table);
        std::vector<Row> rows;
        for (int row = 0; row < table.rows(); ++row)
            rows.push_back(RowAt(table, row));
        const Row& first = rows.front();
        const Row& last = rows.back();
        const bool isShort = last.textBottom - first.textTop <= kShortTable * pageHeight_;
        KeepHeadingWith((isShort ? last.reach : first.reach) + insets.bottom);
        if (isShort) {
            if (last.reach + insets.bottom > PageEnd())
                MoveRow(first, insets);
            return;
        }
        for (const Row& row : rows) {
            if (row.reach + insets.bottom > PageEnd())
                MoveRow(row, insets);
            RunOn(row.reach + insets.bottom);
        }
    }

    // A row that does not fit: when not even the first line of any of its cells fits, Qt moves
    // it to the next page whole, below the table's top inset; otherwise it is moved so that its
    // text starts just below the page's top.
    void MoveRow(const Row& row, const TableInsets& insets)
    {
        if (row.firstLine + insets.bottom > PageEnd())
            CutAt(row.top, insets.top);
        else
            CutAt(row.textTop, kMovedOffset);
    }

    // A heading ends on the page where what it heads begins: if not, it starts the next page
    // itself, and the blocks between it and the table are fitted again below it.
    void KeepHeadingWith(double bottom)
    {
        if (!heading_.isValid())
            return;
        const QTextBlock heading = heading_;
        const std::vector<QTextBlock> between = std::move(sinceHeading_);
        const std::size_t pagesAtHeading = pagesAtHeading_;
        DropHeading();
        if (pages_.size() == pagesAtHeading && bottom <= PageEnd())
            return;
        pages_.resize(pagesAtHeading);
        CutAt(layout_.blockBoundingRect(heading).top(), kMovedOffset);
        Block(heading);
        for (const QTextBlock& block : between)
            Block(block);
        DropHeading();
    }

    void DropHeading()
    {
        heading_ = QTextBlock();
        sinceHeading_.clear();
    }

    // Qt hides an empty block that only separates a table from its neighbours inside the table's
    // own space; it takes no room of its own.
    static bool IsHiddenBesideTable(const QTextBlock& block)
    {
        if (block.length() != 1)
            return false;
        const QTextDocument* doc = block.document();
        const auto tableAt = [doc](int position) {
            return qobject_cast<QTextTable*>(doc->frameAt(position)) != nullptr;
        };
        return tableAt(block.position() + 1) ||
               (block.position() > 0 && tableAt(block.position() - 1));
    }

    double Padding(const QTextTable& table, const QTextTableCell& cell,
                   QTextFormat::Property side) const
    {
        const QTextFormat format = cell.format();
        const double px =
            format.hasProperty(side) ? format.doubleProperty(side) : table.format().cellPadding();
        return px * dotsPerPx_;
    }

    // Qt scales a table's margins, border and padding to the device and rounds them to whole
    // dots; its cell spacing it scales only.
    TableInsets InsetsOf(const QTextTable& table) const
    {
        const QTextTableFormat format = table.format();
        const auto dots = [this](double px) { return std::round(px * dotsPerPx_); };
        const double edge =
            2 * dots(format.border()) + dots(format.padding()) + format.cellSpacing() * dotsPerPx_;
        return {dots(format.topMargin()) + edge, dots(format.bottomMargin()) + edge};
    }

    Row RowAt(QTextTable& table, int row) const
    {
        struct Cell {
            QRectF first; // its first block
            QRectF last;  // its last block
            double topPadding;
            double bottomPadding;
            double firstLine; // the height of its first line
        };
        std::vector<Cell> cells;
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            if (cell.row() != row || cell.column() != column)
                continue; // covered by a cell that spans into it
            // A cell begins and ends with a block, a table inside it too.
            const QTextBlock firstBlock = cell.begin().currentBlock();
            const QTextBlock lastBlock = (--cell.end()).currentBlock();
            const QTextLayout* lines = firstBlock.layout();
            cells.push_back({layout_.blockBoundingRect(firstBlock),
                             layout_.blockBoundingRect(lastBlock),
                             Padding(table, cell, QTextFormat::TableCellTopPadding),
                             Padding(table, cell, QTextFormat::TableCellBottomPadding),
                             lines->lineCount() > 0 ? lines->lineAt(0).height() : 0.0});
        }
        Row r{INFINITY, INFINITY, -INFINITY, -INFINITY, INFINITY};
        for (const Cell& c : cells) {
            r.top = std::min(r.top, c.first.top() - c.topPadding);
            r.textTop = std::min(r.textTop, c.first.top());
            r.textBottom = std::max(r.textBottom, c.last.bottom());
        }
        for (const Cell& c : cells) {
            const double contentTop = r.top + c.topPadding;
            r.reach =
                std::max(r.reach, contentTop + c.last.bottom() - c.first.top() + c.bottomPadding);
            r.firstLine = std::min(r.firstLine, contentTop + c.firstLine + c.bottomPadding);
        }
        return r;
    }

    const QTextDocument& doc_;
    const QAbstractTextDocumentLayout& layout_;
    double pageHeight_;
    double dotsPerPx_ = 1.0;
    std::vector<PageSlice> pages_;
    QTextBlock heading_;                   // the heading waiting for its table
    std::size_t pagesAtHeading_ = 0;       // how many pages there were when it came
    std::vector<QTextBlock> sinceHeading_; // the blocks after it so far
};

} // namespace

std::vector<PageSlice> CutIntoPages(const QTextDocument& doc, double pageHeight)
{
    return PageCutter(doc, pageHeight).Run();
}
