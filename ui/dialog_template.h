// A dialog template made real: the forms in res/*.ui give every control's rectangle in dialog
// units, its number ("controlId") and, for a picture, its bitmap resource ("bitmapId"; a picture
// given an empty rectangle takes its bitmap's own size in pixels). After setupUi has created the
// controls, ApplyDialogTemplate turns the units into pixels of the template's face on the
// dialog's screen (dialog_units.h) and fixes the dialog's size.
#pragma once

#include <QHash>

class QDialog;
class QLabel;
class QWidget;

// Lays out the dialog and its direct children from their dialog-unit geometry, gives each
// picture its bitmap, and returns the controls by number.
QHash<int, QWidget*> ApplyDialogTemplate(QDialog& dialog);

// A text of several lines keeps its place and width but grows downwards, if need be, to show its
// last line whole: its rectangle holds its lines at the template face's line height, and a face
// with taller lines would lose the foot of the last one.
void ShowLastLineWhole(QLabel& text);
