// Six significant digits, as the dialog shows its fields; build-ups by the keys a schedule takes.
#include "advice_table.h"

#include <cstdio>

#include "choices.h"
#include "number_text.h"
#include "output_table.h"
#include "shown_values.h"

namespace {

std::string Six(double value)
{
    std::string text;
    AppendSixDigits(text, value);
    return text;
}

// "5 tempered" for a ply; empty for the missing ply 2 of a monolithic build-up.
std::string Ply(std::uint32_t thickness, GlassKind kind)
{
    return std::to_string(thickness) + " " +
           std::string(ChoiceKey(kKindVocabulary, static_cast<int>(kind)));
}

std::string Ply2(const BuildUp& b)
{
    return b.build == GlassBuild::Monolithic ? "-" : Ply(b.thickness2, b.kind2);
}

std::string BuildKey(const BuildUp& b)
{
    return std::string(ChoiceKey(kBuildVocabulary, static_cast<int>(b.build)));
}

std::string Row(const char* format, const std::string& rank, const std::string& build,
                const std::string& ply1, const std::string& ply2, const std::string& mass,
                const std::string& stress1, const std::string& stress2,
                const std::string& deflection, const std::string& utilisation,
                const std::string& governing)
{
    char line[256];
    std::snprintf(line, sizeof line, format, rank.c_str(), build.c_str(), ply1.c_str(),
                  ply2.c_str(), mass.c_str(), stress1.c_str(), stress2.c_str(), deflection.c_str(),
                  utilisation.c_str(), governing.c_str());
    return line;
}

constexpr const char* kRowFormat = "  %3s  %-11s %-21s %-21s %8s %9s %9s %10s %11s  %s\n";

std::string CandidateRow(std::size_t rank, const Candidate& c)
{
    const PaneVerdict& v = c.verdict;
    return Row(kRowFormat, std::to_string(rank), BuildKey(c.buildUp),
               Ply(c.buildUp.thickness1, c.buildUp.kind1), Ply2(c.buildUp), Six(c.mass),
               Six(ShownMagnitude(v.stress1.result)),
               v.stress2.shown ? Six(ShownMagnitude(v.stress2.result)) : "-",
               Six(ShownMagnitude(v.deflection.result)), Six(v.GoverningUtilisation()),
               std::string(GoverningName(v.governing)));
}

} // namespace

std::string AdviceTable(const Advice& advice)
{
    const std::string checked = std::to_string(advice.checked) + " build-ups checked";
    if (advice.passing.empty()) {
        std::string out = "\nAdvice: no build-up passes (" + checked + ")\n";
        if (advice.closest) {
            const Candidate& c = *advice.closest;
            out += "  closest: " + BuildKey(c.buildUp) + ", ply 1 " +
                   Ply(c.buildUp.thickness1, c.buildUp.kind1);
            if (c.buildUp.build != GlassBuild::Monolithic)
                out += ", ply 2 " + Ply2(c.buildUp);
            out += ", utilisation " + Six(c.verdict.GoverningUtilisation()) + " (governed by " +
                   std::string(GoverningName(c.verdict.governing)) + ")\n";
        }
        return out;
    }
    std::string out = "\nAdvice: the lightest build-ups that pass, lightest first (" + checked +
                      "; stresses in N/mm², deflection in mm, mass in kg/m²)\n";
    out += Row(kRowFormat, "#", "build", "ply 1", "ply 2", "mass", "stress1", "stress2",
               "deflection", "utilisation", "governing");
    for (std::size_t i = 0; i < advice.passing.size(); ++i)
        out += CandidateRow(i + 1, advice.passing[i]);
    return out;
}
