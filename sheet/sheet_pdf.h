// The sheet as a PDF, laid out by Qt's rich text on A4 pages and written by Qt's PDF writer,
// with a footer on every page that numbers the pages through the whole document ("第 n 页 共 N
// 页"). Needs a QGuiApplication (fonts and image handling come from it).
#pragma once

#include <QIODevice>
#include <QImage>

#include <map>
#include <memory>
#include <string>

#include "layout_queue.h"
#include "sheet_header.h"
#include "sheet_layout.h"
#include "sheet_pane.h"
#include "sheet_progress.h"
#include "sheet_spool.h"

class QFontMetricsF;
class QPainter;
class QPdfWriter;

// Writes pane after pane to a device, which must stay open for writing until Finish. The pages
// are numbered through the whole document, so nothing can be drawn before the last pane has
// come: each pane is laid out as it comes, to count its pages, and kept on disk (a temporary
// file), not in memory; Finish lays each out again and draws it. The layouts are made on every
// core the process may use (LayoutQueue) while panes come and pages are drawn. Memory does not grow
// with the panes.
class PdfSheetWriter {
public:
    PdfSheetWriter(QIODevice& device, SheetHeader header);
    ~PdfSheetWriter();

    // False, with `error` set, when no QGuiApplication exists.
    static bool CanWrite(std::string& error);

    // Takes the sheet of a pane that has one (HasSheet), which will start on a new page. False
    // when the pane could not be kept for drawing.
    bool Add(const SheetPane& pane);
    // Draws every pane's pages, telling `progress` (if any) as it goes, and completes the file.
    // False when nothing could be written.
    bool Finish(const SheetProgress& progress = {});

private:
    const QImage& Picture(SupportType support);
    void CountPages(const PaneLayout& layout);
    void Draw(const std::string& label, const PaneLayout& layout);

    SheetHeader header_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<PaneSpool> spool_; // the panes taken, in order, until Finish draws them
    std::unique_ptr<LayoutQueue> layouts_;
    int pages_ = 0; // pages of the panes taken so far
    int drawn_ = 0; // pages drawn so far
    bool firstPage_ = true;
    // The support drawings, rendered once each: the PDF then holds each image once too.
    std::map<SupportType, QImage> pictures_;
};

// The pane's label as the footer of each page shows it: whole when it fits between the program's
// line on the left and the page number on the right (`width` the footer's, in the metrics'
// units), else shortened in its middle with an ellipsis so that it never runs over them.
QString FooterLabel(const QString& label, const QFontMetricsF& metrics, double width,
                    const QString& left, const QString& right);
