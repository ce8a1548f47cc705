// The input notes and the about box: their texts and layout, how they open over the calculation
// dialog and close, the about command through the window menu and the background's context menu,
// and a form that keeps every value across them and across minimising.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <functional>

#include "about_dlg.h"
#include "bitmap_resources.h"
#include "control_ids.h"
#include "control_operations.h"
#include "dialog_test_support.h"
#include "dialog_units.h"
#include "glass_dlg.h"
#include "input_notes_dlg.h"
#include "system_menu.h"

namespace {

const char* const kNotesTitle = "  ◆  ◆  输 入 说 明  ◆  ◆";
const char* const kAboutTitle = "关于本程序……";

// The notes line by line: four blanks before most lines, one line with three, one with three
// tabs, and the empty lines between paragraphs.
const char* const kTerrainNotes[] = {
    "    —A类— 指近海海面和海岛、海岸、湖岸及沙漠地区；",
    "    —B类— 指田野、乡村、丛林、丘陵以及房屋比较稀疏的乡镇和城市郊区；",
    "    —C类— 指有密集建筑群的城市市区；",
    "    —D类— 指有密集建筑群且房屋较高的城市市区。",
    "",
    "    门窗玻璃计算推荐选用体型系数1.0，非抗震设计；",
    "    幕墙玻璃计算大面体型系数1.2，边角局部体型系数2.0。",
    "    没有特别说明时，抗震设防不选用加速度0.15g和0.30g。",
};
const char* const kWindCodeNotes[] = {
    "    《建筑玻璃应用技术规程》JGJ113-2003  4.1.2 "
    "按本规程式(4.1.1)计算的风荷载标准值小于0.75kPa时，应按0.75kPa采用，"
    "高层建筑玻璃风荷载标准值宜按计算值加大10%采用。",
    "",
    "    《玻璃幕墙工程技术规范》JGJ102-2003  5.3.2 "
    "玻璃幕墙的风荷载标准值应按下式计算，并且不应小于1.0kPa。",
    "",
    "\t\t\tWk = βgz × μs × μz × W0",
};
const char* const kInputCautions[] = {
    "    请注意输入数据的合理性。",
    "",
    "    三边简支玻璃请注意输入数据值与尺寸的对应关系。",
    "",
    "    点支式玻璃请注意检查边长与孔边距之间关系的合理性。",
    "",
    "    部分玻璃计算参照法国AVIS技术委员会的计算公式。"
    "六点支承玻璃假设三支点边两跨距离相等，控制跨长比0.3～1.5；"
    "点槽结合支承玻璃跨边比控制在0.5～2.0；四点嵌固玻璃控制跨长比大于0.1。",
    "   ※另注※ 六点支承玻璃其强度较相同情况四点支承玻璃有所降低(刚度增强)，"
    "一般情况下不推荐采用这种形式。",
};

template <std::size_t N> QString Lines(const char* const (&lines)[N])
{
    QStringList text;
    for (const char* line : lines)
        text.append(QString::fromUtf8(line));
    return text.join('\n');
}

// The faces that stand in for the templates' 宋体 and 隶书: Simplified Chinese, with the
// template faces' metrics (宋体) or their calligraphic look (隶书).
const QStringList kSongFaces = {"SimSun", "AR PL UMing CN"};
const QStringList kClericalFaces = {"LiSu", "STLiti", "AR PL UKai CN"};

// The dialog's children of one kind, top to bottom.
template <class Widget> QList<Widget*> FromTop(const QWidget& dialog)
{
    QList<Widget*> widgets = dialog.findChildren<Widget*>(Qt::FindDirectChildrenOnly);
    std::sort(widgets.begin(), widgets.end(),
              [](const Widget* a, const Widget* b) { return a->y() < b->y(); });
    return widgets;
}

QRect Pixels(const QWidget& dialog, const QRect& dialogUnits)
{
    return MapDialogRect(dialogUnits, DialogBaseUnitsOf(dialog));
}

enum class Auxiliary { InputNotes, About };
enum class Closing { Escape, Enter, CloseCommand };

std::unique_ptr<QDialog> MakeAuxiliary(Auxiliary kind, QWidget* parent)
{
    if (kind == Auxiliary::InputNotes)
        return std::make_unique<CInputNotesDlg>(parent);
    return std::make_unique<CAboutDlg>(parent);
}

// Everything the user typed or chose on the form, and every member.
struct FormState {
    QStringList texts;
    QList<bool> ticks;
    QList<int> kinds;
    QList<double> members;
};

const int kFields[] = {Idc::A,          Idc::B,          Idc::C,
                       Idc::D,          Idc::Height,     Idc::Thickness1,
                       Idc::Thickness2, Idc::ShapeCoeff, Idc::WindPressure,
                       Idc::Stress1,    Idc::Stress2,    Idc::Deflection,
                       Idc::DesignLoad, Idc::CharLoad};
const int kBoxes[] = {Idc::TerrainA,       Idc::TerrainD,          Idc::SeismicNone,
                      Idc::SeismicDegree9, Idc::SupportFourPoints, Idc::BuildMonolithic,
                      Idc::MinLoad075,     Idc::MinLoad100,        Idc::WindPlus10,
                      Idc::DirectLoad};
const int kMembers[] = {Idc::A,
                        Idc::B,
                        Idc::C,
                        Idc::D,
                        Idc::Height,
                        Idc::Thickness1,
                        Idc::Thickness2,
                        Idc::ShapeCoeff,
                        Idc::WindPressure,
                        Idc::Stress1,
                        Idc::Deflection,
                        Idc::CharLoad,
                        Idc::MinLoad075,
                        Idc::MinLoad100,
                        Idc::WindPlus10,
                        Idc::TerrainA,
                        Idc::SeismicNone,
                        Idc::SupportTwoEdges,
                        Idc::BuildMonolithic};

FormState StateOf(const CGlassDlg& dialog)
{
    FormState state;
    for (int id : kFields)
        state.texts.append(FieldText(dialog, id));
    for (int id : kBoxes)
        state.ticks.append(qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id))->isChecked());
    for (int id : {Idc::Kind1, Idc::Kind2})
        state.kinds.append(qobject_cast<QComboBox*>(dialog.GetDlgItem(id))->currentIndex());
    for (int id : kMembers)
        state.members.append(MemberOf(dialog, id));
    return state;
}

} // namespace

