// A pane's sheet laid out for the PDF: its rich-text document, laid out once as one long page
// of the text area's width, and the pages it is cut into (see sheet_pagination.h). Knowing the
// pages before drawing any of them is what numbers them "第 n 页 / 共 N 页".
#pragma once

#include <QImage>
#include <QSizeF>
#include <QTextDocument>

#include <memory>
#include <vector>

#include "sheet_header.h"
#include "sheet_pagination.h"
#include "sheet_pane.h"

class QPaintDevice;

struct PaneLayout {
    std::unique_ptr<QTextDocument> document;
    std::vector<PageSlice> pages;
};

// Lays out the sheet of a pane that has one for `device` (its resolution decides the dots),
// with text areas of `body` dots and the support drawing `picture`.
PaneLayout LayOutPane(const SheetHeader& header, const SheetPane& pane, QPaintDevice& device,
                      QSizeF body, const QImage& picture);
