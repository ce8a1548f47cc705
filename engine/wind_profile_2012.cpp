// GB 50009-2012 8.2.1 and 8.6.1 by their formulas, in double precision.
#include "wind_profile_2012.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kReferenceHeight = 10.0; // m

} // namespace

WindTerrain2012 WindTerrain2012For(TerrainCategory terrain)
{
    switch (terrain) {
    case TerrainCategory::A: return {1.284, 0.24, 0.12, 0.12, 5.0, 300.0};
    case TerrainCategory::B: return {1.000, 0.30, 0.14, 0.15, 10.0, 350.0};
    case TerrainCategory::C: return {0.544, 0.44, 0.23, 0.22, 15.0, 450.0};
    case TerrainCategory::D: return {0.262, 0.60, 0.39, 0.30, 30.0, 550.0};
    }
    return {kNaN, kNaN, kNaN, kNaN, kNaN, kNaN};
}

WindProfile2012Steps ComputeWindProfile2012(TerrainCategory terrain, float heightM,
                                            bool gustLowerBound)
{
    WindProfile2012Steps s{};
    const WindTerrain2012 t = WindTerrain2012For(terrain);

    const double z = heightM;
    if (!(z > 0.0) || !std::isfinite(z)) {
        s.height = s.heightCoeff = s.gustFormula = s.gustLowerBound = s.gustFactor = kNaN;
        return s;
    }
    s.height = std::clamp(z, t.cutOffHeight, t.gradientHeight);
    s.heightTaken = z < t.cutOffHeight     ? HeightTaken::CutOff
                    : z > t.gradientHeight ? HeightTaken::Gradient
                                           : HeightTaken::AsGiven;

    const double ratio = s.height / kReferenceHeight;
    s.heightCoeff = t.heightFactor * std::pow(ratio, t.heightExponent);
    s.gustFormula = 1.0 + 2.0 * kPeakFactor * t.turbulence * std::pow(ratio, -t.alpha);
    s.gustLowerBound = 1.0 + 0.7 / std::sqrt(s.heightCoeff);
    s.gustBoundGoverns = gustLowerBound && s.gustLowerBound > s.gustFormula;
    s.gustFactor = s.gustBoundGoverns ? s.gustLowerBound : s.gustFormula;
    return s;
}
