// Shift+F10 as a keyboard request for the focused control's context menu.
#include "context_menu_key.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

bool IsShiftF10(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    return key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier;
}

// As the Menu key's request: at the text cursor of an edit, in the middle of any other control.
void RequestContextMenu(QWidget& control)
{
    const QPoint at = control.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, control.mapToGlobal(at));
    QApplication::sendEvent(&control, &request);
}

} // namespace

CContextMenuKey::CContextMenuKey(QWidget& window) : QObject(&window), m_window(window)
{
    m_window.installEventFilter(this);
}

CContextMenuKey::~CContextMenuKey() = default;

bool CContextMenuKey::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_window || !IsShiftF10(*event))
        return false;
    QWidget* focus = m_window.focusWidget();
    RequestContextMenu(focus && focus->isEnabled() ? *focus : m_window);
    return true;
}
