// Strength design values by glass kind and thickness band, and the plate coefficients: the
// governing span, the aspect ratio, the two table rows around it and the interpolation, the
// scale of the point- and slot-supported tables, and the deflection limit.
#include <string>

#include "pane_check.h"
#include "plate_coefficients.h"
#include "sheet_figures.h"
#include "sheet_markup.h"
#include "sheet_sections.h"
#include "sheet_terms.h"
#include "vocabulary.h"

namespace {

std::string BandText(std::uint32_t thickness)
{
    switch (StrengthBand(thickness)) {
    case 0: return "t ≤ 12 mm";
    case 1: return "13 mm ≤ t ≤ 19 mm";
    default: return "t ≥ 20 mm";
    }
}

std::string Diff(float x, std::string_view times, float y)
{
    return Num(x) + " − " + std::string(times) + Num(y);
}

// The governing span l and the aspect ratio r by support type: the formula, then the formula
// with the pane's dimensions.
struct SpanFormulas {
    std::string span, spanNumbers;
    std::string ratio, ratioNumbers; // empty for two opposite edges
    std::string limit, limitNumbers; // the length of which the limit is 1/60
};

SpanFormulas FormulasFor(const Pane& c, float span)
{
    const std::string l = Num(span);
    const std::string a2c = Diff(c.a, "2 × ", c.c);
    const std::string b2d = Diff(c.b, "2 × ", c.d);
    const std::string ac = Diff(c.a, "", c.c);
    const std::string bd = Diff(c.b, "", c.d);
    SpanFormulas f;
    f.limit = "l / 60";
    f.limitNumbers = l + " / 60";
    switch (c.support) {
    case SupportType::TwoEdges:
        f.span = "l = a";
        f.spanNumbers = Num(c.a);
        break;
    case SupportType::ThreeEdges:
        f.span = "l = b";
        f.spanNumbers = Num(c.b);
        f.ratio = "r = a / b";
        f.ratioNumbers = Num(c.a) + " / " + Num(c.b);
        break;
    case SupportType::FourEdges:
        f.span = "l = min(a, b)";
        f.spanNumbers = "min(" + Num(c.a) + ", " + Num(c.b) + ")";
        f.ratio = "r = min(a, b) / max(a, b)";
        f.ratioNumbers = l + " / max(" + Num(c.a) + ", " + Num(c.b) + ")";
        break;
    case SupportType::FourPoints:
    case SupportType::FourCornersClamped:
        f.span = "l = max(a − 2c, b − 2d)";
        f.spanNumbers = "max(" + a2c + ", " + b2d + ")";
        f.ratio = "r = min(a − 2c, b − 2d) / l";
        f.ratioNumbers = "min(" + a2c + ", " + b2d + ") / " + l;
        break;
    case SupportType::SixPoints:
        f.span = "l = b/2 − d";
        f.spanNumbers = Num(c.b) + "/2 − " + Num(c.d);
        f.ratio = "r = (a − 2c) / l";
        f.ratioNumbers = "(" + a2c + ") / " + l;
        f.limit = "max(l, a − 2c) / 60";
        f.limitNumbers = "max(" + l + ", " + a2c + ") / 60";
        break;
    case SupportType::TwoPointsOneSlot:
        f.span = "l = b − 2d";
        f.spanNumbers = b2d;
        f.ratio = "r = (a − c) / l";
        f.ratioNumbers = "(" + ac + ") / " + l;
        f.limit = "max(l, a − c) / 60";
        f.limitNumbers = "max(" + l + ", " + ac + ") / 60";
        break;
    case SupportType::OnePointTwoSlots:
        f.span = "l = max(b − d, a − c)";
        f.spanNumbers = "max(" + bd + ", " + ac + ")";
        f.ratio = "r = min(b − d, a − c) / l";
        f.ratioNumbers = "min(" + bd + ", " + ac + ") / " + l;
        break;
    }
    return f;
}

std::string Interpolation(float lo, float hi, double ratio, float r0, float r1)
{
    return Num(lo) + " + (" + Num(hi) + " − " + Num(lo) + ") × (" + Fig(ratio) + " − " + Num(r0) +
           ") / (" + Num(r1) + " − " + Num(r0) + ")";
}

// Where the support type's coefficients come from.
std::string CoefficientSource(SupportType support)
{
    switch (support) {
    case SupportType::TwoEdges: return "对边简支按简支板带计算：m = 1/8，μ = 5/384";
    case SupportType::FourEdges:
        return std::string(kClauseFourEdgeM) + "（m）、" + std::string(kClauseDeflection) + "（μ）";
    case SupportType::FourPoints: return std::string(kClausePointSupport) + "（四点支承玻璃面板）";
    case SupportType::ThreeEdges:
        return std::string(kBuiltInTable) + "（三边简支、一边自由，JGJ 102-2003 未列此支承方式），"
                                            "见下表";
    case SupportType::SixPoints:
    case SupportType::TwoPointsOneSlot:
    case SupportType::OnePointTwoSlots:
    case SupportType::FourCornersClamped:
        return std::string(kBuiltInTable) + "（" + std::string(kPointSupportOrigin) + "），见下表";
    }
    return std::string(kBuiltInTable);
}

// Where the deflection limit of span / 60 comes from.
std::string LimitSource(SupportType support)
{
    switch (support) {
    case SupportType::TwoEdges:
    case SupportType::FourEdges: return std::string(kClauseDeflection);
    case SupportType::FourPoints:
        return std::string(kClausePointSupport) + "：支承点间长边距离的 1/60";
    case SupportType::ThreeEdges:
        return "本程序取值：自由边的挠度限值取 l/60，比照 " + std::string(kClauseDeflection) +
               " 四边支承板的 a/60；JGJ 102-2003 未规定三边支承板的挠度限值";
    case SupportType::SixPoints:
    case SupportType::TwoPointsOneSlot:
    case SupportType::OnePointTwoSlots:
    case SupportType::FourCornersClamped:
        return "本程序取值，比照点支承玻璃 " + std::string(kClausePointSupport) +
               "：支承点间长边距离的 1/60";
    }
    return {};
}

// Whether the support type's coefficients come from the program's own table.
bool BuiltInTable(SupportType support)
{
    return support != SupportType::TwoEdges && support != SupportType::FourEdges &&
           support != SupportType::FourPoints;
}

// The program's own table of the support type in full, in three groups of rows side by side.
std::string BuiltInTableHtml(const PaneRun& run, bool scaled)
{
    CGlassCalc calc;
    TransferPane(run.pane, calc);
    const std::span<const CoefficientRow> table = CoefficientTableFor(calc, run.pane.support);
    constexpr std::size_t kGroups = 3;
    const std::size_t rows = (table.size() + kGroups - 1) / kGroups;
    const std::string m = scaled ? Sym("m", "t") : std::string("m");
    const std::string mu = scaled ? Sym("μ", "t") : std::string("μ");
    std::string html = "<table class=\"coeffs\" width=\"100%\" cellspacing=\"0\" "
                       "cellpadding=\"1\">\n<tr>";
    for (std::size_t g = 0; g < kGroups; ++g)
        html += "<th>r</th><th>" + m + "</th><th>" + mu + "</th>";
    html += "</tr>\n";
    for (std::size_t row = 0; row < rows; ++row) {
        html += "<tr>";
        for (std::size_t g = 0; g < kGroups; ++g) {
            const std::size_t i = g * rows + row;
            if (i < table.size())
                html += "<td>" + Num(table[i].ratio) + "</td><td>" + Num(table[i].m) + "</td><td>" +
                        Num(table[i].mu) + "</td>";
            else
                html += "<td></td><td></td><td></td>";
        }
        html += "</tr>\n";
    }
    return html + "</table>\n";
}

} // namespace

