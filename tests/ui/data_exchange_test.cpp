// Data exchange between the controls and the members: radio indexes, check box states, the
// texts written, and what a refused field leaves behind.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <limits>

#include "control_ids.h"
#include "control_operations.h"
#include "dialog_test_support.h"
#include "glass_dlg.h"

namespace {

struct TypedText {
    int id;
    const char* text;
};

struct MemberValue {
    int id;       // the control whose member is meant
    double value; // exactly as stored: a float member's value written as a float
};

// A reading that stops at a refused field.
struct Refusal {
    QList<TypedText> typed; // the failing field's text among them
    int failingId;
    const char* message;
    QList<MemberValue> members; // before, at and after the failing field
};

} // namespace

Q_DECLARE_METATYPE(Refusal)

class DataExchange : public DialogTest {
    Q_OBJECT

private slots:

    // The index of a radio button is its enumeration value.
    void radioIndex_data()
    {
        QTest::addColumn<int>("groupId");
        QTest::addColumn<int>("buttonId");
        QTest::addColumn<int>("index");
        const struct {
            int first;
            QList<int> buttons;
        } groups[] = {
            {Idc::TerrainA, {1015, 1016, 1017, 1018}},
            {Idc::SeismicNone, {1007, 1008, 1009, 1010, 1011, 1012, 1013}},
            {Idc::SupportTwoEdges, {1019, 1057, 1020, 1021, 1022, 1031, 1032, 1033}},
            {Idc::BuildMonolithic, {1024, 1025, 1026}},
        };
        for (const auto& group : groups)
            for (int i = 0; i < group.buttons.size(); ++i)
                QTest::addRow("%d", group.buttons[i]) << group.first << group.buttons[i] << i;
    }
    void radioIndex()
    {
        QFETCH(int, groupId);
        QFETCH(int, buttonId);
        QFETCH(int, index);
        Click(*m_dialog, buttonId);
        QVERIFY(m_dialog->UpdateData(true));
        QCOMPARE(MemberOf(*m_dialog, groupId), double(index));

        // Written from the member, the button of that index is ticked, and only it.
        auto* button = qobject_cast<QAbstractButton*>(m_dialog->GetDlgItem(buttonId));
        const QList<QAbstractButton*> group = button->group()->buttons();
        SetMember(groupId, (index + 1) % int(group.size()));
        QVERIFY(m_dialog->UpdateData(false));
        QVERIFY(!button->isChecked());
        SetMember(groupId, index);
        QVERIFY(m_dialog->UpdateData(false));
        for (QAbstractButton* other : group)
            QCOMPARE(other->isChecked(), other == button);
    }

    void radioOutsideTheGroupClearsIt()
    {
        m_dialog->m_terrain = -1;
        QVERIFY(m_dialog->UpdateData(false));
        for (int id : {Idc::TerrainA, Idc::TerrainB, Idc::TerrainC, Idc::TerrainD})
            QVERIFY(!qobject_cast<QAbstractButton*>(m_dialog->GetDlgItem(id))->isChecked());
        m_dialog->m_terrain = 2;
        QVERIFY(m_dialog->UpdateData(true));
        QCOMPARE(m_dialog->m_terrain, -1);
    }

