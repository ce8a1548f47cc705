// The sheet as a PDF, laid out by Qt's rich text on A4 pages and written by Qt's PDF writer,
// with a footer on every page. Needs a QGuiApplication (fonts and image handling come from it).
#pragma once

#include <QIODevice>
#include <QImage>

#include <map>
#include <memory>
#include <string>

#include "sheet_header.h"
#include "sheet_pane.h"

class QFontMetricsF;
class QPainter;
class QPdfWriter;

// Writes pane after pane to a device, which must stay open for writing until Finish: each pane
// is laid out, drawn and let go before the next, so memory does not grow with the panes.
class PdfSheetWriter {
public:
    PdfSheetWriter(QIODevice& device, SheetHeader header);
    ~PdfSheetWriter();

    // False, with `error` set, when no QGuiApplication exists.
    static bool CanWrite(std::string& error);

    // Writes the sheet of a pane that has one (HasSheet), starting on a new page.
    void Add(const SheetPane& pane);
    // Completes the file. False when nothing could be written.
    bool Finish();

private:
    const QImage& Picture(SupportType support);

    SheetHeader header_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    bool firstPage_ = true;
    // The support drawings, rendered once each: the PDF then holds each image once too.
    std::map<SupportType, QImage> pictures_;
};

// The pane's label as the footer of each page shows it: whole when it fits between the program's
// line on the left and the page number on the right (`width` the footer's, in the metrics'
// units), else shortened in its middle with an ellipsis so that it never runs over them.
QString FooterLabel(const QString& label, const QFontMetricsF& metrics, double width,
                    const QString& left, const QString& right);
