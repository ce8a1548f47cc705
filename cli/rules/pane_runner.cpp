// The figures come from the run alone: the record the run went through is never read.
#include "pane_runner.h"

#include "field_text.h"
#include "pane_inputs.h"
#include "vocabulary.h"

namespace {

// Messages are plain ASCII: the ratio's minus signs become hyphens.
std::string AsciiFormula(std::string_view text)
{
    std::string ascii;
    constexpr std::string_view minus = "−";
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i, minus.size()) == minus) {
            ascii += '-';
            i += minus.size();
        } else {
            ascii += text[i++];
        }
    }
    return ascii;
}

std::string Figure(double value)
{
    return FormatFloatField(value);
}

} // namespace

std::string PaneRunner::DescribeGeometryFault(const Pane& pane, const GeometryVerdict& verdict)
{
    const std::string support(Key(pane.support));
    switch (verdict.fault) {
    case GeometryFault::None: return {};
    case GeometryFault::UnknownSupport: return "unknown support type";
    case GeometryFault::UnusableSide:
        return support + " needs sides and edge distances that are numbers of 0 or more";
    case GeometryFault::EdgeDistanceA:
        return support + " needs a and b both above 2c = " + Figure(2.0 * pane.c) + " mm (a " +
               Figure(pane.a) + ", b " + Figure(pane.b) + ")";
    case GeometryFault::EdgeDistanceB:
        return support + " needs b above 2d = " + Figure(2.0 * pane.d) + " mm (b " +
               Figure(pane.b) + ")";
    case GeometryFault::RatioOutOfWindow: {
        const SupportTerm* row = FindSupportTerm(pane.support);
        const std::string ratio = row ? AsciiFormula(row->window.text) : "the span ratio";
        return support + " needs the span ratio " + ratio + " from " + Figure(verdict.ratioMin) +
               " to " + Figure(verdict.ratioMax) + "; this pane has " + Figure(verdict.ratio);
    }
    }
    return {};
}

PaneOutcome PaneRunner::Run(const Pane& pane)
{
    PaneOutcome out;
    out.run = CheckPane(pane, calc_);
    if (!out.run.checked()) {
        out.status = PaneStatus::InvalidGeometry;
        out.message = DescribeGeometryFault(out.run.pane, out.run.geometry);
        return out;
    }
    const PaneVerdict verdict = JudgeRun(out.run);
    out.stress1 = verdict.stress1;
    out.stress2 = verdict.stress2;
    out.deflection = verdict.deflection;
    out.passes = verdict.passes;
    out.governing = verdict.governing;
    return out;
}
