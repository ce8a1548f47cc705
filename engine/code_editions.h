// What each edition of the codes applies to a pane, one row per edition: how the wind load
// is formed, the minimum basic pressure, what the lower-bound options mean, the combination
// factors and the rules of the deflection and the four-edge table. The loads, the combinations
// and the checks read their edition's numbers here, and a calculation sheet says from here
// which rules it used.
//
// The 2003 edition is the program's original rules: wind after GB 50009-2001 with the factors
// of JGJ 102-2003 (γ_w 1.4, γ_E 1.3), the deflection under w_k + 0.5 q_Ek with eta_d looked up
// at the whole millimetres of t_e. The current edition takes the wind after GB 50009-2012
// (8.1.1-2, 8.1.2, 8.2.1, 8.6.1) with w_0 ≥ 0.30 kN/m² and beta_gz ≥ 1 + 0.7/√mu_z
// (GB 55001-2021 4.6.2, 4.6.5), w_k ≥ 1.0 kN/m² for either lower-bound option (JGJ 102-2003
// 5.3.2, JGJ 113-2015 5.1.2), γ_w 1.5 (GB 55001-2021 3.1.13) and γ_Eh 1.4 (GB 55002-2021
// 4.3.2), and checks after JGJ 102-2003 as printed: the deflection under w_k alone with eta_d
// from t_e itself (6.1.3), and m = 0.1115 at a/b = 0.40 (Table 6.1.2-1).
#pragma once

#include <limits>
#include <string_view>

#include "glass_calc.h"

// How the height coefficient mu_z and the gust factor beta_gz follow from terrain and height.
enum class WindProfile {
    PowerLaw2001, // GB 50009-2001 (2006): power laws at every height, floors on mu_z in B to D
    Formula2012,  // GB 50009-2012: its formulas between each terrain's cut-off and gradient heights
};

struct CodeEditionRules {
    CodeEdition edition;
    std::string_view codesFollowed; // the codes the edition checks by, UTF-8, for the reader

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

// clang-format off
inline constexpr CodeEditionRules kEdition2003Rules{
    CodeEdition::Edition2003,
    "GB 50009-2001（2006年版）、JGJ 102-2003、JGJ 113-2003",
    WindProfile::PowerLaw2001, 0.0, false, 0.75, 1.00,
    1.4, 0.5, 1.3, 0.5,
    true, false,
};

inline constexpr CodeEditionRules kCurrentEditionRules{
    CodeEdition::Current,
    "GB 50009-2012、GB 55001-2021、GB 55002-2021、JGJ 102-2003、JGJ 113-2015",
    WindProfile::Formula2012, 0.30, true, 1.00, 1.00,
    1.5, 0.5, 1.4, 0.0,
    false, true,
};

// A value outside the editions: its numbers are not a number, so that every check on it fails.
inline constexpr CodeEditionRules kNoEditionRules{
    static_cast<CodeEdition>(-1),
    "",
    WindProfile::PowerLaw2001, std::numeric_limits<double>::quiet_NaN(), false,
    std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(),
    true, false,
};
// clang-format on

// The rules of an edition. Every step of a check reads them, so they are inline.
inline const CodeEditionRules& RulesOf(CodeEdition edition)
{
    switch (edition) {
    case CodeEdition::Edition2003: return kEdition2003Rules;
    case CodeEdition::Current: return kCurrentEditionRules;
    }
    return kNoEditionRules;
}

// Whether a value names one of the editions.
inline bool IsEdition(CodeEdition edition)
{
    return &RulesOf(edition) != &kNoEditionRules;
}

// ψ_E γ_Eh, the factor of q_Ek in the design load (0.65 or 0.7).
inline double SeismicDesignFactor(const CodeEditionRules& rules)
{
    return rules.seismicCombination * rules.seismicFactor;
}
