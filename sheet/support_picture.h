// The drawings of the support types, compiled into the library from res/pictures/support, for
// the sheet to embed: as SVG markup in HTML, as a rendered image in the PDF.
#pragma once

#include <QImage>
#include <QString>

#include <string>

#include "glass_calc.h"

// The drawing's SVG markup without its XML prologue, ready to stand inside HTML; empty for an
// unknown support type or a missing drawing.
const std::string& SupportPictureSvg(SupportType support);

// The drawing rendered on white, `pixels` wide and as high as its proportions ask; a null image
// when there is no drawing.
QImage RenderSupportPicture(SupportType support, int pixels);

// The name under which a rich-text document finds the rendered drawing: its resource alias
// ("support/four_edges.svg").
QString SupportPictureResourceName(SupportType support);
