// The check command: the verdicts of a whole check for every support type, invalid geometry,
// direct loads, the glass kinds, the monolithic build, and the refusals that stop a check.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <cmath>

#include "bitmap_resources.h"
#include "control_ids.h"
#include "control_operations.h"
#include "dialog_test_support.h"
#include "glass_dlg.h"
#include "pane_inputs.h"
#include "test_panes.h"

namespace {

const char* const kInputNotesTitle = "  ◆  ◆  输 入 说 明  ◆  ◆";

// A result as the dialog shows it: magnitude in the field, tick or cross beside it.
struct Shown {
    int field;
    int mark;
    QString signedText; // a leading minus marks a failing result
};

} // namespace

class CheckCommand : public DialogTest {
    Q_OBJECT

private slots:

    void rightAfterOpening()
    {
        PressCheck(*m_dialog);
        QVERIFY(m_closer->Boxes().isEmpty());
        VerifyResults(GoldenOf(SupportType::FourEdges));
        QCOMPARE(FieldText(*m_dialog, Idc::CharLoad), QString(kGoldenCharLoad));
        QCOMPARE(FieldText(*m_dialog, Idc::DesignLoad), QString(kGoldenDesignLoad));
        QCOMPARE(m_dialog->m_calc.m_a, 1500.0f);
        QCOMPARE(m_dialog->m_calc.m_kind1, GlassKind::Tempered);
    }

    // The golden figures of every support type, from the opening pane.
    void supportTypes_data()
    {
        QTest::addColumn<int>("support");
        for (const GoldenCase& golden : GoldenCases())
            QTest::newRow(golden.name) << static_cast<int>(golden.support);
    }
    void supportTypes()
    {
        QFETCH(int, support);
        const GoldenCase& golden = GoldenOf(static_cast<SupportType>(support));
        ClickSupport(*m_dialog, golden.support);
        SetFieldText(*m_dialog, Idc::B, QString::number(golden.b));
        PressCheck(*m_dialog);
        QVERIFY(m_closer->Boxes().isEmpty());
        VerifyResults(golden);
        QCOMPARE(FieldText(*m_dialog, Idc::CharLoad), QString(kGoldenCharLoad));
        QCOMPARE(FieldText(*m_dialog, Idc::DesignLoad), QString(kGoldenDesignLoad));
    }

    // A geometry the support type does not take opens the notes, hides the marks and keeps
    // the numbers of the last valid check; the engine is not run.
    void invalidGeometry()
    {
        PressCheck(*m_dialog);
        Click(*m_dialog, Idc::SupportSixPoints); // b = 1500 gives a span ratio of 2
        PressCheck(*m_dialog);
        QCOMPARE(m_closer->Titles(), QStringList{QString::fromUtf8(kInputNotesTitle)});
        for (int mark : {Idc::Stress1Mark, Idc::Stress2Mark, Idc::DeflectionMark})
            QVERIFY(!IsShown(*m_dialog, mark));
        const GoldenCase& opening = GoldenOf(SupportType::FourEdges);
        QCOMPARE(FieldText(*m_dialog, Idc::Stress1), QString(opening.stress1));
        QCOMPARE(FieldText(*m_dialog, Idc::Stress2), QString(opening.stress2));
        QCOMPARE(FieldText(*m_dialog, Idc::Deflection), QString(opening.deflection));
        QCOMPARE(FieldText(*m_dialog, Idc::CharLoad), QString(kGoldenCharLoad));
        QCOMPARE(m_dialog->m_calc.m_support, SupportType::FourEdges);
        QCOMPARE(m_dialog->m_support, int(SupportType::SixPoints));
    }

    void inputNotesButton()
    {
        SetFieldText(*m_dialog, Idc::A, "1234");
        Click(*m_dialog, Idc::InputNotes);
        QCOMPARE(m_closer->Titles(), QStringList{QString::fromUtf8(kInputNotesTitle)});
        QCOMPARE(FieldText(*m_dialog, Idc::A), QString("1234"));
    }

