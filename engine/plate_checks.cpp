// Maximum bending stress per ply and maximum deflection of the pane, reduced for large
// deflections by eta from the dimensionless load theta.
#include "plate_checks.h"

#include <cmath>
#include <limits>

#include "code_editions.h"
#include "input_domain.h"
#include "surface_loads.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr float kNaNf = std::numeric_limits<float>::quiet_NaN();

constexpr double kInverseE = 1.388888888888889e-05;         // 1 / 72000 mm²/N
constexpr double kPlateCompliance = 1.3333333333333333e-05; // (1 − ν²) / E
constexpr float kRigidityFactor = 12.0f;
constexpr float kStressFactor = 6.0f;
constexpr double kInsulatingOuterFactor = 1.1; // the outer ply of insulating glass takes 10 % more
constexpr double kInsulatingThicknessFactor = 0.95;

double Cube(std::uint32_t t)
{
    return std::pow(static_cast<double>(t), 3.0);
}

} // namespace

double SignedByLimit(double value, double limit)
{
    // A negative value is no value below its limit: negating it must not make it pass.
    return value >= 0.0 && value < limit ? value : -std::fabs(value);
}

ReductionSteps ComputeReductionFactor(const CGlassCalc& calc, float load, float span,
                                      double thickness)
{
    ReductionSteps s;
    s.theta = std::pow(static_cast<double>(span) / thickness, 4.0) * load * kInverseE;
    s.thetaRounded = static_cast<float>(s.theta); // the table is searched with a float
    if (!(s.theta > 5.0)) {
        s.eta = 1.0;
        return s;
    }
    const auto& table = calc.m_etaTable;
    if (s.thetaRounded >= table.back().theta) {
        s.beyondTable = true;
        s.eta = table.back().eta;
        return s;
    }
    for (std::size_t i = 0; i + 1 < table.size(); ++i) {
        const EtaRow& lo = table[i];
        const EtaRow& hi = table[i + 1];
        if (lo.theta <= s.thetaRounded && s.thetaRounded <= hi.theta) {
            s.lowerRow = static_cast<int>(i);
            s.lower = lo;
            s.upper = hi;
            s.eta = ((static_cast<double>(hi.eta) - lo.eta) *
                     (static_cast<double>(s.thetaRounded) - lo.theta)) /
                        (static_cast<double>(hi.theta) - lo.theta) +
                    lo.eta;
            return s;
        }
    }
    s.eta = kNaN; // the table leaves no gap, so this is never reached
    return s;
}

float LoadShare(GlassBuild build, std::uint32_t t1, std::uint32_t t2, int ply)
{
    const double stiffness1 = Cube(t1);
    const double stiffness2 = Cube(t2);
    switch (build) {
    case GlassBuild::Monolithic: return ply == 1 ? 1.0f : 0.0f;
    case GlassBuild::Laminated:
        return static_cast<float>((ply == 1 ? stiffness1 : stiffness2) / (stiffness1 + stiffness2));
    case GlassBuild::Insulating:
        return static_cast<float>((ply == 1 ? kInsulatingOuterFactor * stiffness1 : stiffness2) /
                                  (stiffness1 + stiffness2));
    }
    return kNaNf;
}

float EquivalentThickness(GlassBuild build, std::uint32_t t1, std::uint32_t t2)
{
    const double cubeRoot = std::pow(Cube(t1) + Cube(t2), 0.3333333333333333);
    switch (build) {
    case GlassBuild::Monolithic: return static_cast<float>(t1);
    case GlassBuild::Laminated: return static_cast<float>(cubeRoot);
    case GlassBuild::Insulating: return static_cast<float>(kInsulatingThicknessFactor * cubeRoot);
    }
    return kNaNf;
}

std::uint32_t TruncatedThickness(float equivalentThickness)
{
    // Guarded so that a not-a-number or out-of-range value never reaches the conversion.
    if (!(equivalentThickness >= 0.0f))
        return 0;
    if (equivalentThickness >= 4294967296.0f)
        return 0xFFFFFFFFu;
    return static_cast<std::uint32_t>(equivalentThickness);
}

StressSteps ComputeStress(const CGlassCalc& calc, int ply, double characteristicLoad,
                          double designLoad)
{
    StressSteps s;
    const std::uint32_t t = ply == 1 ? calc.m_thickness1 : calc.m_thickness2;
    s.strength = ply == 1 ? calc.m_strength1 : calc.m_strength2;
    s.share = LoadShare(calc.m_build, calc.m_thickness1, calc.m_thickness2, ply);
    s.shareLoad = static_cast<float>(characteristicLoad * s.share); // a float argument
    s.reduction = ComputeReductionFactor(calc, s.shareLoad, calc.m_span, t);
    s.eta = static_cast<float>(s.reduction.eta); // stored as a float and read back
    s.designLoad = designLoad;
    s.shareDesignLoad = designLoad * s.share;

    // Left to right as q_d × s × m × η × a × a × 6 / t / t, whose first product is the share.
    const float tAsFloat = static_cast<float>(t);
    const double a = calc.m_span;
    s.sigma = s.shareDesignLoad * calc.m_momentCoeff * s.eta * a * a * kStressFactor / tAsFloat /
              tAsFloat;
    if (!StressDefined(calc, characteristicLoad, designLoad))
        s.sigma = kNaN;
    s.result = SignedByLimit(s.sigma, s.strength);
    return s;
}

DeflectionSteps ComputeDeflection(const CGlassCalc& calc, double characteristicLoad)
{
    DeflectionSteps s;
    s.characteristicLoad = characteristicLoad;
    s.equivalentThickness = EquivalentThickness(calc.m_build, calc.m_thickness1, calc.m_thickness2);
    s.etaThickness = RulesOf(calc.m_codes).wholeEtaThickness
                         ? TruncatedThickness(s.equivalentThickness)
                         : static_cast<double>(s.equivalentThickness);
    s.reduction = ComputeReductionFactor(calc, static_cast<float>(characteristicLoad), calc.m_span,
                                         s.etaThickness);
    s.compliance = static_cast<float>(s.reduction.eta * kRigidityFactor * kPlateCompliance);
    const double thicknessCubed = std::pow(static_cast<double>(s.equivalentThickness), 3.0);
    s.rigidity = kYoungsModulus * thicknessCubed / (12.0 * (1.0 - kPoisson * kPoisson));

    s.deflection = characteristicLoad * calc.m_deflCoeff * s.compliance *
                   std::pow(static_cast<double>(calc.m_span), 4.0) / thicknessCubed;
    if (!DeflectionDefined(calc, characteristicLoad))
        s.deflection = kNaN;
    s.limit = calc.m_deflLimit;
    s.result = SignedByLimit(s.deflection, s.limit);
    return s;
}

double CGlassCalc::ReductionFactor(float load, float span, unsigned thickness) const
{
    return ComputeReductionFactor(*this, load, span, thickness).eta;
}

double CGlassCalc::StressPly1()
{
    const double characteristic = CharacteristicLoad();
    const StressSteps steps = ComputeStress(*this, 1, characteristic, DesignLoad());
    m_eta = steps.eta;
    return steps.result;
}

double CGlassCalc::StressPly2()
{
    const double characteristic = CharacteristicLoad();
    const StressSteps steps = ComputeStress(*this, 2, characteristic, DesignLoad());
    m_eta = steps.eta;
    return steps.result;
}

double CGlassCalc::Deflection()
{
    const DeflectionSteps steps = ComputeDeflection(*this, DeflectionLoad(*this));
    m_eta = steps.compliance;
    return steps.result;
}
