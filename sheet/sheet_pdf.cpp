// Each pane is laid out as a document of its own, so that only one pane's layout is held at a
// time. The pages are drawn by hand rather than by QTextDocument::print, so that every page gets
// the program's footer and the text area is exactly the A4 page inside its margins.
#include "sheet_pdf.h"

#include <algorithm>
#include <deque>

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "sheet_fonts.h"
#include "sheet_layout.h"
#include "support_picture.h"

namespace {

constexpr int kResolution = 300;        // dots per inch of the PDF's layout
constexpr int kPicturePixels = 720;     // the drawing at 60 mm and 300 dpi: crisp in print
constexpr double kFooterHeightMm = 8.0; // at the foot of the text area

double FooterHeight()
{
    return kFooterHeightMm * kResolution / 25.4;
}

// The text area of a page, above the footer, in dots.
QSizeF BodySize(const QPdfWriter& writer)
{
    return QSizeF(writer.width(), writer.height() - FooterHeight());
}

} // namespace

QString FooterLabel(const QString& label, const QFontMetricsF& metrics, double width,
                    const QString& left, const QString& right)
{
    // Centred, the label has the width between the wider of the two sides and its mirror, less
    // a full-width space on each side; a longer one loses its middle, so that both its ends stay.
    const double side =
        std::max(metrics.horizontalAdvance(left), metrics.horizontalAdvance(right)) +
        metrics.horizontalAdvance(QStringLiteral("　"));
    return metrics.elidedText(label, Qt::ElideMiddle, std::max(0.0, width - 2 * side));
}

namespace {

void DrawFooter(QPainter& painter, const QRectF& area, const SheetHeader& header,
                const std::string& label, int page, int pages)
{
    painter.save();
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 0));
    painter.drawLine(area.topLeft(), area.topRight());
    painter.setFont(SheetFont(7.5));
    painter.setPen(QColor(0x40, 0x40, 0x40));
    const QString left = QString::fromStdString(header.program + " " + header.version) +
                         QStringLiteral("　玻璃验算计算书　") + QString::fromStdString(header.date);
    const QString right = QStringLiteral("第 %1 页 共 %2 页").arg(page).arg(pages);
    const QFontMetricsF metrics(painter.font(), painter.device());
    painter.drawText(area, Qt::AlignLeft | Qt::AlignBottom, left);
    painter.drawText(
        area, Qt::AlignHCenter | Qt::AlignBottom,
        FooterLabel(QString::fromStdString(label), metrics, area.width(), left, right));
    painter.drawText(area, Qt::AlignRight | Qt::AlignBottom, right);
    painter.restore();
}

} // namespace

PdfSheetWriter::PdfSheetWriter(QIODevice& device, SheetHeader header)
    : header_(std::move(header)), writer_(std::make_unique<QPdfWriter>(&device))
{
    writer_->setResolution(kResolution);
    writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(15.0, 15.0, 15.0, 10.0), QPageLayout::Millimeter));
    writer_->setTitle(QStringLiteral("玻璃验算计算书"));
    writer_->setCreator(QString::fromStdString(header_.program + " " + header_.version));
    painter_ = std::make_unique<QPainter>(writer_.get());
}

PdfSheetWriter::~PdfSheetWriter() = default;

bool PdfSheetWriter::CanWrite(std::string& error)
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
        return true;
    error = "writing a PDF needs a QGuiApplication";
    return false;
}

bool PdfSheetWriter::Add(const SheetPane& pane)
{
    if (!spool_) {
        spool_ = std::make_unique<PaneSpool>();
        layouts_ = std::make_unique<LayoutQueue>(header_, *writer_, BodySize(*writer_));
    }
    if (!spool_->Put(pane))
        return false;
    // Laid out now only to count its pages: the layout is let go once they are counted.
    layouts_->Push(pane, Picture(pane.run.pane.support));
    while (layouts_->Full())
        CountPages(layouts_->Pop());
    return true;
}

void PdfSheetWriter::CountPages(const PaneLayout& layout)
{
    pages_ += static_cast<int>(layout.pages.size());
}

void PdfSheetWriter::Draw(const std::string& label, const PaneLayout& layout)
{
    const QSizeF body = BodySize(*writer_);
    const double footer = FooterHeight();
    const QRectF footerArea(0, body.height() + footer * 0.35, body.width(), footer * 0.65);
    for (const PageSlice& slice : layout.pages) {
        if (!firstPage_)
            writer_->newPage();
        firstPage_ = false;
        painter_->save();
        painter_->translate(0, slice.offset - slice.top);
        // A line that starts exactly where the slice ends belongs to the next page: the clip
        // ends a dot short of it, or the line's text would be written here too, invisible but
        // found by every text search.
        layout.document->drawContents(
            painter_.get(), QRectF(0, slice.top, body.width(), slice.bottom - slice.top - 1.0));
        painter_->restore();
        DrawFooter(*painter_, footerArea, header_, label, ++drawn_, pages_);
    }
}

const QImage& PdfSheetWriter::Picture(SupportType support)
{
    auto picture = pictures_.find(support);
    if (picture == pictures_.end())
        picture = pictures_.emplace(support, RenderSupportPicture(support, kPicturePixels)).first;
    return picture->second;
}

bool PdfSheetWriter::Finish(const SheetProgress& progress)
{
    if (spool_) {
        while (!layouts_->Empty())
            CountPages(layouts_->Pop());
        if (!spool_->Rewind())
            return false;
        // The same pane laid out the same way gives the same pages. The panes are read ahead as
        // far as the queue holds; their labels wait here for their pages' footers.
        std::deque<std::string> labels;
        SheetPane pane;
        for (std::size_t read = 0, drawn = 0; drawn < spool_->Count(); ++drawn) {
            for (; read < spool_->Count() && !layouts_->Full(); ++read) {
                if (!spool_->Get(pane))
                    return false;
                layouts_->Push(pane, Picture(pane.run.pane.support));
                labels.push_back(pane.label);
            }
            Draw(labels.front(), layouts_->Pop());
            labels.pop_front();
            if (progress)
                progress(drawn_, pages_);
        }
    }
    return painter_->end();
}