    // Typed loads in kN/m² reach the engine in N/mm² and show again as typed; the height is
    // not used in this mode, so 0 is no obstacle.
    void directLoads()
    {
        qobject_cast<QAbstractButton*>(m_dialog->GetDlgItem(Idc::DirectLoad))->setChecked(true);
        SetFieldText(*m_dialog, Idc::CharLoad, "1.5");
        SetFieldText(*m_dialog, Idc::DesignLoad, "2.1");
        SetFieldText(*m_dialog, Idc::Height, "0");
        PressCheck(*m_dialog);
        QVERIFY(m_closer->Boxes().isEmpty());
        QVERIFY(m_dialog->m_calc.m_directLoad);
        QCOMPARE(m_dialog->m_calc.m_directCharLoad, 0.0015f);
        QCOMPARE(m_dialog->m_calc.m_directDesignLoad, 0.0021f);
        QCOMPARE(m_dialog->m_calc.m_height, 0.0f); // never transferred: wind inputs untouched
        QCOMPARE(FieldText(*m_dialog, Idc::CharLoad), QString("1.5"));
        QCOMPARE(FieldText(*m_dialog, Idc::DesignLoad), QString("2.1"));
        QVERIFY(IsShown(*m_dialog, Idc::Stress1Mark));
    }