std::string StrengthSymbol(const PaneRun& run, int ply)
{
    if (OnePly(run))
        return Sym("f", "g");
    return Sym("f", ply == 1 ? "g,1" : "g,2");
}

std::string StrengthSection(const PaneRun& run, std::string_view number)
{
    const Pane& c = run.pane;
    const PlateCoefficientSteps& p = run.steps.plate;
    StepTable t;
    const auto ply = [&](std::string_view name, GlassKind kind, std::uint32_t thickness,
                         std::string_view symbol, float strength) {
        t.Value(name,
                std::string(Caption(kind)) + "，t = " + Num(thickness) + " mm，" +
                    BandText(thickness) + "：" + std::string(symbol),
                Num(strength), "N/mm²");
    };
    if (OnePly(run)) {
        ply("玻璃", c.kind1, c.thickness1, StrengthSymbol(run, 1), p.strength1);
    } else {
        ply("外片", c.kind1, c.thickness1, StrengthSymbol(run, 1), p.strength1);
        ply("内片", c.kind2, c.thickness2, StrengthSymbol(run, 2), p.strength2);
    }
    return SectionHeading(number, "强度设计值") +
           Citation("玻璃大面强度设计值 " + Sym("f", "g") + " 按" + std::string(kClauseStrength) +
                    "采用") +
           t.Html();
}

