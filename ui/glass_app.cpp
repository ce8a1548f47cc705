// Start-up of the calculator.
#include "glass_app.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyle>
#include <QStyleFactory>

#include "control_operations.h"
#include "dialog_font.h"
#include "dialog_style.h"
#include "glass_dlg.h"

CGlassApp::CGlassApp(int& argc, char** argv) : QApplication(argc, argv)
{
    // Message boxes are captioned with the program's title, which is its executable's name.
    setApplicationName(QFileInfo(applicationFilePath()).completeBaseName());
    // Message boxes, menus and Qt's own dialogs in the face of the forms, whatever the locale.
    InstallDialogFontSubstitutes();
    setFont(ProgramFont());
    // The style the platform or the user (-style) chose, without icons on dialog buttons.
    setStyle(new CDialogStyle(QStyleFactory::create(style()->name())));
    if (m_qtTranslator.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                            QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_qtTranslator);
}

CGlassApp::~CGlassApp() = default;

bool CGlassApp::InitInstance()
{
    CGlassDlg dialog;
    RunModal(dialog);
    return false;
}
