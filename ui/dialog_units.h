// Dialog units: the templates place controls in units of the template's face, so that a form
// keeps its proportions whatever the screen. One x unit is a quarter of the face's average
// letter width, one y unit an eighth of its line height.
//
// The units come from the faces the templates were laid out in, 宋体 (SimSun) and 隶书 (LiSu),
// not from the faces that draw the text here: a face with taller lines or wider letters would
// stretch the whole form (Noto Serif CJK at 9 pt made it a third larger), and the controls'
// rectangles were drawn for the template's face.
#pragma once

#include <QRect>

class QWidget;

struct DialogBaseUnits {
    double width;  // average width of the letters A-Z and a-z, device-independent pixels
    double height; // line height, device-independent pixels
};

// The base units of a template face of this size on a screen of this logical dpi.
//
// Both template faces are em-square faces. SimSun's published metrics: 256 units to the em, an
// ascent of 220 and a descent of 36 with no leading, so a line is exactly one em high; Han glyphs
// are one em wide and the Latin letters half an em (128 units). LiSu is built the same way. At
// 9 pt and 96 dpi the em is 12 px, so 宋体 9 pt has the well-known base units 6 × 12, and the
// main form's 378 × 279 units come to 567 × 419 px. At other dpi the units scale with the em and
// are kept fractional, so that the form keeps its proportions.
DialogBaseUnits TemplateBaseUnits(double pointSize, double logicalDpi);

// The base units of a dialog: its template font's size on its screen.
DialogBaseUnits DialogBaseUnitsOf(const QWidget& dialog);

// A rectangle in dialog units converted to pixels; each of x, y, width and height is scaled on
// its own and rounded to the nearest pixel, halves away from zero.
QRect MapDialogRect(const QRect& dialogUnits, DialogBaseUnits base);
