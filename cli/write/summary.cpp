// Six significant digits throughout, as the dialog shows its fields.
#include "summary.h"

#include <cstdio>
#include <vector>

#include "advice_table.h"
#include "choices.h"
#include "code_editions.h"
#include "detailing.h"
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

std::string TwoDecimals(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string Named(const Vocabulary& vocabulary, int value)
{
    return std::string(ChoiceKey(vocabulary, value)) + " (" +
           std::string(ChoiceCaption(vocabulary, value)) + ")";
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

void Inputs(std::string& out, std::string_view id, const Pane& in)
{
    out += "Pane";
    if (!id.empty())
        out += ' ' + std::string(id);
    out += "\n";
    std::string support =
        Named(kSupportVocabulary, static_cast<int>(in.support)) + ", a " + Six(in.a) + " mm";
    if (Uses(in, PaneInput::B))
        support += ", b " + Six(in.b) + " mm";
    if (Uses(in, PaneInput::C))
        support += ", c " + Six(in.c) + " mm";
    if (Uses(in, PaneInput::D))
        support += ", d " + Six(in.d) + " mm";
    Line(out, "support", support);

    std::string glass = Named(kBuildVocabulary, static_cast<int>(in.build)) + ", ply 1 " +
                        FormatUnsignedField(in.thickness1) + " mm " +
                        std::string(ChoiceKey(kKindVocabulary, static_cast<int>(in.kind1)));
    if (Uses(in, PaneInput::Thickness2))
        glass += ", ply 2 " + FormatUnsignedField(in.thickness2) + " mm " +
                 std::string(ChoiceKey(kKindVocabulary, static_cast<int>(in.kind2)));
    Line(out, "glass", glass);
    // Given loads too are checked by the edition's resistance rules.
    Line(out, "codes",
         Named(kCodesVocabulary, static_cast<int>(in.codes)) + ": " +
             std::string(RulesOf(in.codes).codesFollowed));

    if (in.directLoad) {
        Line(out, "loads",
             "given: characteristic " + Six(in.charLoad) + " kN/m², design " + Six(in.designLoad) +
                 " kN/m²");
        return;
    }
    std::string wind = "terrain " +
                       std::string(ChoiceKey(kTerrainVocabulary, static_cast<int>(in.terrain))) +
                       ", mu_s " + Six(in.shapeCoeff) + ", W0 " + Six(in.windPressure) +
                       " kN/m², z " + Six(in.height) + " m";
    // The least w_k that the chosen option means under the pane's edition.
    const CodeEditionRules& rules = RulesOf(in.codes);
    if (in.minLoad100 || in.minLoad075)
        wind += ", at least " +
                TwoDecimals(in.minLoad100 ? rules.lowerBound100 : rules.lowerBound075) + " kN/m²";
    if (in.windPlus10)
        wind += ", plus 10 %";
    Line(out, "wind", wind);
    Line(out, "seismic", Named(kSeismicVocabulary, static_cast<int>(in.seismicLevel)));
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
    Inputs(out, report.row.id, report.row.pane);
    if (o.status != PaneStatus::Ok) {
        out += "\nNot checked (" + std::string(StatusName(o.status)) + "): " + o.message + "\n";
        return out;
    }

    const CheckBreakdown& steps = o.run.steps;
    out += "\nLoads\n";
    Line(out, "characteristic", Six(ShownLoad(steps.results.charLoad)) + " kN/m²");
    Line(out, "design", Six(ShownLoad(steps.results.designLoad)) + " kN/m²");
    if (!steps.directLoad) {
        const auto gustFactor = static_cast<float>(steps.wind.gustFactor); // held as a float
        Line(out, "wind w_k",
             Six(ShownLoad(steps.wind.characteristic)) + " kN/m² (mu_z " +
                 Six(steps.wind.heightCoeff) + ", beta_gz " + Six(gustFactor) + ")");
        Line(out, "seismic q_Ek",
             Six(ShownLoad(steps.seismic.load)) + " kN/m² (alpha_max " +
                 Six(steps.seismic.alphaMax) + ")");
    }
    out += "\nPlate\n";
    Line(out, "span", Six(steps.plate.span) + " mm");
    Line(out, "coefficients", "m " + Six(steps.plate.m) + ", mu " + Six(steps.plate.mu));

    out += "\nChecks\n";
    CheckLine(out, "stress, ply 1", o.stress1, "N/mm²");
    if (o.stress2.shown)
        CheckLine(out, "stress, ply 2", o.stress2, "N/mm²");
    CheckLine(out, "deflection", o.deflection, "mm");

    out += "\nVerdict: " + std::string(o.passes ? "pass" : "FAIL") + " (governed by " +
           std::string(GoverningName(o.governing)) + ")\n";
    // Detailing a reviewer checks: told, never counted in the verdict.
    const std::vector<DetailingWarning> warnings = DetailingWarningsOf(o.run.pane);
    if (!warnings.empty()) {
        out += "\nDetailing (the verdict stands)\n";
        for (const DetailingWarning warning : warnings)
            out += "  " + DetailingSentence(warning, o.run.pane) + "\n";
    }
    if (report.advice)
        out += AdviceTable(*report.advice);
    return out;
}
