// The loads: wind after the load code of the pane's edition with the lower bounds of the
// curtain-wall and building-glass codes, seismic from the glass's own weight, and the two
// combinations with the edition's factors; or the two loads as given.
#include <string>

#include "code_editions.h"
#include "sheet_markup.h"
#include "sheet_sections.h"
#include "sheet_terms.h"
#include "shown_values.h"
#include "vocabulary.h"
#include "wind_height_range.h"
#include "wind_profile_2012.h"

namespace {

const std::string kMuF = Sym("μ", "f");
const std::string kMuZ = Sym("μ", "z");
const std::string kMuS = Sym("μ", "s");
const std::string kBetaGz = Sym("β", "gz");
const std::string kW0 = Sym("W", "0");
const std::string kWindRaw = Sym("W", "k"); // the pressure as computed, before bound and increase
const std::string kWindK = Sym("w", "k");   // the characteristic wind load
const std::string kQEk = Sym("q", "Ek");
const std::string kAlphaMax = Sym("α", "max");
const std::string kQk = Sym("q", "k");
const std::string kQd = Sym("q", "d");

// "25.6 × (5 + 5)" or "25.6 × 5": the thickness that weighs, as the self weight takes it.
std::string WeighingThickness(const Pane& c)
{
    if (c.build == GlassBuild::Monolithic)
        return Num(c.thickness1);
    return '(' + Num(c.thickness1) + " + " + Num(c.thickness2) + ")";
}

} // namespace

namespace {

// GB 50009-2012 takes mu_z and beta_gz at the terrain's cut-off height below it and at its
// gradient height above it: the note says which height replaced z.
std::string HeightNotes2012(const PaneRun& run)
{
    const Pane& c = run.pane;
    const WindProfile2012Steps& p = run.steps.wind.profile2012;
    const WindTerrain2012 k = WindTerrain2012For(c.terrain);
    const std::string terrain(Caption(c.terrain));
    switch (p.heightTaken) {
    case HeightTaken::AsGiven: return {};
    case HeightTaken::CutOff:
        return NoteBox("注：位置标高 z = " + Num(c.height) + " m，低于" + terrain +
                       "地面的截断高度 " + Num(k.cutOffHeight) + " m。" + kMuZ + " 与 " + kBetaGz +
                       " 按截断高度 " + Num(k.cutOffHeight) +
                       " m 取值（GB50009-2012 8.2.1、8.6.1）。");
    case HeightTaken::Gradient:
        return NoteBox("注：位置标高 z = " + Num(c.height) + " m，高于" + terrain +
                       "地面的梯度风高度 " + Num(k.gradientHeight) + " m。" + kMuZ + " 与 " +
                       kBetaGz + " 按梯度风高度 " + Num(k.gradientHeight) +
                       " m 取值（GB50009-2012 8.2.1、8.6.1）。");
    }
    return {};
}

} // namespace

std::string HeightNotes(const PaneRun& run)
{
    const Pane& c = run.pane;
    std::string notes;
    if (c.directLoad)
        return notes;
    if (run.steps.wind.profile == WindProfile::Formula2012)
        return HeightNotes2012(run);
    if (BelowTabulatedHeights(c.height)) {
        notes += NoteBox(
            "注：位置标高 z = " + Num(c.height) + " m，低于 " + Num(kLowestTabulatedHeight) +
            " m。荷载规范自 5 m 起列出风压高度变化系数与阵风系数；本程序在 5 m "
            "以下仍按公式计算，" +
            kMuF + " 随高度降低而继续增大，A类地面的 " + kMuZ + " 亦不设下限。请核对取值。");
    }
    if (AboveGradientHeight(c.terrain, c.height)) {
        notes +=
            NoteBox("注：位置标高 z = " + Num(c.height) + " m，高于" +
                    std::string(Caption(c.terrain)) + "地面的梯度风高度 " +
                    Num(GradientHeight(c.terrain)) + " m。荷载规范在梯度风高度以上取 " + kMuZ +
                    " 为常数；本程序未作此限制，" + kMuZ + " 按公式随高度继续增大。请核对取值。");
    }
    return notes;
}

