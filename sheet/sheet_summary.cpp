// The results at a glance: each check's value beside its limit, the utilisation and the
// verdict, and one sentence that sums the pane up.
#include <string>
#include <utility>
#include <vector>

#include "check_breakdown.h"
#include "sheet_markup.h"
#include "sheet_sections.h"
#include "shown_values.h"

namespace {

class SummaryTable {
public:
    void Load(std::string_view name, float value)
    {
        Row(name, Num(value), "kN/m²", "—", "", "—", "—");
    }
    void Check(std::string_view name, double signedResult, float limit, std::string_view unit)
    {
        Row(name, Num(ShownMagnitude(signedResult)), unit, Num(limit), unit,
            Num(Utilisation(signedResult, limit)), VerdictMark(Passes(signedResult)));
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
    SummaryTable t;
    t.Load("荷载标准值 " + Sym("q", "k"), ShownLoad(r.charLoad));
    t.Load("荷载设计值 " + Sym("q", "d"), ShownLoad(r.designLoad));
    const bool monolithic = OnePly(run);
    t.Check(monolithic ? "玻璃应力 " + Sym("σ", "1") : "外片应力 " + Sym("σ", "1"), r.stress1,
            b.ply1.strength, "N/mm²");
    if (!monolithic)
        t.Check("内片应力 " + Sym("σ", "2"), r.stress2, b.ply2.strength, "N/mm²");
    t.Check("挠度 d", r.deflection, b.deflection.limit, "mm");

    const bool passes =
        Passes(r.stress1) && Passes(r.deflection) && (monolithic || Passes(r.stress2));
    const std::string conclusion =
        passes ? "<p class=\"conclusion\">结论：应力与挠度均满足要求，验算" + VerdictMark(true) +
                     "。</p>\n"
               : "<p class=\"conclusion\">结论：应力或挠度超过限值，验算" + VerdictMark(false) +
                     "。</p>\n";
    const std::string why =
        b.plate.endRule == ThreeEdgeEndRule::BelowTable
            ? "<p class=\"conclusion\">" + std::string(kBelowTableReasonChinese) + "。</p>\n"
            : std::string();
    return SectionHeading(number, "计算结果") + t.Html() + conclusion + why;
}
