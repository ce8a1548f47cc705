// Every intermediate value of one check, for a calculation sheet that a reviewer can follow
// line by line and for the figures glasscheck writes beside the results.
#pragma once

#include "check_run.h"
#include "code_editions.h"
#include "glass_calc.h"
#include "plate_checks.h"
#include "plate_coefficients.h"
#include "surface_loads.h"

struct CheckBreakdown {
    CodeEdition codes;        // the edition whose rules the check applied (code_editions.h)
    bool directLoad;          // the two loads were given, wind and seismic not computed
    WindLoadSteps wind;       // computed mode only
    SeismicLoadSteps seismic; // computed mode only
    PlateCoefficientSteps plate;
    StressSteps ply1;
    StressSteps ply2; // a monolithic pane has no ply 2: share 0, result 0
    DeflectionSteps deflection;
    CheckResults results; // exactly what RunCheck returns
};

// Runs the check of a filled record as RunCheck does, each step once, and collects the steps
// behind it. The record ends up holding exactly what RunCheck leaves in it. The geometry must
// have been checked and the inputs filled in before.
CheckBreakdown BreakDownCheck(CGlassCalc& calc);

// Value ÷ limit of a signed check result (its magnitude); above 1 means the limit is exceeded.
double Utilisation(double signedResult, double limit);
