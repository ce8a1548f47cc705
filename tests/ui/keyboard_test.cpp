// The keyboard as in a Windows dialog: each radio group is one tab stop, at its checked button,
// where Space keeps the choice; Shift+F10 opens the context menu anywhere on the form, as the
// Menu key does. (The arrow keys of the support group are with the form's switches.)
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QTest>

#include "control_ids.h"
#include "dialog_test_support.h"
#include "glass_dlg.h"
#include "system_menu.h"

namespace {

// The first button of each radio group.
const int kRadioGroups[] = {Idc::TerrainA, Idc::SeismicNone, Idc::SupportTwoEdges,
                            Idc::BuildMonolithic};

QButtonGroup* GroupOf(const CGlassDlg& dialog, int firstId)
{
    return qobject_cast<QAbstractButton*>(dialog.GetDlgItem(firstId))->group();
}

// Every control that Tab (or Shift+Tab) reaches, going once round the form.
QSet<QWidget*> TabStops(const CGlassDlg& dialog, Qt::KeyboardModifiers modifiers)
{
    QSet<QWidget*> stops;
    dialog.GetDlgItem(Idc::Cancel)->setFocus(Qt::OtherFocusReason);
    const qsizetype controls = dialog.findChildren<QWidget*>().size();
    for (qsizetype i = 0; i < controls; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        stops.insert(QApplication::focusWidget());
    }
    return stops;
}

} // namespace

class Keyboard : public DialogTest {
    Q_OBJECT

private slots:
    // Tab, forwards or backwards, reaches each radio group once, at its checked button, whatever
    // the user chose last.
    void radioGroupIsOneTabStop_data()
    {
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<int>("modifiers");
        const QList<int> firstButtons = {Idc::TerrainA, Idc::SeismicNone, Idc::SupportTwoEdges,
                                         Idc::BuildMonolithic};
        const QList<int> lastButtons = {Idc::TerrainD, Idc::SeismicDegree9,
                                        Idc::SupportFourCornersClamped, Idc::BuildInsulating};
        QTest::newRow("as the form opens, Tab") << QList<int>{} << int(Qt::NoModifier);
        QTest::newRow("as the form opens, Shift+Tab") << QList<int>{} << int(Qt::ShiftModifier);
        QTest::newRow("first buttons chosen, Tab") << firstButtons << int(Qt::NoModifier);
        QTest::newRow("last buttons chosen, Shift+Tab") << lastButtons << int(Qt::ShiftModifier);
    }
    void radioGroupIsOneTabStop()
    {
        QFETCH(QList<int>, chosen);
        QFETCH(int, modifiers);
        for (int id : chosen)
            Click(*m_dialog, id);
        const QSet<QWidget*> stops = TabStops(*m_dialog, Qt::KeyboardModifiers(modifiers));
        for (int first : kRadioGroups) {
            const QButtonGroup* group = GroupOf(*m_dialog, first);
            for (QAbstractButton* button : group->buttons())
                QCOMPARE(stops.contains(button), button == group->checkedButton());
        }
    }

    // Tabbing to a group and pressing Space keeps the choice that was there.
    void spaceKeepsTheChoice()
    {
        Click(*m_dialog, Idc::TerrainD);
        Edit(*m_dialog, Idc::ShapeCoeff)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), m_dialog->GetDlgItem(Idc::TerrainD));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(qobject_cast<QAbstractButton*>(m_dialog->GetDlgItem(Idc::TerrainD))->isChecked());
        QVERIFY(m_dialog->UpdateData(true));
        QCOMPARE(m_dialog->m_terrain, int(TerrainCategory::D));
    }

    // Shift+F10 asks the control with the focus for its context menu, as the Menu key does:
    // an edit opens its own, every other control the form's background menu.
    void shiftF10_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("backgroundMenu");
        QTest::newRow("radio button") << Idc::SupportFourEdges << true;
        QTest::newRow("check box") << Idc::MinLoad075 << true;
        QTest::newRow("push button 玻璃验算") << Idc::Check << true;
        QTest::newRow("push-like 输入") << Idc::DirectLoad << true;
        QTest::newRow("kind list") << Idc::Kind1 << true;
        QTest::newRow("edit a") << Idc::A << false;
        QTest::newRow("read-only result") << Idc::Stress1 << false;
    }
    void shiftF10()
    {
        QFETCH(int, id);
        QFETCH(bool, backgroundMenu);
        QWidget* control = m_dialog->GetDlgItem(id);
        control->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), control);
        const QStringList entries = PopupMenuEntries(
            [&] { QTest::keyClick(control, Qt::Key_F10, Qt::ShiftModifier); }, Qt::Key_Escape);
        QVERIFY(!entries.isEmpty());
        QCOMPARE(entries.contains(AboutBoxMenuText()), backgroundMenu);
    }

    // F10 alone, or with another modifier, opens nothing.
    void otherF10sOpenNoMenu()
    {
        QWidget* control = m_dialog->GetDlgItem(Idc::SupportFourEdges);
        control->setFocus(Qt::OtherFocusReason);
        for (const Qt::KeyboardModifiers modifiers :
             {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier),
              Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier)}) {
            QTest::keyClick(control, Qt::Key_F10, modifiers);
            QCOMPARE(QApplication::activePopupWidget(), nullptr);
        }
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Keyboard test;
    return QTest::qExec(&test, argc, argv);
}

#include "keyboard_test.moc"
