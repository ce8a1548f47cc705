// A dialog of fixed content opened over the calculation dialog (the input notes, the about
// box): a caption bar with a close button only, centred over its parent when it opens (QDialog
// does that for a dialog that has not been moved), no buttons of its own. Escape and the close
// command end it with the Cancel result, Enter with the OK result; there is nothing in it to read
// or validate.
#pragma once

#include <QDialog>

class QKeyEvent;

class CAuxiliaryDlg : public QDialog {
    Q_OBJECT
public:
    ~CAuxiliaryDlg() override;

protected:
    explicit CAuxiliaryDlg(QWidget* parent);
    void keyPressEvent(QKeyEvent* event) override;
};