    // Loads so large that the results overflow single precision: each result shows as the
    // largest float with the cross, every field reads back, and the form goes on working.
    void overflowingResults_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shownLoad");
        QTest::newRow("1e38 kN/m²") << "1e38"
                                    << "1e+38";
        QTest::newRow("3.4e38 kN/m²") << "3.4e38"
                                      << "3.4e+38";
        QTest::newRow("1e39 kN/m², beyond the float range") << "1e39"
                                                            << "3.40282e+38";
    }
    void overflowingResults()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shownLoad);
        qobject_cast<QAbstractButton*>(m_dialog->GetDlgItem(Idc::DirectLoad))->setChecked(true);
        SetFieldText(*m_dialog, Idc::CharLoad, typed);
        SetFieldText(*m_dialog, Idc::DesignLoad, typed);
        PressCheck(*m_dialog);
        VerifyResults("-3.40282e+38", "-3.40282e+38", "-3.40282e+38");
        QCOMPARE(FieldText(*m_dialog, Idc::CharLoad), shownLoad);
        QCOMPARE(FieldText(*m_dialog, Idc::DesignLoad), shownLoad);

        PressCheck(*m_dialog); // every field reads, so the check runs again
        VerifyResults("-3.40282e+38", "-3.40282e+38", "-3.40282e+38");
        // Back to computed loads: the next check gives the opening pane's figures.
        Click(*m_dialog, Idc::DirectLoad);
        PressCheck(*m_dialog);
        VerifyResults(GoldenOf(SupportType::FourEdges));
        QCOMPARE(FieldText(*m_dialog, Idc::CharLoad), QString(kGoldenCharLoad));
        QVERIFY(m_closer->Boxes().isEmpty());
    }

    // A number too long for its field shows its leading digits, not the end of its exponent: in
    // a result, and in an input that the check writes back in the dialog's own format.
    void longNumbersShowTheirBeginning_data()
    {
        QTest::addColumn<QList<int>>("typedFields");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("shownField");
        QTest::addColumn<QString>("shown");
        QTest::newRow("deflection of a 50 m square pane")
            << QList<int>{Idc::A, Idc::B} << "50000" << int(Idc::Deflection) << "1.03182e+07";
        QTest::newRow("height written back")
            << QList<int>{Idc::Height} << "0.000123456789" << int(Idc::Height) << "0.000123457";
    }
    void longNumbersShowTheirBeginning()
    {
        QFETCH(QList<int>, typedFields);
        QFETCH(QString, typed);
        QFETCH(int, shownField);
        QFETCH(QString, shown);
        for (int field : typedFields)
            SetFieldText(*m_dialog, field, typed);
        PressCheck(*m_dialog);
        QVERIFY(m_closer->Boxes().isEmpty());
        QLineEdit* edit = Edit(*m_dialog, shownField);
        QCOMPARE(edit->text(), shown);
        QVERIFY(edit->fontMetrics().horizontalAdvance(shown) > edit->width());
        edit->grab(); // the edit scrolls its text when it paints
        QCOMPARE(edit->cursorPositionAt(QPoint(3, edit->height() / 2)), 0);
    }

    // The kinds are read from the lists at the moment of the check.
    void glassKinds_data()
    {
        QTest::addColumn<int>("kind1");
        QTest::addColumn<int>("kind2");
        QTest::newRow("ordinary and float") << 0 << 1;
        QTest::newRow("heat-strengthened and tempered") << 2 << 3;
        QTest::newRow("float and ordinary") << 1 << 0;
    }
    void glassKinds()
    {
        QFETCH(int, kind1);
        QFETCH(int, kind2);
        PressCheck(*m_dialog);
        qobject_cast<QComboBox*>(m_dialog->GetDlgItem(Idc::Kind1))->setCurrentIndex(kind1);
        qobject_cast<QComboBox*>(m_dialog->GetDlgItem(Idc::Kind2))->setCurrentIndex(kind2);
        PressCheck(*m_dialog);
        QCOMPARE(m_dialog->m_calc.m_kind1, static_cast<GlassKind>(kind1));
        QCOMPARE(m_dialog->m_calc.m_kind2, static_cast<GlassKind>(kind2));
        // Weaker glass than tempered has a lower strength value.
        QVERIFY(m_dialog->m_calc.m_strength1 < 84.0f || kind1 == 3);
        QVERIFY(m_dialog->m_calc.m_strength2 < 84.0f || kind2 == 3);
    }

    // Ply 2 is shown only for a layered pane, and only a check changes that.
    void monolithicHidesPly2()
    {
        Click(*m_dialog, Idc::BuildMonolithic);
        PressCheck(*m_dialog);
        QVERIFY(!IsShown(*m_dialog, Idc::Stress2));
        QVERIFY(!IsShown(*m_dialog, Idc::Stress2Mark));
        QVERIFY(IsShown(*m_dialog, Idc::Stress1Mark));
        QVERIFY(IsShown(*m_dialog, Idc::DeflectionMark));
        // Ply 2 of a monolithic pane computes to 0, which fails: a plain "0" with the cross,
        // so that the hidden field reads back at the next check.
        QCOMPARE(FieldText(*m_dialog, Idc::Stress2), QString("0"));
        QVERIFY(!std::signbit(m_dialog->m_stress2));
        QVERIFY(ShowsBitmap(*m_dialog, Idc::Stress2Mark, Res::BitmapFail));

        PressCheck(*m_dialog); // a second check of the same pane reads every field again
        QVERIFY(m_closer->Boxes().isEmpty());
        Click(*m_dialog, Idc::BuildLaminated);
        QVERIFY(!IsShown(*m_dialog, Idc::Stress2));
        PressCheck(*m_dialog);
        QVERIFY(IsShown(*m_dialog, Idc::Stress2));
        QVERIFY(IsShown(*m_dialog, Idc::Stress2Mark));
        QVERIFY(m_closer->Boxes().isEmpty());
    }

    // A refused field stops the check: no engine run, no new numbers or marks, and the field
    // keeps its text, focused and selected.
    void refusedFieldStopsTheCheck_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("ply 1 of 2 mm") << Idc::Thickness1 << "2"
                                       << "“请填入一个在3和100之间的整数。”";
        QTest::newRow("ply 1 of 0 mm") << Idc::Thickness1 << "0"
                                       << "“请填入一个在3和100之间的整数。”";
        QTest::newRow("ply 2 of 0 mm") << Idc::Thickness2 << "0"
                                       << "“请填入一个在3和100之间的整数。”";
        QTest::newRow("empty thickness") << Idc::Thickness1 << ""
                                         << "“请填入一个正整数。”";
        QTest::newRow("a of 60000") << Idc::A << "60000"
                                    << "“请填入一个在0和50000之间的数字。”";
        QTest::newRow("a of 50000.5") << Idc::A << "50000.5"
                                      << "“请填入一个在0和50000之间的数字。”";
        QTest::newRow("b not a number") << Idc::B << "abc"
                                        << "请键入一个数。";
    }
    void refusedFieldStopsTheCheck()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, message);

        // Before any check: nothing appears.
        SetFieldText(*m_dialog, field, text);
        PressCheck(*m_dialog);
        QCOMPARE(m_closer->Texts(), QStringList{message});
        QCOMPARE(m_closer->Boxes().first().title, ApplicationTitle());
        QCOMPARE(m_closer->Boxes().first().icon, QMessageBox::Warning);
        VerifyNoRun(field, text);
        QCOMPARE(FieldText(*m_dialog, Idc::Stress1), QString("0"));
        QVERIFY(!IsShown(*m_dialog, Idc::Stress1Mark));
        QCOMPARE(m_dialog->m_calc.m_a, 0.0f);

        // After a valid check: its numbers and marks stay as they were.
        SetFieldText(*m_dialog, field, field == Idc::A || field == Idc::B ? "1500" : "5");
        PressCheck(*m_dialog);
        SetFieldText(*m_dialog, field, text);
        PressCheck(*m_dialog);
        QCOMPARE(m_closer->Texts(), (QStringList{message, message}));
        VerifyNoRun(field, text);
        VerifyResults(GoldenOf(SupportType::FourEdges));
        QCOMPARE(m_dialog->m_calc.m_a, 1500.0f);
        QCOMPARE(m_dialog->m_calc.m_thickness1, 5u);
        QCOMPARE(m_dialog->m_calc.m_thickness2, 5u);
    }

    // A field the pane does not use never stops a check: a text that reads is taken, whatever
    // its range; one that does not leaves the member as it was, without a message, and the
    // fields after it are still read. After the check the field shows its member.
    void unusedFieldNeverStopsTheCheck_data()
    {
        QTest::addColumn<int>("choice"); // the button that leaves the field unused
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown"); // after the check
        QTest::newRow("monolithic, ply 2 of 0 mm, taken as 3")
            << Idc::BuildMonolithic << Idc::Thickness2 << "0"
            << "3";
        QTest::newRow("monolithic, ply 2 of 200 mm")
            << Idc::BuildMonolithic << Idc::Thickness2 << "200"
            << "200";
        QTest::newRow("monolithic, ply 2 empty") << Idc::BuildMonolithic << Idc::Thickness2 << ""
                                                 << "5";
        QTest::newRow("four edges, c not a number") << Idc::SupportFourEdges << Idc::C << "abc"
                                                    << "125";
        QTest::newRow("three edges, d of 5000") << Idc::SupportThreeEdges << Idc::D << "5000"
                                                << "5000";
        QTest::newRow("two edges, b empty") << Idc::SupportTwoEdges << Idc::B << ""
                                            << "1500";
        QTest::newRow("given loads, height of 0") << Idc::DirectLoad << Idc::Height << "0"
                                                  << "0";
        QTest::newRow("given loads, W0 a lone sign") << Idc::DirectLoad << Idc::WindPressure << "-"
                                                     << "0.45";
        QTest::newRow("given loads, mu_s of 9") << Idc::DirectLoad << Idc::ShapeCoeff << "9"
                                                << "9";
        // The load the check shows: the opening pane's, with 10 % more wind.
        QTest::newRow("computed loads, given load not a number")
            << Idc::SupportFourEdges << Idc::CharLoad << "abc"
            << "1.18818";
    }
    void unusedFieldNeverStopsTheCheck()
    {
        QFETCH(int, choice);
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        if (choice == Idc::DirectLoad) {
            qobject_cast<QAbstractButton*>(m_dialog->GetDlgItem(Idc::DirectLoad))->setChecked(true);
            SetFieldText(*m_dialog, Idc::CharLoad, "1.5");
            SetFieldText(*m_dialog, Idc::DesignLoad, "2.1");
        } else {
            Click(*m_dialog, choice);
        }
        Click(*m_dialog, Idc::WindPlus10); // read last of all
        SetFieldText(*m_dialog, field, text);

        PressCheck(*m_dialog);

        QVERIFY(m_closer->Boxes().isEmpty());
        QVERIFY(IsShown(*m_dialog, Idc::Stress1Mark));
        QCOMPARE(m_dialog->m_windPlus10, 1);
        QCOMPARE(FieldText(*m_dialog, field), shown);
    }

    // The dialog skips exactly the fields that the engine's use rule calls unused, the rule
    // glasscheck applies to its columns: a text that does not read stops the check, with its
    // message, in a field the pane uses, and in no other.
    void fieldsStopTheCheckAsThePaneUsesThem()
    {
        const struct {
            SupportType support;
            int buildRadio;
            GlassBuild build;
            bool direct;
        } situations[] = {
            {SupportType::FourEdges, Idc::BuildInsulating, GlassBuild::Insulating, false},
            {SupportType::TwoEdges, Idc::BuildLaminated, GlassBuild::Laminated, false},
            {SupportType::FourPoints, Idc::BuildMonolithic, GlassBuild::Monolithic, false},
            {SupportType::SixPoints, Idc::BuildInsulating, GlassBuild::Insulating, true},
            {SupportType::ThreeEdges, Idc::BuildMonolithic, GlassBuild::Monolithic, true},
        };
        const struct {
            int id;
            PaneInput input;
        } fields[] = {
            {Idc::A, PaneInput::A},
            {Idc::B, PaneInput::B},
            {Idc::C, PaneInput::C},
            {Idc::D, PaneInput::D},
            {Idc::Height, PaneInput::Height},
            {Idc::Thickness1, PaneInput::Thickness1},
            {Idc::Thickness2, PaneInput::Thickness2},
            {Idc::ShapeCoeff, PaneInput::ShapeCoeff},
            {Idc::WindPressure, PaneInput::WindPressure},
            {Idc::DesignLoad, PaneInput::DesignLoad},
            {Idc::CharLoad, PaneInput::CharLoad},
        };
        auto* direct = qobject_cast<QAbstractButton*>(m_dialog->GetDlgItem(Idc::DirectLoad));
        for (const auto& situation : situations) {
            ClickSupport(*m_dialog, situation.support);
            Click(*m_dialog, situation.buildRadio);
            direct->setChecked(situation.direct);
            Pane deciding;
            deciding.support = situation.support;
            deciding.build = situation.build;
            deciding.directLoad = situation.direct;
            for (const auto& f : fields) {
                const QString before = FieldText(*m_dialog, f.id);
                SetFieldText(*m_dialog, Idc::B, "3000"); // lets six points pass its window
                if (situation.direct) {
                    SetFieldText(*m_dialog, Idc::CharLoad, "1.5");
                    SetFieldText(*m_dialog, Idc::DesignLoad, "2.1");
                }
                SetFieldText(*m_dialog, f.id, "x");
                const qsizetype boxes = m_closer->Boxes().size();
                PressCheck(*m_dialog);
                const bool used = Uses(deciding, f.input);
                QVERIFY2(m_closer->Boxes().size() == boxes + (used ? 1 : 0),
                         qPrintable(QString("%1 in %2, %3")
                                        .arg(f.id)
                                        .arg(int(situation.support))
                                        .arg(used ? "used" : "unused")));
                if (!used)
                    QVERIFY(IsShown(*m_dialog, Idc::Stress1Mark));
                SetFieldText(*m_dialog, f.id, before);
            }
        }
    }

    // With computed loads a height of 0 has no wind load: the check is refused.
    void zeroHeight_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << "0";
        QTest::newRow("0.0") << "0.0";
        QTest::newRow("0e3") << " 0e3 ";
    }
    void zeroHeight()
    {
        QFETCH(QString, text);
        SetFieldText(*m_dialog, Idc::Height, text);
        PressCheck(*m_dialog);
        QCOMPARE(m_closer->Texts(), QStringList{"位置标高必须大于0。"});
        QCOMPARE(m_closer->Boxes().first().title, ApplicationTitle());
        QCOMPARE(m_closer->Boxes().first().icon, QMessageBox::Warning);
        VerifyNoRun(Idc::Height, text);
        QCOMPARE(FieldText(*m_dialog, Idc::Stress1), QString("0"));
        QVERIFY(!IsShown(*m_dialog, Idc::Stress1Mark));
        QCOMPARE(m_dialog->m_calc.m_a, 0.0f);
    }

    void smallHeightIsChecked()
    {
        SetFieldText(*m_dialog, Idc::Height, "0.5");
        PressCheck(*m_dialog);
        QVERIFY(m_closer->Boxes().isEmpty());
        QCOMPARE(m_dialog->m_calc.m_height, 0.5f);
        QVERIFY(IsShown(*m_dialog, Idc::Stress1Mark));
    }

