// The two plate checks: the stress of each ply from its share of the loads, and the deflection
// of the whole pane from its equivalent thickness, each reduced for large deflections by eta.
#include <cmath>
#include <string>

#include "check_run.h"
#include "code_editions.h"
#include "plate_checks.h"
#include "sheet_markup.h"
#include "sheet_sections.h"
#include "shown_values.h"

namespace {

const std::string kQk = Sym("q", "k");
const std::string kQd = Sym("q", "d");
const std::string kTe = Sym("t", "e");

std::string Cube(std::uint32_t t)
{
    return Num(t) + "³";
}

// How eta came about: 1 up to theta 5, 0.5 from 400 on, else between two rows of the table.
void ReductionRows(StepTable& t, const ReductionSteps& r, std::string_view eta, double value)
{
    if (std::isnan(r.theta)) {
        t.Value("折减系数", "θ 无定义：" + std::string(eta), Num(value), "");
        return;
    }
    if (!(r.theta > 5.0)) {
        t.Value("折减系数", "θ ≤ 5：" + std::string(eta), Num(value), "");
        return;
    }
    if (r.lowerRow < 0) {
        t.Value("折减系数", (r.beyondTable ? "θ ≥ 400：" : "θ 不在表内：") + std::string(eta),
                Num(value), "");
        return;
    }
    const EtaRow& lo = r.lower;
    const EtaRow& hi = r.upper;
    t.Remark("η 查表", "θ = " + Num(lo.theta) + "：η = " + Num(lo.eta) + "；θ = " + Num(hi.theta) +
                           "：η = " + Num(hi.eta) + "（线性插值）");
    t.Step(
        "折减系数",
        std::string(eta) + " = " + Sym("η", "1") + " + (" + Sym("η", "2") + " − " + Sym("η", "1") +
            ")(θ − " + Sym("θ", "1") + ") / (" + Sym("θ", "2") + " − " + Sym("θ", "1") + ")",
        Num(lo.eta) + " + (" + Num(hi.eta) + " − " + Num(lo.eta) + ") × (" + Num(r.thetaRounded) +
            " − " + Num(lo.theta) + ") / (" + Num(hi.theta) + " − " + Num(lo.theta) + ")",
        Num(value), "");
}

// The verdict in words. A check passes only with a result strictly between zero and its limit:
// a result at or beyond the limit fails, and so do, as in the dialog, a result of zero (only
// inputs that leave the pane without load, span or coefficient give one) and one that is not a
// number.
std::string Comparison(std::string_view symbol, double signedResult, std::string_view limitSymbol,
                       float limit, std::string_view unit)
{
    const float shown = ShownMagnitude(signedResult);
    const std::string value = std::string(symbol) + " = " + Num(shown) + " " + std::string(unit);
    const std::string bound =
        std::string(limitSymbol) + " = " + Num(limit) + " " + std::string(unit);
    if (std::isnan(shown))
        return std::string(symbol) + " 无定义，判为不通过";
    if (Passes(signedResult))
        return value + " &lt; " + bound;
    if (shown == 0.0f)
        return value + "，结果为零，判为不通过";
    return value + " ≥ " + bound;
}

std::string ShareFormula(GlassBuild build, int ply)
{
    const std::string sum = '(' + Sym("t", "1") + "³ + " + Sym("t", "2") + "³)";
    const std::string own = Sym("t", ply == 1 ? "1" : "2") + "³";
    const std::string factor = build == GlassBuild::Insulating && ply == 1 ? "1.1 " : "";
    return Sym("s", ply == 1 ? "1" : "2") + " = " + factor + own + " / " + sum;
}

std::string ShareNumbers(const Pane& c, int ply)
{
    const std::string sum = '(' + Cube(c.thickness1) + " + " + Cube(c.thickness2) + ")";
    const std::string own = Cube(ply == 1 ? c.thickness1 : c.thickness2);
    const std::string factor = c.build == GlassBuild::Insulating && ply == 1 ? "1.1 × " : "";
    return factor + own + " / " + sum;
}

std::string PlyRows(const PaneRun& run, int ply)
{
    const Pane& c = run.pane;
    const StressSteps& s = ply == 1 ? run.steps.ply1 : run.steps.ply2;
    const std::string i = ply == 1 ? "1" : "2";
    const std::uint32_t thickness = ply == 1 ? c.thickness1 : c.thickness2;
    const std::string share = Sym("s", i);
    const std::string qk = Sym("q", "k," + i);
    const std::string qd = Sym("q", "d," + i);
    const std::string t = Sym("t", i);
    const std::string sigma = Sym("σ", i);
    const std::string l = Num(run.steps.plate.span);

    StepTable rows;
    if (OnePly(run))
        rows.Value("荷载分配系数", share + "（单片玻璃）", Num(s.share), "");
    else
        rows.Step("荷载分配系数", ShareFormula(c.build, ply), ShareNumbers(c, ply), Num(s.share),
                  "");
    rows.Step("分配荷载标准值", qk + " = " + share + " · " + kQk,
              Num(s.share) + " × " + Num(run.steps.results.charLoad), Num(s.shareLoad), "N/mm²");
    rows.Step("分配荷载设计值", qd + " = " + share + " · " + kQd,
              Num(s.share) + " × " + Num(s.designLoad), Num(s.shareDesignLoad), "N/mm²");
    rows.Step("参数 θ", "θ = " + qk + " · l⁴ / (E · " + t + "⁴)，E = 72000 N/mm²",
              Num(s.shareLoad) + " × " + l + "⁴ / (72000 × " + Num(thickness) + "⁴)",
              Num(s.reduction.theta), "");
    ReductionRows(rows, s.reduction, Sym("η", i), s.eta);
    rows.Step("最大应力", sigma + " = 6 · m · " + qd + " · l² · " + Sym("η", i) + " / " + t + "²",
              "6 × " + Num(run.steps.plate.m) + " × " + Num(s.shareDesignLoad) + " × " + l +
                  "² × " + Num(s.eta) + " / " + Num(thickness) + "²",
              Num(ShownMagnitude(s.result)), "N/mm²");
    rows.Verdict("强度校核", Comparison(sigma, s.result, Sym("f", i), s.strength, "N/mm²"),
                 Passes(s.result));
    return rows.Html();
}

std::string EquivalentFormula(GlassBuild build)
{
    switch (build) {
    case GlassBuild::Monolithic: return kTe + " = " + Sym("t", "1");
    case GlassBuild::Laminated:
        return kTe + " = ∛(" + Sym("t", "1") + "³ + " + Sym("t", "2") + "³)";
    case GlassBuild::Insulating:
        return kTe + " = 0.95 ∛(" + Sym("t", "1") + "³ + " + Sym("t", "2") + "³)";
    }
    return kTe;
}

std::string EquivalentNumbers(const Pane& c)
{
    const std::string root = "∛(" + Cube(c.thickness1) + " + " + Cube(c.thickness2) + ")";
    switch (c.build) {
    case GlassBuild::Monolithic: return Num(c.thickness1);
    case GlassBuild::Laminated: return root;
    case GlassBuild::Insulating: return "0.95 × " + root;
    }
    return {};
}

} // namespace

