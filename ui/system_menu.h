// The window menu's own entries. On Windows they are appended to the window's real system menu;
// the window system owns the window menu on X11 and Wayland, so the same entries also open from
// a right-click on the dialog's background, and every entry is reachable everywhere. Each entry
// is a command number that reaches the dialog's OnSysCommand.
#pragma once

#include <QList>
#include <QString>

#include "glass_calc.h"

class QAction;
class QMenu;
class QWidget;

// Commands of the window menu. The window system keeps the four lowest bits of a command for
// itself, so every number here has them clear.
namespace Idm {
constexpr unsigned AboutBox = 16;      // opens the about box
constexpr unsigned ExportSheet = 32;   // writes the calculation sheet of the last check
constexpr unsigned Codes2003 = 64;     // checks by the 2003 edition of the codes
constexpr unsigned CodesCurrent = 80;  // checks by the codes in force
constexpr unsigned AdviseBuildUp = 96; // lists the lightest build-ups that pass
} // namespace Idm

// String 101, the text of the about entry, with its access key.
QString AboutBoxMenuText();

// The text of the entry that writes the calculation sheet (计算书), with its access key.
QString ExportSheetMenuText();

// The text of the entry that opens the build-up advisor's table, with its access key.
QString AdviseBuildUpMenuText();

// The text of the entry that chooses an edition of the codes: "按现行规范计算".
QString CodesMenuText(CodeEdition codes);

struct SystemMenuEntry {
    unsigned command;    // an Idm number
    QString text;        // with its access key after "&"
    bool enabled = true; // a command that cannot run yet stays in the menu, greyed
    // One of a set of exclusive choices (the editions), shown with a mark when chosen.
    bool choice = false;
    bool chosen = false;
};

// Appends one action per entry to a menu; each action carries its command number as data. A run
// of choices stands apart, after a separator, and its actions exclude each other.
void AddSystemMenuEntries(QMenu& menu, const QList<SystemMenuEntry>& entries);

// The command number of an action made by AddSystemMenuEntries.
unsigned SystemMenuCommand(const QAction& action);

// On Windows: a separator, then the entries, at the end of the window's system menu (nothing if
// the window has no system menu). Elsewhere there is no system menu of the program's to extend.
void AppendToSystemMenu(QWidget& window, const QList<SystemMenuEntry>& entries);

// On Windows: the entries of the system menu enabled or greyed, and the choices marked, as they
// now stand, for a menu about to open. Elsewhere nothing.
void UpdateSystemMenu(QWidget& window, const QList<SystemMenuEntry>& entries);