private:
    void VerifyResults(const GoldenCase& golden)
    {
        VerifyResults(golden.stress1, golden.stress2, golden.deflection);
    }
    void VerifyResults(const QString& stress1, const QString& stress2, const QString& deflection)
    {
        const Shown shown[] = {{Idc::Stress1, Idc::Stress1Mark, stress1},
                               {Idc::Stress2, Idc::Stress2Mark, stress2},
                               {Idc::Deflection, Idc::DeflectionMark, deflection}};
        for (const Shown& s : shown) {
            const bool fails = s.signedText.startsWith('-');
            QCOMPARE(FieldText(*m_dialog, s.field), fails ? s.signedText.mid(1) : s.signedText);
            QVERIFY(IsShown(*m_dialog, s.mark));
            QVERIFY(ShowsBitmap(*m_dialog, s.mark, fails ? Res::BitmapFail : Res::BitmapPass));
        }
    }

    void VerifyNoRun(int field, const QString& text)
    {
        QLineEdit* edit = Edit(*m_dialog, field);
        QCOMPARE(edit->text(), text);
        QTRY_COMPARE(QApplication::focusWidget(), edit); // once the dialog is active again
        QCOMPARE(edit->selectedText(), text);
    }
};

QTEST_MAIN(CheckCommand)
#include "check_command_test.moc"
