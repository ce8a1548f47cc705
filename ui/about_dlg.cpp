// The about box, laid out from res/about_dlg.ui, which also holds its texts.
#include "about_dlg.h"

#include "dialog_template.h"
#include "ui_about_dlg.h"

CAboutDlg::CAboutDlg(QWidget* parent) : CAuxiliaryDlg(parent)
{
    Ui::AboutDlg form;
    form.setupUi(this);
    ApplyDialogTemplate(*this);
    ShowLastLineWhole(*form.aboutText);
}

CAboutDlg::~CAboutDlg() = default;
