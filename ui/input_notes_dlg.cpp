// The input notes dialog, laid out from res/input_notes_dlg.ui, which also holds its texts.
#include "input_notes_dlg.h"

#include <QLabel>

#include <algorithm>

#include "dialog_template.h"
#include "ui_input_notes_dlg.h"

CInputNotesDlg::CInputNotesDlg(QWidget* parent) : CAuxiliaryDlg(parent)
{
    Ui::InputNotesDlg form;
    form.setupUi(this);
    ApplyDialogTemplate(*this);
    // The rectangles hold their lines at the font's height, and Qt sets a line a pixel or so
    // taller: a text that would lose the foot of its last line grows downwards, inside its group
    // box, to show it whole.
    for (QLabel* text : {form.terrainNotes, form.windCodeNotes, form.inputCautions})
        text->resize(text->width(), std::max(text->height(), text->heightForWidth(text->width())));
}

CInputNotesDlg::~CInputNotesDlg() = default;
