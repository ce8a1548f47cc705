// The dialog as it opens: captions, default texts, ticks, visible and enabled controls, the
// two kind lists, the pictures, the window and its layout in dialog units.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <algorithm>

#include "bitmap_resources.h"
#include "control_ids.h"
#include "dialog_test_support.h"
#include "dialog_units.h"
#include "glass_dlg.h"
#include "pane_inputs.h"

// Built with the fixture's default opening, unlike DialogUnits below, which passes
// Opening::NoDialog, so every slot here can read m_dialog.
class OpeningState : public DialogTest {
    Q_OBJECT

private slots:

    // The buttons and labels that carry no word of the engine's tables.
    void captions_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("caption");
        // Captions here are keyed by bare control numbers rather than Idc names, so a row checks
        // exactly the number a caller would pass to GetDlgItem.
        const struct {
            int id;
            const char* caption;
        } rows[] = {
            {1036, "玻璃厚度:"}, {1037, "内片厚度:"}, {1038, "外片厚度:"}, {1064, "输入说明"},
            {1050, "玻璃验算"},  {1, "确定"},         {2, "退出"},
        };
        // Each row is named by its number, so a failed row reports which control it was; the
        // literal is decoded as UTF-8 so the Han characters compare as text.
        for (const auto& row : rows)
            QTest::addRow("%d", row.id) << row.id << QString::fromUtf8(row.caption);
    }
    void captions()
    {
        QFETCH(int, id);
        QFETCH(QString, caption);
        QWidget* control = m_dialog->GetDlgItem(id);
        // Stops the row before the cast below when no control carries the number.
        QVERIFY(control);
        // Buttons and labels both answer text(); any control that is not a button is read as a
        // label.
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            QCOMPARE(button->text(), caption);
        else
            QCOMPARE(qobject_cast<QLabel*>(control)->text(), caption);
    }

    // The form's radio buttons, lists and check boxes speak the engine's words: each button of a
    // group, in the group's order, carries the caption of the value it stands for.
    void captionsOfTheEnginesWords()
    {
        const struct {
            int first;
            // Held by reference, so the comparison reads the engine's own tables rather than a
            // copy made here.
            const Vocabulary& vocabulary;
        } groups[] = {
            {Idc::TerrainA, kTerrainVocabulary},
            {Idc::SeismicNone, kSeismicVocabulary},
            {Idc::SupportTwoEdges, kSupportVocabulary},
            {Idc::BuildMonolithic, kBuildVocabulary},
        };
        // The first button's QButtonGroup yields all of its buttons in the order they joined the
        // group, so the comparison checks count and order as well as words.
        for (const auto& group : groups) {
            auto* first = qobject_cast<QAbstractButton*>(m_dialog->GetDlgItem(group.first));
            QStringList captions, expected;
            for (const QAbstractButton* button : first->group()->buttons())
                captions.append(button->text());
            // Term captions carry an explicit size, so they are decoded with data() and size()
            // rather than as null-terminated strings.
            for (const Term& term : group.vocabulary.terms)
                expected.append(
                    QString::fromUtf8(term.caption.data(), qsizetype(term.caption.size())));
            QCOMPARE(captions, expected);
        }
        // These controls stand alone rather than in a group, so each one's caption comes from
        // Describe of its own PaneInput.
        const struct {
            int id;
            PaneInput input;
        } boxes[] = {
            {Idc::MinLoad075, PaneInput::MinLoad075},
            {Idc::MinLoad100, PaneInput::MinLoad100},
            {Idc::WindPlus10, PaneInput::WindPlus10},
            {Idc::DirectLoad, PaneInput::DirectLoad},
        };
        for (const auto& box : boxes) {
            const std::string_view caption = Describe(box.input).caption;
            QCOMPARE(qobject_cast<QAbstractButton*>(m_dialog->GetDlgItem(box.id))->text(),
                     QString::fromUtf8(caption.data(), qsizetype(caption.size())));
        }
    }

    // Labels without a number and the group boxes, all at once.
    void unnumberedTexts()
    {
        // Numbered labels are checked by captions(); only labels without a controlId property are
        // gathered here.
        QStringList texts;
        for (const QLabel* label : m_dialog->findChildren<QLabel*>())
            if (!label->property("controlId").isValid())
                texts.append(label->text());
        for (const QGroupBox* group : m_dialog->findChildren<QGroupBox*>())
            texts.append(group->title());
        // Both lists are sorted, so the order in which findChildren returns the widgets does not
        // matter, but duplicates still count: "kN/m^2" appears three times, so exactly three such
        // labels must exist.
        texts.sort();
        QStringList expected = {"荷载参数",     "风荷载",       "地面粗糙度:", "体型系数:",
                                "基本风压:",    "kN/m^2",       "位置标高:",   "m",
                                "地震设防烈度", "计算荷载",     "荷载标准值",  "kN/m^2",
                                "荷载设计值",   "kN/m^2",       "计算结果",    "应力:",
                                "挠度:",        "N/mm^2",       "mm",          "玻璃计算参数",
                                "支承方式",     "玻璃尺寸(mm)", "玻璃种类:",   "a:",
                                "b:",           "c:",           "d:"};
        expected.sort();
        QCOMPARE(texts, expected);
    }

    // The texts the fields hold as the form opens; results and loads read "0" until a check runs.
    void fieldTexts_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        const struct {
            int id;
            const char* text;
        } rows[] = {
            {Idc::A, "1500"},       {Idc::B, "1500"},         {Idc::C, "125"},
            {Idc::D, "125"},        {Idc::Height, "30"},      {Idc::Thickness1, "5"},
            {Idc::Thickness2, "5"}, {Idc::ShapeCoeff, "1.2"}, {Idc::WindPressure, "0.45"},
            {Idc::Stress1, "0"},    {Idc::Stress2, "0"},      {Idc::Deflection, "0"},
            {Idc::DesignLoad, "0"}, {Idc::CharLoad, "0"},
        };
        for (const auto& row : rows)
            QTest::addRow("%d", row.id) << row.id << QString::fromUtf8(row.text);
    }
    void fieldTexts()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        QCOMPARE(FieldText(*m_dialog, id), text);
    }

    void ticks_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("ticked");
        // One button per radio group is ticked, plus the MinLoad075 check box; every other button
        // in the clear list must start unticked.
        const int ticked[] = {Idc::TerrainC, Idc::SeismicDegree8, Idc::SupportFourEdges,
                              Idc::BuildInsulating, Idc::MinLoad075};
        const int clear[] = {Idc::TerrainA,
                             Idc::TerrainB,
                             Idc::TerrainD,
                             Idc::SeismicNone,
                             Idc::SeismicDegree6,
                             Idc::SeismicDegree7,
                             Idc::SeismicDegree7Plus,
                             Idc::SeismicDegree8Plus,
                             Idc::SeismicDegree9,
                             Idc::SupportTwoEdges,
                             Idc::SupportThreeEdges,
                             Idc::SupportFourPoints,
                             Idc::SupportSixPoints,
                             Idc::SupportTwoPointsOneSlot,
                             Idc::SupportOnePointTwoSlots,
                             Idc::SupportFourCornersClamped,
                             Idc::BuildMonolithic,
                             Idc::BuildLaminated,
                             Idc::MinLoad100,
                             Idc::WindPlus10,
                             Idc::DirectLoad};
        // Rows are named by number and state, e.g. "1005 ticked", so a failure names both.
        for (int id : ticked)
            QTest::addRow("%d ticked", id) << id << true;
        for (int id : clear)
            QTest::addRow("%d clear", id) << id << false;
    }
    void ticks()
    {
        QFETCH(int, id);
        QFETCH(bool, ticked);
        auto* button = qobject_cast<QAbstractButton*>(m_dialog->GetDlgItem(id));
        // A number that belongs to no button fails here instead of being dereferenced below.
        QVERIFY(button);
        QCOMPARE(button->isChecked(), ticked);
    }

    void states_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("enabled");
        // Visibility and enablement are separate columns: C and D are shown but disabled, Ok is
        // neither shown nor enabled, and the marks are hidden but enabled until a check reveals
        // them.
        const struct {
            int id;
            bool shown;
            bool enabled;
        } rows[] = {
            {Idc::ThicknessLabel, false, true},
            {Idc::OuterLabel, true, true},
            {Idc::InnerLabel, true, true},
            {Idc::Thickness2, true, true},
            {Idc::Kind2, true, true},
            {Idc::Stress2, true, true},
            {Idc::Stress1Mark, false, true},
            {Idc::Stress2Mark, false, true},
            {Idc::DeflectionMark, false, true},
            {Idc::DirectPicture, false, true},
            {Idc::A, true, true},
            {Idc::B, true, true},
            {Idc::C, true, false},
            {Idc::D, true, false},
            {Idc::Ok, false, false},
            {Idc::Cancel, true, true},
            {Idc::Check, true, true},
            {Idc::InputNotes, true, true},
        };
        for (const auto& row : rows)
            QTest::addRow("%d", row.id) << row.id << row.shown << row.enabled;
    }
    void states()
    {
        QFETCH(int, id);
        QFETCH(bool, shown);
        QFETCH(bool, enabled);
        QCOMPARE(IsShown(*m_dialog, id), shown);
        QCOMPARE(m_dialog->GetDlgItem(id)->isEnabled(), enabled);
    }

    // Results and loads are shown, not typed (until direct-load mode opens the two loads).
    void readOnlyFields()
    {
        for (int id :
             {Idc::Stress1, Idc::Stress2, Idc::Deflection, Idc::DesignLoad, Idc::CharLoad}) {
            QVERIFY2(Edit(*m_dialog, id)->isReadOnly(), qPrintable(QString::number(id)));
            // ClickFocus keeps these fields out of the Tab order while a click can still focus
            // them.
            QCOMPARE(Edit(*m_dialog, id)->focusPolicy(), Qt::ClickFocus);
        }
        // The inputs the user types; C and D are editable even though they start disabled.
        for (int id : {Idc::A, Idc::B, Idc::C, Idc::D, Idc::Height, Idc::Thickness1,
                       Idc::Thickness2, Idc::ShapeCoeff, Idc::WindPressure})
            QVERIFY2(!Edit(*m_dialog, id)->isReadOnly(), qPrintable(QString::number(id)));
    }

    // Both lists hold the glass kinds in the order of their values, tempered glass chosen.
    void kindLists()
    {
        QStringList kinds;
        // The expected list is built from the engine's kKindTerms, so both lists must match its
        // order and count exactly.
        for (const Term& term : kKindTerms)
            kinds.append(QString::fromUtf8(term.caption.data(), qsizetype(term.caption.size())));
        for (int id : {Idc::Kind1, Idc::Kind2}) {
            auto* combo = qobject_cast<QComboBox*>(m_dialog->GetDlgItem(id));
            QVERIFY(combo);
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items.append(combo->itemText(i));
            QCOMPARE(items, kinds);
            // Comparing the index with GlassKind::Tempered holds only because the items follow the
            // enum's values in order.
            QCOMPARE(combo->currentIndex(), int(GlassKind::Tempered));
        }
    }

    // Every picture is drawn at the size it is shown, with the pixels of the dialog's screen:
    // at 2× a 16-pixel mark has 32 × 32 pixels, and is as sharp as the text beside it. (This
    // test also runs at 2×.)
    void pictures()
    {
        // Four-edge support is ticked at opening, so its bitmap must be the one shown.
        QVERIFY(ShowsBitmap(*m_dialog, Idc::SupportPicture, Res::BitmapFourEdges));
        QVERIFY(ShowsBitmap(*m_dialog, Idc::DirectPicture, Res::BitmapDirectLoad));
        const qreal ratio = m_dialog->devicePixelRatioF();
        // A pixmap passes when its device pixel ratio equals the dialog's, its logical size equals
        // the shown size, and its pixel size is that size times the ratio: at 2.0 an 80 × 80
        // picture has 160 × 160 pixels, at 1.0 it has 80 × 80.
        const auto drawnFor = [ratio](const QPixmap& bitmap, QSize size) {
            return bitmap.devicePixelRatio() == ratio &&
                   bitmap.deviceIndependentSize().toSize() == size &&
                   bitmap.size() == (QSizeF(size) * ratio).toSize();
        };
        // Every support picture is checked, not only the one shown, so switching support later
        // never shows a blurred picture.
        for (const QPixmap* bitmap :
             {&m_dialog->m_bmpTwoEdges, &m_dialog->m_bmpThreeEdges, &m_dialog->m_bmpFourEdges,
              &m_dialog->m_bmpFourPoints, &m_dialog->m_bmpSixPoints,
              &m_dialog->m_bmpTwoPointsOneSlot, &m_dialog->m_bmpOnePointTwoSlots,
              &m_dialog->m_bmpFourCornersClamped})
            QVERIFY(drawnFor(*bitmap, QSize(80, 80)));
        QVERIFY(drawnFor(m_dialog->m_bmpPass, QSize(16, 16)));
        QVERIFY(drawnFor(m_dialog->m_bmpFail, QSize(16, 16)));
        // Pass and fail marks must draw differently, or a result could not be told from its mark.
        QVERIFY(m_dialog->m_bmpPass.toImage() != m_dialog->m_bmpFail.toImage());
        // The label's current pixmap is checked too, so a correctly drawn member would not pass
        // while the label shows a scaled copy.
        QVERIFY(drawnFor(m_dialog->m_supportPicture->pixmap(), QSize(80, 80)));
        // The direct-load picture fills its rectangle (405 × 203 pixels at 96 dpi, its own size):
        // drawn at that size, not enlarged from a smaller drawing.
        QVERIFY(drawnFor(m_dialog->m_directPicture->pixmap(), m_dialog->m_directPicture->size()));
        QVERIFY(!m_dialog->windowIcon().isNull());
        // The icon must produce a pixmap at 32 × 32 for this screen's ratio, not merely exist.
        QVERIFY(!m_dialog->windowIcon().pixmap(QSize(32, 32), ratio).isNull());
    }

    void window()
    {
        QCOMPARE(m_dialog->windowTitle(), QString("玻璃计算"));
        const Qt::WindowFlags flags = m_dialog->windowFlags();
        // Only minimize is offered; the form has a fixed size, so maximize is absent, and no help
        // button appears.
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
        // Equal minimum and maximum sizes fix the window's size.
        QCOMPARE(m_dialog->minimumSize(), m_dialog->maximumSize());
        const QRect screen = m_dialog->screen()->availableGeometry();
        // A Manhattan distance of at most one pixel allows for the half-pixel that centring an odd
        // size leaves.
        QVERIFY((m_dialog->frameGeometry().center() - screen.center()).manhattanLength() <= 1);
        QVERIFY(screen.contains(m_dialog->frameGeometry())); // results and buttons included
    }

    // Han characters must come from a Simplified Chinese face, not a Japanese one, and one
    // with 宋体's metrics, so that every caption fits its rectangle.
    void font()
    {
        // The requested size is 9 points; QFontInfo then reports the family actually resolved,
        // which may differ from the one asked for.
        QCOMPARE(m_dialog->font().pointSize(), 9);
        const QString family = QFontInfo(m_dialog->font()).family();
        // Either face is accepted, each being a Song face with the metrics that the captions'
        // rectangles assume.
        const QStringList songFaces = {"SimSun", "AR PL UMing CN"};
        QVERIFY2(songFaces.contains(family), qPrintable(family));
    }

    // At 96 dpi the form has the size its template has in 宋体 9 pt.
    void realSize()
    {
        // The expected size holds only at 96 dpi, so the dpi is checked first to make a mismatch
        // clear.
        QCOMPARE(m_dialog->logicalDpiY(), 96);
        // 378 × 279 dialog units at base units 6 × 12: 378·6/4 = 567 and 279·12/8 = 418.5, rounded
        // to 419.
        QCOMPARE(m_dialog->size(), QSize(567, 419));
    }

    // Every control stands at its template rectangle scaled by the dialog font's base units.
    void layout_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QRect>("dialogUnits");
        // Rectangles are in dialog units, as in the template; layout() converts them with the
        // dialog's base units.
        QTest::addRow("a") << Idc::A << QRect(200, 231, 27, 14);
        QTest::addRow("check") << Idc::Check << QRect(201, 258, 50, 14);
        QTest::addRow("stress1 mark") << Idc::Stress1Mark << QRect(347, 104, 12, 12);
        QTest::addRow("direct picture") << Idc::DirectPicture << QRect(13, 19, 270, 135);
        QTest::addRow("outer label") << Idc::OuterLabel << QRect(186, 202, 38, 8);
        // The same rectangle as the outer label: the two captions take turns in one place.
        QTest::addRow("ply thickness label") << Idc::ThicknessLabel << QRect(186, 202, 38, 8);
        QTest::addRow("direct load") << Idc::DirectLoad << QRect(335, 28, 25, 18);
        QTest::addRow("seismic 9") << Idc::SeismicDegree9 << QRect(202, 138, 74, 12);
    }
    void layout()
    {
        QFETCH(int, id);
        QFETCH(QRect, dialogUnits);
        const DialogBaseUnits base = DialogBaseUnitsOf(*m_dialog);
        // Each row also rechecks the whole form's size against the template's 378 × 279 units.
        QCOMPARE(m_dialog->GetDlgItem(id)->geometry(), MapDialogRect(dialogUnits, base));
        QCOMPARE(m_dialog->size(), MapDialogRect(QRect(0, 0, 378, 279), base).size());
    }

    // The unit labels stand where the template puts them, and none reaches into a field.
    void unitLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("dialogUnits");
        QTest::addColumn<int>("field");
        // Only the top-left corner is given: a unit label is placed by the template, and its size
        // follows its text.
        QTest::addRow("kN/m^2 of W0") << "windPressureUnit" << QPoint(104, 69) << Idc::WindPressure;
        QTest::addRow("m of the height") << "heightUnit" << QPoint(104, 90) << Idc::Height;
        QTest::addRow("kN/m^2 of the characteristic load")
            << "charLoadUnit" << QPoint(334, 50) << Idc::CharLoad;
        QTest::addRow("kN/m^2 of the design load")
            << "designLoadUnit" << QPoint(335, 79) << Idc::DesignLoad;
        QTest::addRow("N/mm^2 of the stresses") << "stressUnit" << QPoint(291, 117) << Idc::Stress2;
        QTest::addRow("mm of the deflection")
            << "deflectionUnit" << QPoint(300, 143) << Idc::Deflection;
    }
    void unitLabels()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, dialogUnits);
        QFETCH(int, field);
        const auto* unit = m_dialog->findChild<QLabel*>(name);
        QVERIFY(unit);
        const DialogBaseUnits base = DialogBaseUnitsOf(*m_dialog);
        // An empty QSize makes MapDialogRect convert only the position.
        QCOMPARE(unit->pos(), MapDialogRect(QRect(dialogUnits, QSize()), base).topLeft());
        // Touching edges do not count, since intersects() is true only where the rectangles
        // overlap.
        QVERIFY(!unit->geometry().intersects(m_dialog->GetDlgItem(field)->geometry()));
    }

    // Every caption, list item and number shows whole in its rectangle: as the form opens, with
    // the numbers of a check, and with the captions of a monolithic pane.
    void everyTextShowsWhole()
    {
        // The failure message joins every clipped text with '|', so one run names all of them.
        QVERIFY2(ClippedTexts(*m_dialog).isEmpty(), qPrintable(ClippedTexts(*m_dialog).join('|')));
        PressCheck(*m_dialog);
        // The known stress confirms the check ran with the opening inputs before the texts are
        // scanned again.
        QCOMPARE(FieldText(*m_dialog, Idc::Stress1), QString("15.1444"));
        QVERIFY2(ClippedTexts(*m_dialog).isEmpty(), qPrintable(ClippedTexts(*m_dialog).join('|')));
        // Switching to a monolithic pane changes which captions show, so the scan runs a third
        // time.
        Click(*m_dialog, Idc::BuildMonolithic);
        QVERIFY2(ClippedTexts(*m_dialog).isEmpty(), qPrintable(ClippedTexts(*m_dialog).join('|')));
    }

    void everyControlByNumber()
    {
        // Every number the form is expected to carry; a missing one is reported by its number.
        const int ids[] = {1,    2,    1001, 1002, 1003, 1007, 1008, 1009, 1010, 1011, 1012,
                           1013, 1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 1024,
                           1025, 1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033, 1036, 1037,
                           1038, 1039, 1040, 1041, 1042, 1044, 1045, 1046, 1047, 1048, 1049,
                           1050, 1052, 1053, 1054, 1055, 1056, 1057, 1061, 1064, 1068};
        for (int id : ids)
            QVERIFY2(m_dialog->GetDlgItem(id), qPrintable(QString::number(id)));
        // An unused number yields nullptr rather than some other control.
        QCOMPARE(m_dialog->GetDlgItem(9999), nullptr);
    }

    // The default button is hidden and disabled: Enter in a field neither checks nor closes.
    void enterInAFieldDoesNothing()
    {
        // Return in an edit would normally trigger the dialog's default button.
        QLineEdit* a = Edit(*m_dialog, Idc::A);
        a->setFocus();
        QTest::keyClick(a, Qt::Key_Return);
        QVERIFY(m_dialog->isVisible());
        // The hidden mark and the unchanged "0" show that no check ran; the visible dialog shows
        // that it did not close.
        QVERIFY(!IsShown(*m_dialog, Idc::Stress1Mark));
        QCOMPARE(FieldText(*m_dialog, Idc::Stress1), QString("0"));
    }

    void escapeCancels()
    {
        // QDialog answers Escape by rejecting, so the result is Rejected and the dialog hides.
        QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    }

    void exitCancels()
    {
        // The exit button ends the dialog the same way Escape does.
        Click(*m_dialog, Idc::Cancel);
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    }
};

