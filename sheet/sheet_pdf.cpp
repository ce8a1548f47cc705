// Each pane is laid out as a document of its own, so that its pages can be numbered within its
// sheet ("第 n 页 / 共 N 页") and only one pane's layout is held at a time. The pages are drawn
// by hand rather than by QTextDocument::print, so that every page gets the program's footer and
// the text area is exactly the A4 page inside its margins.
#include "sheet_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include "sheet_document.h"
#include "sheet_pagination.h"
#include "support_picture.h"

namespace {

constexpr int kResolution = 300;        // dots per inch of the PDF's layout
constexpr int kPicturePixels = 720;     // the drawing at 60 mm and 300 dpi: crisp in print
constexpr double kFooterHeightMm = 8.0; // at the foot of the text area

// The stylesheet's families, for the footer that is drawn outside the document.
QFont SheetFont(double points)
{
    QFont font;
    font.setFamilies({"Liberation Serif", "Times New Roman", "DejaVu Serif", "Noto Serif CJK SC",
                      "Source Han Serif SC", "SimSun"});
    font.setPointSizeF(points);
    return font;
}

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
    const QString right = QStringLiteral("第 %1 页 / 共 %2 页").arg(page).arg(pages);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignBottom, left);
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignBottom, QString::fromStdString(label));
    painter.drawText(area, Qt::AlignRight | Qt::AlignBottom, right);
    painter.restore();
}

} // namespace

bool WritePdfSheet(QIODevice& device, const SheetHeader& header, std::span<const SheetPane> panes,
                   std::string& error)
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        error = "writing a PDF needs a QGuiApplication";
        return false;
    }
    QPdfWriter writer(&device);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15.0, 15.0, 15.0, 10.0), QPageLayout::Millimeter));
    writer.setTitle(QStringLiteral("玻璃验算计算书"));
    writer.setCreator(QString::fromStdString(header.program + " " + header.version));

    const double footer = kFooterHeightMm * kResolution / 25.4;
    const QSizeF body(writer.width(), writer.height() - footer);
    const QRectF footerArea(0, body.height() + footer * 0.35, body.width(), footer * 0.65);

    QPainter painter(&writer);
    bool firstPage = true;
    for (const SheetPane& pane : panes) {
        if (!HasSheet(pane))
            continue;
        QTextDocument doc;
        doc.documentLayout()->setPaintDevice(&writer);
        doc.setDefaultFont(SheetFont(9.0));
        doc.setDocumentMargin(0);
        doc.addResource(QTextDocument::ImageResource,
                        QUrl(SupportPictureResourceName(pane.run.pane.support)),
                        RenderSupportPicture(pane.run.pane.support, kPicturePixels));
        doc.setHtml(QString::fromStdString(
            SheetDocumentHtml(header, std::span(&pane, 1), SheetFlavour::RichText)));
        doc.setPageSize(body);
        KeepTogether(doc);
        // Lay the whole document out afresh: the layout after many small changes is finished
        // lazily, and drawing does not wait for the part that is still pending.
        doc.markContentsDirty(0, doc.characterCount());

        const int pages = doc.pageCount();
        for (int page = 0; page < pages; ++page) {
            if (!firstPage)
                writer.newPage();
            firstPage = false;
            painter.save();
            painter.translate(0, -page * body.height());
            // A line that starts exactly at the page's lower edge belongs to the next page:
            // the clip ends a dot short of it, or the line's text would be written here too,
            // invisible but found by every text search.
            doc.drawContents(&painter,
                             QRectF(0, page * body.height(), body.width(), body.height() - 1.0));
            painter.restore();
            DrawFooter(painter, footerArea, header, pane.label, page + 1, pages);
        }
    }
    return painter.end();
}
