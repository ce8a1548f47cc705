// The about box, laid out from res/about_dlg.ui, which also holds its texts; the version comes
// from the build.
#include "about_dlg.h"

#include "dialog_template.h"
#include "ui_about_dlg.h"

CAboutDlg::CAboutDlg(QWidget* parent) : CAuxiliaryDlg(parent)
{
    Ui::AboutDlg form;
    form.setupUi(this);
    form.aboutText->setText(form.aboutText->text().arg(QStringLiteral(GLASS_PROGRAM_VERSION)));
    ApplyDialogTemplate(*this);
    ShowLastLineWhole(*form.aboutText);
}

CAboutDlg::~CAboutDlg() = default;
