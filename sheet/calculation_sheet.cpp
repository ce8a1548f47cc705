// Writing a sheet file: the format by extension, the panes without a sheet noted, and the file
// written beside its target and put in place only when complete (AtomicFile), so that a failed
// or stopped write never leaves half a sheet behind, nor a temporary file.
#include "calculation_sheet.h"

#include <QFile>

#include "atomic_file.h"

#include "sheet_html.h"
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
    std::string html;
    HtmlSheetWriter writer([&html](std::string_view part) { html += part; }, header);
    for (const SheetPane& pane : panes) {
        if (HasSheet(pane))
            writer.Add(pane);
    }
    writer.Finish();
    return html;
}

SheetWriter::SheetWriter(QString path, SheetFormat format, SheetHeader header)
    : path_(std::move(path)), format_(format), header_(std::move(header))
{
}

SheetWriter::~SheetWriter() = default;

void SheetWriter::Fail(const std::string& why)
{
    if (error_.empty())
        error_ = "cannot write " + path_.toStdString() + ": " + why;
}

// The file is created with the first sheet, so that a run without any leaves nothing behind.
bool SheetWriter::Open()
{
    if (format_ == SheetFormat::Pdf) {
        if (std::string why; !PdfSheetWriter::CanWrite(why)) {
            error_ = why;
            return false;
        }
    }
    atomic_ = std::make_unique<AtomicFile>();
    if (std::string why; !atomic_->Create(QFile::encodeName(path_).toStdString(), why)) {
        error_ = "cannot write " + why;
        return false;
    }
    // Qt writes through the temporary file's descriptor, which the AtomicFile closes.
    file_ = std::make_unique<QFile>();
    if (!file_->open(atomic_->Descriptor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        Fail(file_->errorString().toStdString());
        return false;
    }
    if (format_ == SheetFormat::Pdf) {
        pdf_ = std::make_unique<PdfSheetWriter>(*file_, header_);
    } else {
        html_ = std::make_unique<HtmlSheetWriter>(
            [this](std::string_view part) {
                file_->write(part.data(), static_cast<qint64>(part.size()));
            },
            header_);
    }
    return true;
}

bool SheetWriter::Add(const SheetPane& pane)
{
    if (!HasSheet(pane) || !error_.empty())
        return false;
    if (!file_ && !Open())
        return false;
    if (pdf_ && !pdf_->Add(pane)) {
        Fail("a pane could not be kept until its pages are drawn (temporary file)");
        return false;
    }
    if (html_)
        html_->Add(pane);
    ++sheets_;
    return true;
}

SheetOutcome SheetWriter::Finish(const SheetProgress& progress)
{
    SheetOutcome outcome;
    if (error_.empty() && sheets_ == 0)
        error_ = "no pane has a sheet: nothing written";
    if (error_.empty()) {
        const bool ended = pdf_ ? pdf_->Finish(progress) : (html_->Finish(), true);
        file_->close();
        std::string why;
        if (!ended)
            Fail("the PDF could not be completed");
        else if (file_->error() != QFileDevice::NoError)
            Fail(file_->errorString().toStdString());
        else if (!atomic_->Commit(why))
            error_ = "cannot write " + why;
    }
    pdf_.reset();
    html_.reset();
    file_.reset();
    atomic_.reset(); // a file not committed goes with its temporary copy
    outcome.written = error_.empty();
    outcome.error = error_;
    return outcome;
}

SheetOutcome WriteSheet(const QString& path, SheetFormat format, const SheetHeader& header,
                        std::span<const SheetPane> panes)
{
    SheetWriter writer(path, format, header);
    std::vector<std::size_t> withoutSheet;
    for (std::size_t i = 0; i < panes.size(); ++i) {
        if (!HasSheet(panes[i]))
            withoutSheet.push_back(i);
        else
            writer.Add(panes[i]);
    }
    SheetOutcome outcome = writer.Finish();
    outcome.withoutSheet = std::move(withoutSheet);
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
