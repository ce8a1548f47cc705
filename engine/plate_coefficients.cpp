// Plate coefficients by support type: span and aspect ratio, table interpolation, the scale of
// the point- and slot-supported tables, and the deflection limit of span / 60.
#include "plate_coefficients.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "code_editions.h"
#include "input_domain.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr float kNaNf = std::numeric_limits<float>::quiet_NaN();

constexpr float kSimplySupportedM = 0.125f; // strip moment coefficient 1/8
constexpr float kSimplySupportedMu = 0.01302f;
constexpr float kPointMomentScale = 0.16666667f; // 1/6 as a float
constexpr double kPointDeflectionScale = 0.00625;
constexpr float kOneSixtieth = 0.016666668f; // 1/60 as a float: a 1200 mm span gives 20.000002

double Interpolate(float value0, float value1, double ratio, float ratio0, float ratio1)
{
    return (static_cast<double>(value1) - value0) * (ratio - ratio0) /
               (static_cast<double>(ratio1) - ratio0) +
           value0;
}

struct SpanAndRatio {
    float span;
    double ratio;
    double limitLength; // before it becomes the float limit
};

SpanAndRatio SpanAndRatioFor(SupportType support, float a, float b, float c, float d)
{
    // Checked first: std::min and std::max would drop a side that is not a number.
    if (!DimensionsUsable(support, a, b, c, d))
        return {kNaNf, kNaN, kNaN};
    const double ad = a, bd = b, cd = c, dd = d;
    switch (support) {
    case SupportType::TwoEdges: return {a, kNaN, a};
    case SupportType::ThreeEdges: return {b, ad / bd, b};
    case SupportType::FourEdges: {
        const float shorter = std::min(a, b);
        const float longer = std::max(a, b);
        return {shorter, static_cast<double>(shorter) / longer, shorter};
    }
    case SupportType::FourPoints:
    case SupportType::FourCornersClamped: {
        // Clear spans between the supports, held as floats before they are compared.
        const float spanA = static_cast<float>(ad - 2.0 * cd);
        const float spanB = static_cast<float>(bd - 2.0 * dd);
        const float longer = std::max(spanA, spanB);
        const float shorter = std::min(spanA, spanB);
        return {longer, static_cast<double>(shorter) / longer, longer};
    }
    case SupportType::SixPoints: {
        // The three supports along b are evenly spaced: each of the two spans is b/2 - d.
        const double halfSpan = bd / 2.0 - dd;
        const float span = static_cast<float>(halfSpan);
        return {span, (ad - 2.0 * cd) / halfSpan,
                std::max(static_cast<double>(span), ad - 2.0 * cd)};
    }
    case SupportType::TwoPointsOneSlot: {
        const double pointSpan = bd - 2.0 * dd;
        const float span = static_cast<float>(pointSpan);
        return {span, (ad - cd) / pointSpan, std::max(static_cast<double>(span), ad - cd)};
    }
    case SupportType::OnePointTwoSlots: {
        const float spanP = static_cast<float>(bd - dd);
        const float spanQ = static_cast<float>(ad - cd);
        const float longer = std::max(spanP, spanQ);
        const float shorter = std::min(spanP, spanQ);
        return {longer, static_cast<double>(shorter) / longer, longer};
    }
    }
    return {kNaNf, kNaN, kNaN};
}

bool ScalesCoefficients(SupportType support)
{
    return support == SupportType::SixPoints || support == SupportType::TwoPointsOneSlot ||
           support == SupportType::OnePointTwoSlots || support == SupportType::FourCornersClamped;
}

// Below a/b = 0.05 the free edge carries nothing; from 1.5 on the pane acts as a strip between
// the two supported edges. The three-edge table is searched with the ratio as a float.
void LookUpThreeEdges(std::span<const CoefficientRow> table, double ratio, PlateCoefficientSteps& s)
{
    s.hasRatio = true;
    const float ratioAsFloat = static_cast<float>(ratio);
    s.ratio = ratioAsFloat;
    if (ratio <= 0.05) {
        s.endRule = ThreeEdgeEndRule::BelowTable;
        s.ratio = ratio;
        s.tableM = 0.0f;
        s.tableMu = 0.0f;
    } else if (ratioAsFloat >= 1.5f) {
        s.endRule = ThreeEdgeEndRule::AboveTable;
        s.tableM = table.back().m;
        s.tableMu = table.back().mu;
    } else {
        s.lookup = LookUpCoefficients(table, ratioAsFloat, true);
        s.tableM = static_cast<float>(s.lookup.m);
        s.tableMu = static_cast<float>(s.lookup.mu);
    }
}

} // namespace

int StrengthBand(std::uint32_t thicknessMm)
{
    return thicknessMm <= 12 ? 0 : (thicknessMm <= 19 ? 1 : 2);
}

