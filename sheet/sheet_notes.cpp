// The notes a reviewer reads before the steps: which of the 2003 edition's own rules this pane
// met and which way each moves the result, and the detailing rules the pane breaks.
#include <string>
#include <vector>

#include "code_editions.h"
#include "detailing.h"
#include "sheet_figures.h"
#include "sheet_markup.h"
#include "sheet_sections.h"
#include "sheet_terms.h"
#include "shown_values.h"

namespace {

constexpr std::string_view kConservative = "偏于安全";
constexpr std::string_view kUnconservative = "偏于不安全";

// The deflection under w_k + 0.5 q_Ek: a seismic part makes it larger.
bool DeflectionWithSeismicPart(const PaneRun& run)
{
    const CodeEditionRules& rules = RulesOf(run.steps.codes);
    return !run.pane.directLoad && rules.deflectionSeismicShare != 0.0 &&
           run.steps.seismic.load > 0.0;
}

// θ of the deflection from t_e cut to whole millimetres: a thinner plate in θ gives a larger θ
// and a smaller η_d, so a smaller deflection, once θ lies above 5.
bool WholeThicknessForEta(const PaneRun& run)
{
    const DeflectionSteps& d = run.steps.deflection;
    return RulesOf(run.steps.codes).wholeEtaThickness &&
           d.etaThickness != static_cast<double>(d.equivalentThickness);
}

// The four-edge table's 0.115 at a/b = 0.40 where the code prints 0.1115, when the
// interpolation gives it any weight.
bool FourEdgeRowAt040(const PaneRun& run)
{
    const PlateCoefficientSteps& p = run.steps.plate;
    constexpr float kRow = 0.4f;
    return !RulesOf(run.steps.codes).printedFourEdgeTable &&
           run.pane.support == SupportType::FourEdges && p.lookup.lowerRow >= 0 &&
           ((p.lookup.lower.ratio == kRow && p.ratio < p.lookup.upper.ratio) ||
            (p.lookup.upper.ratio == kRow && p.ratio > p.lookup.lower.ratio));
}

std::string Item(std::string_view text)
{
    return "<li>" + std::string(text) + "</li>";
}

// A warning in Chinese with the pane's figures.
std::string DetailingText(DetailingWarning warning, const Pane& pane)
{
    switch (warning) {
    case DetailingWarning::ThinFramedInsulatingPly:
        return "框支承中空玻璃的单片厚度为 " + Num(pane.thickness1) + " mm 与 " +
               Num(pane.thickness2) + " mm，小于 " + Num(kFramedInsulatingPlyMin) + " mm（" +
               std::string(kClauseFramedInsulating) + "）";
    case DetailingWarning::PointNearEdge:
        return "支承点边距 c = " + Num(pane.c) + " mm，d = " + Num(pane.d) +
               " mm，支承孔中心距板边小于 " + Num(kPointEdgeDistanceMin) + " mm（" +
               std::string(kClausePointEdgeDistance) + "）";
    case DetailingWarning::PointNotTempered:
        return "点支承玻璃应采用钢化玻璃（" + std::string(kClausePointSupport) +
               "），本例含非钢化玻璃";
    case DetailingWarning::SixPoints:
        return "六点支承不在 JGJ 102-2003 的范围内，系数按本程序内置系数表，宜另行复核";
    case DetailingWarning::LowBasicPressure:
        return "基本风压 " + Sym("w", "0") + " = " + Num(pane.windPressure) +
               " kN/m²，小于 0.30 kN/m²（" + std::string(kClauseBasicPressure) +
               " 规定不得小于 0.3 kN/m²）";
    }
    return {};
}

} // namespace

std::string ValueNotes(const PaneRun& run)
{
    std::string items;
    if (DeflectionWithSeismicPart(run))
        items +=
            Item("挠度按 " + Sym("q", "k") + " = " + Sym("w", "k") + " + 0.5 " + Sym("q", "Ek") +
                 " 计算，" + std::string(kClauseDeflection) + " 为风荷载标准值 " + Sym("w", "k") +
                 " 单独作用：挠度偏大，" + std::string(kConservative) + "。");
    if (WholeThicknessForEta(run)) {
        const bool matters = run.steps.deflection.reduction.theta > 5.0;
        items += Item("计算挠度的参数 θ 时等效厚度取整（" +
                      Fig(run.steps.deflection.equivalentThickness) + " mm 取 " +
                      Num(run.steps.deflection.etaThickness) + " mm），" +
                      std::string(kClauseDeflection) + " 取等效厚度本身：θ 偏大，" + Sym("η", "d") +
                      " 偏小，挠度偏小，" + std::string(kUnconservative) +
                      (matters ? "。" : "；本例 θ ≤ 5，" + Sym("η", "d") + " = 1，不影响结果。"));
    }
    if (FourEdgeRowAt040(run))
        items +=
            Item("四边支承弯矩系数在 a/b = 0.40 处取 0.115，" + std::string(kClauseFourEdgeM) +
                 " 为 0.1115：m 偏大，应力偏大（至多约 3%），" + std::string(kConservative) + "。");
    if (items.empty())
        return {};
    return NoteBox("<b>本计算书的取值说明</b>（" + std::string(Caption(run.steps.codes)) +
                   "的程序取值与规范条文不同之处，本例涉及如下）：<ol>" + items + "</ol>");
}

std::string DetailingNotes(const PaneRun& run)
{
    const std::vector<DetailingWarning> warnings = DetailingWarningsOf(run.pane);
    if (warnings.empty())
        return {};
    std::string items;
    for (const DetailingWarning warning : warnings)
        items += Item(DetailingText(warning, run.pane) + "。");
    return NoteBox("<b>构造要求提示</b>（不改变验算结论，请设计人核对）：<ol>" + items + "</ol>");
}
