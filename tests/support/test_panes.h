// What the engine, dialog and sheet tests share: the eight support types checked from the
// dialog's opening pane with the figures the dialog shows, and an engine record filled with a
// pane as a check transfers it.
#pragma once

#include <ostream>
#include <span>

#include "glass_calc.h"
#include "pane.h"
#include "pane_check.h"

// One support type checked from the opening pane (kDefaultPane), its figures as the dialog
// writes them ("%.6g"), a leading minus sign marking a failing result.
struct GoldenCase {
    const char* name; // "FourPoints"
    SupportType support;
    float b; // side b, mm: six points needs 3000 for its span-ratio window
    const char* span;
    const char* m;
    const char* mu;
    const char* deflLimit;
    const char* stress1;
    const char* stress2;
    const char* deflection;
};

// The eight support types in their order.
std::span<const GoldenCase> GoldenCases();

// The case of a support type.
const GoldenCase& GoldenOf(SupportType support);

// Every golden case shows these two loads, in kN/m².
inline constexpr const char* kGoldenCharLoad = "1.08948";
inline constexpr const char* kGoldenDesignLoad = "1.51503";

// The opening pane with the case's support type and side b.
Pane GoldenPane(const GoldenCase& golden);

// A fresh record holding `pane` as a check transfers it.
CGlassCalc RecordOf(const Pane& pane);

// The check of `pane` in a fresh record.
PaneRun RunOf(const Pane& pane);

// Names a case in a test's output.
void PrintTo(const GoldenCase& golden, std::ostream* out);