float StrengthDesignValue(GlassKind kind, std::uint32_t thicknessMm)
{
    const int band = StrengthBand(thicknessMm);
    static constexpr float kByBand[4][3] = {
        {28.0f, 24.0f, 24.0f}, // ordinary glass has two bands only
        {28.0f, 24.0f, 20.0f}, // float
        {56.0f, 48.0f, 40.0f}, // heat-strengthened
        {84.0f, 72.0f, 59.0f}, // tempered
    };
    const auto row = static_cast<std::int32_t>(kind);
    if (row < 0 || row > 3)
        return kNaNf;
    return kByBand[row][band];
}

std::span<const CoefficientRow> CoefficientTableFor(const CGlassCalc& calc, SupportType support)
{
    switch (support) {
    case SupportType::TwoEdges: return {};
    case SupportType::ThreeEdges: return calc.m_tableThreeEdge;
    case SupportType::FourEdges:
        return RulesOf(calc.m_codes).printedFourEdgeTable ? calc.m_tableFourEdgePrinted
                                                          : calc.m_tableFourEdge;
    case SupportType::FourPoints: return calc.m_tableFourPoint;
    case SupportType::SixPoints: return calc.m_tableSixPoint;
    case SupportType::TwoPointsOneSlot: return calc.m_tableTwoPointOneSlot;
    case SupportType::OnePointTwoSlots: return calc.m_tableOnePointTwoSlot;
    case SupportType::FourCornersClamped: return calc.m_tableFourCornerClamped;
    }
    return {};
}

CoefficientLookup LookUpCoefficients(std::span<const CoefficientRow> table, double ratio,
                                     bool firstEnclosing)
{
    CoefficientLookup found{-1, kNaN, kNaN};
    if (table.empty())
        return found;
    if (ratio < table.front().ratio && static_cast<float>(ratio) == table.front().ratio)
        return {0, table.front().m, table.front().mu, table[0], table[1]};

    for (std::size_t i = 0; i + 1 < table.size(); ++i) {
        const CoefficientRow& lo = table[i];
        const CoefficientRow& hi = table[i + 1];
        if (ratio >= lo.ratio && ratio <= hi.ratio) {
            found = {static_cast<int>(i), Interpolate(lo.m, hi.m, ratio, lo.ratio, hi.ratio),
                     Interpolate(lo.mu, hi.mu, ratio, lo.ratio, hi.ratio), lo, hi};
            if (firstEnclosing)
                break;
        }
    }
    return found;
}

PlateCoefficientSteps ComputePlateCoefficients(const CGlassCalc& calc)
{
    PlateCoefficientSteps s;
    s.strength1 = StrengthDesignValue(calc.m_kind1, calc.m_thickness1);
    s.strength2 = StrengthDesignValue(calc.m_kind2, calc.m_thickness2);

    const SpanAndRatio geometry =
        SpanAndRatioFor(calc.m_support, calc.m_a, calc.m_b, calc.m_c, calc.m_d);
    s.span = geometry.span;
    s.limitLength = geometry.limitLength;

    const std::span<const CoefficientRow> table = CoefficientTableFor(calc, calc.m_support);
    if (!table.empty()) {
        s.tableLowest = table.front().ratio;
        s.tableHighest = table.back().ratio;
    }
    if (!IsEdition(calc.m_codes)) {
        // The coefficients belong to an edition: outside the editions there are none, and
        // every check fails.
        s.tableM = kNaNf;
        s.tableMu = kNaNf;
    } else if (calc.m_support == SupportType::TwoEdges) {
        s.tableM = kSimplySupportedM;
        s.tableMu = kSimplySupportedMu;
    } else if (table.empty()) {
        // An unknown support type has no coefficients: every check on it fails.
        s.tableM = kNaNf;
        s.tableMu = kNaNf;
    } else if (calc.m_support == SupportType::ThreeEdges) {
        LookUpThreeEdges(table, geometry.ratio, s);
    } else {
        s.hasRatio = true;
        s.ratio = geometry.ratio;
        s.lookup = LookUpCoefficients(table, geometry.ratio, false);
        s.tableM = static_cast<float>(s.lookup.m); // coefficients are stored as floats
        s.tableMu = static_cast<float>(s.lookup.mu);
    }

    s.m = s.tableM;
    s.mu = s.tableMu;
    if (ScalesCoefficients(calc.m_support)) {
        s.scaled = true;
        s.m = static_cast<float>(static_cast<double>(s.tableM) * kPointMomentScale);
        s.mu = static_cast<float>(s.tableMu * kPointDeflectionScale);
    }
    s.deflLimit = static_cast<float>(s.limitLength * kOneSixtieth);
    return s;
}

void KeepPlateCoefficients(CGlassCalc& calc, const PlateCoefficientSteps& steps)
{
    calc.m_strength1 = steps.strength1;
    calc.m_strength2 = steps.strength2;
    calc.m_span = steps.span;
    calc.m_momentCoeff = steps.m;
    calc.m_deflCoeff = steps.mu;
    calc.m_deflLimit = steps.deflLimit;
}

void CGlassCalc::UpdateCoefficients()
{
    KeepPlateCoefficients(*this, ComputePlateCoefficients(*this));
}
