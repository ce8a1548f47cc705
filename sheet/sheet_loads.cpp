// The loads: wind after the load code of the pane's edition with the lower bound actually
// applied, seismic from the glass's own weight, and the two combinations with the edition's
// factors named and valued; or the two loads as given. Every load is in kN/m².
#include <string>

#include "code_editions.h"
#include "sheet_figures.h"
#include "sheet_markup.h"
#include "sheet_sections.h"
#include "sheet_terms.h"
#include "shown_values.h"
#include "surface_loads.h"
#include "vocabulary.h"
#include "wind_height_range.h"
#include "wind_profile_2012.h"

namespace {

const std::string kMuF = Sym("μ", "f");
const std::string kMuZ = Sym("μ", "z");
const std::string kMuS = Sym("μ", "s");
const std::string kBetaGz = Sym("β", "gz");
const std::string kW0 = Sym("w", "0");
const std::string kWindRaw = Sym("w", "k") + "′"; // the formula's value, before bound and increase
const std::string kWindK = Sym("w", "k");         // the characteristic wind load
const std::string kQEk = Sym("q", "Ek");
const std::string kAlphaMax = Sym("α", "max");
const std::string kBetaE = Sym("β", "E");
const std::string kGk = Sym("G", "k") + "/A";
const std::string kQk = Sym("q", "k");
const std::string kQd = Sym("q", "d");
const std::string kKz = Sym("k", "z");

std::string Cited(std::string_view clause)
{
    return "（" + std::string(clause) + "）";
}

// "25.6 × (5 + 5)" or "25.6 × 5": the thickness that weighs, as the self weight takes it.
std::string WeighingThickness(const Pane& c)
{
    if (c.build == GlassBuild::Monolithic)
        return Num(c.thickness1);
    return '(' + Num(c.thickness1) + " + " + Num(c.thickness2) + ")";
}

// GB 50009-2012 takes mu_z and beta_gz at the terrain's cut-off height below it and at its
// gradient height above it: the note says which height replaced z, by the code's rule.
std::string HeightNotes2012(const PaneRun& run)
{
    const Pane& c = run.pane;
    const WindProfile2012Steps& p = run.steps.wind.profile2012;
    const WindTerrain2012 k = WindTerrain2012For(c.terrain);
    const std::string terrain(Caption(c.terrain));
    const std::string clauses =
        std::string(kSourcesCurrent.heightCoeff) + "、" + std::string(kSourcesCurrent.gustFactor);
    switch (p.heightTaken) {
    case HeightTaken::AsGiven: return {};
    case HeightTaken::CutOff:
        return NoteBox("注：计算点离地高度 z = " + Num(c.height) + " m，低于" + terrain +
                       "地面的截断高度 " + Num(k.cutOffHeight) + " m。按" + clauses + "，" + kMuZ +
                       " 与 " + kBetaGz + " 取截断高度 " + Num(k.cutOffHeight) + " m 处的值。");
    case HeightTaken::Gradient:
        return NoteBox("注：计算点离地高度 z = " + Num(c.height) + " m，高于" + terrain +
                       "地面的梯度风高度 " + Num(k.gradientHeight) + " m。按" + clauses + "，" +
                       kMuZ + " 与 " + kBetaGz + " 取梯度风高度 " + Num(k.gradientHeight) +
                       " m 处的值。");
    }
    return {};
}

// The 2001 profile's values at the height where the load code's table stops, beside those the
// formulas gave at the pane's height.
std::string TableValues(const Profile2001Values& atTable, std::string_view where)
{
    return "荷载规范表在" + std::string(where) + "处的值为 " + kMuZ + " = " +
           Fig(atTable.heightCoeff) + "，" + kBetaGz + " = " + Fig(atTable.gustFactor);
}

// The 2003 edition applies the 2001 power laws at every height; the code's tables stop at 5 m
// and hold mu_z constant above the gradient height. The note says what was applied, what the
// table gives at its edge, and that the result lies beyond the table.
std::string HeightNotes2001(const PaneRun& run)
{
    const Pane& c = run.pane;
    const WindLoadSteps& w = run.steps.wind;
    const std::string z = "注：计算点离地高度 z = " + Num(c.height) + " m，";
    const std::string applied = "本计算按" + std::string(kSources2003.heightCoeff) + "、" +
                                std::string(kSources2003.gustFactor) +
                                "所依据的公式在 z = " + Num(c.height) + " m 处计算，得 " + kMuZ +
                                " = " + Fig(w.heightCoeff) + "，" + kBetaGz + " = " +
                                Fig(w.gustFactor);
    std::string notes;
    if (BelowTabulatedHeights(c.height)) {
        const Profile2001Values table = Profile2001At(c.terrain, kLowestTabulatedHeight);
        notes += NoteBox(z + "低于荷载规范表列的最低高度 " + Num(kLowestTabulatedHeight) + " m。" +
                         applied + "（" + kMuF + " 随高度降低而增大" +
                         (w.terrain.hasFloor ? std::string() : "，" + kMuZ + " 随高度降低而减小") +
                         "）；" + TableValues(table, Num(kLowestTabulatedHeight) + " m ") +
                         "。本项风荷载超出规范表的范围。");
    }
    if (AboveGradientHeight(c.terrain, c.height)) {
        const double gradient = GradientHeight(c.terrain);
        const Profile2001Values table = Profile2001At(c.terrain, static_cast<float>(gradient));
        notes += NoteBox(z + "高于" + std::string(Caption(c.terrain)) + "地面的梯度风高度 " +
                         Num(gradient) + " m，荷载规范在梯度风高度以上取 " + kMuZ + " 为常数。" +
                         applied + "（" + kMuZ + " 随高度继续增大）；" +
                         TableValues(table, "梯度风高度 ") + "。本项风荷载超出规范表的范围。");
    }
    return notes;
}

// Above 200 m the curtain-wall code asks for the wind load from wind-tunnel tests.
constexpr float kWindTunnelHeight = 200.0f; // m

std::string WindTunnelNote(const Pane& c)
{
    if (!(c.height > kWindTunnelHeight))
        return {};
    return NoteBox("注：计算点离地高度 z = " + Num(c.height) + " m，高于 " +
                   Num(kWindTunnelHeight) + " m。按" + std::string(kChapterCurtainWallLoads) +
                   "，高度大于200m或体型、风荷载环境复杂的幕墙，其风荷载宜通过风洞试验确定；"
                   "本计算书按规范公式计算，仅供与风洞试验结果对照。");
}

} // namespace

