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
//     -> one HTML document for a browser, or laid out by Qt's rich text into a PDF
//
// The numbers are the engine's, written as the dialog writes them ("%.6g"): the sheet computes
// nothing itself. Panes with an invalid geometry or an input error get no sheet; a writer says
// which, and WhyNoSheet says why, so the caller can tell the user.
#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sheet_header.h"
#include "sheet_pane.h"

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

// Writes the sheets to exactly `path`, replacing the file only once it is complete. Nothing is
// written when no pane has a sheet. A PDF needs a QGuiApplication (the offscreen platform is
// enough); without one, the outcome says so.
SheetOutcome WriteSheet(const QString& path, SheetFormat format, const SheetHeader& header,
                        std::span<const SheetPane> panes);

// As above, the format from the file name's extension.
SheetOutcome WriteSheet(const QString& path, const SheetHeader& header,
                        std::span<const SheetPane> panes);
