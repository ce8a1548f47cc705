// The edition of the codes in the dialog: two exclusive entries of the window menu, remembered
// between runs; the title and the lower-bound boxes as the chosen edition reads them; the check,
// its sheet and the input notes by the chosen edition.
#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "control_ids.h"
#include "dialog_test_support.h"
#include "glass_dlg.h"
#include "sheet_figures.h"
#include "sheet_file.h"
#include "system_menu.h"

namespace {

const QString kEntry2003 = QStringLiteral("按2003版规范计算");
const QString kEntryCurrent = QStringLiteral("按现行规范计算");

// The edition entries of the window menu, each with its mark: "按现行规范计算 *" when chosen.
QStringList EditionEntries(const CGlassDlg& dialog)
{
    QStringList entries;
    for (const SystemMenuEntry& entry : dialog.SystemMenuEntries())
        if (entry.choice)
            entries.append(entry.text + (entry.chosen ? " *" : ""));
    return entries;
}

QString BoxCaption(const CGlassDlg& dialog, int id)
{
    return qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id))->text();
}

// An insulating 6 + 6 mm pane, 800 × 2000 mm, on four edges: a/b = 0.40, where the two
// editions' plate tables differ, and a wind load the lower bound lifts under the current one.
void EnterFourEdgePane(const CGlassDlg& dialog)
{
    SetFieldText(dialog, Idc::A, "800");
    SetFieldText(dialog, Idc::B, "2000");
    SetFieldText(dialog, Idc::Thickness1, "6");
    SetFieldText(dialog, Idc::Thickness2, "6");
}

} // namespace

class CodeEditions : public DialogTest {
    Q_OBJECT
private slots:
    // A first run checks by the 2003 edition; choosing the other edition marks it alone, names
    // it in the title, makes both lower-bound boxes read 1.00kPa, and is what the next run opens
    // with. Choosing 2003 again restores the template's title and captions.
    void chosenEditionIsExclusiveAndRemembered()
    {
        QCOMPARE(EditionEntries(*m_dialog), (QStringList{kEntry2003 + " *", kEntryCurrent}));
        QCOMPARE(m_dialog->windowTitle(), QString("玻璃计算"));
        QCOMPARE(BoxCaption(*m_dialog, Idc::MinLoad075), QString("风荷载计算标准值不小于0.75kPa"));

        QVERIFY(m_dialog->OnSysCommand(Idm::CodesCurrent, 0));
        QCOMPARE(EditionEntries(*m_dialog), (QStringList{kEntry2003, kEntryCurrent + " *"}));
        QCOMPARE(m_dialog->windowTitle(), QString("glasscalc — 现行规范"));
        QCOMPARE(BoxCaption(*m_dialog, Idc::MinLoad075), QString("风荷载计算标准值不小于1.00kPa"));
        QCOMPARE(BoxCaption(*m_dialog, Idc::MinLoad100), QString("风荷载计算标准值不小于1.00kPa"));

        m_dialog = OpenDialog(); // the next run
        QCOMPARE(m_dialog->m_codes, CodeEdition::Current);
        QCOMPARE(EditionEntries(*m_dialog), (QStringList{kEntry2003, kEntryCurrent + " *"}));
        QCOMPARE(m_dialog->windowTitle(), QString("glasscalc — 现行规范"));

        QVERIFY(m_dialog->OnSysCommand(Idm::Codes2003 | 0x2, 0));
        QCOMPARE(m_dialog->windowTitle(), QString("玻璃计算"));
        QCOMPARE(BoxCaption(*m_dialog, Idc::MinLoad075), QString("风荷载计算标准值不小于0.75kPa"));
        QCOMPARE(BoxCaption(*m_dialog, Idc::MinLoad100), QString("风荷载计算标准值不小于1.00kPa"));
        m_dialog = OpenDialog();
        QCOMPARE(m_dialog->m_codes, CodeEdition::Edition2003);
        QVERIFY(QFile::exists(SettingsFolder() + "/glasscalc/glasscalc.conf"));
    }

    // A stored value that names no edition opens the 2003 one.
    void unknownStoredEditionOpens2003()
    {
        QSettings(QStringLiteral("glasscalc"), QStringLiteral("glasscalc"))
            .setValue(QStringLiteral("codes"), QStringLiteral("2012"));
        m_dialog = OpenDialog();
        QCOMPARE(m_dialog->m_codes, CodeEdition::Edition2003);
    }

    // The background's menu shows the two entries as exclusive choices, the chosen one ticked.
    void menuShowsTheChoice()
    {
        m_dialog->OnSysCommand(Idm::CodesCurrent, 0);
        QMenu menu;
        AddSystemMenuEntries(menu, m_dialog->SystemMenuEntries());
        QStringList shown;
        for (const QAction* action : menu.actions())
            if (action->isCheckable())
                shown.append(action->text() + (action->isChecked() ? " *" : ""));
        QCOMPARE(shown, (QStringList{kEntry2003, kEntryCurrent + " *"}));
        QAction* first = menu.actions().at(menu.actions().size() - 2);
        QVERIFY(first->actionGroup() && first->actionGroup()->isExclusive());
        QVERIFY(menu.actions().at(menu.actions().size() - 3)->isSeparator());
    }

