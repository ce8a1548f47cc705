// The sheet's typefaces. Latin letters, digits and Greek come from a Times-like serif, Han
// characters from a Song-style serif with Simplified Chinese forms (named outright: a generic
// CJK family can give Japanese forms). The CJK fonts' own digits would also lose their text in
// Qt's PDF writer.
#pragma once

#include <QFont>
#include <QString>

#include <string>

// The families in order of preference, as a CSS font-family value for a browser.
std::string SheetFontFamiliesCss();

// One family name that stands for all of them in Qt. Qt looks a font up again for every run of
// text it lays out, name by name; one name to look up instead of eight makes the PDF's layout a
// good deal faster, and the fonts chosen are the same.
QString SheetFontFamily();

// The family of the sheet's Latin letters and digits, for text outside the document (the
// dimension letters of the drawings).
QString SheetLatinFamily();

// The sheet's font at a size in points, for what is drawn outside the document (the footer).
QFont SheetFont(double points);
