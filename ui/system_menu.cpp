// The window menu's own entries, as a Qt menu and, on Windows, in the system menu.
#include "system_menu.h"

#include <QAction>
#include <QMenu>
#include <QVariant>
#include <QWidget>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX // std::min and std::max stay functions
#endif
#include <windows.h>
#endif

QString AboutBoxMenuText()
{
    return QStringLiteral("关于本程序(&A)……");
}

QString ExportSheetMenuText()
{
    return QStringLiteral("导出计算书(&S)……");
}

void AddSystemMenuEntries(QMenu& menu, const QList<SystemMenuEntry>& entries)
{
    for (const SystemMenuEntry& entry : entries) {
        QAction* action = menu.addAction(entry.text);
        action->setData(entry.command);
        action->setEnabled(entry.enabled);
    }
}

unsigned SystemMenuCommand(const QAction& action)
{
    return action.data().toUInt();
}

void AppendToSystemMenu(QWidget& window, const QList<SystemMenuEntry>& entries)
{
#ifdef Q_OS_WIN
    HMENU menu = GetSystemMenu(reinterpret_cast<HWND>(window.winId()), FALSE);
    if (!menu || entries.isEmpty())
        return;
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    for (const SystemMenuEntry& entry : entries)
        AppendMenuW(menu, MF_STRING | (entry.enabled ? MF_ENABLED : MF_GRAYED), entry.command,
                    reinterpret_cast<LPCWSTR>(entry.text.utf16()));
#else
    Q_UNUSED(window);
    Q_UNUSED(entries);
#endif
}

void UpdateSystemMenu(QWidget& window, const QList<SystemMenuEntry>& entries)
{
#ifdef Q_OS_WIN
    HMENU menu = GetSystemMenu(reinterpret_cast<HWND>(window.winId()), FALSE);
    if (!menu)
        return;
    for (const SystemMenuEntry& entry : entries)
        EnableMenuItem(menu, entry.command,
                       MF_BYCOMMAND | (entry.enabled ? MF_ENABLED : MF_GRAYED));
#else
    Q_UNUSED(window);
    Q_UNUSED(entries);
#endif
}
