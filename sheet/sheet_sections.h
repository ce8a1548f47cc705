// The sections of one pane's sheet, each as HTML: the inputs with the support picture, the
// loads, the strength values, the plate coefficients, the stresses, the deflection and the
// summary. Every number printed comes from the engine's breakdown of the check.
#pragma once

#include <string>
#include <string_view>

#include "check_breakdown.h"
#include "sheet_pane.h"

// One pane after its check: the record as the check left it, and every step behind it.
struct PaneCheck {
    CGlassCalc calc;
    CheckBreakdown steps;
    bool monolithic() const { return calc.m_build == GlassBuild::Monolithic; }
};

// Runs the check of a pane that has a sheet, on a copy of its record.
PaneCheck CheckPane(const SheetPane& pane);

// `pictureHtml` is the support drawing as the output format embeds it.
std::string InputsSection(const PaneCheck& check, std::string_view number,
                          std::string_view pictureHtml);

// Computed loads: the wind load with its notes, the seismic load, the two combinations.
std::string WindSection(const PaneCheck& check, std::string_view number);
std::string SeismicSection(const PaneCheck& check, std::string_view number);
std::string CombinationSection(const PaneCheck& check, std::string_view number);

// Loads given directly, in place of the three sections above.
std::string DirectLoadSection(const PaneCheck& check, std::string_view number);

std::string StrengthSection(const PaneCheck& check, std::string_view number);
std::string PlateSection(const PaneCheck& check, std::string_view number);
std::string StressSection(const PaneCheck& check, std::string_view number);
std::string DeflectionSection(const PaneCheck& check, std::string_view number);
std::string SummarySection(const PaneCheck& check, std::string_view number);

// The notes the wind section carries for a height outside the load code's table, one string of
// HTML per note; none in direct-load mode.
std::string HeightNotes(const PaneCheck& check);
