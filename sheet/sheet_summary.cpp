// The results at a glance: each check's value beside its limit, the utilisation and the
// verdict, and one sentence that sums the pane up.
#include <string>
#include <utility>
#include <vector>

#include "check_breakdown.h"
#include "sheet_figures.h"
#include "sheet_markup.h"
#include "sheet_sections.h"
#include "shown_values.h"

namespace {

class SummaryTable {
public:
    void Load(std::string_view name, float value)
    {
        Row(name, Fig(value), "kN/m²", "—", "", "—", "—");
    }
    void Check(std::string_view name, double signedResult, float limit, std::string_view unit)
    {
        Row(name, FigBeside(ShownMagnitude(signedResult), limit), unit, Fig(limit), unit,
            Fig(Utilisation(signedResult, limit)), VerdictMark(Passes(signedResult)));
    }

    // A three-line table: rules above and below the head and below the last row.
    std::string Html() const
    {
        std::string html = "<table class=\"summary\" width=\"100%\" cellspacing=\"0\" "
                           "cellpadding=\"3\">\n<tr><th width=\"24%\">项目</th>"
                           "<th width=\"23%\" colspan=\"2\">计算值</th>"
                           "<th width=\"21%\" colspan=\"2\">限值</th><th width=\"14%\">利用率</th>"
                           "<th width=\"18%\">结论</th></tr>\n";
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const bool last = i + 1 == rows_.size();
            html += "<tr>";
            for (const auto& [cls, text] : rows_[i]) {
                html += Cell(cls, text, {},
                             last ? "border-bottom: 2px solid #000000;"
                                  : "border-bottom: 1px solid #c8c8c8;");
            }
            html += "</tr>\n";
        }
        return html + "</table>\n";
    }

private:
    using Entry = std::pair<std::string, std::string>; // class, HTML

    void Row(std::string_view name, std::string_view value, std::string_view unit,
             std::string_view limit, std::string_view limitUnit, std::string_view utilisation,
             std::string_view verdict)
    {
        const auto cell = [](std::string_view cls, std::string_view html) {
            return Entry(cls, html);
        };
        rows_.push_back({cell("sname", name), cell("sfig", value), cell("sunit", unit),
                         cell("sfig", limit), cell("sunit", limitUnit), cell("sval", utilisation),
                         cell("smark", verdict)});
    }

    std::vector<std::vector<Entry>> rows_;
};

} // namespace

std::string SummarySection(const PaneRun& run, std::string_view number)
{
    const CheckBreakdown& b = run.steps;
    const CheckResults& r = b.results;
    const bool monolithic = OnePly(run);
    SummaryTable t;
    t.Load("荷载设计值 " + Sym("q", "d"), ShownLoad(r.designLoad));
    t.Load(ThetaLoadName(run) + " " + Sym("q", "k"), ShownLoad(r.charLoad));
    t.Check(monolithic ? "玻璃应力 " + Sym("σ", "1") : "外片应力 " + Sym("σ", "1"), r.stress1,
            b.ply1.strength, "N/mm²");
    if (!monolithic)
        t.Check("内片应力 " + Sym("σ", "2"), r.stress2, b.ply2.strength, "N/mm²");
    t.Check("挠度 " + Sym("d", "f"), r.deflection, b.deflection.limit, "mm");

    // Each check in the codes' words, the failed ones named.
    std::vector<std::string> failed;
    if (!Passes(r.stress1))
        failed.push_back(monolithic ? "强度" : "外片强度");
    if (!monolithic && !Passes(r.stress2))
        failed.push_back("内片强度");
    if (!Passes(r.deflection))
        failed.push_back("挠度");
    std::string conclusion;
    if (failed.empty()) {
        conclusion = monolithic ? "σ ≤ " + Sym("f", "g") + "，" + Sym("d", "f") + " ≤ " +
                                      Sym("d", "f,lim") + "，强度与挠度均满足要求"
                                : "σ ≤ " + Sym("f", "g") + "，" + Sym("d", "f") + " ≤ " +
                                      Sym("d", "f,lim") + "，两片玻璃的强度与挠度均满足要求";
    } else {
        for (const std::string& check : failed)
            conclusion += (conclusion.empty() ? "" : "、") + check;
        conclusion += "不满足要求";
    }
    const std::string verdict = "<p class=\"conclusion\">结论：" + conclusion + "，验算" +
                                VerdictMark(failed.empty()) + "。</p>\n";
    const std::string why =
        b.plate.endRule == ThreeEdgeEndRule::BelowTable
            ? "<p class=\"conclusion\">" + std::string(kBelowTableReasonChinese) + "。</p>\n"
            : std::string();
    return SectionHeading(number, "计算结果") + t.Html() + verdict + why;
}
