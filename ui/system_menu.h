// The window menu's own entries. On Windows they are appended to the window's real system menu;
// the window system owns the window menu on X11 and Wayland, so the same entries also open from
// a right-click on the dialog's background, and every entry is reachable everywhere. Each entry
// is a command number that reaches the dialog's OnSysCommand.
#pragma once

#include <QList>
#include <QString>

class QAction;
class QMenu;
class QWidget;

// Commands of the window menu. The window system keeps the four lowest bits of a command for
// itself, so every number here has them clear.
namespace Idm {
constexpr unsigned AboutBox = 16;    // opens the about box
constexpr unsigned ExportSheet = 32; // writes the calculation sheet of the last check
} // namespace Idm

// String 101, the text of the about entry, with its access key.
QString AboutBoxMenuText();

// The text of the entry that writes the calculation sheet (计算书), with its access key.
QString ExportSheetMenuText();

struct SystemMenuEntry {
    unsigned command;    // an Idm number
    QString text;        // with its access key after "&"
    bool enabled = true; // a command that cannot run yet stays in the menu, greyed
};

// Appends one action per entry to a menu; each action carries its command number as data.
void AddSystemMenuEntries(QMenu& menu, const QList<SystemMenuEntry>& entries);

// The command number of an action made by AddSystemMenuEntries.
unsigned SystemMenuCommand(const QAction& action);

// On Windows: a separator, then the entries, at the end of the window's system menu (nothing if
// the window has no system menu). Elsewhere there is no system menu of the program's to extend.
void AppendToSystemMenu(QWidget& window, const QList<SystemMenuEntry>& entries);

// On Windows: the entries of the system menu enabled or greyed as they now stand, for a menu
// about to open. Elsewhere nothing.
void UpdateSystemMenu(QWidget& window, const QList<SystemMenuEntry>& entries);