// Dialog units to pixels from the template faces' metrics.
class DialogUnits : public DialogTest {
    Q_OBJECT
public:
    // These slots test conversion functions on plain numbers, so no dialog is opened.
    DialogUnits() : DialogTest(Opening::NoDialog) {}

private slots:
    // 宋体 and 隶书 are em-square faces: a line one em high, Latin letters half an em wide.
    void baseUnits_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        // Pixel em height is points × dpi / 72 and width half of it: 9 × 96 / 72 = 12, giving 6 ×
        // 12; 12 pt gives 16 and 8.
        QTest::addRow("宋体 9 pt at 96 dpi") << 9.0 << 96.0 << 6.0 << 12.0;
        QTest::addRow("隶书 12 pt at 96 dpi") << 12.0 << 96.0 << 8.0 << 16.0;
        // At 120 dpi the em is 15 pixels, so the width is 7.5: base units may be fractional.
        QTest::addRow("宋体 9 pt at 120 dpi") << 9.0 << 120.0 << 7.5 << 15.0;
    }
    void baseUnits()
    {
        QFETCH(double, points);
        QFETCH(double, dpi);
        QFETCH(double, width);
        QFETCH(double, height);
        const DialogBaseUnits base = TemplateBaseUnits(points, dpi);
        QCOMPARE(base.width, width);
        QCOMPARE(base.height, height);
    }

    void mapping_data()
    {
        QTest::addColumn<QRect>("dialogUnits");
        QTest::addColumn<double>("baseWidth");
        QTest::addColumn<double>("baseHeight");
        QTest::addColumn<QRect>("pixels");
        // x and width scale by base width / 4, y and height by base height / 8: for edit a,
        // 200·6/4 = 300 and 231·12/8 = 346.5, rounded to 347.
        QTest::addRow("the main form at 96 dpi")
            << QRect(0, 0, 378, 279) << 6.0 << 12.0 << QRect(0, 0, 567, 419);
        QTest::addRow("edit a at 96 dpi")
            << QRect(200, 231, 27, 14) << 6.0 << 12.0 << QRect(300, 347, 41, 21);
        // 1·6/4 = 1.5 and 1·12/8 = 1.5 both round to 2, and 3·6/4 = 4.5 rounds to 5, so halves go
        // up.
        QTest::addRow("halves round up") << QRect(1, 1, 3, 4) << 6.0 << 12.0 << QRect(2, 2, 5, 6);
        // 378·7.5/4 = 708.75 rounds to 709 and 279·15/8 = 523.125 rounds to 523.
        QTest::addRow("fractional units at 120 dpi")
            << QRect(0, 0, 378, 279) << 7.5 << 15.0 << QRect(0, 0, 709, 523);
    }
    void mapping()
    {
        QFETCH(QRect, dialogUnits);
        QFETCH(double, baseWidth);
        QFETCH(double, baseHeight);
        QFETCH(QRect, pixels);
        QCOMPARE(MapDialogRect(dialogUnits, {baseWidth, baseHeight}), pixels);
    }
};

// Both test classes run under one QApplication, each in its own block so it is destroyed before
// the next one starts.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int status = 0;
    {
        OpeningState openingState;
        // Exit codes are OR-ed, so the program returns nonzero if either class had a failure.
        status |= QTest::qExec(&openingState, argc, argv);
    }
    {
        DialogUnits dialogUnits;
        status |= QTest::qExec(&dialogUnits, argc, argv);
    }
    return status;
}

#include "opening_state_test.moc"
