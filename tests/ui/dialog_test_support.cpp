// Helpers of the dialog tests.
#include "dialog_test_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "bitmap_resources.h"
#include "control_ids.h"
#include "dialog_units.h"
#include "glass_dlg.h"

// The 10 ms timer belongs to the test's thread, so it also fires inside the nested event loop that
// a modal box's exec() runs, and finds the box while that exec() is still blocking the test. It
// starts at once, so boxes that open during construction or showing of the dialog are caught too.
ModalBoxCloser::ModalBoxCloser()
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalBoxCloser::CloseActiveModal);
    m_timer.start();
}

// Each tick records and closes at most one box. A modal widget that is not a QDialog, or one not
// yet visible, is left for a later tick. Boxes opened on top of each other are closed innermost
// first, one per tick.
void ModalBoxCloser::CloseActiveModal()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible())
        return;
    // The centre comes from the frame geometry in screen coordinates. Text, icon and buttons stay
    // empty unless the dialog is a QMessageBox.
    ModalBox box{
        dialog->windowTitle(), {}, QMessageBox::NoIcon, {}, dialog->frameGeometry().center()};
    if (auto* message = qobject_cast<QMessageBox*>(dialog)) {
        box.text = message->text();
        box.icon = message->icon();
        // The button texts keep the order in which the message box lists its buttons.
        for (const QAbstractButton* button : message->buttons())
            box.buttons.append(button->text());
    }
    // The box is recorded before the inspect callback runs, so the callback sees the form with the
    // box still open and already counted.
    m_boxes.append(box);
    if (m_inspect)
        m_inspect();
    // Ending the box with Rejected makes its exec() return, and the code that opened it carries on
    // with that result.
    dialog->done(QDialog::Rejected);
}

// Reading the list marks every box recorded so far as seen; m_seen is mutable for this reason. For
// example, with three boxes recorded, a call here sets m_seen to 3. A fourth box opened later is
// then the only one Unexpected() returns.
const QList<ModalBox>& ModalBoxCloser::Boxes() const
{
    m_seen = m_boxes.size();
    return m_boxes;
}

// Texts and Titles go through Boxes(), so calling either one also marks the boxes as seen.
QStringList ModalBoxCloser::Texts() const
{
    QStringList texts;
    for (const ModalBox& box : Boxes())
        texts.append(box.text);
    return texts;
}

QStringList ModalBoxCloser::Titles() const
{
    QStringList titles;
    for (const ModalBox& box : Boxes())
        titles.append(box.title);
    return titles;
}

namespace {

// The tests never read or write the user's own settings: every test program keeps them in a
// folder of its own, removed when it ends.
struct TemporarySettings {
    QTemporaryDir dir;
    // The object is built during static initialisation, before any test runs, so every QSettings
    // opened later in the user scope, in native or INI format, resolves under the temporary
    // folder.
    TemporarySettings()
    {
        // The program aborts rather than run tests against the user's real settings.
        if (!dir.isValid())
            qFatal("no temporary folder for the settings");
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, dir.path());
    }
};
const TemporarySettings kTemporarySettings;

} // namespace

void ForgetSettings()
{
    // The call clears every key stored under this organisation and application name in the user
    // scope, which lives in the temporary folder. Keys under any other name are left alone.
    QSettings(QStringLiteral("glasscalc"), QStringLiteral("glasscalc")).clear();
}

QString SettingsFolder()
{
    return kTemporarySettings.dir.path();
}

void DialogTest::SetUp()
{
    ForgetSettings(); // each test opens the dialog as a first run does
    // The closer exists before the dialog opens, so a box shown while the dialog is built cannot
    // block OpenDialog.
    m_closer = std::make_unique<ModalBoxCloser>();
    // Classes that ask for no dialog keep m_dialog null.
    if (m_opening == Opening::Dialog)
        m_dialog = OpenDialog();
}

void DialogTest::TearDown()
{
    // The dialog is destroyed while the closer still lives. A box it opens while closing is
    // therefore still closed and reported as unexpected.
    m_dialog.reset();
    if (!m_closer)
        return; // the test closed its boxes itself
    // The unexpected boxes are copied before the closer goes, because resetting it destroys the
    // record.
    const QList<ModalBox> unexpected = m_closer->Unexpected();
    m_closer.reset();
    if (unexpected.isEmpty())
        return;
    QStringList seen;
    for (const ModalBox& box : unexpected)
        seen.append("\"" + box.title + "\" " + box.text);
    // Each box is reported as its quoted title followed by its text, and the boxes are joined by "
    // | ". The failure points at this helper's file and line, not at the test function.
    QTest::qFail(qPrintable("modal windows the test did not expect: " + seen.join(" | ")), __FILE__,
                 __LINE__);
}

std::unique_ptr<CGlassDlg> OpenDialog()
{
    auto dialog = std::make_unique<CGlassDlg>();
    dialog->show();
    // If the dialog never becomes active, the test only gets a warning and goes on with a dialog
    // that is shown but inactive.
    if (!QTest::qWaitForWindowActive(dialog.get()))
        qWarning("the dialog did not become active");
    return dialog;
}

