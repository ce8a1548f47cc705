// The verdict on a checked pane as the dialog shows it: each check with its limit, whether the
// pane passes (every check shown passes) and the check that governs. glasscheck's results and
// the build-up advisor judge a run the same way, from here.
#pragma once

#include "check_run.h"
#include "pane_check.h"

// One of the three checks as the dialog shows it.
struct CheckFigure {
    bool shown = false; // stress 2 is not shown for a monolithic pane
    double result = 0;  // the engine's signed result: negated when it fails
    float limit = 0;    // strength design value (N/mm²) or deflection limit (mm)
    bool Passes() const { return ::Passes(result); }
    double Magnitude() const;   // what the dialog shows, before it is held as a float
    double Utilisation() const; // magnitude ÷ limit
};

enum class Governing { Stress1, Stress2, Deflection };

struct PaneVerdict {
    CheckFigure stress1, stress2, deflection;
    bool passes = false; // every check shown passes
    Governing governing = Governing::Stress1;
    const CheckFigure& Figure(Governing check) const;
    // The governing check's utilisation: the highest of a passing pane's.
    double GoverningUtilisation() const { return Figure(governing).Utilisation(); }
};

// Judges a run whose geometry was valid (run.checked()).
PaneVerdict JudgeRun(const PaneRun& run);
