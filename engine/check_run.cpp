// The order of one check: coefficients first, then the three checks, so that m_eta ends with
// the deflection's value, then the two loads for display.
#include "check_run.h"

CheckResults RunCheck(CGlassCalc& calc)
{
    CheckResults results{};
    calc.UpdateCoefficients();
    results.stress1 = calc.StressPly1();
    results.stress2 = calc.StressPly2();
    results.deflection = calc.Deflection();
    results.charLoad = calc.CharacteristicLoad();
    results.designLoad = calc.DesignLoad();
    return results;
}
