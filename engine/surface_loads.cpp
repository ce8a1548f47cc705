// Wind load after the building-glass and curtain-wall codes and the load code of the pane's
// edition, seismic load from the glass's own weight, and their combinations.
#include "surface_loads.h"

#include <cmath>
#include <limits>

#include "input_domain.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr float kNaNf = std::numeric_limits<float>::quiet_NaN();

constexpr double kKiloPascalToNPerMm2 = 0.001;

} // namespace

TerrainConstants TerrainConstantsFor(TerrainCategory terrain)
{
    switch (terrain) {
    case TerrainCategory::A: return {0.12f, 0.92f, 1.379f, 0.24f, false, 0.0};
    case TerrainCategory::B: return {0.16f, 0.89f, 1.0f, 0.32f, true, 1.0};
    case TerrainCategory::C: return {0.22f, 0.85f, 0.616f, 0.44f, true, 0.74};
    case TerrainCategory::D: return {0.30f, 0.80f, 0.318f, 0.60f, true, 0.62};
    }
    return {kNaNf, kNaNf, kNaNf, kNaNf, false, kNaN};
}

float SeismicInfluenceCoefficient(SeismicLevel level)
{
    switch (level) {
    case SeismicLevel::None: return 0.0f;
    case SeismicLevel::Degree6: return 0.04f;
    case SeismicLevel::Degree7: return 0.08f;
    case SeismicLevel::Degree7Plus: return 0.12f;
    case SeismicLevel::Degree8: return 0.16f;
    case SeismicLevel::Degree8Plus: return 0.24f;
    case SeismicLevel::Degree9: return 0.32f;
    }
    return kNaNf;
}

namespace {

// GB 50009-2001: mu_f and beta_gz = K (1 + 2 mu_f), mu_z = c r^e with its floor, at any height.
void ApplyPowerLaws2001(const TerrainConstants& t, float heightM, WindLoadSteps& s)
{
    s.heightRatio = static_cast<double>(heightM) * 0.1f; // z / 10 m

    // No lower bound on z here: below 10 m the fluctuation keeps growing as z falls.
    const double fluctuation =
        std::pow(s.heightRatio, -t.alpha) * std::pow(35.0, 1.8 * (t.alpha - 0.16)) * 0.5;
    s.fluctuation = static_cast<float>(fluctuation); // mu_f is held as a float

    // The height coefficient takes the ratio as a float; category A has no floor.
    const float heightRatioForPower = static_cast<float>(s.heightRatio);
    s.heightCoeffRaw =
        static_cast<double>(t.heightMultiplier) *
        std::pow(static_cast<double>(heightRatioForPower), static_cast<double>(t.heightExponent));
    const bool floorApplies = t.hasFloor && !(s.heightCoeffRaw > t.heightFloor);
    s.heightCoeff = static_cast<float>(floorApplies ? t.heightFloor : s.heightCoeffRaw);

    const double fluctuationD = s.fluctuation;
    s.gustFactor = ((fluctuationD + fluctuationD) + 1.0) * t.gustK;
}

void ApplyProfile2001(const CGlassCalc& calc, WindLoadSteps& s)
{
    s.terrain = TerrainConstantsFor(calc.m_terrain);
    ApplyPowerLaws2001(s.terrain, calc.m_height, s);
    // The pressure is held as a float, from mu_z as the record holds it.
    s.rawPressure = static_cast<float>(static_cast<double>(s.heightCoeff) * s.basicPressure *
                                       calc.m_shapeCoeff * s.gustFactor);
}

// GB 50009-2012: mu_z and beta_gz by their formulas, all in double precision.
void ApplyProfile2012(const CGlassCalc& calc, const CodeEditionRules& rules, WindLoadSteps& s)
{
    s.profile2012 = ComputeWindProfile2012(calc.m_terrain, calc.m_height, rules.gustLowerBound);
    const WindProfile2012Steps& p = s.profile2012;
    s.heightCoeff = static_cast<float>(p.heightCoeff); // the record holds mu_z as a float
    s.gustFactor = p.gustFactor;
    s.rawPressure = p.heightCoeff * s.basicPressure * calc.m_shapeCoeff * s.gustFactor;
}

} // namespace

