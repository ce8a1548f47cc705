// Dialogs of fixed content over the calculation dialog.
#include "auxiliary_dlg.h"

#include <QKeyEvent>

#include "dialog_font.h"

CAuxiliaryDlg::CAuxiliaryDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    InstallDialogFontSubstitutes();
}

CAuxiliaryDlg::~CAuxiliaryDlg() = default;

void CAuxiliaryDlg::keyPressEvent(QKeyEvent* event)
{
    // With no default button QDialog would ignore Enter: here it ends the dialog like OK.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