std::string HeightNotes(const PaneRun& run)
{
    const Pane& c = run.pane;
    if (c.directLoad)
        return {};
    const std::string notes = run.steps.wind.profile == WindProfile::Formula2012
                                  ? HeightNotes2012(run)
                                  : HeightNotes2001(run);
    return notes + WindTunnelNote(c);
}

namespace {

// mu_f, beta_gz and mu_z by the power laws of GB 50009-2001.
void Profile2001Rows(StepTable& t, const PaneRun& run)
{
    const Pane& c = run.pane;
    const WindLoadSteps& w = run.steps.wind;
    const TerrainConstants& k = w.terrain;
    std::string constants = std::string(Caption(c.terrain)) + "：α = " + Num(k.alpha) +
                            "，K = " + Num(k.gustK) + "，" + kKz + " = " + Num(k.heightMultiplier) +
                            "，2α = " + Num(k.heightExponent);
    constants +=
        k.hasFloor ? "，" + kMuZ + " 不小于 " + Num(k.heightFloor) : "，" + kMuZ + " 不设下限";
    t.Remark("地面粗糙度类别", constants);
    t.Step("高度比", "r = z / 10", Num(c.height) + " / 10", Fig(w.heightRatio), "");
    t.Step("脉动系数",
           kMuF + " = 0.5 × " + Pow("35", "1.8(α − 0.16)") + " × " + Pow("r", "−α") +
               Cited(kSources2003.gustFactor),
           "0.5 × " + Pow("35", "1.8 × (" + Num(k.alpha) + " − 0.16)") + " × " +
               Pow(Fig(w.heightRatio), "−" + Num(k.alpha)),
           Fig(w.fluctuation), "");
    t.Step("阵风系数", kBetaGz + " = K (1 + 2" + kMuF + ")" + Cited(kSources2003.gustFactor),
           Num(k.gustK) + " × (1 + 2 × " + Fig(w.fluctuation) + ")", Fig(w.gustFactor), "");
    const std::string power = kKz + " " + Pow("r", "2α") + Cited(kSources2003.heightCoeff);
    const std::string powerNumbers =
        Num(k.heightMultiplier) + " × " + Pow(Fig(w.heightRatio), Num(k.heightExponent));
    if (k.hasFloor) {
        t.Step("风压高度变化系数", kMuZ + "′ = " + power, powerNumbers, Fig(w.heightCoeffRaw), "");
        t.Step("取值", kMuZ + " = max(" + kMuZ + "′, " + Num(k.heightFloor) + ")",
               "max(" + Fig(w.heightCoeffRaw) + ", " + Num(k.heightFloor) + ")", Fig(w.heightCoeff),
               "");
    } else {
        t.Step("风压高度变化系数", kMuZ + " = " + power, powerNumbers, Fig(w.heightCoeff), "");
    }
    t.Value("基本风压", kW0 + "（按输入）", Num(c.windPressure), "kN/m²");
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

    t.Remark("地面粗糙度类别", std::string(Caption(c.terrain)) + "：截断高度 " +
                                   Num(k.cutOffHeight) + " m，梯度风高度 " + Num(k.gradientHeight) +
                                   " m，" + Sym("I", "10") + " = " + Num(k.turbulence) +
                                   "，α = " + Num(k.alpha) + "，g = " + Num(kPeakFactor));
    t.Step("计算高度", "z 取于截断高度与梯度风高度之间",
           "min(max(" + Num(c.height) + ", " + Num(k.cutOffHeight) + "), " + Num(k.gradientHeight) +
               ")",
           Fig(p.height), "m");
    t.Step("基本风压",
           kW0 + " 不小于 " + Num(rules.basicPressureMin) + " kN/m²" + Cited(kClauseBasicPressure),
           "max(" + Num(c.windPressure) + ", " + Num(rules.basicPressureMin) + ")",
           Num(w.basicPressure), "kN/m²");
    t.Step("风压高度变化系数",
           kMuZ + " = " + Num(k.heightFactor) + " " + Pow("(z/10)", Num(k.heightExponent)) +
               Cited(kSourcesCurrent.heightCoeff),
           Num(k.heightFactor) + " × " + Pow("(" + Fig(p.height) + "/10)", Num(k.heightExponent)),
           Fig(w.heightCoeff), "");
    t.Step("阵风系数",
           kBetaGz + "′ = 1 + 2 g " + Sym("I", "10") + " " + Pow("(z/10)", "−α") +
               Cited(kSourcesCurrent.gustFactor),
           "1 + 2 × " + Num(kPeakFactor) + " × " + Num(k.turbulence) + " × " +
               Pow("(" + Fig(p.height) + "/10)", "−" + Num(k.alpha)),
           Fig(p.gustFormula), "");
    if (rules.gustLowerBound)
        t.Step("取值",
               kBetaGz + " = max(" + kBetaGz + "′, 1 + 0.7/√" + kMuZ + ")" +
                   Cited(kClauseGustLowerBound),
               "max(" + Fig(p.gustFormula) + ", 1 + 0.7/√" + Fig(w.heightCoeff) + ")",
               Fig(w.gustFactor), "");
}

// The clause of the lower bound the pane's option applies, in its edition, with what it says.
std::string LowerBoundClause(const PaneRun& run)
{
    if (run.steps.codes == CodeEdition::Current)
        return std::string(kClauseLeastCurtainWallWind) + "、" +
               std::string(kClauseLeastBuildingGlassWind2015);
    if (run.pane.minLoad100)
        return std::string(kClauseLeastCurtainWallWind) + "：" +
               std::string(kLeastCurtainWallWindText);
    return std::string(kClauseLeastBuildingGlassWind2003) + "：" +
           std::string(kLeastBuildingGlassWind2003Text);
}

// A pane checked with a lower bound below 1.0 kN/m², or with none, is told what the
// curtain-wall code asks of curtain-wall glass.
std::string LowerBoundNote(const WindLoadSteps& w)
{
    constexpr double kCurtainWallLeast = 1.0; // kN/m², JGJ 102-2003 5.3.2
    if (w.lowerBound >= kCurtainWallLeast)
        return {};
    const std::string applied = w.lowerBound > 0.0
                                    ? "本计算按建筑玻璃取下限 " + Num(w.lowerBound) + " kN/m²（" +
                                          std::string(kClauseLeastBuildingGlassWind2003) + "）"
                                    : std::string("本计算未对风荷载标准值设下限");
    return NoteBox("注：" + applied + "。" + std::string(kClauseLeastCurtainWallWind) +
                   " 规定玻璃幕墙的风荷载标准值不应小于 1.0 kN/m²；用于幕墙玻璃时应按该下限采用。");
}

} // namespace

