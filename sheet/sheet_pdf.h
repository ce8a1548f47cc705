// The sheet as a PDF, laid out by Qt's rich text on A4 pages and written by Qt's PDF writer,
// with a footer on every page. Needs a QGuiApplication (fonts and image handling come from it).
#pragma once

#include <QIODevice>

#include <span>
#include <string>

#include "sheet_header.h"
#include "sheet_pane.h"

// Writes the sheets of the panes that have one to `device`, which must be open for writing.
// False, with `error` set, when no QGuiApplication exists.
bool WritePdfSheet(QIODevice& device, const SheetHeader& header, std::span<const SheetPane> panes,
                   std::string& error);
