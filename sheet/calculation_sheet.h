// The calculation sheet (计算书) of checked glass panes: every formula of the check, then the
// same formula with the pane's numbers, then the result with its unit, in Simplified Chinese
// with the dialog's terms, ready to hand in with a façade's calculations.
//
// How a sheet is made:
//
//   SheetPane (label, engine record as transferred, status)      sheet_pane.h
//     -> only panes with status Ok: the check is run again on a copy, and
//        BreakDownCheck gives every intermediate value             sheet_sections.h
//     -> sections: inputs and support drawing, wind, seismic, combinations (or the loads as
//        given), strength values, plate coefficients, stresses per ply, deflection, summary
//     -> one HTML document for a browser, or laid out by Qt's rich text into a PDF, written
//        pane by pane as the panes come (SheetWriter)
//
// The numbers are the engine's, written as the dialog writes them ("%.6g"): the sheet computes
// nothing itself. Panes with an invalid geometry or an input error get no sheet; a writer says
// which, and WhyNoSheet says why, so the caller can tell the user.
#pragma once

#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sheet_header.h"
#include "sheet_pane.h"
#include "sheet_progress.h"

class AtomicFile;
class HtmlSheetWriter;
class PdfSheetWriter;
class QFile;

enum class SheetFormat { Html, Pdf };

// The format a file name asks for by its extension (.html, .htm or .pdf, in any case).
std::optional<SheetFormat> SheetFormatOf(const QString& path);

// The sheets of the panes that have one, as one HTML document with a print stylesheet (A4, a
// page break before each pane after the first) and the support drawings inline as SVG.
std::string SheetHtml(const SheetHeader& header, std::span<const SheetPane> panes);

struct SheetOutcome {
    bool written = false;
    std::string error;                     // why nothing was written, in English
    std::vector<std::size_t> withoutSheet; // indexes of the panes that got no sheet
};

// Writes sheets to one file as the panes come, so that memory stays the same however many panes
// there are: HTML as soon as a pane is added, a PDF once the last has come and the pages can be
// numbered through the document (until then its panes wait in a temporary file). The file at `path`
// is replaced only once it is complete: until Finish succeeds, the sheets go to a temporary file
// beside it, which is removed if the writing fails or stops. A PDF needs a QGuiApplication (the
// offscreen platform is enough) for as long as it is written.
class SheetWriter {
public:
    SheetWriter(QString path, SheetFormat format, SheetHeader header);
    ~SheetWriter();

    // Writes the pane's sheet. False when the pane has none (HasSheet), or when the file could
    // not be written (Finish then says why).
    bool Add(const SheetPane& pane);

    // Completes the file and puts it in place. Nothing is written when no pane had a sheet; the
    // outcome then says so. A PDF's pages are drawn here, and `progress` (if any) is told how
    // far they have come.
    SheetOutcome Finish(const SheetProgress& progress = {});

private:
    bool Open();
    void Fail(const std::string& why);

    QString path_;
    SheetFormat format_;
    SheetHeader header_;
    std::unique_ptr<AtomicFile> atomic_;
    std::unique_ptr<QFile> file_; // writes to atomic_'s temporary file
    std::unique_ptr<HtmlSheetWriter> html_;
    std::unique_ptr<PdfSheetWriter> pdf_;
    std::size_t sheets_ = 0;
    std::string error_;
};

// All panes at once through a SheetWriter: the panes without a sheet are noted in the outcome.
SheetOutcome WriteSheet(const QString& path, SheetFormat format, const SheetHeader& header,
                        std::span<const SheetPane> panes);

// As above, the format from the file name's extension.
SheetOutcome WriteSheet(const QString& path, const SheetHeader& header,
                        std::span<const SheetPane> panes);
