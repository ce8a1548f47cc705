// Shift+F10, the keyboard's other way to ask for a context menu, does what the Menu key does:
// the control with the focus gets the request, at itself. An edit opens its own menu; any other
// control hands the request on to the form, which opens the background menu. (The drop-down
// lists would keep it for a menu they do not have: their template tells them to pass it on.)
// The window system turns the Menu key into that request; nothing turns Shift+F10 into it.
#pragma once

#include <QObject>

class QEvent;
class QWidget;

class CContextMenuKey : public QObject {
    Q_OBJECT
public:
    // Watches the keys that reach the window from its controls; owned by the window.
    explicit CContextMenuKey(QWidget& window);
    ~CContextMenuKey() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
};
