// The loads: wind after the curtain-wall and building-glass codes, seismic from the glass's own
// weight, and the two combinations; or the two loads as given.
#include <string>

#include "sheet_markup.h"
#include "sheet_sections.h"
#include "sheet_terms.h"
#include "shown_values.h"
#include "vocabulary.h"
#include "wind_height_range.h"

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

std::string HeightNotes(const PaneRun& run)
{
    const Pane& c = run.pane;
    std::string notes;
    if (c.directLoad)
        return notes;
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

std::string WindSection(const PaneRun& run, std::string_view number)
{
    const Pane& c = run.pane;
    const WindLoadSteps& w = run.steps.wind;
    const TerrainConstants& k = w.terrain;

    std::string html = SectionHeading(number, "风荷载");
    html += Citation("依据 " + std::string(kClauseCurtainWall) + "<br/>" +
                     std::string(kClauseBuildingGlass));
    html += Citation("风荷载标准值：" + std::string(kWindFormula));
    html += HeightNotes(run);

    StepTable t;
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
    t.Step("风荷载计算值", kWindRaw + " = " + kBetaGz + " × " + kMuS + " × " + kMuZ + " × " + kW0,
           Num(w.gustFactor) + " × " + Num(c.shapeCoeff) + " × " + Num(w.heightCoeff) + " × " +
               Num(c.windPressure),
           Num(w.rawPressure), "kN/m²");

    if (w.lowerBound > 0.0) {
        const std::string clause = c.minLoad100 ? "JGJ102-2003 5.3.2" : "JGJ113-2003 4.1.2";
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
    StepTable t;
    t.Step("荷载标准值", kQk + " = 1.0 " + kWindK + " + 0.5 " + kQEk,
           "1.0 × " + wk + " + 0.5 × " + qek, Num(ShownLoad(b.results.charLoad)), "kN/m²");
    t.Step("荷载设计值", kQd + " = 1.4 " + kWindK + " + 0.65 " + kQEk,
           "1.4 × " + wk + " + 0.65 × " + qek, Num(ShownLoad(b.results.designLoad)), "kN/m²");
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
