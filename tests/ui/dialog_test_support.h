// What the dialog tests share: a closer for modal boxes, a freshly opened dialog, and access to
// controls by their template numbers.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class CGlassDlg;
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
// that runs inside the box's own event loop. A box the test did not expect shows up in
// Boxes() instead of blocking the test.
class ModalBoxCloser : public QObject {
public:
    ModalBoxCloser();
    const QList<ModalBox>& Boxes() const { return m_boxes; }
    QStringList Texts() const;
    QStringList Titles() const;
    // Runs while each box is open, before it is closed: for looking at the form behind it.
    void WhileOpen(std::function<void()> inspect) { m_inspect = std::move(inspect); }

private:
    void CloseActiveModal();
    QTimer m_timer;
    QList<ModalBox> m_boxes;
    std::function<void()> m_inspect;
};

// A new dialog, shown and active, with its defaults in the controls.
std::unique_ptr<CGlassDlg> OpenDialog();

QLineEdit* Edit(const CGlassDlg& dialog, int id);
QString FieldText(const CGlassDlg& dialog, int id);
void SetFieldText(const CGlassDlg& dialog, int id, const QString& text);

// Clicks a button, radio button or check box the way the user's click would reach it.
void Click(const CGlassDlg& dialog, int id);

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
