// Markup helpers. The classes used here are styled by the stylesheets in sheet_document.cpp.
#include "sheet_markup.h"

#include "field_text.h"

namespace {

// Column widths on every row: Qt's rich text takes them from the cells, not from <col>.
constexpr char kNameWidth[] = "width=\"21%\"";
constexpr char kExprWidth[] = "width=\"56%\"";
constexpr char kEqWidth[] = "width=\"3%\"";
constexpr char kValueWidth[] = "width=\"12%\"";
constexpr char kUnitWidth[] = "width=\"8%\"";

} // namespace

std::string EscapeHtml(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += ch; break;
        }
    }
    return out;
}

bool HasHan(std::string_view html)
{
    for (std::size_t i = 0; i < html.size(); ++i) {
        const auto lead = static_cast<unsigned char>(html[i]);
        const auto next = i + 1 < html.size() ? static_cast<unsigned char>(html[i + 1]) : 0u;
        // U+2E80-U+2FFF radicals, U+3000-U+9FFF punctuation, kana and ideographs, U+FF00-U+FFEF
        // full-width forms.
        if ((lead == 0xE2 && next >= 0xBA) || (lead >= 0xE3 && lead <= 0xE9) ||
            (lead == 0xEF && next >= 0xBC))
            return true;
    }
    return false;
}

std::string BaselinePadding(std::string_view html)
{
    // 2.3 pt and 0.65 pt at 9 pt, in the px (1/96 in) that Qt reads for padding, with the 2 px
    // of cell padding included.
    constexpr std::string_view kBreak = "<br/>";
    const std::size_t firstBreak = html.find(kBreak);
    const std::size_t lastBreak = html.rfind(kBreak);
    const std::string_view first = html.substr(0, firstBreak);
    const std::string_view last =
        lastBreak == std::string_view::npos ? html : html.substr(lastBreak + kBreak.size());
    std::string css;
    if (!HasHan(first))
        css += "padding-top: 5px; ";
    if (!HasHan(last))
        css += "padding-bottom: 3px; ";
    return css;
}

std::string Cell(std::string_view cls, std::string_view html, std::string_view attributes,
                 std::string_view style)
{
    std::string td = "<td class=\"" + std::string(cls) + "\"";
    if (!attributes.empty())
        td += ' ' + std::string(attributes);
    const std::string css = BaselinePadding(html) + std::string(style);
    if (!css.empty())
        td += " style=\"" + css + "\"";
    return td + ">" + std::string(html) + "</td>";
}

std::string Num(double value)
{
    return FormatFloatField(value);
}

std::string Num(std::uint32_t value)
{
    return FormatUnsignedField(value);
}

std::string Sym(std::string_view base, std::string_view subscript)
{
    return std::string(base) + "<sub>" + std::string(subscript) + "</sub>";
}

std::string Pow(std::string_view base, std::string_view exponent)
{
    return std::string(base) + "<sup>" + std::string(exponent) + "</sup>";
}

std::string SectionHeading(std::string_view number, std::string_view title)
{
    return "<h2>" + std::string(number) + "&#160;&#160;" + std::string(title) + "</h2>\n";
}

std::string SubsectionHeading(std::string_view number, std::string_view title)
{
    return "<h3>" + std::string(number) + "&#160;&#160;" + std::string(title) + "</h3>\n";
}

std::string Citation(std::string_view html)
{
    return "<p class=\"cite\">" + std::string(html) + "</p>\n";
}

std::string NoteBox(std::string_view html)
{
    return "<table class=\"note\" width=\"100%\" cellspacing=\"0\" cellpadding=\"5\"><tr><td>" +
           std::string(html) + "</td></tr></table>\n";
}

void StepTable::Step(std::string_view name, std::string_view formula, std::string_view numbers,
                     std::string_view value, std::string_view unit)
{
    std::string expr(formula);
    if (!numbers.empty())
        expr += "<br/>&#160;&#160;&#160;&#160;= " + std::string(numbers);
    rows_ += "<tr>" + Cell("name", name, kNameWidth) + Cell("expr", expr, kExprWidth) +
             Cell("eq", "=", kEqWidth) + Cell("val", value, kValueWidth) +
             Cell("unit", unit, kUnitWidth) + "</tr>\n";
}

void StepTable::Value(std::string_view name, std::string_view text, std::string_view value,
                      std::string_view unit)
{
    Step(name, text, {}, value, unit);
}

void StepTable::Remark(std::string_view name, std::string_view text)
{
    rows_ +=
        "<tr>" + Cell("name", name, kNameWidth) + Cell("expr", text, "colspan=\"4\"") + "</tr>\n";
}

void StepTable::Verdict(std::string_view name, std::string_view comparison, bool passes)
{
    rows_ += "<tr>" + Cell("name", name, kNameWidth) + Cell("expr", comparison, kExprWidth) +
             Cell("eq", "", kEqWidth) + Cell("mark", VerdictMark(passes), "colspan=\"2\"") +
             "</tr>\n";
}

std::string StepTable::Html() const
{
    return "<table class=\"steps\" width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">\n" + rows_ +
           "</table>\n";
}

std::string VerdictMark(bool passes)
{
    return passes ? "<span class=\"pass\">通过 ✓</span>" : "<span class=\"fail\">不通过 ✗</span>";
}
