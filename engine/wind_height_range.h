// The heights over which the load code tabulates the wind-pressure height coefficient. This
// program applies its power laws at every height: below 5 m mu_f keeps growing as z falls, and
// above the gradient height of the terrain, where the code holds mu_z constant, mu_z keeps
// growing. A calculation sheet warns of both.
#pragma once

#include <limits>

#include "glass_calc.h"

constexpr float kLowestTabulatedHeight = 5.0f; // m

// Gradient height of a terrain category in m: 300, 350, 400 and 450 for A to D; not a number
// for a category outside the four, which no height then exceeds.
inline double GradientHeight(TerrainCategory terrain)
{
    switch (terrain) {
    case TerrainCategory::A: return 300.0;
    case TerrainCategory::B: return 350.0;
    case TerrainCategory::C: return 400.0;
    case TerrainCategory::D: return 450.0;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// The load code's table starts at 5 m; 5 m itself lies on it.
inline bool BelowTabulatedHeights(float heightM)
{
    return heightM < kLowestTabulatedHeight;
}

// Above the gradient height the code caps mu_z; at the gradient height both agree.
inline bool AboveGradientHeight(TerrainCategory terrain, float heightM)
{
    return heightM > GradientHeight(terrain);
}
