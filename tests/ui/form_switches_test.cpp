// The switches of the form: the support type's picture and dimensions (by mouse, by keyboard and
// again on the ticked button), the ply-2 controls of the build, the two exclusive minimum-load
// boxes and direct-load mode with its warning.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "bitmap_resources.h"
#include "control_ids.h"
#include "control_operations.h"
#include "dialog_test_support.h"
#include "glass_dlg.h"

namespace {

const char* const kDirectLoadMessage = "        输入特定的荷载标准值    \n"
                                       "与荷载设计值，风荷载控制    \n"
                                       "与地震设防烈度选项将不再    \n"
                                       "起作用。";

QAbstractButton* Button(const CGlassDlg& dialog, int id)
{
    auto* button = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id));
    if (!button)
        qFatal("control %d is not a button", id);
    return button;
}

QString LabelText(const CGlassDlg& dialog, int id)
{
    auto* label = qobject_cast<QLabel*>(dialog.GetDlgItem(id));
    if (!label)
        qFatal("control %d is not a label", id);
    return label->text();
}

// The dialog's own bitmap for a support picture's resource number.
const QPixmap& SupportBitmap(const CGlassDlg& dialog, int resourceId)
{
    switch (resourceId) {
    case Res::BitmapTwoEdges: return dialog.m_bmpTwoEdges;
    case Res::BitmapThreeEdges: return dialog.m_bmpThreeEdges;
    case Res::BitmapFourEdges: return dialog.m_bmpFourEdges;
    case Res::BitmapFourPoints: return dialog.m_bmpFourPoints;
    case Res::BitmapSixPoints: return dialog.m_bmpSixPoints;
    case Res::BitmapTwoPointsOneSlot: return dialog.m_bmpTwoPointsOneSlot;
    case Res::BitmapOnePointTwoSlots: return dialog.m_bmpOnePointTwoSlots;
    case Res::BitmapFourCornersClamped: return dialog.m_bmpFourCornersClamped;
    }
    qFatal("no support bitmap %d", resourceId);
}

// The average lightness of an image's pixels, 0 (black) to 255 (white).
double MeanLightness(const QImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += image.pixelColor(x, y).lightness();
    return sum / (image.width() * image.height());
}

struct SupportRow {
    const char* caption;
    int radio;
    int bitmap;
    bool b, c, d; // enabled
};

// Support types by radio, as the form must show them.
constexpr SupportRow kSupportRows[] = {
    {"对边简支", Idc::SupportTwoEdges, Res::BitmapTwoEdges, false, false, false},
    {"三边简支", Idc::SupportThreeEdges, Res::BitmapThreeEdges, true, false, false},
    {"四边简支", Idc::SupportFourEdges, Res::BitmapFourEdges, true, false, false},
    {"四点支承", Idc::SupportFourPoints, Res::BitmapFourPoints, true, true, true},
    {"六点支承", Idc::SupportSixPoints, Res::BitmapSixPoints, true, true, true},
    {"两点一槽", Idc::SupportTwoPointsOneSlot, Res::BitmapTwoPointsOneSlot, true, true, true},
    {"一点两槽", Idc::SupportOnePointTwoSlots, Res::BitmapOnePointTwoSlots, true, true, true},
    {"四角嵌固", Idc::SupportFourCornersClamped, Res::BitmapFourCornersClamped, true, true, true},
};

const SupportRow& SupportOf(int radio)
{
    for (const SupportRow& row : kSupportRows)
        if (row.radio == radio)
            return row;
    qFatal("no support radio %d", radio);
}

} // namespace

class FormSwitches : public DialogTest {
    Q_OBJECT

private slots:

    void supportType_data()
    {
        QTest::addColumn<int>("radio");
        for (const SupportRow& row : kSupportRows)
            QTest::addRow("%s", row.caption) << row.radio;
    }
    // Clicked after a support type with the other dimensions, so that every state is set.
    void supportType()
    {
        QFETCH(int, radio);
        const SupportRow& row = SupportOf(radio);
        Click(*m_dialog, row.c ? Idc::SupportTwoEdges : Idc::SupportFourPoints);
        Click(*m_dialog, radio);
        VerifySupport(row);
        QVERIFY(Button(*m_dialog, radio)->isChecked());
        // The handlers touch no member: the support type is read with the next reading.
        QCOMPARE(m_dialog->m_support, int(SupportType::FourEdges));
        QVERIFY(m_closer->Boxes().isEmpty());
    }

