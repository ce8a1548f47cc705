// The wind profile of GB 50009-2012 for cladding: the height coefficient mu_z (8.2.1) and the
// gust factor beta_gz (8.6.1) by the formulas of the code's commentary, which reproduce its
// tables. Below a terrain's cut-off height both are taken at the cut-off height, above its
// gradient height at the gradient height.
#pragma once

#include "glass_calc.h"

// Constants of a ground-roughness category.
struct WindTerrain2012 {
    double heightFactor;   // mu_z = heightFactor × (z/10)^heightExponent
    double heightExponent; // 2α
    double turbulence;     // I_10, the turbulence intensity at 10 m
    double alpha;          // terrain exponent α: beta_gz = 1 + 2 g I_10 (z/10)^(−α)
    double cutOffHeight;   // m
    double gradientHeight; // m
};

constexpr double kPeakFactor = 2.5; // g

// A category outside A..D gets not-a-number constants.
WindTerrain2012 WindTerrain2012For(TerrainCategory terrain);

// Where the height the formulas take comes from.
enum class HeightTaken {
    AsGiven,
    CutOff,   // below the cut-off height
    Gradient, // above the gradient height
};

// The values of the profile at one height; the terrain's constants are WindTerrain2012For's.
struct WindProfile2012Steps {
    double height;           // z as the formulas take it, m
    HeightTaken heightTaken; // whether the cut-off or the gradient height replaced z
    double heightCoeff;      // mu_z
    double gustFormula;      // 1 + 2 g I_10 (z/10)^(−α)
    double gustLowerBound;   // 1 + 0.7/√mu_z (GB 55001-2021 4.6.5)
    bool gustBoundGoverns;   // the bound is applied and exceeds the formula
    double gustFactor;       // beta_gz as it enters the pressure
};

// The profile at `heightM` metres. A height that is not above 0, or not finite, has no wind
// load: every value is then not a number, so that the check fails rather than taking the
// cut-off height for it.
WindProfile2012Steps ComputeWindProfile2012(TerrainCategory terrain, float heightM,
                                            bool gustLowerBound);
