// Checks one pane the way the dialog's check command does: the geometry rule first, then the
// copy of the inputs into the engine record, then the whole check run.
#pragma once

#include <string>

#include "check_run.h"
#include "geometry_rule.h"
#include "pane_input.h"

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
    GeometryVerdict geometry;

    // Set when status is Ok.
    double charLoad = 0;        // N/mm²
    double designLoad = 0;      // N/mm²
    bool loadsComputed = false; // wind and seismic figures below exist only then
    double windLoad = 0;        // characteristic wind load w_k, N/mm²
    double seismicLoad = 0;     // characteristic seismic load q_Ek, N/mm²
    float heightCoeff = 0;      // mu_z
    float gustFactor = 0;       // beta_gz
    float alphaMax = 0;
    float span = 0; // mm
    float momentCoeff = 0;
    float deflCoeff = 0;
    CheckFigure stress1, stress2, deflection;
    bool passes = false;
    Governing governing = Governing::Stress1;
};

class PaneRunner {
public:
    // Checks `input` (already read by the field rules) and returns what the dialog would show.
    PaneOutcome Run(const PaneInput& input);

    // Why a geometry was refused, in words, for `input`.
    static std::string DescribeGeometryFault(const PaneInput& input,
                                             const GeometryVerdict& verdict);

    // The record as the latest Run left it: the inputs transferred and every value derived by
    // the check of the pane it returned as Ok. A pane refused for its geometry transfers
    // nothing, so the record then still holds the pane checked before it.
    const CGlassCalc& record() const { return calc_; }

private:
    // One record for every pane, as the dialog keeps one for its whole life: each check writes
    // every input and derived value it reads.
    CGlassCalc calc_;
};
