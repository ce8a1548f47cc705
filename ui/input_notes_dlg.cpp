// The input notes dialog, laid out from res/input_notes_dlg.ui.
#include "input_notes_dlg.h"

#include "dialog_font.h"
#include "dialog_template.h"
#include "ui_input_notes_dlg.h"

CInputNotesDlg::CInputNotesDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    InstallDialogFontSubstitutes();
    Ui::InputNotesDlg form;
    form.setupUi(this);
    ApplyDialogTemplate(*this);
}

CInputNotesDlg::~CInputNotesDlg() = default;
