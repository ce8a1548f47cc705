// Qt forms of the dialog's operations on controls.
#include "control_operations.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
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
    // Most desktop styles draw a read-only edit exactly like one that takes typing: the
    // window's colour behind the text tells the user which fields they may type into.
    // Colours not set in a widget's palette come from its dialog, so an empty palette gives
    // the edit its ordinary colours back.
    QPalette palette;
    if (readOnly)
        palette.setBrush(QPalette::Base, edit->palette().brush(QPalette::Window));
    edit->setPalette(palette);
}

QString ApplicationTitle()
{
    return QCoreApplication::applicationName();
}

void MessageBoxExclamation(QWidget* dialog, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, ApplicationTitle(), text, QMessageBox::Ok, dialog);
    // The program speaks Chinese throughout, its buttons too.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
}

bool MessageBoxYesNo(QWidget* dialog, const QString& text)
{
    QMessageBox box(QMessageBox::Question, ApplicationTitle(), text,
                    QMessageBox::Yes | QMessageBox::No, dialog);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("是(&Y)"));
    box.button(QMessageBox::No)->setText(QStringLiteral("否(&N)"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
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
