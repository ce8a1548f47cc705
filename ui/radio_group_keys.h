// Radio groups as the keyboard meets them in a Windows dialog. Each group is one tab stop, and
// Tab lands on its checked button (on its first while none is checked), so that Space there
// keeps the choice. The arrow keys move through the group in its own order (down and right to
// the next button, up and left to the previous one, round from the last to the first), whatever
// the buttons' places on the form, and choose the button they reach as a click would: its
// handler runs.
#pragma once

#include <QObject>

class QAbstractButton;
class QButtonGroup;
class QEvent;
class QWidget;

class CRadioGroupKeys : public QObject {
    Q_OBJECT
public:
    // Watches the buttons of the group; owned by the group.
    explicit CRadioGroupKeys(QButtonGroup& group);
    ~CRadioGroupKeys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateTabStop();
    void MoveChoice(QAbstractButton& from, int step);

    QButtonGroup& m_group;
};

// Gives every radio group of a dialog its keys.
void ApplyRadioGroupKeys(QWidget& dialog);
