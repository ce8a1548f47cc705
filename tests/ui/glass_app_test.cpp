// The application object: one modal run of the calculation dialog, captioned by the program's
// name, and the end of the program when it closes; Simplified Chinese glyphs in every window
// under any locale, and buttons without theme icons. (This test runs under the C.UTF-8 locale.)
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QRawFont>
#include <QSet>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include "control_ids.h"
#include "control_operations.h"
#include "dialog_style.h"
#include "dialog_test_support.h"
#include "glass_app.h"
#include "glass_dlg.h"

namespace {

// The faces that draw a text in a font, after fontconfig's fallback for the characters that
// the font itself lacks; names in lower case, as fontconfig reports them in either.
QSet<QString> FacesDrawing(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QSet<QString> faces;
    for (const QGlyphRun& run : layout.glyphRuns())
        faces.insert(run.rawFont().familyName().toLower());
    return faces;
}

// A style that puts the standard icons on dialog buttons, as some desktops' themes do.
class IconsOnButtons : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

class GlassApp : public DialogTest {
    Q_OBJECT
public:
    GlassApp() : DialogTest(Opening::NoDialog) {}

private slots:
    // The fixture's closer closes the dialog as the only modal window it sees.
    void runsTheDialogModallyOnce()
    {
        auto* app = static_cast<CGlassApp*>(QCoreApplication::instance());
        QVERIFY(!app->InitInstance());
        QCOMPARE(m_closer->Titles(), QStringList{"玻璃计算"});
    }

    void titleIsTheExecutableName()
    {
        QCOMPARE(ApplicationTitle(),
                 QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
        QCOMPARE(ApplicationTitle(), QString("glass_app_test"));
    }

    // Under C.UTF-8 a generic face draws Han characters with whichever CJK face fontconfig
    // prefers, often the Japanese forms. The message boxes and the background menu draw them in
    // the dialog's own Simplified Chinese face.
    void chineseGlyphsUnderTheCLocale()
    {
        QCOMPARE(qEnvironmentVariable("LC_ALL"), QString("C.UTF-8"));
        auto dialog = OpenDialog();
        const QSet<QString> dialogFace{QFontInfo(dialog->font()).family().toLower()};

        QSet<QString> boxFaces;
        m_closer->WhileOpen([&] {
            const auto* label =
                QApplication::activeModalWidget()->findChild<QLabel*>("qt_msgbox_label");
            if (label)
                boxFaces = FacesDrawing(label->text(), label->font());
        });
        Click(*dialog, Idc::DirectLoad); // the warning of direct-load mode
        QCOMPARE(m_closer->Boxes().size(), 1);
        QCOMPARE(boxFaces, dialogFace);

        QSet<QString> menuFaces;
        QTimer reader;
        reader.setInterval(10);
        connect(&reader, &QTimer::timeout, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                reader.stop();
                menuFaces = FacesDrawing(menu->actions().constFirst()->text(), menu->font());
                menu->close();
            }
        });
        reader.start();
        QTest::keyClick(dialog->GetDlgItem(Idc::Check), Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(menuFaces, dialogFace);
    }

    // A message box's "确定" carries its caption only, even where the desktop's style would add
    // an icon.
    void noIconsOnDialogButtons()
    {
        QVERIFY(qobject_cast<CDialogStyle*>(QApplication::style()));
        IconsOnButtons themed;
        CDialogStyle ours(new IconsOnButtons);
        for (QStyle* style : {static_cast<QStyle*>(&themed), static_cast<QStyle*>(&ours)}) {
            QDialogButtonBox buttons;
            buttons.setStyle(style);
            const QPushButton* ok = buttons.addButton(QDialogButtonBox::Ok);
            QCOMPARE(ok->icon().isNull(), style == &ours);
        }
    }

    // The box of each check box lies within the check box, whose template gives it one line.
    void checkBoxesShowTheirBoxWhole()
    {
        auto dialog = OpenDialog();
        const QList<QCheckBox*> boxes = dialog->findChildren<QCheckBox*>();
        QCOMPARE(boxes.size(), 3);
        for (const QCheckBox* box : boxes) {
            QStyleOptionButton option;
            option.initFrom(box);
            const QRect indicator =
                box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            QVERIFY2(box->rect().contains(indicator), qPrintable(box->text()));
        }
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
