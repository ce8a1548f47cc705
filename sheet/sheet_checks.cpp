// The two plate checks: the stress of each ply from its share of the loads, and the deflection
// of the whole pane from its equivalent thickness, each reduced for large deflections by eta.
#include <cmath>
#include <string>

#include "check_run.h"
#include "code_editions.h"
#include "plate_checks.h"
#include "sheet_figures.h"
#include "sheet_markup.h"
#include "sheet_sections.h"
#include "sheet_terms.h"
#include "shown_values.h"

namespace {

const std::string kQk = Sym("q", "k");
const std::string kQd = Sym("q", "d");
const std::string kTe = Sym("t", "e");

std::string Cube(std::uint32_t t)
{
    return Num(t) + "³";
}

// A load in kN/m² as it enters a formula in N/mm².
std::string InNewtonsPerMm2(double loadKiloNewtons)
{
    const std::string figure = Fig(loadKiloNewtons);
    const bool power = figure.find("×") != std::string::npos;
    return (power ? "(" + figure + ")" : figure) + TimesTenTo(-3);
}

double KiloNewtons(double newtonsPerMm2)
{
    return ShownLoad(newtonsPerMm2);
}

// How eta came about: 1 up to theta 5, 0.5 from 400 on, else between two rows of the table.
void ReductionRows(StepTable& t, const ReductionSteps& r, std::string_view eta, double value)
{
    const std::string source = "（" + std::string(kClauseEta) + "）";
    if (std::isnan(r.theta)) {
        t.Value("折减系数", "θ 无定义：" + std::string(eta), Fig(value), "");
        return;
    }
    if (!(r.theta > 5.0)) {
        t.Value("折减系数", "θ ≤ 5：" + std::string(eta) + source, Fig(value), "");
        return;
    }
    if (r.lowerRow < 0) {
        t.Value("折减系数",
                (r.beyondTable ? "θ ≥ 400：" : "θ 不在表内：") + std::string(eta) + source,
                Fig(value), "");
        return;
    }
    const EtaRow& lo = r.lower;
    const EtaRow& hi = r.upper;
    const std::string etaI = Sym("η", "i");
    const std::string etaJ = Sym("η", "i+1");
    const std::string thetaI = Sym("θ", "i");
    const std::string thetaJ = Sym("θ", "i+1");
    t.Remark("η 查表", thetaI + " = " + Num(lo.theta) + "：" + etaI + " = " + Num(lo.eta) + "；" +
                           thetaJ + " = " + Num(hi.theta) + "：" + etaJ + " = " + Num(hi.eta) +
                           "（线性插值）" + source);
    t.Step("折减系数",
           std::string(eta) + " = " + etaI + " + (" + etaJ + " − " + etaI + ")(θ − " + thetaI +
               ") / (" + thetaJ + " − " + thetaI + ")",
           Num(lo.eta) + " + (" + Num(hi.eta) + " − " + Num(lo.eta) + ") × (" +
               Fig(r.thetaRounded) + " − " + Num(lo.theta) + ") / (" + Num(hi.theta) + " − " +
               Num(lo.theta) + ")",
           Fig(value), "");
}

// The verdict in the codes' words: "σ ≤ f_g，强度满足要求", "d_f > d_f,lim，挠度不满足要求". A
// check passes only with a result strictly between zero and its limit: a result at the limit
// fails, and so do, as in the dialog, a result of zero (only inputs that leave the pane without
// load, span or coefficient give one) and one that is not a number.
std::string Comparison(std::string_view symbol, double signedResult, std::string_view limitSymbol,
                       float limit, std::string_view unit, std::string_view check)
{
    const float shown = ShownMagnitude(signedResult);
    const std::string value =
        std::string(symbol) + " = " + FigBeside(shown, limit) + " " + std::string(unit);
    const std::string bound =
        std::string(limitSymbol) + " = " + Fig(limit) + " " + std::string(unit);
    const std::string fails = "，" + std::string(check) + "不满足要求";
    if (std::isnan(shown))
        return std::string(symbol) + " 无定义" + fails;
    if (Passes(signedResult))
        return value + " ≤ " + bound + "，" + std::string(check) + "满足要求";
    if (shown == 0.0f)
        return value + "，结果为零" + fails;
    if (shown == limit)
        return value + " = " + bound + "，达到限值" + fails;
    return value + " &gt; " + bound + fails;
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

// The clause behind the load shares of the pane's build.
std::string ShareClause(GlassBuild build)
{
    return std::string(build == GlassBuild::Insulating ? kClauseInsulating : kClauseLaminated);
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
    const std::string eta = Sym("η", i);
    const std::string l = Num(run.steps.plate.span);
    const std::string check = OnePly(run) ? "强度" : (ply == 1 ? "外片强度" : "内片强度");

    StepTable rows;
    if (OnePly(run))
        rows.Value("荷载分配系数", share + "（单片玻璃）", Num(s.share), "");
    else
        rows.Step("荷载分配系数", ShareFormula(c.build, ply) + "（" + ShareClause(c.build) + "）",
                  ShareNumbers(c, ply), Fig(s.share), "");
    rows.Step("分配荷载（θ 用）", qk + " = " + share + " " + kQk,
              Fig(s.share) + " × " + Fig(KiloNewtons(run.steps.results.charLoad)),
              Fig(KiloNewtons(s.shareLoad)), "kN/m²");
    rows.Step("分配荷载设计值", qd + " = " + share + " " + kQd,
              Fig(s.share) + " × " + Fig(KiloNewtons(s.designLoad)),
              Fig(KiloNewtons(s.shareDesignLoad)), "kN/m²");
    rows.Step("参数 θ",
              "θ = " + qk + " " + Pow("l", "4") + " / (E " + Pow(t, "4") + ")，E = 72000 N/mm²（" +
                  std::string(kClauseTheta) + "）",
              InNewtonsPerMm2(KiloNewtons(s.shareLoad)) + " × " + Pow(l, "4") + " / (72000 × " +
                  Pow(Num(thickness), "4") + ")",
              Fig(s.reduction.theta), "");
    ReductionRows(rows, s.reduction, eta, s.eta);
    rows.Step("最大应力",
              sigma + " = 6 m " + qd + " " + Pow("l", "2") + " " + eta + " / " + Pow(t, "2") +
                  "（" + std::string(kClauseStress) + "）",
              "6 × " + Num(run.steps.plate.m) + " × " +
                  InNewtonsPerMm2(KiloNewtons(s.shareDesignLoad)) + " × " + Pow(l, "2") + " × " +
                  Fig(s.eta) + " / " + Pow(Num(thickness), "2"),
              Fig(ShownMagnitude(s.result)), "N/mm²");
    rows.Verdict("强度校核",
                 Comparison(sigma, s.result, StrengthSymbol(run, ply), s.strength, "N/mm²", check),
                 Passes(s.result));
    return rows.Html();
}

std::string EquivalentFormula(GlassBuild build)
{
    switch (build) {
    case GlassBuild::Monolithic: return kTe + " = " + Sym("t", "1");
    case GlassBuild::Laminated:
        return kTe + " = ∛(" + Sym("t", "1") + "³ + " + Sym("t", "2") + "³)（" +
               std::string(kClauseLaminated) + "）";
    case GlassBuild::Insulating:
        return kTe + " = 0.95 ∛(" + Sym("t", "1") + "³ + " + Sym("t", "2") + "³)（" +
               std::string(kClauseInsulating) + "）";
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
    const std::string deflection = Sym("d", "f");

    // The 2003 edition takes the deflection under q_k with eta_d at whole millimetres of t_e;
    // JGJ 102-2003 6.1.3 as printed takes it under w_k alone with t_e itself. A given load is
    // taken as given.
    const CodeEditionRules& rules = RulesOf(run.steps.codes);
    const bool windAlone = !c.directLoad && rules.deflectionSeismicShare == 0.0;
    const std::string load = windAlone ? Sym("w", "k") : kQk;

    StepTable t;
    t.Step("等效厚度", EquivalentFormula(c.build), EquivalentNumbers(c), Fig(d.equivalentThickness),
           "mm");
    t.Step("弯曲刚度", "D = E " + Pow(kTe, "3") + " / (12 (1 − ν²))，E = 72000 N/mm²，ν = 0.2",
           "72000 × " + Pow(Fig(d.equivalentThickness), "3") + " / (12 × (1 − 0.2²))",
           Fig(d.rigidity), "N·mm");
    if (rules.wholeEtaThickness)
        t.Step("折减用厚度", tEta + " = " + kTe + " 取整（舍去小数，见取值说明）",
               "⌊" + Fig(d.equivalentThickness) + "⌋", Num(d.etaThickness), "mm");
    else
        t.Value("折减用厚度",
                tEta + " = " + kTe + "（不取整，" + std::string(kClauseDeflection) + "）",
                Fig(d.etaThickness), "mm");
    if (windAlone)
        t.Remark("荷载", "挠度在风荷载标准值作用下计算，不计地震作用（" +
                             std::string(kClauseDeflection) + "）：" + load + " = " +
                             Fig(KiloNewtons(d.characteristicLoad)) + " kN/m²");
    else if (!c.directLoad)
        t.Remark("荷载", "挠度按 " + kQk + " = " + Sym("w", "k") + " + 0.5 " + Sym("q", "Ek") +
                             " 计算（见取值说明）：" + kQk + " = " +
                             Fig(KiloNewtons(d.characteristicLoad)) + " kN/m²");
    const std::string etaThickness =
        rules.wholeEtaThickness ? Num(d.etaThickness) : Fig(d.etaThickness);
    t.Step("参数 θ",
           "θ = " + load + " " + Pow("l", "4") + " / (E " + Pow(tEta, "4") + ")（" +
               std::string(kClauseTheta) + "）",
           InNewtonsPerMm2(KiloNewtons(d.characteristicLoad)) + " × " + Pow(l, "4") +
               " / (72000 × " + Pow(etaThickness, "4") + ")",
           Fig(d.reduction.theta), "");
    ReductionRows(t, d.reduction, etaD, d.reduction.eta);
    t.Step("最大挠度",
           deflection + " = μ " + load + " " + Pow("l", "4") + " " + etaD + " / D（" +
               std::string(kClauseDeflection) + "）",
           Num(run.steps.plate.mu) + " × " + InNewtonsPerMm2(KiloNewtons(d.characteristicLoad)) +
               " × " + Pow(l, "4") + " × " + Fig(d.reduction.eta) + " / " + Fig(d.rigidity),
           Fig(ShownMagnitude(d.result)), "mm");
    t.Verdict("挠度校核",
              Comparison(deflection, d.result, Sym("d", "f,lim"), d.limit, "mm", "挠度"),
              Passes(d.result));
    return SectionHeading(number, "挠度") + t.Html();
}
