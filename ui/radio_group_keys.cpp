// Tab stops and arrow keys of the radio groups.
#include "radio_group_keys.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QWidget>

namespace {

// +1 for the keys that move to the next button, -1 for those that move back, 0 for any other.
int StepOf(const QKeyEvent& key)
{
    // Arrows of the numeric keypad carry the keypad modifier; any other modifier makes another
    // command.
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return 0;
    switch (key.key()) {
    case Qt::Key_Down:
    case Qt::Key_Right: return 1;
    case Qt::Key_Up:
    case Qt::Key_Left: return -1;
    default: return 0;
    }
}

} // namespace

CRadioGroupKeys::CRadioGroupKeys(QButtonGroup& group) : QObject(&group), m_group(group)
{
    for (QAbstractButton* button : m_group.buttons())
        button->installEventFilter(this);
    // The tab stop follows the choice, whether the user or the data exchange makes it.
    connect(&m_group, &QButtonGroup::buttonToggled, this, &CRadioGroupKeys::UpdateTabStop);
    UpdateTabStop();
}

CRadioGroupKeys::~CRadioGroupKeys() = default;

// Only the stop takes the focus from Tab; the others still take it from a click or an arrow.
void CRadioGroupKeys::UpdateTabStop()
{
    const QList<QAbstractButton*> buttons = m_group.buttons();
    QAbstractButton* stop = m_group.checkedButton();
    if (!stop && !buttons.isEmpty())
        stop = buttons.constFirst();
    for (QAbstractButton* button : buttons)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool CRadioGroupKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int step = StepOf(*static_cast<QKeyEvent*>(event));
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (step == 0 || !button)
        return false;
    MoveChoice(*button, step);
    return true;
}

// Buttons that are hidden or disabled are passed over.
void CRadioGroupKeys::MoveChoice(QAbstractButton& from, int step)
{
    const QList<QAbstractButton*> buttons = m_group.buttons();
    const qsizetype count = buttons.size();
    const qsizetype start = buttons.indexOf(&from);
    for (qsizetype moved = 1; moved < count; ++moved) {
        QAbstractButton* next = buttons[(start + step * moved + count * count) % count];
        if (next->isVisible() && next->isEnabled()) {
            next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            next->click();
            return;
        }
    }
}

void ApplyRadioGroupKeys(QWidget& dialog)
{
    for (QButtonGroup* group : dialog.findChildren<QButtonGroup*>())
        new CRadioGroupKeys(*group);
}
