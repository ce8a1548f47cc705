// Start-up of the calculator.
#include "glass_app.h"

#include <QFileInfo>

#include "control_operations.h"
#include "glass_dlg.h"

CGlassApp::CGlassApp(int& argc, char** argv) : QApplication(argc, argv)
{
    // Message boxes are captioned with the program's title, which is its executable's name.
    setApplicationName(QFileInfo(applicationFilePath()).completeBaseName());
}

CGlassApp::~CGlassApp() = default;

bool CGlassApp::InitInstance()
{
    CGlassDlg dialog;
    RunModal(dialog);
    return false;
}