std::string WindSection(const PaneRun& run, std::string_view number)
{
    const Pane& c = run.pane;
    const WindLoadSteps& w = run.steps.wind;
    const StepSources& sources = SourcesOf(run.steps.codes);
    const bool profile2012 = w.profile == WindProfile::Formula2012;

    std::string html = SectionHeading(number, "风荷载");
    html += Citation("按 " + std::string(sources.windFormula) + " 计算风荷载标准值：" + kWindK +
                     " = " + kBetaGz + " " + kMuS + " " + kMuZ + " " + kW0 + "，" + kMuS +
                     " 为局部风压体型系数");
    html += HeightNotes(run);

    StepTable t;
    if (profile2012)
        Profile2012Rows(t, run);
    else
        Profile2001Rows(t, run);
    t.Value("局部风压体型系数", kMuS + "（按输入）", Num(c.shapeCoeff), "");
    t.Step("风荷载计算值", kWindRaw + " = " + kBetaGz + " " + kMuS + " " + kMuZ + " " + kW0,
           Fig(w.gustFactor) + " × " + Num(c.shapeCoeff) + " × " + Fig(w.heightCoeff) + " × " +
               Num(w.basicPressure),
           Fig(w.rawPressure), "kN/m²");

    if (w.lowerBound > 0.0) {
        const std::string bound = Num(w.lowerBound) + " kN/m²";
        const std::string compared =
            w.lowerBoundGoverns
                ? kWindRaw + " = " + Fig(w.rawPressure) + " kN/m² ≤ " + bound + "，取下限"
                : kWindRaw + " = " + Fig(w.rawPressure) + " kN/m² &gt; " + bound + "，取计算值";
        t.Value("下限 " + Num(w.lowerBound) + " kN/m²",
                compared + "<br/>" + Cited(LowerBoundClause(run)),
                Fig(w.lowerBoundGoverns ? w.lowerBound : w.rawPressure), "kN/m²");
    }
    if (w.increaseFactor != 1.0) {
        const double bounded = w.lowerBoundGoverns ? w.lowerBound : w.rawPressure;
        t.Step("加大 10%",
               kWindK + " = " + Num(w.increaseFactor) + " × " + kWindRaw + "（" +
                   std::string(kClauseWindIncrease) + "：" + std::string(kWindIncreaseText) + "）",
               Num(w.increaseFactor) + " × " + Fig(bounded), Fig(ShownLoad(w.characteristic)),
               "kN/m²");
    }
    t.Value("风荷载标准值", kWindK, Fig(ShownLoad(w.characteristic)), "kN/m²");
    return html + t.Html() + LowerBoundNote(w);
}

