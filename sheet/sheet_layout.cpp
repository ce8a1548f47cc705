// Everything the layout depends on is set before the text goes in, and the layout waits until
// the whole text is in: Qt then lays the text out once. Each paragraph keeps its shaped glyphs
// from the layout to the drawing; by default Qt throws them away after laying a paragraph out
// and shapes every line a second time to draw it.
#include "sheet_layout.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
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
    doc.setLayoutEnabled(false);
    doc.setHtml(QString::fromStdString(SheetDocumentStart(SheetFlavour::RichText) +
                                       SheetPaneHtml(header, pane, SheetFlavour::RichText, true) +
                                       SheetDocumentEnd()));
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
    doc.setLayoutEnabled(true);
    layout.pages = CutIntoPages(doc, body.height());
    return layout;
}
