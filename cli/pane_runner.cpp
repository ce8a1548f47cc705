// The order is the dialog's: IsGeometryValid, TransferToEngine, then RunCheck. In direct-load
// mode the two typed loads turn from kN/m² into N/mm² as the dialog turns them (times a double
// 0.001, held as a float), and the wind and seismic inputs are left alone.
#include "pane_runner.h"

#include <cmath>
#include <utility>

#include "choices.h"
#include "field_text.h"
#include "surface_loads.h"

// A failing result is stored negated, so taking the absolute value gives the same figure whether
// the check passes or fails.
double CheckFigure::Magnitude() const
{
    return std::fabs(result);
}

double CheckFigure::Utilisation() const
{
    // The float limit is widened to double. Example: magnitude 42 against a limit of 84 gives 0.5.
    // A zero limit gives infinity, or NaN when the magnitude is also zero.
    return Magnitude() / static_cast<double>(limit);
}

namespace {

void TransferToEngine(const PaneInput& in, CGlassCalc& calc)
{
    if (in.directLoad) {
        // kN/m² to N/mm², stored as the engine's float fields.
        calc.m_directCharLoad = static_cast<float>(in.charLoad * 0.001);
        calc.m_directDesignLoad = static_cast<float>(in.designLoad * 0.001);
    } else {
        calc.m_windPressure = in.windPressure;
        calc.m_terrain = in.terrain;
        calc.m_shapeCoeff = in.shapeCoeff;
        calc.m_height = in.height;
        calc.m_seismicLevel = in.seismic;
        calc.m_minLoad075 = in.minLoad075;
        calc.m_minLoad100 = in.minLoad100;
        calc.m_windPlus10 = in.windPlus10;
    }
    // Written in both modes, because every check reads the support, the build, both glasses and
    // the edge distances.
    calc.m_directLoad = in.directLoad;
    calc.m_support = in.support;
    calc.m_build = in.build;
    calc.m_thickness1 = in.thickness1;
    calc.m_kind1 = in.kind1;
    calc.m_thickness2 = in.thickness2;
    calc.m_kind2 = in.kind2;
    calc.m_a = in.a;
    calc.m_b = in.b;
    calc.m_c = in.c;
    calc.m_d = in.d;
}

// The check that decides the verdict: a failing one if any fails (one that is not a number
// first), else the one nearest its limit.
Governing FindGoverning(const PaneOutcome& out)
{
    // The order settles ties. Only a higher rank or a strictly greater utilisation replaces the
    // current choice, so with equal figures the earlier entry stays.
    const std::pair<Governing, const CheckFigure*> checks[] = {
        {Governing::Stress1, &out.stress1},
        {Governing::Stress2, &out.stress2},
        {Governing::Deflection, &out.deflection},
    };
    Governing best = Governing::Stress1;
    // Rank -1 lies below every real rank, so the first shown check is always taken, even when its
    // utilisation is NaN.
    int bestRank = -1;
    double bestUtilisation = -1;
    for (const auto& [which, check] : checks) {
        if (!check->shown)
            continue;
        const double utilisation = check->Utilisation();
        // Passing is 0, failing is 1, and failing with a NaN utilisation is 2. Example: stress 1
        // fails with NaN and deflection fails at 1.4, so stress 1 governs. With stress 1 passing
        // at 0.8 and stress 2 passing at 0.95, stress 2 governs. Among NaNs the first stays, since
        // a comparison with NaN is never greater.
        const int rank = check->Passes() ? 0 : (std::isnan(utilisation) ? 2 : 1);
        if (rank > bestRank || (rank == bestRank && utilisation > bestUtilisation)) {
            best = which;
            bestRank = rank;
            bestUtilisation = utilisation;
        }
    }
    return best;
}

std::string Figure(double value)
{
    return FormatFloatField(value);
}

} // namespace

