// Start-up of the calculator.
#include "glass_app.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

#include "control_operations.h"
#include "glass_dlg.h"

CGlassApp::CGlassApp(int& argc, char** argv) : QApplication(argc, argv)
{
    // Message boxes are captioned with the program's title, which is its executable's name.
    setApplicationName(QFileInfo(applicationFilePath()).completeBaseName());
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
