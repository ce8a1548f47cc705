// "推荐玻璃配置" in the window menu: the form read as the check reads it, the table of the
// advisor's build-ups, and "采用" writing exactly the chosen row into the form; "取消" and a
// pane that nothing saves change nothing.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>

#include "build_up_advice_dlg.h"
#include "build_up_advisor.h"
#include "control_ids.h"
#include "dialog_test_support.h"
#include "glass_dlg.h"

namespace {

// Every member of the form, by name, as a number.
std::map<QString, double> Members(const CGlassDlg& d)
{
    return {
        {"terrain", d.m_terrain},
        {"build", d.m_build},
        {"seismicLevel", d.m_seismicLevel},
        {"support", d.m_support},
        {"a", d.m_a},
        {"b", d.m_b},
        {"c", d.m_c},
        {"d", d.m_d},
        {"height", d.m_height},
        {"thickness1", d.m_thickness1},
        {"thickness2", d.m_thickness2},
        {"shapeCoeff", d.m_shapeCoeff},
        {"windPressure", d.m_windPressure},
        {"stress1", d.m_stress1},
        {"stress2", d.m_stress2},
        {"deflection", d.m_deflection},
        {"designLoad", d.m_designLoad},
        {"charLoad", d.m_charLoad},
        {"minLoad075", d.m_minLoad075},
        {"minLoad100", d.m_minLoad100},
        {"windPlus10", d.m_windPlus10},
        {"directLoad", d.m_directLoad},
        {"codes", static_cast<double>(d.m_codes)},
        {"lastCheck", d.m_lastCheck.has_value()},
    };
}

// Every numbered control as the user sees it: its text, tick, list entry, visibility and
// whether it can be used.
std::map<int, QString> Controls(const CGlassDlg& d)
{
    std::map<int, QString> controls;
    for (const QWidget* control : d.findChildren<QWidget*>()) {
        const QVariant id = control->property("controlId");
        if (!id.isValid())
            continue;
        QString state = control->isVisibleTo(&d) ? "shown" : "hidden";
        state += control->isEnabled() ? " enabled" : " disabled";
        if (const auto* edit = qobject_cast<const QLineEdit*>(control))
            state += " text " + edit->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            state += button->isChecked() ? " ticked" : " clear";
        if (const auto* combo = qobject_cast<const QComboBox*>(control))
            state += " entry " + QString::number(combo->currentIndex());
        if (const auto* picture = qobject_cast<const QLabel*>(control))
            state += " picture " + QString::number(picture->pixmap().cacheKey());
        controls[id.toInt()] = state;
    }
    return controls;
}

// The controls a build-up writes: the build's radios and ply-2 controls, the plies' fields.
const int kBuildUpControls[] = {
    Idc::BuildMonolithic, Idc::BuildLaminated, Idc::BuildInsulating, Idc::ThicknessLabel,
    Idc::InnerLabel,      Idc::OuterLabel,     Idc::Thickness1,      Idc::Thickness2,
    Idc::Kind1,           Idc::Kind2};

bool IsBuildUpControl(int id)
{
    return std::find(std::begin(kBuildUpControls), std::end(kBuildUpControls), id) !=
           std::end(kBuildUpControls);
}

class BuildUpAdvice : public DialogTest {
    Q_OBJECT

    // Opens the table from the window menu and runs `act` on it while it is open; the table must
    // close by what `act` does. This test closes its windows itself: any other modal window
    // that opens is closed and fails the test.
    void OpenTable(const std::function<void(CBuildUpAdviceDlg&)>& act)
    {
        m_closer.reset();
        bool seen = false;
        QStringList others;
        QTimer timer;
        timer.setInterval(5);
        connect(&timer, &QTimer::timeout, [&] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!modal || !modal->isVisible())
                return;
            auto* table = qobject_cast<CBuildUpAdviceDlg*>(modal);
            if (!table || seen) {
                others.append(modal->windowTitle());
                modal->reject();
                return;
            }
            seen = true;
            act(*table);
        });
        timer.start();
        QVERIFY(m_dialog->OnSysCommand(Idm::AdviseBuildUp, 0));
        QVERIFY(seen);
        QCOMPARE(others, QStringList{});
    }