QLineEdit* Edit(const CGlassDlg& dialog, int id)
{
    // The cast also yields null when there is no control with this number, so a missing control
    // aborts here too.
    auto* edit = qobject_cast<QLineEdit*>(dialog.GetDlgItem(id));
    if (!edit)
        qFatal("control %d is not an edit", id);
    return edit;
}

QString FieldText(const CGlassDlg& dialog, int id)
{
    return Edit(dialog, id)->text();
}

void SetFieldText(const CGlassDlg& dialog, int id, const QString& text)
{
    Edit(dialog, id)->setText(text);
}

void Click(const CGlassDlg& dialog, int id)
{
    auto* button = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id));
    if (!button)
        qFatal("control %d is not a button", id);
    // click() goes through the button's pressed, released and clicked path without any mouse
    // event, and it toggles a checkable button.
    button->click();
}

void ClickRadio(const CGlassDlg& dialog, int firstId, int index)
{
    auto* first = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(firstId));
    // The index counts buttons in the order they were added to the QButtonGroup, not by their
    // place on the form.
    first->group()->buttons().at(index)->click();
}

void ClickSupport(const CGlassDlg& dialog, SupportType support)
{
    // The enum value is used directly as the index: a value of 2 clicks the third button of the
    // group.
    ClickRadio(dialog, Idc::SupportTwoEdges, static_cast<int>(support));
}

int ControlOf(PaneInput input)
{
    switch (input) {
    case PaneInput::Terrain: return Idc::TerrainA;
    case PaneInput::ShapeCoeff: return Idc::ShapeCoeff;
    case PaneInput::WindPressure: return Idc::WindPressure;
    case PaneInput::Height: return Idc::Height;
    case PaneInput::SeismicLevel: return Idc::SeismicNone;
    case PaneInput::Support: return Idc::SupportTwoEdges;
    case PaneInput::Build: return Idc::BuildMonolithic;
    case PaneInput::Thickness1: return Idc::Thickness1;
    case PaneInput::Kind1: return Idc::Kind1;
    case PaneInput::Thickness2: return Idc::Thickness2;
    case PaneInput::Kind2: return Idc::Kind2;
    case PaneInput::A: return Idc::A;
    case PaneInput::B: return Idc::B;
    case PaneInput::C: return Idc::C;
    case PaneInput::D: return Idc::D;
    case PaneInput::MinLoad075: return Idc::MinLoad075;
    case PaneInput::MinLoad100: return Idc::MinLoad100;
    case PaneInput::WindPlus10: return Idc::WindPlus10;
    case PaneInput::DirectLoad: return Idc::DirectLoad;
    case PaneInput::CharLoad: return Idc::CharLoad;
    case PaneInput::DesignLoad: return Idc::DesignLoad;
    // Codes falls through to the fatal error below, as does any value not listed.
    case PaneInput::Codes: break;
    }
    qFatal("input %d has no control", static_cast<int>(input));
}

void PressCheck(const CGlassDlg& dialog)
{
    // Unlike Click, this sends a real mouse press and release to the centre of the button.
    QTest::mouseClick(dialog.GetDlgItem(Idc::Check), Qt::LeftButton);
}

QStringList PopupMenuEntries(const std::function<void()>& open, Qt::Key key)
{
    QStringList entries;
    // The timer starts before open() runs, because opening a menu can block in the menu's own
    // event loop. The timer then fires inside that loop.
    QTimer chooser;
    chooser.setInterval(10);
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        // Stopping the timer on the first visible menu means only that menu is read and the key is
        // pressed only once. Stopping it is also the signal the wait below looks for.
        chooser.stop();
        for (const QAction* action : menu->actions())
            entries.append(action->text() + (action->isEnabled() ? "" : " (disabled)"));
        QTest::keyClick(menu, key);
    });
    chooser.start();
    open();
    // A menu that pops up without waiting for its choice (an edit's) is still open here.
    if (!QTest::qWaitFor([&] { return !chooser.isActive(); }, 1000))
        qWarning("no menu opened");
    // If no menu appears within 1000 ms, the list returns empty.
    return entries;
}

QStringList BackgroundMenuEntries(const CGlassDlg& dialog, Qt::Key key)
{
    // Between the two outer groups: nothing but the form.
    const QPoint background =
        MapDialogRect(QRect(100, 161, 0, 0), DialogBaseUnitsOf(dialog)).topLeft();
    // The point is converted from dialog units to pixels with the dialog's own base units. If any
    // child covers that point, the click would reach the child instead of the form, so the program
    // aborts.
    if (dialog.childAt(background))
        qFatal("the form's background is covered at (%d, %d)", background.x(), background.y());
    return PopupMenuEntries(
        [&] { QTest::mouseClick(dialog.windowHandle(), Qt::RightButton, {}, background); }, key);
}

bool ShowsBitmap(const CGlassDlg& dialog, int id, int resourceId)
{
    auto* picture = qobject_cast<QLabel*>(dialog.GetDlgItem(id));
    if (!picture)
        qFatal("control %d is not a picture", id);
    const QPixmap shown = picture->pixmap();
    // The resource is reloaded at the logical size and pixel ratio of the shown pixmap and
    // compared pixel by pixel. A bitmap scaled in any other way compares unequal.
    return shown.toImage() == LoadBitmapResource(resourceId, shown.deviceIndependentSize().toSize(),
                                                 shown.devicePixelRatio())
                                  .toImage();
}

