// Stress of each ply and deflection of the pane with the large-deflection reduction factor,
// step by step, so that the check and a printed calculation sheet show the same values.
#pragma once

#include <cstdint>

#include "glass_calc.h"

constexpr double kYoungsModulus = 72000.0; // E of glass, N/mm²
constexpr double kPoisson = 0.2;           // ν of glass

// Every value behind one reduction factor.
struct ReductionSteps {
    double theta = 0.0;       // (a/t)^4 q / E
    float thetaRounded = 0.f; // theta as a float, as the table is searched
    int lowerRow = -1;        // interval of the eta table used; -1 at either end
    EtaRow lower{};           // the two rows of that interval
    EtaRow upper{};
    bool beyondTable = false; // theta at or beyond the table's last row, whose eta holds
    double eta = 1.0;
};

// `thickness` in mm: a ply's whole millimetres, or the equivalent thickness of the deflection.
ReductionSteps ComputeReductionFactor(const CGlassCalc& calc, float load, float span,
                                      double thickness);

// Share of the load that ply 1 or ply 2 carries, held as a float: by bending stiffness t³, with
// 10 % more on the outer ply of insulating glass. Not a number for an unknown build.
float LoadShare(GlassBuild build, std::uint32_t t1, std::uint32_t t2, int ply);

// Equivalent thickness t_e of the whole pane for its deflection, held as a float, mm.
float EquivalentThickness(GlassBuild build, std::uint32_t t1, std::uint32_t t2);

// The thickness with which the 2003 edition looks up eta_d: t_e cut to whole millimetres (5.98
// gives 5). The current edition looks it up with t_e itself.
std::uint32_t TruncatedThickness(float equivalentThickness);

struct StressSteps {
    float share = 0.f;     // load share of the ply
    float shareLoad = 0.f; // q_k × share, N/mm², the load of the reduction factor
    ReductionSteps reduction;
    float eta = 0.f;             // eta as stored and used in the formula
    double designLoad = 0.;      // q_d, N/mm²
    double shareDesignLoad = 0.; // q_d × share, N/mm², the load of the stress formula
    double sigma = 0.;           // 6 m q_d s a² η / t², N/mm²
    float strength = 0.f;        // f of the ply, N/mm²
    double result = 0.;          // sigma, negated when it reaches f
};

// Stress of ply 1 or 2 from the current coefficients and the two loads (N/mm²).
StressSteps ComputeStress(const CGlassCalc& calc, int ply, double characteristicLoad,
                          double designLoad);

struct DeflectionSteps {
    float equivalentThickness = 0.f; // t_e, mm
    double etaThickness = 0.;        // for eta_d only: t_e cut to whole mm, or t_e (by edition)
    ReductionSteps reduction;
    double rigidity = 0.;           // D = E t_e³ / (12 (1 − ν²)), N·mm
    float compliance = 0.f;         // eta_d × 12 (1 − ν²) / E as stored in m_eta
    double characteristicLoad = 0.; // the load of the deflection: q_k, or w_k alone (by edition)
    double deflection = 0.;         // mu q_k a⁴ η_d / D, mm
    float limit = 0.f;              // mm
    double result = 0.;             // deflection, negated when it reaches the limit
};

// The deflection under `characteristicLoad` (N/mm²), the load DeflectionLoad gives.
DeflectionSteps ComputeDeflection(const CGlassCalc& calc, double characteristicLoad);

// The verdict of the three checks: a value at or beyond its limit, or one that is not a
// number, comes back negated so that only a strictly positive result passes. A negative value
// (a load or side below zero) keeps its sign and fails too.
double SignedByLimit(double value, double limit);
