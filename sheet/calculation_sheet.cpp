// Writing a sheet file: the format by extension, the panes without a sheet noted, and the file
// written through QSaveFile so that a failed write never leaves half a sheet behind.
#include "calculation_sheet.h"

#include <QSaveFile>

#include "sheet_document.h"
#include "sheet_pdf.h"

std::optional<SheetFormat> SheetFormatOf(const QString& path)
{
    if (path.endsWith(".html", Qt::CaseInsensitive) || path.endsWith(".htm", Qt::CaseInsensitive))
        return SheetFormat::Html;
    if (path.endsWith(".pdf", Qt::CaseInsensitive))
        return SheetFormat::Pdf;
    return std::nullopt;
}

std::string SheetHtml(const SheetHeader& header, std::span<const SheetPane> panes)
{
    return SheetDocumentHtml(header, panes, SheetFlavour::Browser);
}

SheetOutcome WriteSheet(const QString& path, SheetFormat format, const SheetHeader& header,
                        std::span<const SheetPane> panes)
{
    SheetOutcome outcome;
    for (std::size_t i = 0; i < panes.size(); ++i) {
        if (!HasSheet(panes[i]))
            outcome.withoutSheet.push_back(i);
    }
    if (outcome.withoutSheet.size() == panes.size()) {
        outcome.error = "no pane has a sheet: nothing written";
        return outcome;
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        outcome.error =
            "cannot write " + path.toStdString() + ": " + file.errorString().toStdString();
        return outcome;
    }
    if (format == SheetFormat::Html) {
        const std::string html = SheetHtml(header, panes);
        file.write(html.data(), static_cast<qint64>(html.size()));
    } else if (!WritePdfSheet(file, header, panes, outcome.error)) {
        file.cancelWriting();
        return outcome;
    }
    if (!file.commit()) {
        outcome.error =
            "cannot write " + path.toStdString() + ": " + file.errorString().toStdString();
        return outcome;
    }
    outcome.written = true;
    return outcome;
}

SheetOutcome WriteSheet(const QString& path, const SheetHeader& header,
                        std::span<const SheetPane> panes)
{
    const std::optional<SheetFormat> format = SheetFormatOf(path);
    if (!format) {
        SheetOutcome outcome;
        outcome.error = "unknown sheet format of " + path.toStdString() + ": use .html or .pdf";
        return outcome;
    }
    return WriteSheet(path, *format, header, panes);
}
