// Checks one pane through the engine's one check (pane_check.h) and sums up what the dialog
// would show: each check with its limit, the verdict and the check that governs it
// (pane_verdict.h).
#pragma once

#include <string>

#include "check_run.h"
#include "pane_check.h"
#include "pane_verdict.h"

enum class PaneStatus { Ok, InvalidGeometry, InputError };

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
