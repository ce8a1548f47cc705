// One whole check of a filled record, in the order every front end drives the engine.
#pragma once

#include "glass_calc.h"

struct CheckResults {
    double stress1;    // ply 1, N/mm², negated when failing
    double stress2;    // ply 2, N/mm², negated when failing (0 for a monolithic pane)
    double deflection; // mm, negated when failing
    double charLoad;   // characteristic combined load, N/mm²
    double designLoad; // design combined load, N/mm²
};

// A result passes only when it is strictly greater than 0: zero, negative and not-a-number
// results fail.
inline bool Passes(double signedResult)
{
    return signedResult > 0.0;
}

// Runs UpdateCoefficients, StressPly1, StressPly2, Deflection, CharacteristicLoad and DesignLoad
// in that order; the geometry must have been checked and the inputs filled in before.
CheckResults RunCheck(CGlassCalc& calc);
