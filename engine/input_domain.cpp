// The domain of the formulas, asked by the geometry rule and the load and check steps.
#include "input_domain.h"

#include "pane_inputs.h"
#include "vocabulary.h"

namespace {

bool IsUsableThickness(std::uint32_t thickness, PaneInput input)
{
    return thickness <= Describe(input).highest;
}

// A dimension the support type does not read may hold anything.
bool IsUsableDimension(float value, SupportType support, bool SupportTerm::*dimension)
{
    return !SupportTakes(support, dimension) || IsUsableAmount(value);
}

} // namespace

bool DimensionsUsable(SupportType support, float a, float b, float c, float d)
{
    return IsUsableAmount(a) && IsUsableDimension(b, support, &SupportTerm::takesB) &&
           IsUsableDimension(c, support, &SupportTerm::takesC) &&
           IsUsableDimension(d, support, &SupportTerm::takesD);
}

bool PliesUsable(GlassBuild build, std::uint32_t thickness1, std::uint32_t thickness2)
{
    return IsUsableThickness(thickness1, PaneInput::Thickness1) &&
           (build == GlassBuild::Monolithic ||
            IsUsableThickness(thickness2, PaneInput::Thickness2));
}

bool WindPressureDefined(const CGlassCalc& calc, double rawPressure)
{
    // Two negative inputs would multiply into a positive pressure: each input is asked alone.
    return IsUsableAmount(calc.m_windPressure) && IsUsableAmount(calc.m_shapeCoeff) &&
           IsUsableAmount(calc.m_height) && IsUsableAmount(rawPressure);
}

bool StressDefined(const CGlassCalc& calc, double characteristicLoad, double designLoad)
{
    return IsUsableAmount(characteristicLoad) && IsUsableAmount(designLoad) &&
           PliesUsable(calc.m_build, calc.m_thickness1, calc.m_thickness2);
}

bool DeflectionDefined(const CGlassCalc& calc, double characteristicLoad)
{
    return IsUsableAmount(characteristicLoad) &&
           PliesUsable(calc.m_build, calc.m_thickness1, calc.m_thickness2);
}
