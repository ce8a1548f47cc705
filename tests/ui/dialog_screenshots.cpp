// Screenshots of the dialogs in the states a user meets, for looking at them and for the docs:
//   dialog_screenshots OUTPUT_DIRECTORY
// Run it under a virtual X server (xvfb-run) to see the controls as the desktop draws them, and
// with QT_SCALE_FACTOR set to see them at another scale. It runs in the program's own
// application object, with its fonts and style. It is a tool, not a test: it checks nothing.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

#include "about_dlg.h"
#include "control_ids.h"
#include "dialog_test_support.h"
#include "glass_app.h"
#include "glass_dlg.h"
#include "input_notes_dlg.h"
#include "sheet_title.h"

namespace {

QDir g_output;

void Save(QWidget& widget, const QString& name)
{
    QTest::qWait(50); // let the window system draw it
    const QString path = g_output.filePath(name + ".png");
    if (!widget.grab().save(path))
        qWarning("could not write %s", qPrintable(path));
}

// Runs `open`, which opens a modal box or popup, grabs that box as `name` and closes it.
void SaveModal(const std::function<void()>& open, const QString& name)
{
    QTimer::singleShot(300, [name] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            box = QApplication::activePopupWidget();
        if (!box)
            return;
        Save(*box, name);
        if (auto* dialog = qobject_cast<QDialog*>(box))
            dialog->done(QDialog::Accepted);
        else
            box->close();
    });
    open();
}

void Click(CGlassDlg& dialog, int id)
{
    qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id))->click();
}

} // namespace

int main(int argc, char** argv)
{
    CGlassApp app(argc, argv);
    if (argc != 2) {
        qWarning("usage: dialog_screenshots OUTPUT_DIRECTORY");
        return 2;
    }
    g_output = QDir(QString::fromLocal8Bit(argv[1]));
    g_output.mkpath(QStringLiteral("."));

    auto dialog = OpenDialog();
    Save(*dialog, QStringLiteral("default"));

    const struct {
        int id;
        const char* name;
    } supports[] = {
        {Idc::SupportTwoEdges, "support-0-two-edges"},
        {Idc::SupportThreeEdges, "support-1-three-edges"},
        {Idc::SupportFourEdges, "support-2-four-edges"},
        {Idc::SupportFourPoints, "support-3-four-points"},
        {Idc::SupportSixPoints, "support-4-six-points"},
        {Idc::SupportTwoPointsOneSlot, "support-5-two-points-one-slot"},
        {Idc::SupportOnePointTwoSlots, "support-6-one-point-two-slots"},
        {Idc::SupportFourCornersClamped, "support-7-four-corners-clamped"},
    };
    for (const auto& support : supports) {
        Click(*dialog, support.id);
        Save(*dialog, QString::fromLatin1(support.name));
    }
    Click(*dialog, Idc::SupportFourEdges);

    Click(*dialog, Idc::BuildMonolithic);
    Save(*dialog, QStringLiteral("monolithic"));
    Click(*dialog, Idc::BuildInsulating);

    Click(*dialog, Idc::Check);
    Save(*dialog, QStringLiteral("check"));

    SaveModal([&] { Click(*dialog, Idc::DirectLoad); }, QStringLiteral("direct-load-message"));
    Save(*dialog, QStringLiteral("direct-load"));
    Click(*dialog, Idc::DirectLoad);

    SaveModal(
        [&] {
            CInputNotesDlg notes(dialog.get());
            notes.exec();
        },
        QStringLiteral("input-notes"));
    SaveModal(
        [&] {
            CAboutDlg about(dialog.get());
            about.exec();
        },
        QStringLiteral("about"));
    const auto saveContextMenu = [&dialog](const QString& name) {
        SaveModal(
            [&] {
                QMenu menu(dialog.get());
                AddSystemMenuEntries(menu, dialog->SystemMenuEntries());
                menu.exec(dialog->mapToGlobal(QPoint(20, dialog->height() - 20)));
            },
            name);
    };
    saveContextMenu(QStringLiteral("context-menu"));
    SaveModal(
        [&] {
            AskSheetTitle(dialog.get(), {QStringLiteral("滨江大厦"), QStringLiteral("东立面"),
                                         QStringLiteral("GL-01")});
        },
        QStringLiteral("sheet-title"));

    // The build-up advisor's table: for the opening pane, and for a pane nothing saves.
    SaveModal([&] { dialog->OnSysCommand(Idm::AdviseBuildUp, 0); }, QStringLiteral("advice"));
    SetFieldText(*dialog, Idc::A, QStringLiteral("6000"));
    SetFieldText(*dialog, Idc::B, QStringLiteral("6000"));
    SetFieldText(*dialog, Idc::WindPressure, QStringLiteral("5"));
    SaveModal([&] { dialog->OnSysCommand(Idm::AdviseBuildUp, 0); },
              QStringLiteral("advice-nothing-passes"));
    SetFieldText(*dialog, Idc::A, QStringLiteral("1500"));
    SetFieldText(*dialog, Idc::B, QStringLiteral("1500"));
    SetFieldText(*dialog, Idc::WindPressure, QStringLiteral("0.45"));

    // The codes in force: the lower-bound boxes' captions, the check, the notes and the menu.
    dialog->OnSysCommand(Idm::CodesCurrent, 0);
    Click(*dialog, Idc::Check);
    Save(*dialog, QStringLiteral("current-codes-check"));
    SaveModal(
        [&] {
            CInputNotesDlg notes(dialog.get(), CodeEdition::Current);
            notes.exec();
        },
        QStringLiteral("current-codes-input-notes"));
    saveContextMenu(QStringLiteral("current-codes-context-menu"));
    return 0;
}
