// The window menu's own entries, as a Qt menu and, on Windows, in the system menu.
#include "system_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QVariant>
#include <QWidget>

#include "vocabulary.h"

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

QString AdviseBuildUpMenuText()
{
    return QStringLiteral("推荐玻璃配置(&R)……");
}

QString CodesMenuText(CodeEdition codes)
{
    return QStringLiteral("按%1计算").arg(QString::fromUtf8(Caption(codes)));
}

void AddSystemMenuEntries(QMenu& menu, const QList<SystemMenuEntry>& entries)
{
    QActionGroup* choices = nullptr; // the run of choices being added
    for (const SystemMenuEntry& entry : entries) {
        if (entry.choice && !choices) {
            if (!menu.isEmpty())
                menu.addSeparator();
            choices = new QActionGroup(&menu);
        } else if (!entry.choice) {
            choices = nullptr;
        }
        QAction* action = menu.addAction(entry.text);
        action->setData(entry.command);
        action->setEnabled(entry.enabled);
        if (choices) {
            action->setCheckable(true);
            action->setChecked(entry.chosen);
            choices->addAction(action);
        }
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
    bool inChoices = false;
    for (const SystemMenuEntry& entry : entries) {
        if (entry.choice && !inChoices)
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        inChoices = entry.choice;
        AppendMenuW(menu,
                    MF_STRING | (entry.enabled ? MF_ENABLED : MF_GRAYED) |
                        (entry.chosen ? MF_CHECKED : MF_UNCHECKED),
                    entry.command, reinterpret_cast<LPCWSTR>(entry.text.utf16()));
    }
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
    for (const SystemMenuEntry& entry : entries) {
        EnableMenuItem(menu, entry.command,
                       MF_BYCOMMAND | (entry.enabled ? MF_ENABLED : MF_GRAYED));
        CheckMenuItem(menu, entry.command,
                      MF_BYCOMMAND | (entry.chosen ? MF_CHECKED : MF_UNCHECKED));
    }
#else
    Q_UNUSED(window);
    Q_UNUSED(entries);
#endif
}
