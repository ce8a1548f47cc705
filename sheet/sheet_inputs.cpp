// The inputs as the dialog holds them, grouped as its form groups them, beside the drawing of
// the support type.
#include <string>

#include "check_breakdown.h"
#include "sheet_markup.h"
#include "sheet_sections.h"
#include "sheet_terms.h"
#include "shown_values.h"
#include "vocabulary.h"

namespace {

class InputTable {
public:
    void Group(std::string_view title)
    {
        rows_ += "<tr><td class=\"group\" colspan=\"2\">" + std::string(title) + "</td></tr>\n";
    }
    // A value with its unit, every value starting at the same place.
    void Row(std::string_view name, std::string_view value, std::string_view unit = {})
    {
        const std::string text =
            unit.empty() ? std::string(value) : std::string(value) + " " + std::string(unit);
        rows_ += "<tr>" + Cell("key", name, "width=\"42%\"") + Cell("ival", text, "width=\"58%\"") +
                 "</tr>\n";
    }
    // A choice, in the codes' words where they differ from the dialog's.
    void Choice(std::string_view name, std::string_view caption) { Row(name, caption); }
    std::string Html() const
    {
        return "<table class=\"inputs\" width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">\n" +
               rows_ + "</table>\n";
    }

private:
    std::string rows_;
};

std::string WindOptions(const Pane& pane)
{
    std::string text;
    const auto add = [&text](std::string_view caption) {
        if (!text.empty())
            text += "<br/>";
        text += std::string(caption);
    };
    if (pane.minLoad100)
        add(Describe(PaneInput::MinLoad100).caption);
    if (pane.minLoad075)
        add(Describe(PaneInput::MinLoad075).caption);
    if (pane.windPlus10)
        add(Describe(PaneInput::WindPlus10).caption);
    return text.empty() ? "无" : text;
}

} // namespace

std::string InputsSection(const PaneRun& run, std::string_view number, std::string_view pictureHtml)
{
    const Pane& c = run.pane;
    InputTable t;
    t.Group("荷载参数");
    if (c.directLoad) {
        t.Choice("荷载", "直接输入");
        t.Row("荷载设计值 " + Sym("q", "d"), Num(c.designLoad), "kN/m²");
        t.Row("荷载标准值 " + Sym("q", "k"), Num(c.charLoad), "kN/m²");
    } else {
        t.Choice("地面粗糙度类别", Caption(c.terrain));
        t.Row("局部风压体型系数 " + Sym("μ", "s"), Num(c.shapeCoeff));
        t.Row("基本风压 " + Sym("w", "0"), Num(c.windPressure), "kN/m²");
        t.Row("计算点离地高度 z", Num(c.height), "m");
        t.Choice("风荷载选项", WindOptions(c));
        t.Choice("抗震设防烈度", SheetCaption(c.seismicLevel));
    }
    t.Group("玻璃计算参数");
    t.Choice("支承方式", Caption(c.support));
    t.Choice("玻璃", SheetCaption(c.build));
    if (OnePly(run)) {
        t.Row("玻璃厚度 " + Sym("t", "1"), Num(c.thickness1),
              "mm　" + std::string(Caption(c.kind1)));
    } else {
        t.Row("外片厚度 " + Sym("t", "1"), Num(c.thickness1),
              "mm　" + std::string(Caption(c.kind1)));
        t.Row("内片厚度 " + Sym("t", "2"), Num(c.thickness2),
              "mm　" + std::string(Caption(c.kind2)));
    }
    // The dialog disables the dimensions the support type does not read.
    const auto dimension = [&](std::string_view name, float value, PaneInput input) {
        const bool used = Uses(c, input);
        t.Row(name, used ? Num(value) : "—", used ? "mm" : "（不用）");
    };
    dimension("玻璃尺寸 a", c.a, PaneInput::A);
    dimension("玻璃尺寸 b", c.b, PaneInput::B);
    dimension("支承点边距 c", c.c, PaneInput::C);
    dimension("支承点边距 d", c.d, PaneInput::D);

    return SectionHeading(number, "输入参数") +
           "<table class=\"layout\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
           "<td width=\"64%\" valign=\"top\">" +
           t.Html() + "</td><td width=\"36%\" valign=\"top\" class=\"picture\">" +
           std::string(pictureHtml) + "<p class=\"caption\">支承方式：" +
           std::string(Caption(c.support)) + "</p></td></tr></table>\n";
}
