// The HTML document of the sheets of many panes, in the two forms the outputs need: for a
// browser (the drawings as inline SVG, a print stylesheet for A4) and for Qt's rich text, which
// the PDF is laid out from (the drawings as image resources, the CSS subset Qt reads). Both
// carry the same content. The document is made in parts, so that it can be written pane by
// pane: its start, the sheet of each pane, its end.
#pragma once

#include <string>

#include "sheet_header.h"
#include "sheet_pane.h"

enum class SheetFlavour {
    Browser,  // inline SVG drawings, full print stylesheet
    RichText, // <img> of the resources named by SupportPictureResourceName, Qt's CSS subset
};

// From the document type to the opening of the body, with the stylesheet.
std::string SheetDocumentStart(SheetFlavour flavour);

// The sheet of a pane that has one (HasSheet); every sheet but the first starts on a new page.
std::string SheetPaneHtml(const SheetHeader& header, const SheetPane& pane, SheetFlavour flavour,
                          bool first);

// The closing of the body and the document.
std::string SheetDocumentEnd();
