// The few things the dialog's handlers do to controls, each as one small operation: show or
// hide, enable, set a picture, make an edit read-only, report a refused field in a message box,
// run a dialog modally.
#pragma once

#include <QString>

class QDialog;
class QLabel;
class QLineEdit;
class QPixmap;
class QWidget;

// Makes a control visible or invisible. A hidden control keeps its value and is still read.
void ShowControl(QWidget* control, bool visible);

// Lets the user edit a control or not. A disabled control is still read and written.
void EnableControl(QWidget* control, bool enabled);

// Makes a picture control show one of the dialog's bitmaps.
void SetPicture(QLabel* picture, const QPixmap& bitmap);

// Lets the user type into an edit or not; a read-only edit has the window's colour behind its
// text.
void SetReadOnly(QLineEdit* edit, bool readOnly);

// The caption of every message box: the application's name, which is the executable's name.
QString ApplicationTitle();

// A modal message box over the dialog with the text, an OK button ("确定") and the exclamation
// icon.
void MessageBoxExclamation(QWidget* dialog, const QString& text);

// A modal message box over the dialog with the text, the question icon and the buttons "是" and
// "否", "否" the default so that Enter keeps what is there. True for "是".
bool MessageBoxYesNo(QWidget* dialog, const QString& text);

// Reports a field the user must correct: the message, then the focus on the field with its
// whole text selected so that typing replaces it.
void RefuseField(QWidget* dialog, QLineEdit* field, const QString& message);

// Runs a dialog modally over its parent until it closes; returns its result.
int RunModal(QDialog& dialog);
