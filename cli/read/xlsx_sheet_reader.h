// Reads one worksheet of an Excel workbook (.xlsx) row by row, streaming the sheet from the zip
// package, so that a workbook of a million rows takes no more memory than one of ten (besides
// its shared strings, which must be at hand whole).
//
// Each cell comes as the text a schedule reads: a number as the workbook stores it, a string,
// a boolean as "true" or "false", a formula as its calculated value. What cannot be input is
// a problem of its cell, named like "Sheet1!C7": a formula without a calculated value, a date
// or a time, an error value such as #DIV/0!.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "xlsx_archive.h"

struct XlsxCell {
    std::uint32_t column = 0; // from 0 for column A
    std::string text;
    std::string problem; // empty when the cell can be read
};

struct XlsxRow {
    std::uint64_t number = 0;    // the sheet's row number, from 1
    std::vector<XlsxCell> cells; // in the order of the sheet; only cells that hold something
    std::string problem;         // what is wrong with the row as a whole; empty if nothing
};

class XlsxSheetReader {
public:
    // The most text one row keeps, as for a CSV record; a longer row is reported.
    static constexpr std::size_t kMaxRowBytes = 64 * 1024;

    // Opens the worksheet named `sheetName`, or the first visible one when it is empty. On
    // failure returns nothing and says why in `error`.
    static std::unique_ptr<XlsxSheetReader> Open(std::unique_ptr<XlsxArchive> archive,
                                                 const std::string& sheetName, std::string& error);
    ~XlsxSheetReader();

    const std::string& SheetName() const;
    // The next row that holds anything; false at the end of the sheet, or when the rest of it
    // cannot be read (Failure() then says why).
    bool Next(XlsxRow& row);
    const std::string& Failure() const { return failure_; }

    // How a cell is named in messages: Sheet1!C7, or 'Sheet 1'!C7 where the name needs quotes.
    static std::string CellName(const std::string& sheet, std::uint32_t column, std::uint64_t row);

private:
    struct State;
    explicit XlsxSheetReader(std::unique_ptr<State> state);
    void ReadMore();
    void Damaged();

    std::unique_ptr<State> state_;
    std::string failure_;
};