std::string PlateSection(const PaneRun& run, std::string_view number)
{
    const Pane& c = run.pane;
    const PlateCoefficientSteps& p = run.steps.plate;
    const SpanFormulas f = FormulasFor(c, p.span);
    const std::string m0 = p.scaled ? Sym("m", "t") : std::string("m");
    const std::string mu0 = p.scaled ? Sym("μ", "t") : std::string("μ");
    const std::string limit = Sym("d", "f,lim");

    std::string html = SectionHeading(number, "弯矩系数与挠度系数");
    html += Citation("支承方式：" + std::string(Caption(c.support)) + "；系数来源：" +
                     CoefficientSource(c.support));
    if (BuiltInTable(c.support))
        html += BuiltInTableHtml(run, p.scaled);

    StepTable t;
    if (p.scaled) {
        // The window the input notes state, as the geometry rule tested it.
        const GeometryVerdict& g = run.geometry;
        const SupportTerm* row = FindSupportTerm(c.support);
        t.Remark("适用范围", std::string(row ? row->window.text : "") + " = " + Fig(g.ratio) +
                                 "，在 " + Num(g.ratioMin) + "～" + Num(g.ratioMax) + " 之内");
    }
    t.Step("计算跨度", f.span, f.spanNumbers, Num(p.span), "mm");

    if (c.support == SupportType::TwoEdges) {
        t.Remark("系数", "对边简支按简支板带计算");
    } else if (p.hasRatio) {
        t.Step("跨度比", f.ratio, f.ratioNumbers, Fig(p.ratio), "");
        switch (p.endRule) {
        case ThreeEdgeEndRule::BelowTable:
            t.Remark("系数", "r ≤ 0.05：自由边不承担荷载，m = 0，μ = 0");
            break;
        case ThreeEdgeEndRule::AboveTable:
            t.Remark("系数", "r ≥ 1.5：按对边简支板带，取系数表末行");
            break;
        case ThreeEdgeEndRule::None:
            if (p.lookup.lowerRow >= 0) {
                const CoefficientRow& lo = p.lookup.lower;
                const CoefficientRow& hi = p.lookup.upper;
                t.Remark("查表", Sym("r", "i") + " = " + Num(lo.ratio) + "：" + m0 + " = " +
                                     Num(lo.m) + "，" + mu0 + " = " + Num(lo.mu) + "；" +
                                     Sym("r", "i+1") + " = " + Num(hi.ratio) + "：" + m0 + " = " +
                                     Num(hi.m) + "，" + mu0 + " = " + Num(hi.mu) + "（线性插值）");
                t.Step(p.scaled ? "表中弯矩系数" : "弯矩系数",
                       m0 + " = " + Sym("m", "i") + " + (" + Sym("m", "i+1") + " − " +
                           Sym("m", "i") + ")(r − " + Sym("r", "i") + ") / (" + Sym("r", "i+1") +
                           " − " + Sym("r", "i") + ")",
                       Interpolation(lo.m, hi.m, p.ratio, lo.ratio, hi.ratio), Fig(p.tableM), "");
                t.Step(p.scaled ? "表中挠度系数" : "挠度系数",
                       mu0 + " = " + Sym("μ", "i") + " + (" + Sym("μ", "i+1") + " − " +
                           Sym("μ", "i") + ")(r − " + Sym("r", "i") + ") / (" + Sym("r", "i+1") +
                           " − " + Sym("r", "i") + ")",
                       Interpolation(lo.mu, hi.mu, p.ratio, lo.ratio, hi.ratio), Fig(p.tableMu),
                       "");
            } else {
                t.Remark("系数", "r 不在系数表 " + Num(p.tableLowest) + "～" + Num(p.tableHighest) +
                                     " 的范围内，m 与 μ 无定义，验算不能通过");
            }
            break;
        }
    }
    const bool interpolated = p.lookup.lowerRow >= 0;
    if (!interpolated) {
        t.Value("弯矩系数", "m", Num(p.m), "");
        t.Value("挠度系数", "μ", Num(p.mu), "");
    } else if (p.scaled) {
        t.Step("弯矩系数", "m = " + m0 + " / 6", Fig(p.tableM) + " / 6", Fig(p.m), "");
        t.Step("挠度系数", "μ = 0.00625 " + mu0, "0.00625 × " + Fig(p.tableMu), Fig(p.mu), "");
    }
    t.Step("挠度限值", limit + " = " + f.limit + "（" + LimitSource(c.support) + "）",
           f.limitNumbers, Fig(p.deflLimit), "mm");
    return html + t.Html();
}