Q_DECLARE_METATYPE(Auxiliary)
Q_DECLARE_METATYPE(Closing)

class AuxiliaryDialogs : public DialogTest {
    Q_OBJECT

private slots:

    void inputNotes()
    {
        CInputNotesDlg notes(m_dialog.get());
        notes.show();
        QCOMPARE(notes.windowTitle(), QString::fromUtf8(kNotesTitle));
        QCOMPARE(notes.size(), Pixels(notes, QRect(0, 0, 369, 277)).size());
        QCOMPARE(notes.font().pointSize(), 9);
        QVERIFY2(kSongFaces.contains(QFontInfo(notes.font()).family()),
                 qPrintable(QFontInfo(notes.font()).family()));

        const QList<QGroupBox*> groups = FromTop<QGroupBox>(notes);
        const QRect groupRects[] = {{7, 7, 355, 82}, {7, 93, 355, 70}, {7, 165, 355, 105}};
        QCOMPARE(groups.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(groups[i]->title(), QString());
            QCOMPARE(groups[i]->geometry(), Pixels(notes, groupRects[i]));
        }

        const QList<QLabel*> texts = FromTop<QLabel>(notes);
        const QString expected[] = {Lines(kTerrainNotes), Lines(kWindCodeNotes),
                                    Lines(kInputCautions)};
        const QRect textRects[] = {{15, 17, 339, 66}, {13, 102, 343, 59}, {13, 174, 343, 91}};
        QCOMPARE(texts.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(texts[i]->text(), expected[i]);
            QCOMPARE(texts[i]->textFormat(), Qt::PlainText); // blanks and tabs as they stand
            // At its place and width; every line whole, if need be a little below the
            // rectangle, but inside its group box.
            const QRect rect = Pixels(notes, textRects[i]);
            QCOMPARE(texts[i]->pos(), rect.topLeft());
            QCOMPARE(texts[i]->width(), rect.width());
            QVERIFY(texts[i]->height() >= rect.height());
            QVERIFY(texts[i]->heightForWidth(texts[i]->width()) <= texts[i]->height());
            QVERIFY(groups[i]->geometry().contains(texts[i]->geometry()));
        }
    }