std::string PaneRunner::DescribeGeometryFault(const PaneInput& in, const GeometryVerdict& verdict)
{
    // The support is named by its key in the choice table, looked up by the enum's integer value.
    const std::string support(ChoiceKey(kSupportChoices, static_cast<int>(in.support)));
    switch (verdict.fault) {
    case GeometryFault::None: return {};
    case GeometryFault::UnknownSupport: return "unknown support type";
    // Example: with c = 125 the message quotes 2c as 250 mm beside the pane's a and b.
    case GeometryFault::EdgeDistanceA:
        return support + " needs a and b both above 2c = " + Figure(2.0 * in.c) + " mm (a " +
               Figure(in.a) + ", b " + Figure(in.b) + ")";
    case GeometryFault::EdgeDistanceB:
        return support + " needs b above 2d = " + Figure(2.0 * in.d) + " mm (b " + Figure(in.b) +
               ")";
    case GeometryFault::RatioOutOfWindow: {
        const char* ratio = "";
        // Each support that has a ratio window names its own ratio formula. Any other support gets
        // a generic phrase.
        switch (in.support) {
        case SupportType::SixPoints: ratio = "(a - 2c) / (b/2 - d)"; break;
        case SupportType::TwoPointsOneSlot: ratio = "(a - c) / (b - 2d)"; break;
        case SupportType::OnePointTwoSlots: ratio = "(a - c) / (b - d)"; break;
        case SupportType::FourCornersClamped: ratio = "(a - 2c) / (b - 2d)"; break;
        default: ratio = "the span ratio"; break;
        }
        return support + " needs the span ratio " + ratio + " from " + Figure(verdict.ratioMin) +
               " to " + Figure(verdict.ratioMax) + "; this pane has " + Figure(verdict.ratio);
    }
    }
    return {};
}

PaneOutcome PaneRunner::Run(const PaneInput& input)
{
    PaneOutcome out;
    // thickness2 goes to IsGeometryValid as a separate variable. Whatever it holds afterwards is
    // what reaches the engine, not input.thickness2.
    std::uint32_t thickness2 = input.thickness2;
    // CheckGeometry supplies the fault and the ratio figures for the message, while
    // IsGeometryValid alone decides whether the pane is refused.
    out.geometry = CheckGeometry(input.support, input.a, input.b, input.c, input.d);
    if (!IsGeometryValid(input.support, input.a, input.b, input.c, input.d, thickness2)) {
        out.status = PaneStatus::InvalidGeometry;
        out.message = DescribeGeometryFault(input, out.geometry);
        return out;
    }
    PaneInput transferred = input;
    transferred.thickness2 = thickness2;
    TransferToEngine(transferred, calc_);

    // RunCheck reads the record just written. The span and the two coefficients are read back from
    // the record once it has run.
    const CheckResults results = RunCheck(calc_);
    out.charLoad = results.charLoad;
    out.designLoad = results.designLoad;
    out.span = calc_.m_span;
    out.momentCoeff = calc_.m_momentCoeff;
    out.deflCoeff = calc_.m_deflCoeff;
    out.stress1 = {true, results.stress1, calc_.m_strength1};
    // A monolithic pane hides stress 2, which also keeps it out of the verdict and out of
    // FindGoverning.
    out.stress2 = {input.build != GlassBuild::Monolithic, results.stress2, calc_.m_strength2};
    out.deflection = {true, results.deflection, calc_.m_deflLimit};

    // In direct-load mode the record's wind and seismic fields are not written, so they may still
    // hold an earlier pane's inputs; their figures therefore stay zero.
    out.loadsComputed = !input.directLoad;
    if (out.loadsComputed) {
        // The last DesignLoad left mu_z and beta_gz of this pane in the record.
        out.heightCoeff = calc_.m_heightCoeff;
        out.gustFactor = calc_.m_gustFactor;
        out.windLoad = ComputeWindLoad(calc_).characteristic;
        out.seismicLoad = calc_.SeismicLoad();
        out.alphaMax = calc_.m_alphaMax;
    }

    // The pane passes only when every shown check passes.
    out.passes = out.stress1.Passes() && out.deflection.Passes() &&
                 (!out.stress2.shown || out.stress2.Passes());
    out.governing = FindGoverning(out);
    return out;
}