    void checkStates_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("member");   // after writing
        QTest::addColumn<int>("state");    // Qt::CheckState shown
        QTest::addColumn<int>("readBack"); // member after reading
        for (int id : {Idc::MinLoad075, Idc::MinLoad100, Idc::WindPlus10}) {
            QTest::addRow("%d clear", id) << id << 0 << 0 << int(Qt::Unchecked) << 0;
            QTest::addRow("%d ticked", id) << id << 1 << 1 << int(Qt::Checked) << 1;
            QTest::addRow("%d indeterminate", id) << id << 2 << 2 << int(Qt::PartiallyChecked) << 2;
            QTest::addRow("%d out of range", id) << id << 7 << 0 << int(Qt::Unchecked) << 0;
            QTest::addRow("%d negative", id) << id << -1 << 0 << int(Qt::Unchecked) << 0;
        }
        QTest::addRow("direct clear") << Idc::DirectLoad << 0 << 0 << int(Qt::Unchecked) << 0;
        QTest::addRow("direct pushed") << Idc::DirectLoad << 1 << 1 << int(Qt::Checked) << 1;
        QTest::addRow("direct out of range")
            << Idc::DirectLoad << 3 << 0 << int(Qt::Unchecked) << 0;
    }
    void checkStates()
    {
        QFETCH(int, id);
        QFETCH(int, written);
        QFETCH(int, member);
        QFETCH(int, state);
        QFETCH(int, readBack);
        SetMember(id, written);
        QVERIFY(m_dialog->UpdateData(false));
        QCOMPARE(MemberOf(*m_dialog, id), double(member));
        auto* button = qobject_cast<QAbstractButton*>(m_dialog->GetDlgItem(id));
        if (auto* box = qobject_cast<QCheckBox*>(button))
            QCOMPARE(int(box->checkState()), state);
        else
            QCOMPARE(button->isChecked(), state == Qt::Checked);
        SetMember(id, 5);
        QVERIFY(m_dialog->UpdateData(true));
        QCOMPARE(MemberOf(*m_dialog, id), double(readBack));
    }

    void clickedBoxesRead()
    {
        Click(*m_dialog, Idc::MinLoad075);
        Click(*m_dialog, Idc::WindPlus10);
        Click(*m_dialog, Idc::DirectLoad);
        QCOMPARE(m_closer->Boxes().size(), 1); // the warning of direct-load mode
        QVERIFY(m_dialog->UpdateData(true));
        QCOMPARE(m_dialog->m_minLoad075, 0);
        QCOMPARE(m_dialog->m_windPlus10, 1);
        QCOMPARE(m_dialog->m_directLoad, 1);
    }

    void writtenTexts()
    {
        m_dialog->m_a = 50000.5f;
        m_dialog->m_b = 0.000012f;
        m_dialog->m_stress1 = 123456.7f;
        m_dialog->m_thickness1 = 4294967295u;
        m_dialog->m_charLoad = -0.0f;
        QVERIFY(m_dialog->UpdateData(false));
        QCOMPARE(FieldText(*m_dialog, Idc::A), QString("50000.5"));
        QCOMPARE(FieldText(*m_dialog, Idc::B), QString("1.2e-05"));
        QCOMPARE(FieldText(*m_dialog, Idc::Stress1), QString("123457"));
        QCOMPARE(FieldText(*m_dialog, Idc::Thickness1), QString("4294967295"));
        QCOMPARE(FieldText(*m_dialog, Idc::CharLoad), QString("0")); // "-0" would not read back
    }

    // A float member is always written as a text that the next reading takes: the reader
    // refuses "inf", "nan" and "-0", and a read-only field holding one would stop every later
    // reading of the form.
    void writtenTextsReadBack_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("readBack");
        constexpr float largest = std::numeric_limits<float>::max();
        constexpr float infinity = std::numeric_limits<float>::infinity();
        QTest::newRow("largest float") << largest << "3.40282e+38" << 3.40282e+38f;
        QTest::newRow("infinity") << infinity << "3.40282e+38" << 3.40282e+38f;
        QTest::newRow("minus infinity") << -infinity << "-3.40282e+38" << -3.40282e+38f;
        QTest::newRow("not a number")
            << std::numeric_limits<float>::quiet_NaN() << "3.40282e+38" << 3.40282e+38f;
        QTest::newRow("minus zero") << -0.0f << "0" << 0.0f;
        QTest::newRow("smallest float")
            << std::numeric_limits<float>::denorm_min() << "1.4013e-45" << 1.4013e-45f;
        QTest::newRow("minus a tiny value") << -1e-30f << "-1e-30" << -1e-30f;
    }
    void writtenTextsReadBack()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QFETCH(float, readBack);
        for (float* member : {&m_dialog->m_stress1, &m_dialog->m_charLoad}) {
            *member = value;
            QVERIFY(m_dialog->UpdateData(false));
        }
        for (int id : {Idc::Stress1, Idc::CharLoad})
            QCOMPARE(FieldText(*m_dialog, id), text);
        QVERIFY(m_dialog->UpdateData(true));
        QVERIFY(m_closer->Boxes().isEmpty());
        QCOMPARE(m_dialog->m_stress1, readBack);
        QCOMPARE(m_dialog->m_charLoad, readBack);
        QVERIFY(!std::signbit(m_dialog->m_charLoad) || readBack < 0);
    }

    // Every field read, ends of the ranges included, and no message.
    void readsEveryField()
    {
        const TypedText typed[] = {
            {Idc::A, "50000"},         {Idc::B, " 0 "},        {Idc::C, "1000"},
            {Idc::D, "0.5"},           {Idc::Height, "1000"},  {Idc::Thickness1, "3"},
            {Idc::Thickness2, "100"},  {Idc::ShapeCoeff, "5"}, {Idc::WindPressure, "0"},
            {Idc::Stress1, "-7.5"},    {Idc::Stress2, "1e3"},  {Idc::Deflection, "2"},
            {Idc::DesignLoad, "3.25"}, {Idc::CharLoad, "+4"},
        };
        for (const TypedText& t : typed)
            SetFieldText(*m_dialog, t.id, t.text);
        QVERIFY(m_dialog->UpdateData(true));
        QVERIFY(m_closer->Boxes().isEmpty());
        const MemberValue expected[] = {
            {Idc::A, 50000},         {Idc::B, 0},          {Idc::C, 1000},
            {Idc::D, 0.5},           {Idc::Height, 1000},  {Idc::Thickness1, 3},
            {Idc::Thickness2, 100},  {Idc::ShapeCoeff, 5}, {Idc::WindPressure, 0},
            {Idc::Stress1, -7.5},    {Idc::Stress2, 1000}, {Idc::Deflection, 2},
            {Idc::DesignLoad, 3.25}, {Idc::CharLoad, 4},
        };
        for (const MemberValue& m : expected)
            QCOMPARE(MemberOf(*m_dialog, m.id), m.value);
    }

    // The four messages, and the members before, at and after the refused field.
    void refusedField_data()
    {
        QTest::addColumn<Refusal>("refusal");
        QTest::newRow("float text does not convert")
            << Refusal{{{Idc::A, "1600"}, {Idc::B, "abc"}, {Idc::C, "200"}},
                       Idc::B,
                       "请键入一个数。",
                       {{Idc::A, 1600}, {Idc::B, 1500}, {Idc::C, 125}}};
        QTest::newRow("unsigned text does not convert")
            << Refusal{{{Idc::Height, "40"}, {Idc::Thickness1, ""}, {Idc::Thickness2, "6"}},
                       Idc::Thickness1,
                       "“请填入一个正整数。”",
                       {{Idc::Height, 40}, {Idc::Thickness1, 5}, {Idc::Thickness2, 5}}};
        QTest::newRow("float out of range")
            << Refusal{{{Idc::A, "50000.5"}, {Idc::B, "1600"}, {Idc::Height, "40"}},
                       Idc::A,
                       "“请填入一个在0和50000之间的数字。”",
                       {{Idc::A, 50000.5}, {Idc::B, 1500}, {Idc::Height, 30}}};
        QTest::newRow("unsigned out of range")
            << Refusal{{{Idc::Height, "40"}, {Idc::Thickness1, "2"}, {Idc::Thickness2, "6"}},
                       Idc::Thickness1,
                       "“请填入一个在3和100之间的整数。”",
                       {{Idc::Height, 40}, {Idc::Thickness1, 2}, {Idc::Thickness2, 5}}};
        QTest::newRow("shape coefficient out of range") << Refusal{
            {{Idc::Thickness2, "6"}, {Idc::ShapeCoeff, "5.5"}, {Idc::WindPressure, "0.5"}},
            Idc::ShapeCoeff,
            "“请填入一个在0和5之间的数字。”",
            {{Idc::Thickness2, 6}, {Idc::ShapeCoeff, 5.5}, {Idc::WindPressure, 0.45f}}};
        QTest::newRow("result field does not convert")
            << Refusal{{{Idc::WindPressure, "0.5"}, {Idc::Stress1, "abc"}, {Idc::Stress2, "9"}},
                       Idc::Stress1,
                       "请键入一个数。",
                       {{Idc::WindPressure, 0.5}, {Idc::Stress1, 0}, {Idc::Stress2, 0}}};
        QTest::newRow("lone sign") << Refusal{{{Idc::WindPressure, "-"}},
                                              Idc::WindPressure,
                                              "请键入一个数。",
                                              {{Idc::WindPressure, 0.45f}}};
        QTest::newRow("number longer than the field reads")
            << Refusal{{{Idc::A, "1600"}, {Idc::B, "1.50000000000000000000000000e+03"}},
                       Idc::B,
                       "请键入一个不超过31个字符的数。",
                       {{Idc::A, 1600}, {Idc::B, 1500}}};
        QTest::newRow("thickness beyond 32 bits") << Refusal{{{Idc::Thickness2, "4294967299"}},
                                                             Idc::Thickness2,
                                                             "“请填入一个在3和100之间的整数。”",
                                                             {{Idc::Thickness2, 4294967295.0}}};
    }
    void refusedField()
    {
        QFETCH(Refusal, refusal);
        Click(*m_dialog, Idc::WindPlus10); // read last: must keep its old member
        for (const TypedText& t : refusal.typed)
            SetFieldText(*m_dialog, t.id, QString::fromUtf8(t.text));
        const QString failingText = FieldText(*m_dialog, refusal.failingId);

        QVERIFY(!m_dialog->UpdateData(true));

        QCOMPARE(m_closer->Texts(), QStringList{QString::fromUtf8(refusal.message)});
        QCOMPARE(m_closer->Boxes().first().title, ApplicationTitle());
        QCOMPARE(m_closer->Boxes().first().icon, QMessageBox::Warning);
        for (const MemberValue& m : refusal.members)
            QCOMPARE(MemberOf(*m_dialog, m.id), m.value);
        QCOMPARE(m_dialog->m_windPlus10, 0);
        QLineEdit* field = Edit(*m_dialog, refusal.failingId);
        QCOMPARE(field->text(), failingText);
        QTRY_COMPARE(QApplication::focusWidget(), field); // once the dialog is active again
        QCOMPARE(field->selectedText(), failingText);
    }

    // The two thickness edits take digits only as typed input.
    void thicknessEditsTakeDigitsOnly()
    {
        for (int id : {Idc::Thickness1, Idc::Thickness2}) {
            QLineEdit* edit = Edit(*m_dialog, id);
            edit->clear();
            QTest::keyClicks(edit, "1a-2.5");
            QCOMPARE(edit->text(), QString("125"));
        }
        QLineEdit* a = Edit(*m_dialog, Idc::A);
        a->clear();
        QTest::keyClicks(a, "1.5e3");
        QCOMPARE(a->text(), QString("1.5e3"));
    }

private:
    void SetMember(int id, int value)
    {
        switch (id) {
        case Idc::TerrainA: m_dialog->m_terrain = value; return;
        case Idc::SeismicNone: m_dialog->m_seismicLevel = value; return;
        case Idc::SupportTwoEdges: m_dialog->m_support = value; return;
        case Idc::BuildMonolithic: m_dialog->m_build = value; return;
        case Idc::MinLoad075: m_dialog->m_minLoad075 = value; return;
        case Idc::MinLoad100: m_dialog->m_minLoad100 = value; return;
        case Idc::WindPlus10: m_dialog->m_windPlus10 = value; return;
        case Idc::DirectLoad: m_dialog->m_directLoad = value; return;
        }
        QFAIL("no int member behind this control");
    }
};

QTEST_MAIN(DataExchange)
#include "data_exchange_test.moc"