    void aboutBox()
    {
        CAboutDlg about(m_dialog.get());
        about.show();
        QCOMPARE(about.windowTitle(), QString::fromUtf8(kAboutTitle));
        QCOMPARE(about.size(), Pixels(about, QRect(0, 0, 156, 37)).size());
        QCOMPARE(about.font().pointSize(), 12);
        QCOMPARE(about.font().family(), QString("隶书"));
        QVERIFY2(kClericalFaces.contains(QFontInfo(about.font()).family()),
                 qPrintable(QFontInfo(about.font()).family()));

        const QList<QLabel*> labels = FromTop<QLabel>(about);
        QCOMPARE(labels.size(), 2);
        const auto emblem = std::find_if(labels.begin(), labels.end(),
                                         [](const QLabel* l) { return !l->pixmap().isNull(); });
        QVERIFY(emblem != labels.end());
        QCOMPARE((*emblem)->pixmap().toImage(),
                 LoadBitmapResource(Res::BitmapAboutEmblem, about.devicePixelRatioF()).toImage());
        QCOMPARE((*emblem)->geometry(), QRect(Pixels(about, QRect(7, 7, 0, 0)).topLeft(),
                                              QSize(50, 50))); // the emblem in its own size
        QVERIFY(about.rect().contains((*emblem)->geometry()));

        const QLabel* text = labels[0] == *emblem ? labels[1] : labels[0];
        // At its place and width; the lines whole, if need be a little below the rectangle, but
        // inside the box.
        const QRect rect = Pixels(about, QRect(47, 7, 102, 26));
        QCOMPARE(text->pos(), rect.topLeft());
        QCOMPARE(text->width(), rect.width());
        QVERIFY(text->height() >= rect.height());
        QVERIFY(about.rect().contains(text->geometry()));
        QVERIFY(!text->wordWrap());
        const QStringList lines = text->text().split('\n');
        QCOMPARE(lines.size(), 3); // title and version, maker, rights
        QVERIFY(lines[0].contains("1.0"));
        for (const QString& line : lines)
            QVERIFY(!line.trimmed().isEmpty());
        // All three lines whole, none cut at the right.
        QVERIFY2(text->sizeHint().width() <= text->width(), qPrintable(text->text()));
        QVERIFY(text->sizeHint().height() <= text->height());
    }

