// The input notes dialog, laid out from res/input_notes_dlg.ui, which also holds its texts.
#include "input_notes_dlg.h"

#include <QLabel>

#include "dialog_template.h"
#include "ui_input_notes_dlg.h"

CInputNotesDlg::CInputNotesDlg(QWidget* parent) : CAuxiliaryDlg(parent)
{
    Ui::InputNotesDlg form;
    form.setupUi(this);
    ApplyDialogTemplate(*this);
    for (QLabel* text : {form.terrainNotes, form.windCodeNotes, form.inputCautions})
        ShowLastLineWhole(*text);
}

CInputNotesDlg::~CInputNotesDlg() = default;