namespace {

// mu_f, beta_gz and mu_z by the power laws of GB 50009-2001.
void Profile2001Rows(StepTable& t, const PaneRun& run)
{
    const Pane& c = run.pane;
    const WindLoadSteps& w = run.steps.wind;
    const TerrainConstants& k = w.terrain;
    std::string constants = std::string(Caption(c.terrain)) + "：α = " + Num(k.alpha) +
                            "，K = " + Num(k.gustK) + "，c = " + Num(k.heightMultiplier) +
                            "，e = " + Num(k.heightExponent);
    constants +=
        k.hasFloor ? "，" + kMuZ + " 不小于 " + Num(k.heightFloor) : "，" + kMuZ + " 不设下限";
    t.Remark("地面粗糙度", constants);
    t.Step("高度比", "r = z / 10", Num(c.height) + " / 10", Num(w.heightRatio), "");
    t.Step("脉动系数", kMuF + " = 0.5 × " + Pow("35", "1.8(α − 0.16)") + " × " + Pow("r", "−α"),
           "0.5 × " + Pow("35", "1.8 × (" + Num(k.alpha) + " − 0.16)") + " × " +
               Pow(Num(w.heightRatio), "−" + Num(k.alpha)),
           Num(w.fluctuation), "");
    t.Step("阵风系数", kBetaGz + " = K (1 + 2" + kMuF + ")",
           Num(k.gustK) + " × (1 + 2 × " + Num(w.fluctuation) + ")", Num(w.gustFactor), "");
    if (k.hasFloor) {
        t.Step("高度变化系数", kMuZ + "′ = c · " + Pow("r", "e"),
               Num(k.heightMultiplier) + " × " + Pow(Num(w.heightRatio), Num(k.heightExponent)),
               Num(w.heightCoeffRaw), "");
        t.Step("取值", kMuZ + " = max(" + kMuZ + "′, " + Num(k.heightFloor) + ")",
               "max(" + Num(w.heightCoeffRaw) + ", " + Num(k.heightFloor) + ")", Num(w.heightCoeff),
               "");
    } else {
        t.Step("高度变化系数", kMuZ + " = c · " + Pow("r", "e"),
               Num(k.heightMultiplier) + " × " + Pow(Num(w.heightRatio), Num(k.heightExponent)),
               Num(w.heightCoeff), "");
    }
}

// z held between the cut-off and gradient heights, w_0 at its least, mu_z and beta_gz by the
// formulas of GB 50009-2012 and beta_gz at least 1 + 0.7/√mu_z.
void Profile2012Rows(StepTable& t, const PaneRun& run)
{
    const Pane& c = run.pane;
    const WindLoadSteps& w = run.steps.wind;
    const WindProfile2012Steps& p = w.profile2012;
    const WindTerrain2012 k = WindTerrain2012For(c.terrain);
    const CodeEditionRules& rules = RulesOf(run.steps.codes);

    t.Remark("地面粗糙度", std::string(Caption(c.terrain)) + "：截断高度 " + Num(k.cutOffHeight) +
                               " m，梯度风高度 " + Num(k.gradientHeight) + " m，" + Sym("I", "10") +
                               " = " + Num(k.turbulence) + "，α = " + Num(k.alpha) +
                               "，g = " + Num(kPeakFactor));
    t.Step("计算高度", "z 取于截断高度与梯度风高度之间",
           "min(max(" + Num(c.height) + ", " + Num(k.cutOffHeight) + "), " + Num(k.gradientHeight) +
               ")",
           Num(p.height), "m");
    t.Step("基本风压",
           kW0 + " 不小于 " + Num(rules.basicPressureMin) + " kN/m²（GB50009-2012 8.1.2）",
           "max(" + Num(c.windPressure) + ", " + Num(rules.basicPressureMin) + ")",
           Num(w.basicPressure), "kN/m²");
    t.Step("高度变化系数",
           kMuZ + " = " + Num(k.heightFactor) + " " + Pow("(z/10)", Num(k.heightExponent)) +
               "（GB50009-2012 8.2.1）",
           Num(k.heightFactor) + " × " + Pow("(" + Num(p.height) + "/10)", Num(k.heightExponent)),
           Num(w.heightCoeff), "");
    t.Step("阵风系数",
           kBetaGz + "′ = 1 + 2 g " + Sym("I", "10") + " " + Pow("(z/10)", "−α") +
               "（GB50009-2012 8.6.1）",
           "1 + 2 × " + Num(kPeakFactor) + " × " + Num(k.turbulence) + " × " +
               Pow("(" + Num(p.height) + "/10)", "−" + Num(k.alpha)),
           Num(p.gustFormula), "");
    if (rules.gustLowerBound)
        t.Step("取值",
               kBetaGz + " = max(" + kBetaGz + "′, 1 + 0.7/√" + kMuZ + ")（GB55001-2021 4.6.5）",
               "max(" + Num(p.gustFormula) + ", 1 + 0.7/√" + Num(w.heightCoeff) + ")",
               Num(w.gustFactor), "");
}

// The clause behind the lower-bound option the pane chose, in its edition.
std::string LowerBoundClause(const PaneRun& run)
{
    if (run.pane.minLoad100)
        return "JGJ102-2003 5.3.2";
    return run.steps.codes == CodeEdition::Current ? "JGJ113-2015 5.1.2" : "JGJ113-2003 4.1.2";
}

} // namespace

