// One pane as the calculation sheet sees it: its label, the engine record with the inputs as the
// front end transferred them, and whether the pane was checked at all. Only a pane that was
// checked gets a sheet; the others are skipped, and the caller says which and why.
#pragma once

#include <string>

#include "geometry_rule.h"
#include "glass_calc.h"

enum class SheetPaneStatus {
    Ok,              // checked: it gets a sheet
    InvalidGeometry, // the dimensions do not suit the support type: no check, no sheet
    InputError,      // the inputs could not be read: no check, no sheet
};

struct SheetPane {
    std::string label; // the pane's name as the user gave it (UTF-8), may be empty
    CGlassCalc calc;   // inputs as transferred to the engine; the sheet runs the check itself
    SheetPaneStatus status = SheetPaneStatus::Ok;
    GeometryVerdict geometry; // why the geometry was refused
    std::string inputError;   // what was wrong with the inputs (UTF-8)
};

// A pane whose inputs have been transferred into `calc` (after IsGeometryValid, so a ply-2
// thickness of 0 has become 3). The geometry rule is applied again here, so a refused geometry
// gives a pane without a sheet.
SheetPane SheetPaneOf(std::string label, const CGlassCalc& calc);

// A pane whose geometry the front end refused before transferring anything into a record (so
// that its record may hold another pane's inputs).
SheetPane SheetPaneWithInvalidGeometry(std::string label, const GeometryVerdict& verdict);

// A pane whose inputs could not be read.
SheetPane SheetPaneWithInputError(std::string label, std::string message);

bool HasSheet(const SheetPane& pane);

// Why a pane gets no sheet, in a short English sentence for a tool's messages; empty when it
// gets one.
std::string WhyNoSheet(const SheetPane& pane);