    // The check and its sheet follow the chosen edition, with the figures glasscheck gives the
    // same pane in its mixed-edition schedule (tests/cli/data/mixed_codes.expected.csv).
    void checkAndSheetFollowTheEdition_data()
    {
        QTest::addColumn<uint>("command");
        QTest::addColumn<QString>("stress1");
        QTest::addColumn<QString>("deflection");
        QTest::addColumn<QString>("designLoad");
        QTest::addColumn<QString>("edition");
        QTest::newRow("2003") << uint(Idm::Codes2003) << "10.401"
                              << "2.23302"
                              << "1.54165"
                              << "2003版规范";
        QTest::newRow("current") << uint(Idm::CodesCurrent) << "10.9373"
                                 << "2.0118"
                                 << "1.67203"
                                 << "现行规范";
    }
    void checkAndSheetFollowTheEdition()
    {
        QFETCH(uint, command);
        QFETCH(QString, stress1);
        QFETCH(QString, deflection);
        QFETCH(QString, designLoad);
        QFETCH(QString, edition);
        m_dialog->OnSysCommand(command, 0);
        EnterFourEdgePane(*m_dialog);
        PressCheck(*m_dialog);
        QCOMPARE(FieldText(*m_dialog, Idc::Stress1), stress1);
        QCOMPARE(FieldText(*m_dialog, Idc::Deflection), deflection);
        QCOMPARE(FieldText(*m_dialog, Idc::DesignLoad), designLoad);

        QTemporaryDir dir;
        m_dialog->m_askSheetFile = [&dir](const QString&) {
            return SheetFileChoice{dir.filePath("sheet.html"), HtmlSheetFilter()};
        };
        m_dialog->m_askSheetTitle = [](const SheetTitle& offered) {
            return std::optional<SheetTitle>(offered);
        };
        QVERIFY(m_dialog->OnSysCommand(Idm::ExportSheet, 0));
        QFile file(dir.filePath("sheet.html"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        // The sheet writes the dialog's figures to four significant figures.
        for (const QString& figure : {stress1, deflection, designLoad})
            QVERIFY2(html.contains(QString::fromStdString(Fig(figure.toDouble()))),
                     qPrintable(figure));
        QVERIFY(html.contains(edition));
    }

    // The marks and the sheet of a check belong to its edition: choosing the other one hides
    // the marks and greys the export until the next check; choosing the same changes nothing.
    void anotherEditionSetsTheLastCheckAside()
    {
        PressCheck(*m_dialog);
        m_dialog->OnSysCommand(Idm::Codes2003, 0);
        QVERIFY(IsShown(*m_dialog, Idc::Stress1Mark));
        QVERIFY(m_dialog->m_lastCheck.has_value());

        m_dialog->OnSysCommand(Idm::CodesCurrent, 0);
        for (int mark : {Idc::Stress1Mark, Idc::Stress2Mark, Idc::DeflectionMark})
            QVERIFY(!IsShown(*m_dialog, mark));
        QVERIFY(!m_dialog->m_lastCheck.has_value());
        QVERIFY(!m_dialog->SystemMenuEntries()[1].enabled);

        PressCheck(*m_dialog);
        QVERIFY(IsShown(*m_dialog, Idc::Stress1Mark));
        QCOMPARE(m_dialog->m_lastCheck->pane.codes, CodeEdition::Current);
    }

    // Under the current edition the notes add what it changes, with its numbers; the 2003
    // notes are the template's three texts.
    void inputNotesSayWhatTheEditionChanges_data()
    {
        QTest::addColumn<uint>("command");
        QTest::addColumn<bool>("told");
        QTest::newRow("2003") << uint(Idm::Codes2003) << false;
        QTest::newRow("current") << uint(Idm::CodesCurrent) << true;
    }
    void inputNotesSayWhatTheEditionChanges()
    {
        QFETCH(uint, command);
        QFETCH(bool, told);
        m_dialog->OnSysCommand(command, 0);
        QString notes;
        int texts = 0;
        m_closer->WhileOpen([&] {
            for (const QLabel* label : QApplication::activeModalWidget()->findChildren<QLabel*>()) {
                ++texts;
                notes += label->text();
            }
        });
        Click(*m_dialog, Idc::InputNotes);
        QCOMPARE(m_closer->Boxes().size(), 1);
        QCOMPARE(texts, told ? 4 : 3);
        for (const char* said :
             {"GB50009-2012", "W0 不小于0.30kPa", "1 + 0.7/√μz", "两个下限选项都按1.00kPa采用",
              "1.5 Wk + 0.5 × 1.4 qEk", "风荷载标准值 Wk 作用下", "0.1115"})
            QVERIFY2(notes.contains(QString::fromUtf8(said)) == told, said);
    }
};

QTEST_MAIN(CodeEditions)
#include "code_editions_test.moc"