bool IsShown(const CGlassDlg& dialog, int id)
{
    // This is true only when the control and every parent up to the dialog are not hidden, whether
    // or not the dialog itself is on screen.
    return dialog.GetDlgItem(id)->isVisibleTo(&dialog);
}

namespace {

bool LabelFits(const QLabel& label)
{
    // For a wrapping label, the check is the height its text needs at the label's current width.
    if (label.wordWrap())
        return label.heightForWidth(label.width()) <= label.height();
    const QSize needed = label.sizeHint();
    return needed.width() <= label.width() && needed.height() <= label.height();
}

// Where the style draws a button's caption: beside the box of a radio button or check box, inside
// the frame of a push button.
bool ButtonFits(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    // The subelement is chosen from the button's class. Any other button falls back to the check
    // box element.
    const QStyle::SubElement element =
        qobject_cast<const QPushButton*>(&button)    ? QStyle::SE_PushButtonContents
        : qobject_cast<const QRadioButton*>(&button) ? QStyle::SE_RadioButtonContents
                                                     : QStyle::SE_CheckBoxContents;
    const QRect contents = button.style()->subElementRect(element, &option, &button);
    // TextShowMnemonic measures "&OK" as "OK", because the ampersand is not drawn.
    const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    return text.width() <= contents.width() && text.height() <= contents.height();
}

bool ComboItemsFit(const QComboBox& combo)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, &combo);
    // Only the edit field counts, not the arrow. A combo with no items always fits.
    for (int i = 0; i < combo.count(); ++i)
        if (combo.fontMetrics().horizontalAdvance(combo.itemText(i)) > field.width())
            return false;
    return true;
}

// An edit that need not scroll puts its cursor at the end exactly the text's advance to the
// right of its place at the start. (The edit scrolls when it paints.)
bool EditTextFits(QLineEdit& edit)
{
    const int position = edit.cursorPosition();
    edit.setCursorPosition(0);
    // grab() forces a paint, and painting is where the edit updates its scroll offset. Without it,
    // the cursor rectangle would reflect the old offset.
    edit.grab();
    const int start = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    edit.setCursorPosition(static_cast<int>(edit.text().size()));
    edit.grab();
    const int end = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    // The caller's cursor position is restored and painted again, so the check leaves the edit as
    // it found it.
    edit.setCursorPosition(position);
    edit.grab();
    // When the edit has to scroll, the end cursor sits nearer than the full advance of the text,
    // so the two values differ.
    return end - start == edit.fontMetrics().horizontalAdvance(edit.text());
}

bool TextFits(QWidget* control)
{
    // An empty label counts as fitting without being measured.
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text().isEmpty() || LabelFits(*label);
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return ButtonFits(*button);
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return ComboItemsFit(*combo);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return EditTextFits(*edit);
    // Any other kind of widget counts as fitting.
    return true;
}

QString TextOf(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    return {};
}

} // namespace

QStringList ClippedTexts(const QWidget& dialog)
{
    QStringList clipped;
    // Only direct children are checked, so controls inside a nested widget are not looked at. Each
    // entry is the class name followed by the quoted text.
    for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!TextFits(control))
            clipped.append(QString::fromLatin1(control->metaObject()->className()) + " \"" +
                           TextOf(control) + "\"");
    return clipped;
}

double MemberOf(const CGlassDlg& dialog, int id)
{
    // A radio group is named by its first button's number, and a check box by its own. Both give
    // an int member, converted to double. Any other number aborts.
    switch (id) {
    case Idc::A: return dialog.m_a;
    case Idc::B: return dialog.m_b;
    case Idc::C: return dialog.m_c;
    case Idc::D: return dialog.m_d;
    case Idc::Height: return dialog.m_height;
    case Idc::Thickness1: return dialog.m_thickness1;
    case Idc::Thickness2: return dialog.m_thickness2;
    case Idc::ShapeCoeff: return dialog.m_shapeCoeff;
    case Idc::WindPressure: return dialog.m_windPressure;
    case Idc::Stress1: return dialog.m_stress1;
    case Idc::Stress2: return dialog.m_stress2;
    case Idc::Deflection: return dialog.m_deflection;
    case Idc::DesignLoad: return dialog.m_designLoad;
    case Idc::CharLoad: return dialog.m_charLoad;
    case Idc::MinLoad075: return dialog.m_minLoad075;
    case Idc::MinLoad100: return dialog.m_minLoad100;
    case Idc::WindPlus10: return dialog.m_windPlus10;
    case Idc::DirectLoad: return dialog.m_directLoad;
    case Idc::TerrainA: return dialog.m_terrain;
    case Idc::BuildMonolithic: return dialog.m_build;
    case Idc::SeismicNone: return dialog.m_seismicLevel;
    case Idc::SupportTwoEdges: return dialog.m_support;
    }
    qFatal("no member behind control %d", id);
}
