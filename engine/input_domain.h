// The values the engine's formulas are made for. Each step asks here at its entrance whether
// what it reads lies inside that domain; a value outside it leaves the step's quantity
// undefined (not a number), which fails every check it reaches. No front end has to keep such
// values out for a verdict to be sound: a negative side, a load that is not a number or a ply a
// metre thick never turns into a pass.
#pragma once

#include <cstdint>
#include <limits>

#include "glass_calc.h"

// A length, height, load, pressure or coefficient the formulas take: a finite number not below
// zero (−0 counts as zero).
constexpr bool IsUsableAmount(double value)
{
    return value >= 0.0 && value <= std::numeric_limits<double>::max();
}

// Whether every dimension the support type reads is usable; a support type outside the eight
// reads all four. The geometry rule refuses a pane that fails this, and the plate coefficients
// of such a pane are not numbers.
bool DimensionsUsable(SupportType support, float a, float b, float c, float d);

// Whether the plies of the build lie within the thickness inputs' range (ply 2 only for a
// laminated or insulating pane, both for a build outside the three). Thinner plies compute as
// they are; a thicker ply is absurd: its own weight grows with t and its stress falls with t², so
// a runaway thickness would pass under any load.
bool PliesUsable(GlassBuild build, std::uint32_t thickness1, std::uint32_t thickness2);

// Whether the basic wind pressure, the shape coefficient and the height of the record are
// usable and the raw pressure computed from them is a finite amount. One that is not must not
// be hidden behind a lower bound.
bool WindPressureDefined(const CGlassCalc& calc, double rawPressure);

// Whether a stress of the record can be computed under these loads (N/mm²), and the deflection
// under this characteristic load.
bool StressDefined(const CGlassCalc& calc, double characteristicLoad, double designLoad);
bool DeflectionDefined(const CGlassCalc& calc, double characteristicLoad);
