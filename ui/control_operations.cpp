// Qt forms of the dialog's operations on controls.
#include "control_operations.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QWidget>

void ShowControl(QWidget* control, bool visible)
{
    control->setVisible(visible);
}

void EnableControl(QWidget* control, bool enabled)
{
    control->setEnabled(enabled);
}

void SetPicture(QLabel* picture, const QPixmap& bitmap)
{
    picture->setPixmap(bitmap);
}

void SetReadOnly(QLineEdit* edit, bool readOnly)
{
    edit->setReadOnly(readOnly);
}

QString ApplicationTitle()
{
    return QCoreApplication::applicationName();
}

void MessageBoxExclamation(QWidget* dialog, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, ApplicationTitle(), text, QMessageBox::Ok, dialog);
    box.exec();
}

void RefuseField(QWidget* dialog, QLineEdit* field, const QString& message)
{
    MessageBoxExclamation(dialog, message);
    // The box is gone: the dialog takes the keyboard back, in the refused field.
    field->activateWindow();
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

int RunModal(QDialog& dialog)
{
    return dialog.exec();
}
