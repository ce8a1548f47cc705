// What a workbook's package says about the workbook: its sheets in the order of their tabs and
// the parts that hold each worksheet, the shared strings and the cell styles.
#pragma once

#include <string>
#include <vector>

#include "xlsx_archive.h"

struct XlsxSheetEntry {
    std::string name;
    std::string part; // the worksheet's part; empty for a chart sheet
    bool hidden = false;
};

struct XlsxWorkbook {
    std::vector<XlsxSheetEntry> sheets;
    std::string sharedStringsPart; // empty when the workbook has none
    std::string stylesPart;        // empty when the workbook has none
};

// Follows the package's relationships to the workbook part and reads it.
bool ReadWorkbook(const XlsxArchive& archive, XlsxWorkbook& workbook, std::string& error);

// The sheet to read: the one named, else the one whose tab has that number (from 1, hidden
// sheets not counted), or the first visible worksheet when `name` is empty. On failure
// returns nothing and says why (naming the worksheets there are).
const XlsxSheetEntry* ChooseSheet(const XlsxWorkbook& workbook, const std::string& name,
                                  std::string& error);

// A relationship's target as a part name: relative to the folder of the part it belongs to
// ("xl/"), or from the package root when it starts with '/'; "." and ".." resolved.
std::string ResolveTarget(const std::string& folder, const std::string& target);
