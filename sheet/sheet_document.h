// One HTML document of the sheets of many panes, in the two forms the outputs need: for a
// browser (the drawings as inline SVG, a print stylesheet for A4) and for Qt's rich text, which
// the PDF is laid out from (the drawings as image resources, the CSS subset Qt reads). Both
// carry the same content.
#pragma once

#include <span>
#include <string>

#include "sheet_header.h"
#include "sheet_pane.h"

enum class SheetFlavour {
    Browser,  // inline SVG drawings, full print stylesheet
    RichText, // <img> of the resources named by SupportPictureResourceName, Qt's CSS subset
};

// The document of every pane that has a sheet, in order, each after a page break.
std::string SheetDocumentHtml(const SheetHeader& header, std::span<const SheetPane> panes,
                              SheetFlavour flavour);
