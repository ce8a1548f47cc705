// Six significant digits throughout, as the dialog shows its fields.
#include "summary.h"

#include "choices.h"
#include "field_text.h"
#include "number_text.h"
#include "shown_values.h"

namespace {

std::string Six(double value)
{
    std::string text;
    AppendSixDigits(text, value);
    return text;
}

std::string Six(float value)
{
    std::string text;
    AppendSixDigits(text, value);
    return text;
}

std::string Named(const ChoiceSet& set, int value)
{
    return std::string(ChoiceKey(set, value)) + " (" + std::string(ChoiceCaption(set, value)) + ")";
}

void Line(std::string& out, std::string_view label, const std::string& value)
{
    out += "  ";
    out += label;
    out.append(label.size() < 22 ? 22 - label.size() : 1, ' ');
    out += value;
    out += '\n';
}

// Pads to a width in characters, not bytes ("N/mm²" is five characters).
std::string Padded(const std::string& text, std::size_t width)
{
    std::size_t characters = 0;
    for (const char ch : text)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80)
            ++characters;
    return text + std::string(characters < width ? width - characters : 1, ' ');
}

void CheckLine(std::string& out, std::string_view label, const CheckFigure& check,
               std::string_view unit)
{
    const std::string value = Six(ShownMagnitude(check.result)) + " " + std::string(unit);
    const std::string limit = "limit " + Six(check.limit) + " " + std::string(unit);
    out += "  " + Padded(std::string(label), 22) + Padded(value, 17) + Padded(limit, 22) +
           "utilisation " + Padded(Six(check.Utilisation()), 10) +
           (check.Passes() ? "pass" : "FAIL") + "\n";
}

void Inputs(std::string& out, const PaneInput& in)
{
    out += "Pane";
    if (!in.id.empty())
        out += ' ' + std::string(in.id);
    out += "\n";
    std::string support =
        Named(kSupportChoices, static_cast<int>(in.support)) + ", a " + Six(in.a) + " mm";
    if (in.support != SupportType::TwoEdges)
        support += ", b " + Six(in.b) + " mm";
    if (static_cast<int>(in.support) >= static_cast<int>(SupportType::FourPoints))
        support += ", c " + Six(in.c) + " mm, d " + Six(in.d) + " mm";
    Line(out, "support", support);

    std::string glass = Named(kBuildChoices, static_cast<int>(in.build)) + ", ply 1 " +
                        FormatUnsignedField(in.thickness1) + " mm " +
                        std::string(ChoiceKey(kKindChoices, static_cast<int>(in.kind1)));
    if (in.build != GlassBuild::Monolithic)
        glass += ", ply 2 " + FormatUnsignedField(in.thickness2) + " mm " +
                 std::string(ChoiceKey(kKindChoices, static_cast<int>(in.kind2)));
    Line(out, "glass", glass);

    if (in.directLoad) {
        Line(out, "loads",
             "given: characteristic " + Six(in.charLoad) + " kN/m², design " + Six(in.designLoad) +
                 " kN/m²");
        return;
    }
    std::string wind = "terrain " +
                       std::string(ChoiceKey(kTerrainChoices, static_cast<int>(in.terrain))) +
                       ", mu_s " + Six(in.shapeCoeff) + ", W0 " + Six(in.windPressure) +
                       " kN/m², z " + Six(in.height) + " m";
    if (in.minLoad100)
        wind += ", at least 1.00 kN/m²";
    else if (in.minLoad075)
        wind += ", at least 0.75 kN/m²";
    if (in.windPlus10)
        wind += ", plus 10 %";
    Line(out, "wind", wind);
    Line(out, "seismic", Named(kSeismicChoices, static_cast<int>(in.seismic)));
}

} // namespace

std::string PaneSummary(const PaneReport& report)
{
    std::string out;
    const PaneOutcome& o = report.outcome;
    if (o.status == PaneStatus::InputError) {
        // The inputs are not all known, so none is shown: only what was refused.
        out += "Not checked (input-error):\n";
        std::string_view rest = report.row.errors;
        while (!rest.empty()) {
            const std::size_t bar = rest.find(" | ");
            out += "  " + std::string(rest.substr(0, bar)) + "\n";
            rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 3);
        }
        return out;
    }
    Inputs(out, report.row.input);
    if (o.status != PaneStatus::Ok) {
        out += "\nNot checked (" + std::string(StatusName(o.status)) + "): " + o.message + "\n";
        return out;
    }

    out += "\nLoads\n";
    Line(out, "characteristic", Six(ShownLoad(o.charLoad)) + " kN/m²");
    Line(out, "design", Six(ShownLoad(o.designLoad)) + " kN/m²");
    if (o.loadsComputed) {
        Line(out, "wind w_k",
             Six(ShownLoad(o.windLoad)) + " kN/m² (mu_z " + Six(o.heightCoeff) + ", beta_gz " +
                 Six(o.gustFactor) + ")");
        Line(out, "seismic q_Ek",
             Six(ShownLoad(o.seismicLoad)) + " kN/m² (alpha_max " + Six(o.alphaMax) + ")");
    }
    out += "\nPlate\n";
    Line(out, "span", Six(o.span) + " mm");
    Line(out, "coefficients", "m " + Six(o.momentCoeff) + ", mu " + Six(o.deflCoeff));

    out += "\nChecks\n";
    CheckLine(out, "stress, ply 1", o.stress1, "N/mm²");
    if (o.stress2.shown)
        CheckLine(out, "stress, ply 2", o.stress2, "N/mm²");
    CheckLine(out, "deflection", o.deflection, "mm");

    out += "\nVerdict: " + std::string(o.passes ? "pass" : "FAIL") + " (governed by " +
           std::string(GoverningName(o.governing)) + ")\n";
    return out;
}
