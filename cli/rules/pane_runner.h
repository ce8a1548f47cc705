// Checks one pane through the engine's one check (pane_check.h) and sums up what the dialog
// would show: each check with its limit, the verdict and the check that governs it.
#pragma once

#include <string>

#include "check_run.h"
#include "pane_check.h"

enum class PaneStatus { Ok, InvalidGeometry, InputError };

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

struct PaneOutcome {
    PaneStatus status = PaneStatus::Ok;
    std::string message; // why the pane was not checked
    PaneRun run;         // the pane as checked, its geometry verdict and, when Ok, every step

    // Set when status is Ok.
    CheckFigure stress1, stress2, deflection;
    bool passes = false;
    Governing governing = Governing::Stress1;
};

class PaneRunner {
public:
    // Checks `pane` (already read by the field rules) and returns what the dialog would show.
    PaneOutcome Run(const Pane& pane);

    // Why a geometry was refused, in words, for the pane as checked.
    static std::string DescribeGeometryFault(const Pane& pane, const GeometryVerdict& verdict);

private:
    // One record for every pane, as the dialog keeps one for its whole life.
    CGlassCalc calc_;
};