Profile2001Values Profile2001At(TerrainCategory terrain, float heightM)
{
    WindLoadSteps s{};
    ApplyPowerLaws2001(TerrainConstantsFor(terrain), heightM, s);
    return {s.heightCoeff, s.gustFactor};
}

WindLoadSteps ComputeWindLoad(const CGlassCalc& calc)
{
    const CodeEditionRules& rules = RulesOf(calc.m_codes);
    WindLoadSteps s{};
    s.profile = rules.windProfile;

    // A basic pressure below the edition's least value is raised to it; one that is not a number
    // stays so.
    s.basicPressure = calc.m_windPressure;
    s.basicPressureRaised =
        rules.basicPressureMin > 0.0 && s.basicPressure < rules.basicPressureMin;
    if (s.basicPressureRaised)
        s.basicPressure = rules.basicPressureMin;

    switch (rules.windProfile) {
    case WindProfile::PowerLaw2001: ApplyProfile2001(calc, s); break;
    case WindProfile::Formula2012: ApplyProfile2012(calc, rules, s); break;
    }

    // The two lower bounds are alternatives: the stricter one applies.
    s.lowerBound =
        calc.m_minLoad100 ? rules.lowerBound100 : (calc.m_minLoad075 ? rules.lowerBound075 : 0.0);

    // A pressure that is not a number (no defined wind at this height, or inputs outside their
    // domain) must never be hidden behind the lower bound: it is carried through so that the
    // check fails.
    if (!WindPressureDefined(calc, s.rawPressure))
        s.rawPressure = kNaNf;
    s.lowerBoundGoverns = !std::isnan(s.rawPressure) && !(s.rawPressure > s.lowerBound);
    const double bounded = s.lowerBoundGoverns ? s.lowerBound : s.rawPressure;

    s.increaseFactor = 1.0 + 0.1 * (calc.m_windPlus10 ? 1 : 0);
    s.characteristic = bounded * s.increaseFactor * kKiloPascalToNPerMm2;
    return s;
}

double TotalGlassThickness(const CGlassCalc& calc)
{
    if (calc.m_build == GlassBuild::Monolithic)
        return calc.m_thickness1;
    return static_cast<double>(calc.m_thickness1) + calc.m_thickness2;
}

void KeepWindLoad(CGlassCalc& calc, const WindLoadSteps& steps)
{
    calc.m_heightCoeff = steps.heightCoeff;
    calc.m_gustFactor = static_cast<float>(steps.gustFactor); // stored as a float
}

SeismicLoadSteps ComputeSeismicLoad(const CGlassCalc& calc)
{
    SeismicLoadSteps s{};
    s.alphaMax = SeismicInfluenceCoefficient(calc.m_seismicLevel);
    s.selfWeight = calc.SelfWeight();
    s.load = s.selfWeight * s.alphaMax * kSeismicAmplification;
    return s;
}

double DeflectionLoad(CGlassCalc& calc)
{
    if (calc.m_directLoad)
        return calc.m_directCharLoad;
    const double seismicLoad = calc.SeismicLoad();
    return DeflectionCombination(RulesOf(calc.m_codes), calc.WindLoad(), seismicLoad);
}

double CGlassCalc::WindLoad()
{
    const WindLoadSteps steps = ComputeWindLoad(*this);
    KeepWindLoad(*this, steps);
    return steps.characteristic;
}

double CGlassCalc::SelfWeight() const
{
    return kGlassWeight * TotalGlassThickness(*this);
}

double CGlassCalc::SeismicLoad()
{
    const SeismicLoadSteps steps = ComputeSeismicLoad(*this);
    m_alphaMax = steps.alphaMax;
    return steps.load;
}

double CGlassCalc::CharacteristicLoad()
{
    if (m_directLoad)
        return m_directCharLoad;
    const double seismicLoad = SeismicLoad();
    return CharacteristicCombination(WindLoad(), seismicLoad);
}

double CGlassCalc::DesignLoad()
{
    if (m_directLoad)
        return m_directDesignLoad;
    const double seismicLoad = SeismicLoad();
    return DesignCombination(RulesOf(m_codes), WindLoad(), seismicLoad);
}