    // A click on the button that is ticked already runs its handler again.
    void supportTypeClickedAgain_data() { supportType_data(); }
    void supportTypeClickedAgain()
    {
        QFETCH(int, radio);
        const SupportRow& row = SupportOf(radio);
        Click(*m_dialog, radio);
        const SupportRow& other = SupportOf(row.c ? Idc::SupportTwoEdges : Idc::SupportFourPoints);
        SetPicture(m_dialog->m_supportPicture, SupportBitmap(*m_dialog, other.bitmap));
        EnableControl(m_dialog->m_bEdit, other.b);
        EnableControl(m_dialog->m_cEdit, other.c);
        EnableControl(m_dialog->m_dEdit, other.d);

        QAbstractButton* button = Button(*m_dialog, radio);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        QVERIFY(button->isChecked());
        VerifySupport(row);
    }

    // The arrow keys move through the group in its order, whatever the buttons' places on the
    // form, round from the last to the first, and choose the button they reach: its handler
    // runs.
    void supportTypeFromKeyboard_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("down from four edges to four points")
            << Idc::SupportFourEdges << int(Qt::Key_Down) << Idc::SupportFourPoints;
        QTest::newRow("up from four edges to three edges")
            << Idc::SupportFourEdges << int(Qt::Key_Up) << Idc::SupportThreeEdges;
        QTest::newRow("right from four points to six points, in the next column")
            << Idc::SupportFourPoints << int(Qt::Key_Right) << Idc::SupportSixPoints;
        QTest::newRow("down from four points to six points, at the top of the next column")
            << Idc::SupportFourPoints << int(Qt::Key_Down) << Idc::SupportSixPoints;
        QTest::newRow("left from six points to four points")
            << Idc::SupportSixPoints << int(Qt::Key_Left) << Idc::SupportFourPoints;
        QTest::newRow("right from four edges to four points, not across")
            << Idc::SupportFourEdges << int(Qt::Key_Right) << Idc::SupportFourPoints;
        QTest::newRow("down from four corners clamped round to two edges")
            << Idc::SupportFourCornersClamped << int(Qt::Key_Down) << Idc::SupportTwoEdges;
        QTest::newRow("up from two edges round to four corners clamped")
            << Idc::SupportTwoEdges << int(Qt::Key_Up) << Idc::SupportFourCornersClamped;
    }
    void supportTypeFromKeyboard()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        Click(*m_dialog, from);
        QAbstractButton* start = Button(*m_dialog, from);
        start->setFocus(Qt::TabFocusReason);
        QTest::keyClick(start, Qt::Key(key));
        QVERIFY(Button(*m_dialog, to)->isChecked());
        QCOMPARE(QApplication::focusWidget(), Button(*m_dialog, to));
        VerifySupport(SupportOf(to));
    }

    // The first thickness is "玻璃厚度:" for one pane and "外片厚度:" for the outer ply; the
    // ply-2 result stays as the last check left it.
    void build_data()
    {
        QTest::addColumn<int>("radio");
        QTest::addColumn<bool>("layered");
        QTest::newRow("单片玻璃") << Idc::BuildMonolithic << false;
        QTest::newRow("夹胶玻璃") << Idc::BuildLaminated << true;
        QTest::newRow("中空玻璃") << Idc::BuildInsulating << true;
    }
    void build()
    {
        QFETCH(int, radio);
        QFETCH(bool, layered);
        Click(*m_dialog, layered ? Idc::BuildMonolithic : Idc::BuildLaminated);
        ShowControl(m_dialog->m_stress2Edit, false);
        ShowControl(m_dialog->m_stress2Mark, true);

        Click(*m_dialog, radio);
        QCOMPARE(IsShown(*m_dialog, Idc::ThicknessLabel), !layered);
        QCOMPARE(IsShown(*m_dialog, Idc::OuterLabel), layered);
        QCOMPARE(IsShown(*m_dialog, Idc::InnerLabel), layered);
        QCOMPARE(IsShown(*m_dialog, Idc::Thickness2), layered);
        QCOMPARE(IsShown(*m_dialog, Idc::Kind2), layered);
        const int shownCaption = layered ? Idc::OuterLabel : Idc::ThicknessLabel;
        QCOMPARE(LabelText(*m_dialog, shownCaption), QString(layered ? "外片厚度:" : "玻璃厚度:"));
        QVERIFY(!IsShown(*m_dialog, Idc::Stress2));
        QVERIFY(IsShown(*m_dialog, Idc::Stress2Mark));
        QCOMPARE(m_dialog->m_build, int(GlassBuild::Insulating)); // read at the next reading
        QVERIFY(m_closer->Boxes().isEmpty());
    }

    // The boxes after a sequence of clicks from the opening state (0.75 kPa ticked). Whether
    // the last click wrote the members back shows in a field whose text a writing reformats.
    void minimumLoads_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<bool>("min075");
        QTest::addColumn<bool>("min100");
        QTest::addColumn<bool>("plus10");
        QTest::addColumn<bool>("writesBack");
        const int b075 = Idc::MinLoad075;
        const int b100 = Idc::MinLoad100;
        QTest::newRow("ticking 1.00 clears 0.75")
            << QList<int>{b100} << false << true << false << true;
        QTest::newRow("ticking 0.75 again clears 1.00")
            << QList<int>{b100, b075} << true << false << false << true;
        QTest::newRow("clearing 0.75 leaves both clear")
            << QList<int>{b075} << false << false << false << false;
        QTest::newRow("ticking 0.75 with 1.00 clear writes nothing")
            << QList<int>{b075, b075} << true << false << false << false;
        QTest::newRow("clearing 1.00 writes nothing")
            << QList<int>{b100, b100} << false << false << false << false;
        QTest::newRow("ticking 1.00 with 0.75 clear")
            << QList<int>{b075, b100} << false << true << false << true;
        QTest::newRow("the 10 % box goes with 1.00")
            << QList<int>{Idc::WindPlus10, b100} << false << true << true << true;
        QTest::newRow("the 10 % box goes with 0.75")
            << QList<int>{b100, Idc::WindPlus10, b075} << true << false << true << true;
    }
    void minimumLoads()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(bool, min075);
        QFETCH(bool, min100);
        QFETCH(bool, plus10);
        QFETCH(bool, writesBack);
        for (qsizetype i = 0; i + 1 < clicks.size(); ++i)
            Click(*m_dialog, clicks[i]);
        SetFieldText(*m_dialog, Idc::A, "1500.0");
        Click(*m_dialog, clicks.last());

        QCOMPARE(Button(*m_dialog, Idc::MinLoad075)->isChecked(), min075);
        QCOMPARE(Button(*m_dialog, Idc::MinLoad100)->isChecked(), min100);
        QCOMPARE(Button(*m_dialog, Idc::WindPlus10)->isChecked(), plus10);
        QCOMPARE(m_dialog->m_minLoad075, int(min075));
        QCOMPARE(m_dialog->m_minLoad100, int(min100));
        QCOMPARE(FieldText(*m_dialog, Idc::A), QString(writesBack ? "1500" : "1500.0"));
        QVERIFY(m_closer->Boxes().isEmpty());
    }

    // A field that fails to read leaves the boxes' members as they were: the click on 1.00
    // changes its box on the form only, nothing is written back, and both boxes stand ticked;
    // the next good reading passes both lower bounds on.
    void minimumLoadWithARefusedField()
    {
        SetFieldText(*m_dialog, Idc::B, "abc");
        Click(*m_dialog, Idc::MinLoad100);
        QCOMPARE(m_closer->Texts(), QStringList{"请键入一个数。"});
        QVERIFY(Button(*m_dialog, Idc::MinLoad075)->isChecked());
        QVERIFY(Button(*m_dialog, Idc::MinLoad100)->isChecked());
        QCOMPARE(m_dialog->m_minLoad075, 1);
        QCOMPARE(m_dialog->m_minLoad100, 0);
        QCOMPARE(FieldText(*m_dialog, Idc::B), QString("abc"));

        SetFieldText(*m_dialog, Idc::B, "1500");
        QVERIFY(m_dialog->UpdateData(true));
        const Pane pane = m_dialog->TransferToEngine();
        QVERIFY(pane.minLoad075);
        QVERIFY(pane.minLoad100);
    }

    // Pushing "输入" warns first, then covers the wind and seismic inputs and opens the two
    // load fields; releasing it undoes both, without a word.
    void directLoad()
    {
        bool pictureWhileWarned = true;
        bool editableWhileWarned = true;
        m_closer->WhileOpen([&] {
            pictureWhileWarned = IsShown(*m_dialog, Idc::DirectPicture);
            editableWhileWarned = !Edit(*m_dialog, Idc::CharLoad)->isReadOnly();
        });
        SetFieldText(*m_dialog, Idc::WindPressure, "0.50");
        Click(*m_dialog, Idc::DirectLoad);

        QCOMPARE(m_closer->Boxes().size(), 1);
        const ModalBox& warning = m_closer->Boxes().first();
        QCOMPARE(warning.text, QString::fromUtf8(kDirectLoadMessage));
        QCOMPARE(warning.title, ApplicationTitle());
        QCOMPARE(warning.icon, QMessageBox::Warning);
        QCOMPARE(warning.buttons, QStringList{"确定"});
        QVERIFY(!pictureWhileWarned);
        QVERIFY(!editableWhileWarned);
        VerifyDirectLoadMode(true);
        QCOMPARE(FieldText(*m_dialog, Idc::WindPressure), QString("0.5")); // written back
        // The inputs under the picture keep their state and values.
        for (int id : {Idc::WindPressure, Idc::Height, Idc::SeismicDegree8, Idc::MinLoad075}) {
            QVERIFY(IsShown(*m_dialog, id));
            QVERIFY(m_dialog->GetDlgItem(id)->isEnabled());
        }

        SetFieldText(*m_dialog, Idc::CharLoad, "2.5");
        SetFieldText(*m_dialog, Idc::DesignLoad, "3.5");
        Click(*m_dialog, Idc::DirectLoad);
        QCOMPARE(m_closer->Boxes().size(), 1); // no message on the way back
        VerifyDirectLoadMode(false);
        QCOMPARE(FieldText(*m_dialog, Idc::CharLoad), QString("2.5"));
        QCOMPARE(FieldText(*m_dialog, Idc::DesignLoad), QString("3.5"));
    }

    // With a field that fails to read, the click acts on the mode as last read: no warning,
    // and the final writing releases the button again.
    // The pushed "输入" button looks plainly pushed, not a shade darker than released: direct-
    // load mode is on while it stays in.
    void directLoadButtonLooksPushed()
    {
        auto* button = Button(*m_dialog, Idc::DirectLoad);
        const double released = MeanLightness(button->grab().toImage());
        button->setChecked(true);
        const double pushed = MeanLightness(button->grab().toImage());
        QVERIFY2(pushed < released - 40, qPrintable(QString("%1 → %2").arg(released).arg(pushed)));
    }

    void directLoadWithARefusedField()
    {
        SetFieldText(*m_dialog, Idc::B, "abc");
        Click(*m_dialog, Idc::DirectLoad);
        QCOMPARE(m_closer->Texts(), QStringList{"请键入一个数。"});
        QVERIFY(!Button(*m_dialog, Idc::DirectLoad)->isChecked());
        QCOMPARE(m_dialog->m_directLoad, 0);
        VerifyDirectLoadMode(false);
        QCOMPARE(FieldText(*m_dialog, Idc::B), QString("1500"));
    }

