// Everything the layout depends on is set before the text goes in: Qt then lays the text out
// once, when the pages are first asked for.
#include "sheet_layout.h"

#include <QAbstractTextDocumentLayout>
#include <QUrl>

#include "sheet_document.h"
#include "sheet_fonts.h"
#include "support_picture.h"

PaneLayout LayOutPane(const SheetHeader& header, const SheetPane& pane, QPaintDevice& device,
                      QSizeF body, const QImage& picture)
{
    PaneLayout layout;
    layout.document = std::make_unique<QTextDocument>();
    QTextDocument& doc = *layout.document;
    doc.documentLayout()->setPaintDevice(&device);
    doc.setDefaultFont(SheetFont(9.0));
    doc.setDocumentMargin(0);
    doc.setTextWidth(body.width());
    doc.addResource(QTextDocument::ImageResource,
                    QUrl(SupportPictureResourceName(pane.run.pane.support)), picture);
    doc.setHtml(QString::fromStdString(SheetDocumentStart(SheetFlavour::RichText) +
                                       SheetPaneHtml(header, pane, SheetFlavour::RichText, true) +
                                       SheetDocumentEnd()));
    layout.pages = CutIntoPages(doc, body.height());
    return layout;
}