std::string SeismicSection(const PaneRun& run, std::string_view number)
{
    const Pane& c = run.pane;
    const SeismicLoadSteps& s = run.steps.seismic;
    const StepSources& sources = SourcesOf(run.steps.codes);
    StepTable t;
    t.Value("水平地震影响系数最大值",
            kAlphaMax + "（" + std::string(SheetCaption(c.seismicLevel)) + "）" +
                Cited(sources.alphaMax),
            Num(s.alphaMax), "");
    t.Step("玻璃单位面积自重",
           kGk + " = " + Sym("γ", "g") + " t，" + Sym("γ", "g") + " = 25.6 kN/m³" +
               Cited(kClauseGlassWeight),
           "25.6 × " + WeighingThickness(c) + " × " + Pow("10", "−3"), Fig(ShownLoad(s.selfWeight)),
           "kN/m²");
    t.Step("地震作用标准值",
           kQEk + " = " + kBetaE + " " + kAlphaMax + " " + kGk + "，" + kBetaE + " = " +
               Factor(kSeismicAmplification) + "（动力放大系数，" +
               std::string(kClauseSeismicLoad) + "）",
           Factor(kSeismicAmplification) + " × " + Num(s.alphaMax) + " × " +
               Fig(ShownLoad(s.selfWeight)),
           Fig(ShownLoad(s.load)), "kN/m²");
    return SectionHeading(number, "地震作用") + t.Html();
}

