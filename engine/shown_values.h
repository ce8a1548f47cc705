// Numbers as the front ends show them: loads in kN/m² and the magnitudes of signed check
// results, each held in single precision as the dialog's fields hold them, so that every front
// end prints the same six digits.
#pragma once

#include <cmath>

// A load in N/mm² as the load fields show it in kN/m²: times a single-precision 1000, held as
// a float (0.00108948 N/mm² shows as 1.08948).
inline float ShownLoad(double loadNPerMm2)
{
    return static_cast<float>(loadNPerMm2 * 1000.0f); // the field's member is a float
}

// The magnitude of a signed check result as the result fields show it: held as a float, the
// sign dropped (failing results are returned negated). Not a number stays not a number.
inline float ShownMagnitude(double signedResult)
{
    return std::fabs(static_cast<float>(signedResult)); // the field's member is a float
}
