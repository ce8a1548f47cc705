// Every intermediate value of one check, for a calculation sheet that a reviewer can follow
// line by line. The values come from the same step functions the check operations use.
#pragma once

#include "check_run.h"
#include "glass_calc.h"
#include "plate_checks.h"
#include "plate_coefficients.h"
#include "surface_loads.h"

struct SeismicLoadSteps {
    double selfWeight; // G, N/mm²
    float alphaMax;    // seismic influence coefficient
    double load;       // q_Ek = 5 alpha_max G, N/mm²
};

struct CheckBreakdown {
    bool directLoad;          // the two loads were given, wind and seismic not computed
    WindLoadSteps wind;       // computed mode only
    SeismicLoadSteps seismic; // computed mode only
    PlateCoefficientSteps plate;
    StressSteps ply1;
    StressSteps ply2; // a monolithic pane has no ply 2: share 0, result 0
    DeflectionSteps deflection;
    CheckResults results; // exactly what RunCheck returned
};

// Runs the check as RunCheck does and collects the steps behind it. The geometry must have
// been checked and the inputs filled in before.
CheckBreakdown BreakDownCheck(CGlassCalc& calc);

// Value ÷ limit of a signed check result (its magnitude); above 1 means the limit is exceeded.
double Utilisation(double signedResult, double limit);
