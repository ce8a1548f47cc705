// One way to check a pane, for every front end: the geometry rule, the transfer of the pane
// into an engine record, and one run of the check that keeps every intermediate value. Front
// ends show what the run returns, never what the record happens to hold afterwards.
#pragma once

#include "check_breakdown.h"
#include "geometry_rule.h"
#include "glass_calc.h"
#include "pane.h"

// Writes a pane's inputs into a record, as the dialog's transfer does: with the loads given
// directly only the two loads are written (kN/m² into N/mm²), otherwise only the wind and
// seismic inputs; the support, build, plies, dimensions and code edition in both cases.
void TransferPane(const Pane& pane, CGlassCalc& calc);

struct PaneRun {
    Pane pane;                // the inputs as checked: a ply-2 thickness of 0 taken as 3
    GeometryVerdict geometry; // the support type's rule; a pane it refuses is not computed
    CheckBreakdown steps;     // every value of the check; only when the geometry is valid
    bool checked() const { return geometry.valid(); }
};

// Checks `pane` in `calc`: a refused geometry leaves the record as it was; otherwise the record
// receives the pane and ends up holding exactly what RunCheck leaves in it.
PaneRun CheckPane(const Pane& pane, CGlassCalc& calc);
