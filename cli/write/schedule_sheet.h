// The calculation sheet asked for with --sheet FILE: the sheet of every pane whose check gave
// results, in exactly FILE, as HTML or PDF by its extension.
//
// Each sheet is made from the very run of the check that gave the pane's figures in the
// results, so the two always agree. Sheets are written as the rows come, pane by pane, so memory
// stays flat however long the schedule; the file takes the place of FILE only once the run has
// ended and the file is complete. Rows without a sheet are not held: the first few are named,
// the others counted.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "output_table.h"
#include "terminal_progress.h"

class ScheduleSheet {
public:
    virtual ~ScheduleSheet() = default;

    // Takes one row of the run, checked or not, in the order of the results.
    virtual void Add(const PaneReport& report) = 0;

    // Completes the file. `told` receives the lines for standard error: which rows got no sheet
    // and why, and that nothing was written when no pane has a sheet. False, with `error`,
    // only when the file could not be written. A PDF's pages are drawn here, after the last row,
    // and the status line shows how far they have come.
    virtual bool Finish(std::vector<std::string>& told, std::string& error) = 0;

    // The status line of the run: it shows how far a PDF's pages have been drawn, and Qt's
    // warnings while the file is made are told through it, so that none runs into the line.
    // `status` must outlive the sheet.
    virtual void UseStatusLine(TerminalProgress* status) = 0;
};

// What the head of every sheet names besides the pane (UTF-8; either may be empty, which
// leaves a blank to fill in by hand).
struct SheetTitle {
    std::string project; // 工程名称
    std::string part;    // 部位
};

// Checks `path` before anything is read or written: its extension must name a sheet format
// (.html, .htm or .pdf) and its folder must exist; the title must be UTF-8. Null, with `error`,
// when it does not, or when this build of glasscheck has no calculation sheets.
std::unique_ptr<ScheduleSheet> OpenScheduleSheet(const std::string& path, const SheetTitle& title,
                                                 std::string& error);