private:
    void VerifySupport(const SupportRow& row)
    {
        const QPixmap& bitmap = SupportBitmap(*m_dialog, row.bitmap);
        QCOMPARE(m_dialog->m_supportPicture->pixmap().cacheKey(), bitmap.cacheKey());
        QVERIFY(ShowsBitmap(*m_dialog, Idc::SupportPicture, row.bitmap));
        QVERIFY(Edit(*m_dialog, Idc::A)->isEnabled());
        QCOMPARE(Edit(*m_dialog, Idc::B)->isEnabled(), row.b);
        QCOMPARE(Edit(*m_dialog, Idc::C)->isEnabled(), row.c);
        QCOMPARE(Edit(*m_dialog, Idc::D)->isEnabled(), row.d);
    }

    void VerifyDirectLoadMode(bool direct)
    {
        QCOMPARE(Button(*m_dialog, Idc::DirectLoad)->isChecked(), direct);
        QCOMPARE(m_dialog->m_directLoad, int(direct));
        QCOMPARE(IsShown(*m_dialog, Idc::DirectPicture), direct);
        QVERIFY(ShowsBitmap(*m_dialog, Idc::DirectPicture, Res::BitmapDirectLoad));
        QCOMPARE(Edit(*m_dialog, Idc::CharLoad)->isReadOnly(), !direct);
        QCOMPARE(Edit(*m_dialog, Idc::DesignLoad)->isReadOnly(), !direct);
        // The results are never typed.
        QVERIFY(Edit(*m_dialog, Idc::Stress1)->isReadOnly());
    }
};

QTEST_MAIN(FormSwitches)
#include "form_switches_test.moc"
