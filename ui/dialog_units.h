// Dialog units: the templates place controls in units of the dialog font, so that a form keeps
// its proportions whatever the font's size. One x unit is a quarter of the font's average
// letter width, one y unit an eighth of its height.
#pragma once

#include <QRect>

class QFont;

struct DialogBaseUnits {
    int width;  // average width of the letters A-Z and a-z, pixels, rounded
    int height; // font height, pixels
};

// The base units of a font: (advance of the 52 letters / 26 + 1) / 2 and the height, both in
// whole pixels. (The average character width of a CJK font is a full-width glyph, twice the
// Latin letters, so it is not used.)
DialogBaseUnits MeasureDialogBaseUnits(const QFont& font);

// A rectangle in dialog units converted to pixels; each of x, y, width and height is scaled on
// its own and rounded to the nearest pixel.
QRect MapDialogRect(const QRect& dialogUnits, DialogBaseUnits base);
