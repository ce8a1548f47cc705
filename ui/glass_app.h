// The application object: one modal run of the calculation dialog, then the program ends.
#pragma once

#include <QApplication>
#include <QTranslator>

class CGlassApp : public QApplication {
    Q_OBJECT
public:
    CGlassApp(int& argc, char** argv);
    ~CGlassApp() override;

    // Runs the calculation dialog until the user closes it. Returns false: there is nothing
    // left to run afterwards.
    bool InitInstance();

private:
    // Qt's own dialogs and buttons (the file dialog of the sheet export) in Simplified Chinese,
    // like the rest of the program.
    QTranslator m_qtTranslator;
};
