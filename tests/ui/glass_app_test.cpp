// The application object: one modal run of the calculation dialog, captioned by the program's
// name, and the end of the program when it closes.
#include <QApplication>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include "control_operations.h"
#include "glass_app.h"
#include "glass_dlg.h"

class GlassApp : public QObject {
    Q_OBJECT
private slots:
    void runsTheDialogModallyOnce()
    {
        QString seenTitle;
        bool seenModal = false;
        QTimer closer;
        closer.setInterval(10);
        connect(&closer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<CGlassDlg*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            seenTitle = dialog->windowTitle();
            seenModal = dialog->isModal();
            dialog->reject();
        });
        closer.start();

        auto* app = static_cast<CGlassApp*>(QCoreApplication::instance());
        QVERIFY(!app->InitInstance());
        QCOMPARE(seenTitle, QString("玻璃计算"));
        QVERIFY(seenModal);
    }

    void titleIsTheExecutableName()
    {
        QCOMPARE(ApplicationTitle(),
                 QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
        QCOMPARE(ApplicationTitle(), QString("glass_app_test"));
    }

    // The file dialog of the sheet export comes from Qt; its buttons speak the program's language.
    void qtsOwnDialogsSpeakChinese()
    {
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("取消"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:"),
                 QString("文件名称(&N)："));
    }
};

int main(int argc, char** argv)
{
    CGlassApp app(argc, argv);
    GlassApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "glass_app_test.moc"
