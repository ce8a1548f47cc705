// What each edition of the codes applies to a pane, one row per edition: how the wind load
// is formed, the minimum basic pressure, what the lower-bound options mean, the combination
// factors and the rules of the deflection and the four-edge table. The loads, the combinations
// and the checks read their edition's numbers here, and a calculation sheet says from here
// which rules it used.
#pragma once

#include "glass_calc.h"

// How the height coefficient mu_z and the gust factor beta_gz follow from terrain and height.
enum class WindProfile {
    PowerLaw2001, // GB 50009-2001 (2006): power laws at every height, floors on mu_z in B to D
    Formula2012,  // GB 50009-2012: its formulas between each terrain's cut-off and gradient heights
};

struct CodeEditionRules {
    CodeEdition edition;

    // Wind load.
    WindProfile windProfile;
    double basicPressureMin; // W0 is taken as at least this, kN/m²; 0 takes W0 as given
    bool gustLowerBound;     // beta_gz is taken as at least 1 + 0.7/√mu_z
    double lowerBound075;    // what the option "不小于0.75kPa" takes as the least w_k, kN/m²
    double lowerBound100;    // what the option "不小于1.00kPa" takes, kN/m²

    // Combinations: q_d = γ_w w_k + ψ_E γ_Eh q_Ek for the stresses; the deflection is taken
    // under w_k + (share) q_Ek.
    double windFactor;             // γ_w
    double seismicCombination;     // ψ_E
    double seismicFactor;          // γ_Eh
    double deflectionSeismicShare; // 0.5 keeps the seismic half of q_k, 0 leaves w_k alone

    // Resistance.
    bool wholeEtaThickness;    // eta_d is looked up with t_e cut to whole millimetres
    bool printedFourEdgeTable; // the four-edge m at a/b = 0.40 as printed, 0.1115, not 0.115
};

// The rules of an edition. A value outside the editions gets a row whose numbers are not a
// number, so that every check on it fails.
const CodeEditionRules& RulesOf(CodeEdition edition);

// Whether a value names one of the editions.
bool IsEdition(CodeEdition edition);

// ψ_E γ_Eh, the factor of q_Ek in the design load (0.65 or 0.7).
inline double SeismicDesignFactor(const CodeEditionRules& rules)
{
    return rules.seismicCombination * rules.seismicFactor;
}