private slots:
    // The row taken with "采用" is the advisor's own for the pane on the form, and it alone
    // reaches the form: its build (with the ply-2 controls shown or hidden), thicknesses and
    // kinds; every other member and control stays as it was, and no check runs.
    void useWritesTheChosenRowOnly_data()
    {
        QTest::addColumn<int>("build");
        QTest::addColumn<bool>("currentCodes");
        QTest::addColumn<bool>("allBuilds");
        QTest::addColumn<int>("row");
        QTest::newRow("insulating, the lightest") << 2 << false << false << 0;
        QTest::newRow("insulating, the fourth") << 2 << false << false << 3;
        QTest::newRow("laminated, the last") << 1 << false << false << 9;
        QTest::newRow("monolithic, the second") << 0 << false << false << 1;
        QTest::newRow("monolithic by the codes in force") << 0 << true << false << 0;
        QTest::newRow("insulating, all builds: monolithic") << 2 << false << true << 0;
        QTest::newRow("monolithic, all builds: laminated") << 0 << false << true << 3;
    }
    void useWritesTheChosenRowOnly()
    {
        QFETCH(int, build);
        QFETCH(bool, currentCodes);
        QFETCH(bool, allBuilds);
        QFETCH(int, row);
        // A checked pane, then a build chosen and a side typed, so that the form differs from
        // the last check and from the defaults.
        PressCheck(*m_dialog);
        Click(*m_dialog, Idc::BuildMonolithic + build);
        SetFieldText(*m_dialog, Idc::A, "1800");
        SetFieldText(*m_dialog, Idc::B, "2400");
        if (currentCodes)
            m_dialog->OnCodesCurrent();
        // The table reads the form first, as the check does; so does the test.
        QVERIFY(m_dialog->UpdateData(true));
        const Pane pane = m_dialog->TransferToEngine();
        AdvisorChoices choices;
        choices.allBuilds = allBuilds;
        const Advice advice = BuildUpAdvisor(choices).Advise(pane, kAdviceListLength);
        QVERIFY(advice.passing.size() > static_cast<std::size_t>(row));
        const BuildUp chosen = advice.passing[static_cast<std::size_t>(row)].buildUp;

        const std::map<QString, double> membersBefore = Members(*m_dialog);
        const std::map<int, QString> controlsBefore = Controls(*m_dialog);
        OpenTable([&](CBuildUpAdviceDlg& table) {
            QVERIFY(!table.m_allBuildsCheck->isChecked()); // the pane's own build first
            if (allBuilds)
                table.m_allBuildsCheck->click();
            QCOMPARE(table.m_adviceTable->rowCount(), static_cast<int>(advice.passing.size()));
            table.m_adviceTable->selectRow(row);
            table.m_useButton->click();
        });

        std::map<QString, double> membersAfter = Members(*m_dialog);
        QCOMPARE(membersAfter["build"], static_cast<double>(chosen.build));
        QCOMPARE(membersAfter["thickness1"], static_cast<double>(chosen.thickness1));
        QCOMPARE(m_dialog->m_kind1Combo->currentIndex(), static_cast<int>(chosen.kind1));
        const bool layered = chosen.build != GlassBuild::Monolithic;
        if (layered) {
            QCOMPARE(membersAfter["thickness2"], static_cast<double>(chosen.thickness2));
            QCOMPARE(m_dialog->m_kind2Combo->currentIndex(), static_cast<int>(chosen.kind2));
            QCOMPARE(FieldText(*m_dialog, Idc::Thickness2), QString::number(chosen.thickness2));
        }
        QCOMPARE(FieldText(*m_dialog, Idc::Thickness1), QString::number(chosen.thickness1));
        QCOMPARE(IsShown(*m_dialog, Idc::Thickness2), layered);
        QCOMPARE(IsShown(*m_dialog, Idc::Kind2), layered);
        QCOMPARE(IsShown(*m_dialog, Idc::ThicknessLabel), !layered);
        QCOMPARE(m_dialog->TransferToEngine().build, chosen.build);

        // Everything else as it was.
        std::map<QString, double> expected = membersBefore;
        expected["build"] = membersAfter["build"];
        expected["thickness1"] = membersAfter["thickness1"];
        expected["thickness2"] = layered ? membersAfter["thickness2"] : expected["thickness2"];
        QCOMPARE(membersAfter, expected);
        const std::map<int, QString> controlsAfter = Controls(*m_dialog);
        for (const auto& [id, state] : controlsBefore)
            if (!IsBuildUpControl(id))
                QVERIFY2(controlsAfter.at(id) == state,
                         qPrintable(QString("control %1: %2, was %3")
                                        .arg(id)
                                        .arg(controlsAfter.at(id), state)));
    }

    // "取消" leaves the form as it was.
    void cancelChangesNothing()
    {
        PressCheck(*m_dialog);
        QVERIFY(m_dialog->UpdateData(true));
        const std::map<QString, double> membersBefore = Members(*m_dialog);
        const std::map<int, QString> controlsBefore = Controls(*m_dialog);
        OpenTable([](CBuildUpAdviceDlg& table) {
            table.m_adviceTable->selectRow(2);
            table.m_cancelButton->click();
        });
        QCOMPARE(Members(*m_dialog), membersBefore);
        QCOMPARE(Controls(*m_dialog), controlsBefore);
    }

    // A pane that no build-up saves: the table says so and shows the closest, which cannot be
    // taken.
    void nothingPassesSaysWhatCameClosest()
    {
        SetFieldText(*m_dialog, Idc::A, "6000");
        SetFieldText(*m_dialog, Idc::B, "6000");
        SetFieldText(*m_dialog, Idc::WindPressure, "5");
        QVERIFY(m_dialog->UpdateData(true));
        const std::map<QString, double> membersBefore = Members(*m_dialog);
        OpenTable([](CBuildUpAdviceDlg& table) {
            QVERIFY(table.m_adviceText->text().startsWith("没有能通过验算的玻璃配置。"));
            QVERIFY(table.m_adviceText->text().contains("利用率"));
            QCOMPARE(table.m_adviceTable->rowCount(), 1);
            QVERIFY(!table.m_useButton->isEnabled());
            table.m_adviceTable->selectRow(0);
            table.OnUse(); // a double click on the row does nothing either
            QVERIFY(table.isVisible());
            table.m_cancelButton->click();
        });
        QCOMPARE(Members(*m_dialog), membersBefore);
    }

    // The form is read as the check reads it: a refused field stops with its message, a
    // geometry its support type does not allow opens the input notes; no table either way.
    void refusalsAsTheCheck_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("thickness below 3") << Idc::Thickness1 << "2"
                                           << ""
                                           << "“请填入一个在3和100之间的整数。”";
        QTest::newRow("six points, span ratio 2") << 0 << ""
                                                  << "  ◆  ◆  输 入 说 明  ◆  ◆"
                                                  << "";
    }
    void refusalsAsTheCheck()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, message);
        if (field != 0)
            SetFieldText(*m_dialog, field, text);
        else
            ClickSupport(*m_dialog, SupportType::SixPoints);
        QVERIFY(m_dialog->OnSysCommand(Idm::AdviseBuildUp, 0));
        QCOMPARE(m_closer->Titles().size(), 1);
        if (!title.isEmpty())     // a message box carries the program's name
            if (!title.isEmpty()) // a message box carries the program's name
                QCOMPARE(m_closer->Boxes().front().title, title);
        QCOMPARE(m_closer->Boxes().front().text, message);
    }

    // The entry is in the background's menu, chosen with its access key.
    void menuEntryOpensTheTable()
    {
        BackgroundMenuEntries(*m_dialog, Qt::Key_R);
        QCOMPARE(m_closer->Titles(), QStringList{"推荐玻璃配置"});
    }
};

} // namespace

QTEST_MAIN(BuildUpAdvice)
#include "build_up_advice_test.moc"
