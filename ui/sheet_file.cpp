// The save dialog of the calculation sheet and the file it names.
#include "sheet_file.h"

#include <QFileDialog>
#include <QFileInfo>

#include <optional>

#include "calculation_sheet.h"

QString PdfSheetFilter()
{
    return QStringLiteral("PDF 文件 (*.pdf)");
}

QString HtmlSheetFilter()
{
    return QStringLiteral("HTML 文件 (*.html *.htm)");
}

SheetFileChoice AskSheetFile(QWidget* parent, const QString& suggested)
{
    SheetFileChoice choice;
    choice.filter =
        SheetFormatOf(suggested) == SheetFormat::Html ? HtmlSheetFilter() : PdfSheetFilter();
    choice.path =
        QFileDialog::getSaveFileName(parent, QStringLiteral("导出计算书"), suggested,
                                     PdfSheetFilter() + ";;" + HtmlSheetFilter(), &choice.filter);
    return choice;
}

SheetFile SheetFileOf(const SheetFileChoice& choice)
{
    if (const std::optional<SheetFormat> format = SheetFormatOf(choice.path))
        return {choice.path, *format};
    const SheetFormat format =
        choice.filter == HtmlSheetFilter() ? SheetFormat::Html : SheetFormat::Pdf;
    if (!QFileInfo(choice.path).suffix().isEmpty())
        return {choice.path, format};
    return {choice.path + (format == SheetFormat::Html ? ".html" : ".pdf"), format};
}
