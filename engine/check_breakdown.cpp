// The check operations recompute the loads at every call; here each step runs once, through
// the same step functions and the same edition's rules, and the record keeps what the
// operations would have kept: the coefficients, mu_z and beta_gz, alpha_max, and the
// deflection's product in m_eta.
#include "check_breakdown.h"

#include <cmath>

CheckBreakdown BreakDownCheck(CGlassCalc& calc)
{
    CheckBreakdown b{};
    b.codes = calc.m_codes;
    const CodeEditionRules& rules = RulesOf(b.codes);
    b.plate = ComputePlateCoefficients(calc);
    KeepPlateCoefficients(calc, b.plate);

    b.directLoad = calc.m_directLoad;
    double deflectionLoad = 0.0;
    if (b.directLoad) {
        b.results.charLoad = calc.m_directCharLoad;
        b.results.designLoad = calc.m_directDesignLoad;
        deflectionLoad = b.results.charLoad;
    } else {
        b.wind = ComputeWindLoad(calc);
        KeepWindLoad(calc, b.wind);
        b.seismic = ComputeSeismicLoad(calc);
        calc.m_alphaMax = b.seismic.alphaMax;
        b.results.charLoad = CharacteristicCombination(b.wind.characteristic, b.seismic.load);
        b.results.designLoad = DesignCombination(rules, b.wind.characteristic, b.seismic.load);
        deflectionLoad = DeflectionCombination(rules, b.wind.characteristic, b.seismic.load);
    }

    b.ply1 = ComputeStress(calc, 1, b.results.charLoad, b.results.designLoad);
    b.ply2 = ComputeStress(calc, 2, b.results.charLoad, b.results.designLoad);
    b.deflection = ComputeDeflection(calc, deflectionLoad);
    calc.m_eta = b.deflection.compliance; // the last check run leaves its value
    b.results.stress1 = b.ply1.result;
    b.results.stress2 = b.ply2.result;
    b.results.deflection = b.deflection.result;
    return b;
}

double Utilisation(double signedResult, double limit)
{
    return std::fabs(signedResult) / limit;
}
