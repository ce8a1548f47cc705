// Wind and seismic surface loads of one pane, step by step, so that the check and a printed
// calculation sheet show the very same intermediate values.
#pragma once

#include "code_editions.h"
#include "glass_calc.h"
#include "wind_profile_2012.h"

// The weight density of glass, 25.6 kN/m³, as N/mm² of load per mm of glass thickness.
constexpr double kGlassWeight = 0.0000256;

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

// The two values of the GB 50009-2001 profile at one height, as the 2003 edition computes them:
// for a sheet that sets the values at the pane's height beside those where the code's table
// stops.
struct Profile2001Values {
    float heightCoeff; // mu_z, with its floor
    double gustFactor; // beta_gz
};
Profile2001Values Profile2001At(TerrainCategory terrain, float heightM);

// The seismic amplification factor β_E of the glass panel.
constexpr float kSeismicAmplification = 5.0f;

// Seismic influence coefficient alpha_max; not a number outside the seven levels.
float SeismicInfluenceCoefficient(SeismicLevel level);

// Every value on the way to the characteristic wind load, Wk = βgz × μs × μz × W0, by the
// edition's profile: the GB 50009-2001 power laws (terrain to heightCoeffRaw) or the
// GB 50009-2012 formulas (profile2012).
struct WindLoadSteps {
    WindProfile profile;
    TerrainConstants terrain;
    double heightRatio;               // r = z / 10 m
    float fluctuation;                // mu_f, held in single precision
    double heightCoeffRaw;            // c r^e before the floor
    WindProfile2012Steps profile2012; // z as taken, mu_z and beta_gz with its lower bound
    float heightCoeff;                // mu_z as the record holds it (the 2001 profile uses this)
    double gustFactor;                // beta_gz, unrounded as it enters the pressure
    double basicPressure;             // W0 as taken, kN/m²
    bool basicPressureRaised;         // the edition's least W0 replaced the given one
    double rawPressure;     // beta_gz mu_s mu_z W0, kN/m² (the 2001 profile holds it as a float)
    double lowerBound;      // the least w_k the chosen option means, kN/m² (0 without one)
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

// The combinations of the characteristic wind and seismic loads (N/mm²): w_k + 0.5 q_Ek for the
// reduction factors of the stresses; γ_w w_k + ψ_E γ_Eh q_Ek for the stresses (1.4 w_k +
// 0.65 q_Ek in the 2003 edition, 1.5 w_k + 0.7 q_Ek in the current one); and the load of the
// deflection, w_k + 0.5 q_Ek in the 2003 edition and w_k alone in the current one.
inline double CharacteristicCombination(double windLoad, double seismicLoad)
{
    return windLoad + 0.5 * seismicLoad;
}
inline double DesignCombination(const CodeEditionRules& rules, double windLoad, double seismicLoad)
{
    return rules.windFactor * windLoad + SeismicDesignFactor(rules) * seismicLoad;
}
inline double DeflectionCombination(const CodeEditionRules& rules, double windLoad,
                                    double seismicLoad)
{
    return windLoad + rules.deflectionSeismicShare * seismicLoad;
}

// The load the deflection is taken under, computed as the record's load operations compute
// theirs, or the direct characteristic load.
double DeflectionLoad(CGlassCalc& calc);

// Glass thickness that weighs on the supports: t1 alone for a monolithic pane, t1 + t2 otherwise.
double TotalGlassThickness(const CGlassCalc& calc);
