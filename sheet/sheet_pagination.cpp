// Qt's rich-text layout breaks pages between lines, wherever they fall, and knows neither
// "page-break-inside: avoid" nor "page-break-after: avoid". A row that straddles a page boundary
// is pushed below it by padding the tops of its cells (the step tables have no borders, so the
// padding stays invisible); a short table, and a heading whose first row would land on the next
// page, are pushed down by their top margin. A forced page break would do the same in theory,
// but Qt measures it from the margin above a block and can then skip a whole page.
#include "sheet_pagination.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kShortTable = 1.0 / 3.0; // tables up to this share of a page are kept whole

struct Span {
    double top;
    double bottom;
};

class Paginator {
public:
    explicit Paginator(QTextDocument& doc)
        : doc_(doc), layout_(*doc.documentLayout()), pageHeight_(doc.pageSize().height())
    {
        // Paddings and margins are given in px of 1/96 in, the layout works in the device's dots.
        const QPaintDevice* device = layout_.paintDevice();
        pxPerDot_ = device ? 96.0 / device->logicalDpiY() : 1.0;
    }

    void Run()
    {
        QTextBlock heading;
        for (auto it = doc_.rootFrame()->begin(); !it.atEnd(); ++it) {
            if (QTextTable* table = qobject_cast<QTextTable*>(it.currentFrame())) {
                KeepHeadingWith(heading, *table);
                heading = QTextBlock();
                KeepTableTogether(*table);
            } else if (const QTextBlock block = it.currentBlock(); block.isValid()) {
                // A section's heading and its first subheading go down together.
                const int level = block.blockFormat().headingLevel();
                if (level >= 2 && !heading.isValid())
                    heading = block;
                else if (level == 1)
                    heading = QTextBlock();
            }
        }
    }

private:
    int PageOf(double y) const { return static_cast<int>(std::floor(y / pageHeight_)); }
    bool Straddles(Span s) const { return PageOf(s.top) != PageOf(s.bottom - 1.0); }

    Span BlockSpan(const QTextBlock& block) const
    {
        const QRectF r = layout_.blockBoundingRect(block);
        return {r.top(), r.bottom()};
    }

    Span RowSpan(QTextTable& table, int row) const
    {
        Span s{INFINITY, -INFINITY};
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            if (cell.row() != row || cell.column() != column)
                continue; // covered by a cell that spans into it
            s.top = std::min(s.top, BlockSpan(cell.firstCursorPosition().block()).top);
            s.bottom = std::max(s.bottom, BlockSpan(cell.lastCursorPosition().block()).bottom);
        }
        return s;
    }

    // From the first row's text to the last row's: the frame's own rectangle also holds its
    // margin, which may lie on the page before.
    Span TableSpan(QTextTable& table) const
    {
        return {RowSpan(table, 0).top, RowSpan(table, table.rows() - 1).bottom};
    }

    bool IsShort(QTextTable& table) const
    {
        const Span s = TableSpan(table);
        return s.bottom - s.top <= kShortTable * pageHeight_;
    }

    // How far down something that starts at `top` must go to start on the next page, in dots.
    double PushToNextPage(double top) const { return (PageOf(top) + 1) * pageHeight_ - top + 1.0; }

    void KeepHeadingWith(const QTextBlock& heading, QTextTable& table)
    {
        if (!heading.isValid())
            return;
        // A heading that straddles a page boundary has had its text moved to the next page by
        // the layout, but its shaded band would still begin at the foot of the page before.
        const Span h = BlockSpan(heading);
        const double bottom = IsShort(table) ? TableSpan(table).bottom : RowSpan(table, 0).bottom;
        if (!Straddles(h) && PageOf(h.top) == PageOf(bottom - 1.0))
            return;
        QTextBlockFormat format = heading.blockFormat();
        format.setTopMargin(format.topMargin() + PushToNextPage(h.top) * pxPerDot_);
        QTextCursor(heading).setBlockFormat(format);
    }

    void KeepTableTogether(QTextTable& table)
    {
        if (IsShort(table)) {
            const Span s = TableSpan(table);
            if (Straddles(s)) {
                QTextTableFormat format = table.format();
                format.setTopMargin(format.topMargin() + PushToNextPage(s.top) * pxPerDot_);
                table.setFormat(format);
            }
            return;
        }
        for (int row = 0; row < table.rows(); ++row) {
            const Span s = RowSpan(table, row);
            if (!Straddles(s) || s.bottom - s.top >= pageHeight_)
                continue;
            const double push = PushToNextPage(s.top);
            for (int column = 0; column < table.columns(); ++column) {
                QTextTableCell cell = table.cellAt(row, column);
                if (cell.row() != row || cell.column() != column)
                    continue;
                QTextTableCellFormat format = cell.format().toTableCellFormat();
                const double padding = format.hasProperty(QTextFormat::TableCellTopPadding)
                                           ? format.topPadding()
                                           : table.format().cellPadding();
                format.setTopPadding(padding + push * pxPerDot_);
                cell.setFormat(format);
            }
        }
    }

    QTextDocument& doc_;
    QAbstractTextDocumentLayout& layout_;
    double pageHeight_;
    double pxPerDot_ = 1.0;
};

} // namespace

void KeepTogether(QTextDocument& doc)
{
    Paginator(doc).Run();
}
