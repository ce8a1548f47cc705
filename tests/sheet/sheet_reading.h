// Reading a sheet back as a reviewer would: its rows of text, in order, from the HTML or from the
// PDF's text layer, and the value each row ends with.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

struct SheetRow {
    bool heading = false; // a section or subsection heading ("2 风荷载", "7.1 外片")
    std::string text;     // the row's text, cells and lines separated by blanks
};

// Headings, paragraphs and innermost table rows of the HTML, in document order.
std::vector<SheetRow> HtmlRows(std::string_view html);

// The PDF's text as pdftotext -layout gives it, a row being a line that starts at the left
// margin and the indented lines below it. Empty when pdftotext fails.
std::vector<SheetRow> PdfRows(const QString& pdfPath);

// The text of each page of a PDF, as pdftotext gives it.
std::vector<std::string> PdfPages(const QString& pdfPath);

// The rows after the first heading titled `section` ("风荷载" for "2 风荷载"), up to the next
// heading.
std::vector<SheetRow> Section(const std::vector<SheetRow>& rows, std::string_view section);

// The first row of `rows` whose first word (its name cell) is `name`; a name may hold blanks.
std::optional<std::string> RowStartingWith(const std::vector<SheetRow>& rows,
                                           std::string_view name);

// The result a step row ends with: the number after its last "=".
std::optional<std::string> ResultOf(std::string_view rowText);

// The numbers of a row, in order.
std::vector<std::string> NumbersOf(std::string_view rowText);

// The number of images on each page of a PDF, from pdfimages -list.
int ImageCount(const QString& pdfPath);
