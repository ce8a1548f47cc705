// Wind and seismic surface loads of one pane, step by step, so that the check and a printed
// calculation sheet show the very same intermediate values.
#pragma once

#include "glass_calc.h"

// Constants of a ground-roughness category. A category outside A..D gets not-a-number values,
// so that every load computed from it fails its check.
struct TerrainConstants {
    float alpha;            // terrain exponent alpha
    float gustK;            // gust coefficient K
    float heightMultiplier; // c in mu_z = c (z/10)^e
    float heightExponent;   // e
    bool hasFloor;          // category A follows the power law down to any height
    double heightFloor;     // lowest mu_z of categories B, C and D
};

TerrainConstants TerrainConstantsFor(TerrainCategory terrain);

// Seismic influence coefficient alpha_max; not a number outside the seven levels.
float SeismicInfluenceCoefficient(SeismicLevel level);

// Every value on the way to the characteristic wind load, Wk = βgz × μs × μz × W0.
struct WindLoadSteps {
    TerrainConstants terrain;
    double heightRatio;     // r = z / 10 m
    float fluctuation;      // mu_f, held in single precision
    double heightCoeffRaw;  // c r^e before the floor
    float heightCoeff;      // mu_z after the floor, held in single precision
    double gustFactor;      // beta_gz, unrounded as it enters the pressure
    float rawPressure;      // mu_z W0 mu_s beta_gz, kN/m², held in single precision
    double lowerBound;      // 0, 0.75 or 1.00 kN/m²
    bool lowerBoundGoverns; // the bound replaced the raw pressure
    double increaseFactor;  // 1 or 1.1
    double characteristic;  // w_k, N/mm²
};

WindLoadSteps ComputeWindLoad(const CGlassCalc& calc);

// What WindLoad keeps in the record of the wind load it computed: mu_z and beta_gz.
void KeepWindLoad(CGlassCalc& calc, const WindLoadSteps& steps);

// Every value on the way to the characteristic seismic load, q_Ek = 5 alpha_max G.
struct SeismicLoadSteps {
    double selfWeight; // G, N/mm²
    float alphaMax;    // seismic influence coefficient
    double load;       // q_Ek, N/mm²
};

SeismicLoadSteps ComputeSeismicLoad(const CGlassCalc& calc);

// The two combinations of the characteristic wind and seismic loads (N/mm²): w_k + 0.5 q_Ek for
// the deflection and the reduction factors, 1.4 w_k + 0.65 q_Ek for the stresses.
double CharacteristicCombination(double windLoad, double seismicLoad);
double DesignCombination(double windLoad, double seismicLoad);

// Glass thickness that weighs on the supports: t1 alone for a monolithic pane, t1 + t2 otherwise.
double TotalGlassThickness(const CGlassCalc& calc);