std::string WindSection(const PaneRun& run, std::string_view number)
{
    const Pane& c = run.pane;
    const WindLoadSteps& w = run.steps.wind;
    const bool profile2012 = w.profile == WindProfile::Formula2012;

    std::string html = SectionHeading(number, "风荷载");
    if (profile2012)
        html += Citation("依据 " + std::string(kClauseLoadCode2012) + "<br/>" +
                         std::string(kClauseLowerBoundCurrent));
    else
        html += Citation("依据 " + std::string(kClauseCurtainWall) + "<br/>" +
                         std::string(kClauseBuildingGlass));
    html += Citation("风荷载标准值：" + std::string(kWindFormula));
    html += HeightNotes(run);

    StepTable t;
    if (profile2012)
        Profile2012Rows(t, run);
    else
        Profile2001Rows(t, run);
    t.Step("风荷载计算值", kWindRaw + " = " + kBetaGz + " × " + kMuS + " × " + kMuZ + " × " + kW0,
           Num(w.gustFactor) + " × " + Num(c.shapeCoeff) + " × " + Num(w.heightCoeff) + " × " +
               Num(w.basicPressure),
           Num(w.rawPressure), "kN/m²");

    if (w.lowerBound > 0.0) {
        const std::string clause = LowerBoundClause(run);
        const std::string bound = Num(w.lowerBound) + " kN/m²";
        const std::string compared =
            w.lowerBoundGoverns
                ? kWindRaw + " = " + Num(w.rawPressure) + " kN/m² ≤ " + bound + "，取下限"
                : kWindRaw + " = " + Num(w.rawPressure) + " kN/m² &gt; " + bound + "，取计算值";
        t.Value("下限 " + Num(w.lowerBound), compared + "（" + clause + "）",
                Num(w.lowerBoundGoverns ? w.lowerBound : static_cast<double>(w.rawPressure)),
                "kN/m²");
    }
    if (w.increaseFactor != 1.0) {
        const double bounded = w.lowerBoundGoverns ? w.lowerBound : w.rawPressure;
        t.Step("加大 10%", kWindK + " = " + Num(w.increaseFactor) + " × " + kWindRaw,
               Num(w.increaseFactor) + " × " + Num(bounded), Num(ShownLoad(w.characteristic)),
               "kN/m²");
    }
    t.Value("风荷载标准值", kWindK, Num(ShownLoad(w.characteristic)), "kN/m²");
    return html + t.Html();
}

