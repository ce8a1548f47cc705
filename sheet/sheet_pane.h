// One pane as the calculation sheet sees it: its label and the run of its check, or why it was
// not checked. Only a pane that was checked gets a sheet; the others are skipped, and the
// caller says which and why.
#pragma once

#include <string>

#include "pane_check.h"

enum class SheetPaneStatus {
    Ok,              // checked: it gets a sheet
    InvalidGeometry, // the dimensions do not suit the support type: no check, no sheet
    InputError,      // the inputs could not be read: no check, no sheet
};

struct SheetPane {
    std::string label; // the pane's name as the user gave it (UTF-8), may be empty
    SheetPaneStatus status = SheetPaneStatus::Ok;
    PaneRun run;            // the check the sheet shows, step by step (its geometry verdict too)
    std::string inputError; // what was wrong with the inputs (UTF-8)
};

// A pane after the engine's one check: a sheet when the geometry was valid, else none.
SheetPane SheetPaneOf(std::string label, const PaneRun& run);

// A pane whose inputs could not be read.
SheetPane SheetPaneWithInputError(std::string label, std::string message);

bool HasSheet(const SheetPane& pane);

// Why a pane gets no sheet, in a short English sentence for a tool's messages; empty when it
// gets one.
std::string WhyNoSheet(const SheetPane& pane);