std::string ThetaLoadName(const PaneRun& run)
{
    const bool withDeflection = RulesOf(run.steps.codes).deflectionSeismicShare != 0.0;
    return withDeflection ? "θ 与挠度计算用荷载" : "θ 计算用荷载";
}

std::string CombinationSection(const PaneRun& run, std::string_view number)
{
    const CheckBreakdown& b = run.steps;
    const std::string wk = Fig(ShownLoad(b.wind.characteristic));
    const std::string qek = Fig(ShownLoad(b.seismic.load));
    const CodeEditionRules& rules = RulesOf(b.codes);
    const StepSources& sources = SourcesOf(b.codes);
    const std::string gammaW = Sym("γ", "w");
    const std::string gammaE = Sym("γ", std::string(sources.seismicName));
    const std::string psiW = Sym("ψ", "w");
    const std::string psiE = Sym("ψ", "E");
    const std::string windFactor = Factor(rules.windFactor);
    const std::string seismicFactor = Factor(rules.seismicFactor);
    const std::string psiEValue = Factor(rules.seismicCombination);

    std::string factors = psiW + " = 1.0，" + psiE + " = " + psiEValue + Cited(kClauseCombination) +
                          "；" + gammaW + " = " + windFactor + Cited(sources.windFactor) + "，" +
                          gammaE + " = " + seismicFactor + Cited(sources.seismicFactor);
    StepTable t;
    t.Remark("组合系数", factors);
    t.Step("荷载设计值",
           kQd + " = " + psiW + " " + gammaW + " " + kWindK + " + " + psiE + " " + gammaE + " " +
               kQEk,
           "1.0 × " + windFactor + " × " + wk + " + " + psiEValue + " × " + seismicFactor + " × " +
               qek,
           Fig(ShownLoad(b.results.designLoad)), "kN/m²");
    t.Step(ThetaLoadName(run),
           kQk + " = " + kWindK + " + " + psiE + " " + kQEk + Cited(kClauseTheta) +
               "，标准值，用于大挠度折减系数 η",
           wk + " + " + psiEValue + " × " + qek, Fig(ShownLoad(b.results.charLoad)), "kN/m²");
    return SectionHeading(number, "荷载组合") +
           Citation("按" + std::string(kClauseCombination) + "，" + kQd + " 用于应力计算；" + kQk +
                    " 用于计算参数 θ") +
           t.Html();
}

std::string DirectLoadSection(const PaneRun& run, std::string_view number)
{
    const CheckBreakdown& b = run.steps;
    StepTable t;
    t.Value("荷载设计值", kQd + "（直接输入）", Fig(ShownLoad(b.results.designLoad)), "kN/m²");
    t.Value("荷载标准值", kQk + "（直接输入，用于 θ 与挠度）", Fig(ShownLoad(b.results.charLoad)),
            "kN/m²");
    return SectionHeading(number, "荷载（直接输入）") +
           Citation("荷载标准值与荷载设计值按输入采用，风荷载与地震设防烈度选项不起作用。") +
           t.Html();
}
