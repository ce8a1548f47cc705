// The two editions side by side. The 2003 edition is the program's original rules: wind after
// GB 50009-2001 with the factors of JGJ 102-2003 (γ_w 1.4, γ_E 1.3), the deflection under
// w_k + 0.5 q_Ek with eta_d looked up at the whole millimetres of t_e. The current edition takes
// the wind after GB 50009-2012 (8.1.1-2, 8.1.2, 8.2.1, 8.6.1) with w_0 ≥ 0.30 kN/m² and
// beta_gz ≥ 1 + 0.7/√mu_z (GB 55001-2021 4.6.2, 4.6.5), w_k ≥ 1.0 kN/m² for either lower-bound
// option (JGJ 102-2003 5.3.2, JGJ 113-2015 5.1.2), γ_w 1.5 (GB 55001-2021 3.1.13) and γ_Eh 1.4
// (GB 55002-2021 4.3.2), and checks after JGJ 102-2003 as printed: the deflection under w_k
// alone with eta_d from t_e itself (6.1.3), and m = 0.1115 at a/b = 0.40 (Table 6.1.2-1).
#include "code_editions.h"

#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// clang-format off
constexpr CodeEditionRules kEdition2003{
    CodeEdition::Edition2003,
    WindProfile::PowerLaw2001, 0.0, false, 0.75, 1.00,
    1.4, 0.5, 1.3, 0.5,
    true, false,
};

constexpr CodeEditionRules kEditionCurrent{
    CodeEdition::Current,
    WindProfile::Formula2012, 0.30, true, 1.00, 1.00,
    1.5, 0.5, 1.4, 0.0,
    false, true,
};

constexpr CodeEditionRules kNoEdition{
    static_cast<CodeEdition>(-1),
    WindProfile::PowerLaw2001, kNaN, false, kNaN, kNaN,
    kNaN, kNaN, kNaN, kNaN,
    true, false,
};
// clang-format on

} // namespace

const CodeEditionRules& RulesOf(CodeEdition edition)
{
    switch (edition) {
    case CodeEdition::Edition2003: return kEdition2003;
    case CodeEdition::Current: return kEditionCurrent;
    }
    return kNoEdition;
}

bool IsEdition(CodeEdition edition)
{
    return &RulesOf(edition) != &kNoEdition;
}
