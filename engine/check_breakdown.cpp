// The breakdown reuses the step functions behind the check operations, so the sheet and the
// dialog can never disagree on a number.
#include "check_breakdown.h"

#include <cmath>

CheckBreakdown BreakDownCheck(CGlassCalc& calc)
{
    CheckBreakdown b{};
    b.results = RunCheck(calc);
    b.directLoad = calc.m_directLoad;
    if (!b.directLoad) {
        b.wind = ComputeWindLoad(calc);
        b.seismic.selfWeight = calc.SelfWeight();
        b.seismic.load = calc.SeismicLoad();
        b.seismic.alphaMax = calc.m_alphaMax;
    }
    b.plate = ComputePlateCoefficients(calc);
    b.ply1 = ComputeStress(calc, 1, b.results.charLoad, b.results.designLoad);
    b.ply2 = ComputeStress(calc, 2, b.results.charLoad, b.results.designLoad);
    b.deflection = ComputeDeflection(calc, b.results.charLoad);
    return b;
}

double Utilisation(double signedResult, double limit)
{
    return std::fabs(signedResult) / limit;
}