    // Both open modally, centred over the calculation dialog, and close with Escape (Cancel),
    // Enter (OK) or the close command (Cancel).
    void openAndClose_data()
    {
        QTest::addColumn<Auxiliary>("kind");
        QTest::addColumn<Closing>("closing");
        QTest::addColumn<int>("result");
        const struct {
            const char* name;
            Auxiliary kind;
        } kinds[] = {{"notes", Auxiliary::InputNotes}, {"about", Auxiliary::About}};
        for (const auto& k : kinds) {
            QTest::addRow("%s, Escape", k.name) << k.kind << Closing::Escape << 0;
            QTest::addRow("%s, Enter", k.name) << k.kind << Closing::Enter << 1;
            QTest::addRow("%s, close command", k.name) << k.kind << Closing::CloseCommand << 0;
        }
    }
    void openAndClose()
    {
        QFETCH(Auxiliary, kind);
        QFETCH(Closing, closing);
        QFETCH(int, result);
        m_closer.reset(); // this test closes the box itself

        QPoint centre;
        bool modal = false;
        QTimer closer;
        closer.setInterval(10);
        connect(&closer, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || box == m_dialog.get() || !box->isVisible())
                return;
            closer.stop();
            centre = box->frameGeometry().center();
            modal = box->isModal();
            switch (closing) {
            case Closing::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
            case Closing::Enter: QTest::keyClick(box, Qt::Key_Return); break;
            case Closing::CloseCommand: box->close(); break;
            }
        });
        closer.start();

        const std::unique_ptr<QDialog> box = MakeAuxiliary(kind, m_dialog.get());
        QCOMPARE(RunModal(*box), result);
        QVERIFY(modal);
        QVERIFY(!box->isVisible());
        QVERIFY((centre - m_dialog->frameGeometry().center()).manhattanLength() <= 2);
    }

    void inputNotesButton()
    {
        Click(*m_dialog, Idc::InputNotes);
        QCOMPARE(m_closer->Titles(), QStringList{QString::fromUtf8(kNotesTitle)});
    }

    // The about command whatever its four lowest bits; every other command is left to the
    // window system.
    void sysCommand_data()
    {
        QTest::addColumn<uint>("command");
        QTest::addColumn<bool>("about");
        QTest::newRow("about") << 16u << true;
        QTest::newRow("about, low bits set") << 31u << true;
        QTest::newRow("0") << 0u << false;
        QTest::newRow("48") << 48u << false;
        QTest::newRow("minimise") << 0xF020u << false;
        QTest::newRow("close") << 0xF060u << false;
        QTest::newRow("move, low bits set") << 0xF012u << false;
    }
    void sysCommand()
    {
        QFETCH(uint, command);
        QFETCH(bool, about);
        QCOMPARE(m_dialog->OnSysCommand(command, 0), about);
        QCOMPARE(m_closer->Titles(),
                 about ? QStringList{QString::fromUtf8(kAboutTitle)} : QStringList{});
        QVERIFY(m_dialog->isVisible());
    }

    void windowMenuEntries()
    {
        const QList<SystemMenuEntry> entries = m_dialog->SystemMenuEntries();
        QCOMPARE(entries.size(), 5);
        QCOMPARE(entries[0].command, Idm::AboutBox);
        QCOMPARE(entries[0].text, QString("关于本程序(&A)……"));
        QVERIFY(entries[0].enabled);
        QCOMPARE(entries[1].command, Idm::ExportSheet);
        QCOMPARE(entries[2].command, Idm::AdviseBuildUp);
        QCOMPARE(entries[2].text, QString("推荐玻璃配置(&R)……"));
        QVERIFY(entries[2].enabled);
        QCOMPARE(entries[3].command, Idm::Codes2003);
        QCOMPARE(entries[4].command, Idm::CodesCurrent);
    }

    // A right-click on the form's background offers the window menu's entries; its access key
    // chooses the about box.
    void contextMenu()
    {
        QCOMPARE(BackgroundMenuEntries(*m_dialog, Qt::Key_A),
                 (QStringList{"关于本程序(&A)……", "导出计算书(&S)…… (disabled)",
                              "推荐玻璃配置(&R)……", "", "按2003版规范计算", "按现行规范计算"}));
        QCOMPARE(m_closer->Titles(), QStringList{QString::fromUtf8(kAboutTitle)});
    }

    // Nothing on the form changes when the notes or the about box close, or when the window is
    // minimised and restored.
    void formKept_data()
    {
        QTest::addColumn<int>("action");
        QTest::newRow("input notes") << 0;
        QTest::newRow("about box") << 1;
        QTest::newRow("minimised and restored") << 2;
    }
    void formKept()
    {
        QFETCH(int, action);
        // A checked pane, then changes typed and chosen but not yet read.
        PressCheck(*m_dialog);
        Click(*m_dialog, Idc::SupportFourPoints);
        Click(*m_dialog, Idc::BuildMonolithic);
        Click(*m_dialog, Idc::TerrainA);
        Click(*m_dialog, Idc::WindPlus10);
        SetFieldText(*m_dialog, Idc::A, "1234.50");
        SetFieldText(*m_dialog, Idc::Height, "45");
        qobject_cast<QComboBox*>(m_dialog->GetDlgItem(Idc::Kind1))->setCurrentIndex(1);
        const FormState before = StateOf(*m_dialog);

        switch (action) {
        case 0: Click(*m_dialog, Idc::InputNotes); break;
        case 1: m_dialog->OnSysCommand(Idm::AboutBox, 0); break;
        case 2:
            m_dialog->showMinimized();
            QVERIFY(m_dialog->isMinimized());
            m_dialog->showNormal();
            QVERIFY(!m_dialog->isMinimized());
            QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
            break;
        }
        QCOMPARE(m_closer->Boxes().size(), action == 2 ? 0 : 1);
        const FormState after = StateOf(*m_dialog);
        QCOMPARE(after.texts, before.texts);
        QCOMPARE(after.ticks, before.ticks);
        QCOMPARE(after.kinds, before.kinds);
        QCOMPARE(after.members, before.members);
        QVERIFY(ShowsBitmap(*m_dialog, Idc::SupportPicture, Res::BitmapFourPoints));
        QVERIFY(!IsShown(*m_dialog, Idc::Thickness2));
        QVERIFY(IsShown(*m_dialog, Idc::Stress1Mark));
    }
};

QTEST_MAIN(AuxiliaryDialogs)
#include "auxiliary_dialogs_test.moc"
