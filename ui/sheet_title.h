// What the head of an exported sheet names besides the pane's figures: the project and the part
// of the building, remembered between runs since one project's panes are exported one after
// another, and the pane's label, offered as the file's name.
#pragma once

#include <QString>

#include <optional>

class QWidget;

struct SheetTitle {
    QString project; // 工程名称
    QString part;    // 部位
    QString label;   // 构件编号
};

// The project and part given last (the label is left empty).
SheetTitle StoredSheetTitle();

// Remembers the project and part for the next export.
void StoreSheetTitle(const SheetTitle& title);

// Asks for the three in a small dialog, `offered` filled in; nothing when the user cancels.
std::optional<SheetTitle> AskSheetTitle(QWidget* parent, const SheetTitle& offered);
