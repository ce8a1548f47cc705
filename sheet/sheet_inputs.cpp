// The inputs as the dialog holds them, grouped as its form groups them, beside the drawing of
// the support type.
#include <string>

#include "check_breakdown.h"
#include "sheet_markup.h"
#include "sheet_sections.h"
#include "sheet_terms.h"
#include "shown_values.h"

namespace {

class InputTable {
public:
    void Group(std::string_view title)
    {
        rows_ += "<tr><td class=\"group\" colspan=\"3\">" + std::string(title) + "</td></tr>\n";
    }
    // A number, right-aligned, and its unit.
    void Row(std::string_view name, std::string_view value, std::string_view unit = {})
    {
        rows_ += "<tr>" + Cell("key", name, "width=\"34%\"") +
                 Cell("ival", value, "width=\"14%\"") + Cell("iunit", unit, "width=\"52%\"") +
                 "</tr>\n";
    }
    // A choice, in the dialog's words, where the units stand.
    void Choice(std::string_view name, std::string_view caption) { Row(name, "", caption); }
    std::string Html() const
    {
        return "<table class=\"inputs\" width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">\n" +
               rows_ + "</table>\n";
    }

private:
    std::string rows_;
};

// The dimensions a support type reads: two opposite edges a alone, three and four edges a and
// b, the point and slot supports all four. The dialog disables the others.
int DimensionsUsed(SupportType support)
{
    switch (support) {
    case SupportType::TwoEdges: return 1;
    case SupportType::ThreeEdges:
    case SupportType::FourEdges: return 2;
    case SupportType::FourPoints:
    case SupportType::SixPoints:
    case SupportType::TwoPointsOneSlot:
    case SupportType::OnePointTwoSlots:
    case SupportType::FourCornersClamped: return 4;
    }
    return 4;
}

std::string WindOptions(const CGlassCalc& calc)
{
    std::string text;
    const auto add = [&text](std::string_view caption) {
        if (!text.empty())
            text += "<br/>";
        text += std::string(caption);
    };
    if (calc.m_minLoad100)
        add(kMinLoad100Caption);
    if (calc.m_minLoad075)
        add(kMinLoad075Caption);
    if (calc.m_windPlus10)
        add(kWindPlus10Caption);
    return text.empty() ? "无" : text;
}

} // namespace

std::string InputsSection(const PaneCheck& check, std::string_view number,
                          std::string_view pictureHtml)
{
    const CGlassCalc& c = check.calc;
    InputTable t;
    t.Group("荷载参数");
    if (c.m_directLoad) {
        t.Choice("荷载", "直接输入");
        t.Row("荷载标准值", Num(ShownLoad(c.m_directCharLoad)), "kN/m²");
        t.Row("荷载设计值", Num(ShownLoad(c.m_directDesignLoad)), "kN/m²");
    } else {
        t.Choice("地面粗糙度", TerrainCaption(c.m_terrain));
        t.Row("体型系数 " + Sym("μ", "s"), Num(c.m_shapeCoeff));
        t.Row("基本风压 " + Sym("W", "0"), Num(c.m_windPressure), "kN/m²");
        t.Row("位置标高 z", Num(c.m_height), "m");
        t.Choice("风荷载选项", WindOptions(c));
        t.Choice("地震设防烈度", SeismicCaption(c.m_seismicLevel));
    }
    t.Group("玻璃计算参数");
    t.Choice("支承方式", SupportCaption(c.m_support));
    t.Choice("玻璃", BuildCaption(c.m_build));
    if (check.monolithic()) {
        t.Row("玻璃厚度 " + Sym("t", "1"), Num(c.m_thickness1),
              "mm　" + std::string(KindCaption(c.m_kind1)));
    } else {
        t.Row("外片厚度 " + Sym("t", "1"), Num(c.m_thickness1),
              "mm　" + std::string(KindCaption(c.m_kind1)));
        t.Row("内片厚度 " + Sym("t", "2"), Num(c.m_thickness2),
              "mm　" + std::string(KindCaption(c.m_kind2)));
    }
    const int used = DimensionsUsed(c.m_support);
    const auto dimension = [&](std::string_view name, float value, int index) {
        t.Row("玻璃尺寸 " + std::string(name), index < used ? Num(value) : "—",
              index < used ? "mm" : "（不用）");
    };
    dimension("a", c.m_a, 0);
    dimension("b", c.m_b, 1);
    dimension("c", c.m_c, 2);
    dimension("d", c.m_d, 3);

    return SectionHeading(number, "输入参数") +
           "<table class=\"layout\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
           "<td width=\"64%\" valign=\"top\">" +
           t.Html() + "</td><td width=\"36%\" valign=\"top\" class=\"picture\">" +
           std::string(pictureHtml) + "<p class=\"caption\">支承方式：" +
           std::string(SupportCaption(c.m_support)) + "</p></td></tr></table>\n";
}