std::string SeismicSection(const PaneRun& run, std::string_view number)
{
    const Pane& c = run.pane;
    const SeismicLoadSteps& s = run.steps.seismic;
    StepTable t;
    t.Value("地震影响系数", kAlphaMax + "（" + std::string(Caption(c.seismicLevel)) + "）",
            Num(s.alphaMax), "");
    t.Step("玻璃自重", "G = " + Sym("γ", "g") + " · t，" + Sym("γ", "g") + " = 25.6 kN/m³",
           "25.6 × " + WeighingThickness(c) + " × " + Pow("10", "−3"), Num(ShownLoad(s.selfWeight)),
           "kN/m²");
    t.Step("地震作用标准值", kQEk + " = 5 " + kAlphaMax + " G",
           "5 × " + Num(s.alphaMax) + " × " + Num(ShownLoad(s.selfWeight)), Num(ShownLoad(s.load)),
           "kN/m²");
    return SectionHeading(number, "地震作用") + t.Html();
}

std::string CombinationSection(const PaneRun& run, std::string_view number)
{
    const CheckBreakdown& b = run.steps;
    const std::string wk = Num(ShownLoad(b.wind.characteristic));
    const std::string qek = Num(ShownLoad(b.seismic.load));
    const CodeEditionRules& rules = RulesOf(b.codes);
    const std::string windFactor = Num(rules.windFactor);
    const std::string seismicFactor = Num(SeismicDesignFactor(rules));
    StepTable t;
    t.Step("荷载标准值", kQk + " = 1.0 " + kWindK + " + 0.5 " + kQEk,
           "1.0 × " + wk + " + 0.5 × " + qek, Num(ShownLoad(b.results.charLoad)), "kN/m²");
    t.Step("荷载设计值",
           kQd + " = " + windFactor + " " + kWindK + " + " + seismicFactor + " " + kQEk,
           windFactor + " × " + wk + " + " + seismicFactor + " × " + qek,
           Num(ShownLoad(b.results.designLoad)), "kN/m²");
    if (b.codes == CodeEdition::Current)
        t.Remark("分项系数", Sym("γ", "w") + " = " + windFactor + "（GB55001-2021 3.1.13），" +
                                 Sym("ψ", "E") + " " + Sym("γ", "Eh") + " = " +
                                 Num(rules.seismicCombination) + " × " + Num(rules.seismicFactor) +
                                 "（GB55002-2021 4.3.2）；挠度在风荷载标准值 " + kWindK +
                                 " 作用下计算（JGJ102-2003 6.1.3）");
    t.Remark("单位换算", "应力与挠度按 N/mm² 计算：" + kQk + " = " + Num(b.results.charLoad) +
                             " N/mm²，" + kQd + " = " + Num(b.results.designLoad) + " N/mm²");
    return SectionHeading(number, "荷载组合") + t.Html();
}

std::string DirectLoadSection(const PaneRun& run, std::string_view number)
{
    const CheckBreakdown& b = run.steps;
    StepTable t;
    t.Value("荷载标准值", kQk + "（直接输入）", Num(ShownLoad(b.results.charLoad)), "kN/m²");
    t.Value("荷载设计值", kQd + "（直接输入）", Num(ShownLoad(b.results.designLoad)), "kN/m²");
    t.Remark("单位换算", "应力与挠度按 N/mm² 计算：" + kQk + " = " + Num(b.results.charLoad) +
                             " N/mm²，" + kQd + " = " + Num(b.results.designLoad) + " N/mm²");
    return SectionHeading(number, "荷载（直接输入）") +
           Citation("荷载标准值与荷载设计值按输入采用，风荷载与地震设防烈度选项不起作用。") +
           t.Html();
}
