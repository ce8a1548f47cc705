// What the dialog tests share: the fixture every test class derives from (a closer for modal
// boxes, a freshly opened dialog, and a test that fails on a modal window it did not expect),
// and access to controls by their template numbers.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "glass_dlg.h"
#include "pane_inputs.h"

#include <functional>
#include <memory>

class QLineEdit;

// One modal box as it was seen before it was closed.
struct ModalBox {
    QString title;
    QString text; // empty for a dialog that is not a message box
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons; // the texts of a message box's buttons
    QPoint centre;       // of the box's frame, on the screen
};

// While it lives, every modal box or dialog that opens is recorded and closed, from a timer
// that runs inside the box's own event loop, so that no box blocks a test. Looking at the boxes
// (Boxes, Texts or Titles) accepts those opened so far as expected; the others are Unexpected.
class ModalBoxCloser : public QObject {
public:
    ModalBoxCloser();
    const QList<ModalBox>& Boxes() const;
    QStringList Texts() const;
    QStringList Titles() const;
    // The boxes opened since the test last looked.
    QList<ModalBox> Unexpected() const { return m_boxes.mid(m_seen); }
    // Runs while each box is open, before it is closed: for looking at the form behind it.
    void WhileOpen(std::function<void()> inspect) { m_inspect = std::move(inspect); }

private:
    void CloseActiveModal();
    QTimer m_timer;
    QList<ModalBox> m_boxes;
    mutable qsizetype m_seen = 0; // the boxes the test has looked at
    std::function<void()> m_inspect;
};

// The fixture of every dialog test class. Before each test function: a closer for modal
// windows and, unless the class asks for none, a freshly opened dialog. After it: the dialog
// goes, and any modal window the test did not look at fails the test (a test that closes its
// windows itself resets m_closer first). A class with its own init() or cleanup() calls SetUp()
// or TearDown() from it.
class DialogTest : public QObject {
    Q_OBJECT
public:
    enum class Opening { Dialog, NoDialog };
    explicit DialogTest(Opening opening = Opening::Dialog) : m_opening(opening) {}

protected:
    void SetUp();
    void TearDown();

    std::unique_ptr<ModalBoxCloser> m_closer;
    std::unique_ptr<CGlassDlg> m_dialog;

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

private:
    Opening m_opening;
};

// The settings the dialog remembers live in a temporary folder of the test program's own
// (SettingsFolder); ForgetSettings empties them, as before each test.
void ForgetSettings();
QString SettingsFolder();

// A new dialog, shown and active, with its defaults in the controls.
std::unique_ptr<CGlassDlg> OpenDialog();

QLineEdit* Edit(const CGlassDlg& dialog, int id);
QString FieldText(const CGlassDlg& dialog, int id);
void SetFieldText(const CGlassDlg& dialog, int id, const QString& text);

// Clicks a button, radio button or check box the way the user's click would reach it.
void Click(const CGlassDlg& dialog, int id);

// Clicks the radio button at `index` in the group whose first button is `firstId`.
void ClickRadio(const CGlassDlg& dialog, int firstId, int index);

// Clicks the radio button of a support type: its place in the group is the type's value.
void ClickSupport(const CGlassDlg& dialog, SupportType support);

// The control that takes an input: its edit, its check box, its list of glass kinds or the first
// radio button of its group. The edition of the codes has none: it is chosen in the window menu.
int ControlOf(PaneInput input);

// Presses "玻璃验算".
void PressCheck(const CGlassDlg& dialog);

// Runs `open`, which opens a popup menu, notes the menu's entries (" (disabled)" after a greyed
// one), then presses a key in the menu: an access key, or Escape to close it.
QStringList PopupMenuEntries(const std::function<void()>& open, Qt::Key key);

// Right-clicks the form's background, notes the entries of the menu that opens (" (disabled)"
// after a greyed one), then presses a key in the menu: an access key, or Escape to close it.
QStringList BackgroundMenuEntries(const CGlassDlg& dialog, Qt::Key key);

// Whether a picture control shows the bitmap of this resource number, at the size and for the
// pixel ratio it was drawn for.
bool ShowsBitmap(const CGlassDlg& dialog, int id, int resourceId);

// Visibility of a control as it stands in the dialog (hidden explicitly or not).
bool IsShown(const CGlassDlg& dialog, int id);

// The controls of a dialog whose text does not show whole in its rectangle, each as its class
// and text: a label, radio button, check box or button narrower or lower than its text, a list
// item wider than the list's field, an edit that must scroll to show all of its text.
QStringList ClippedTexts(const QWidget& dialog);

// The member that a field's number feeds, as a double (floats and thicknesses alike).
double MemberOf(const CGlassDlg& dialog, int id);