std::string StressSection(const PaneRun& run, std::string_view number)
{
    std::string html = SectionHeading(number, "玻璃应力");
    if (OnePly(run))
        return html + PlyRows(run, 1);
    const std::string n(number);
    return html + SubsectionHeading(n + ".1", "外片") + PlyRows(run, 1) +
           SubsectionHeading(n + ".2", "内片") + PlyRows(run, 2);
}

std::string DeflectionSection(const PaneRun& run, std::string_view number)
{
    const Pane& c = run.pane;
    const DeflectionSteps& d = run.steps.deflection;
    const std::string l = Num(run.steps.plate.span);
    const std::string etaD = Sym("η", "d");
    const std::string tEta = Sym("t", "η");

    // The 2003 edition takes the deflection under q_k with eta_d at whole millimetres of t_e;
    // JGJ 102-2003 6.1.3 as printed takes it under w_k alone with t_e itself. A given load is
    // taken as given.
    const CodeEditionRules& rules = RulesOf(run.steps.codes);
    const bool windAlone = !c.directLoad && rules.deflectionSeismicShare == 0.0;
    const std::string load = windAlone ? Sym("w", "k") : kQk;

    StepTable t;
    t.Step("等效厚度", EquivalentFormula(c.build), EquivalentNumbers(c), Num(d.equivalentThickness),
           "mm");
    t.Step("弯曲刚度", "D = E · " + kTe + "³ / (12 (1 − ν²))，E = 72000 N/mm²，ν = 0.2",
           "72000 × " + Num(d.equivalentThickness) + "³ / (12 × (1 − 0.2²))", Num(d.rigidity),
           "N·mm");
    if (rules.wholeEtaThickness)
        t.Step("折减用厚度", tEta + " = " + kTe + " 取整（舍去小数）",
               "⌊" + Num(d.equivalentThickness) + "⌋", Num(d.etaThickness), "mm");
    else
        t.Value("折减用厚度", tEta + " = " + kTe + "（不取整，JGJ102-2003 6.1.3）",
                Num(d.etaThickness), "mm");
    if (windAlone)
        t.Remark("荷载", "挠度在风荷载标准值作用下计算，不计地震作用（JGJ102-2003 6.1.3）：" +
                             load + " = " + Num(d.characteristicLoad) + " N/mm²");
    t.Step("参数 θ", "θ = " + load + " · l⁴ / (E · " + tEta + "⁴)",
           Num(d.characteristicLoad) + " × " + l + "⁴ / (72000 × " + Num(d.etaThickness) + "⁴)",
           Num(d.reduction.theta), "");
    ReductionRows(t, d.reduction, etaD, d.reduction.eta);
    t.Step("最大挠度", "d = μ · " + load + " · l⁴ · " + etaD + " / D",
           Num(run.steps.plate.mu) + " × " + Num(d.characteristicLoad) + " × " + l + "⁴ × " +
               Num(d.reduction.eta) + " / " + Num(d.rigidity),
           Num(ShownMagnitude(d.result)), "mm");
    t.Verdict("挠度校核", Comparison("d", d.result, Sym("d", "lim"), d.limit, "mm"),
              Passes(d.result));
    return SectionHeading(number, "挠度") + t.Html();
}
