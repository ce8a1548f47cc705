// Where a calculation sheet goes: the save dialog that asks the user, and how its answer becomes
// a file and a format.
#pragma once

#include <QString>

class QWidget;
enum class SheetFormat; // calculation_sheet.h

// The save dialog's answer: the path as chosen (empty when the user cancelled) and the filter
// that was selected when it was chosen.
struct SheetFileChoice {
    QString path;
    QString filter;
};

struct SheetFile {
    QString path;
    SheetFormat format;
};

// The save dialog's filters, one per format.
QString PdfSheetFilter();  // "PDF 文件 (*.pdf)"
QString HtmlSheetFilter(); // "HTML 文件 (*.html *.htm)"

// Asks for the sheet's file in the platform's save dialog, which confirms replacing a file
// that exists. `suggested` is the path offered first; its format's filter is selected first.
SheetFileChoice AskSheetFile(QWidget* parent, const QString& suggested);

// The format of a chosen file: that of its extension when it has one the sheet knows, else that
// of the selected filter. A name without any extension gets the filter's; any other name is
// kept exactly as chosen, in the filter's format.
SheetFile SheetFileOf(const SheetFileChoice& choice);
