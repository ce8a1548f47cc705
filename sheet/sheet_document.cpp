// Assembles each pane's sections under a common head and wraps them in a document with its
// stylesheet. The sections are the same for both flavours; only the drawing's embedding and the
// stylesheet differ.
#include "sheet_document.h"

#include "code_editions.h"
#include "sheet_fonts.h"
#include "sheet_markup.h"
#include "sheet_sections.h"
#include "sheet_terms.h"
#include "support_picture.h"
#include "vocabulary.h"

namespace {

// What both flavours share besides the font families, in the CSS subset that Qt's rich text
// understands (it reads paddings in px only, margins and font sizes in pt as well).
constexpr char kCommonStyle[] = R"(
h1 { font-size: 16pt; font-weight: bold; text-align: center; margin-top: 0; margin-bottom: 2pt;
     letter-spacing: 2pt; }
h2 { font-size: 11pt; font-weight: bold; color: #1f3a5f; background-color: #e6edf5;
     margin-top: 10pt; margin-bottom: 3pt; padding: 3px; }
h3 { font-size: 9.5pt; font-weight: bold; color: #1f3a5f; margin-top: 6pt; margin-bottom: 2pt; }
p.cite { font-size: 8.5pt; color: #3a3a3a; margin-top: 1pt; margin-bottom: 2pt; }
p.caption { font-size: 8.5pt; text-align: center; margin-top: 2pt; }
p.conclusion { font-size: 10pt; font-weight: bold; margin-top: 6pt; }
table.head { margin-bottom: 2pt; border-top: 1px solid #000000; border-bottom: 1px solid #000000; }
td.headkey { font-size: 8.5pt; white-space: nowrap; color: #303030; }
td.headval { font-size: 8.5pt; }
table.sign { margin-bottom: 4pt; border-bottom: 1px solid #000000; }
table.sign td { font-size: 9pt; padding-top: 6px; padding-bottom: 6px; }
table.coeffs { margin-top: 2pt; margin-bottom: 4pt; border-collapse: collapse; }
table.coeffs th { font-size: 8pt; background-color: #e6edf5; text-align: right; padding-right: 6px; }
table.coeffs td { font-size: 8pt; text-align: right; padding-right: 6px; }
table.note { background-color: #fff3d6; margin-top: 2pt; margin-bottom: 3pt; }
table.note td { font-size: 8.5pt; }
td.group { font-weight: bold; color: #1f3a5f; padding-top: 5px; }
td.key { padding-left: 10px; }
td.ival { white-space: nowrap; }
td.name { white-space: nowrap; color: #303030; vertical-align: top; }
td.expr { vertical-align: top; }
td.eq { text-align: center; vertical-align: bottom; }
td.val { text-align: right; vertical-align: bottom; white-space: nowrap; }
td.unit { vertical-align: bottom; white-space: nowrap; padding-left: 4px; }
td.mark { vertical-align: bottom; white-space: nowrap; text-align: right; }
td.picture { text-align: center; }
table.summary { border-collapse: collapse; }
table.summary th { background-color: #e6edf5; font-weight: bold; border-top: 2px solid #000000;
                   border-bottom: 1px solid #000000; }
td.sname { white-space: nowrap; }
td.sval { text-align: right; white-space: nowrap; padding-right: 8px; }
td.sfig { text-align: right; white-space: nowrap; padding-right: 2px; }
td.sunit { white-space: nowrap; padding-left: 2px; }
td.smark { text-align: center; white-space: nowrap; }
span.pass { color: #1a7f37; font-weight: bold; }
span.fail { color: #c00000; font-weight: bold; }
)";

// Only a browser reads these: the page, the page breaks, the drawing's size, the screen view.
constexpr char kBrowserStyle[] = R"(
@page { size: A4; margin: 15mm 15mm 16mm 15mm;
        @bottom-right { content: "第 " counter(page) " 页 共 " counter(pages) " 页";
                        font-size: 7.5pt; color: #404040; } }
html { background: #ffffff; }
body { max-width: 180mm; margin: 0 auto; }
table { border-collapse: collapse; }
table.steps tr, table.summary tr, table.inputs tr { break-inside: avoid; page-break-inside: avoid; }
h2, h3 { break-after: avoid; page-break-after: avoid; }
td.val, td.sval, td.ival { font-variant-numeric: tabular-nums; }
div.support svg { width: 48mm; height: auto; }
td.name, td.expr, td.key, td.ival, table.summary td { vertical-align: baseline; }
@media screen { section.pane { padding-bottom: 12mm; border-bottom: 1px dashed #b0b0b0;
                               margin-bottom: 8mm; } }
)";

std::string PictureHtml(SupportType support, SheetFlavour flavour)
{
    if (flavour == SheetFlavour::Browser)
        return "<div class=\"support\">" + SupportPictureSvg(support) + "</div>";
    return "<img src=\"" + SupportPictureResourceName(support).toStdString() +
           "\" width=\"180\" height=\"180\"/>";
}

// A field of the head: its name, and its value or a blank line to fill in by hand.
std::string HeadField(std::string_view name, const std::string& value)
{
    const std::string shown = value.empty() ? "&#160;" : EscapeHtml(value);
    return "<td class=\"headkey\" width=\"12%\">" + std::string(name) +
           "</td><td class=\"headval\" width=\"38%\">" + shown + "</td>";
}

std::string HeadHtml(const SheetHeader& header, const SheetPane& pane, bool pageBreak)
{
    const CodeEdition codes = pane.run.steps.codes;
    const std::string program =
        header.program + " " + header.version + "（" + std::string(Caption(codes)) + "）";
    return std::string("<h1") +
           (pageBreak ? " style=\"page-break-before: always; break-before: page\"" : "") +
           ">玻璃验算计算书</h1>\n"
           "<table class=\"head\" width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">\n<tr>" +
           HeadField("工程名称", header.project) + HeadField("部位", header.part) + "</tr>\n<tr>" +
           HeadField("构件编号", pane.label) + HeadField("计算日期", header.date) + "</tr>\n<tr>" +
           HeadField("计算程序", program) +
           HeadField("规范版本", std::string(RulesOf(codes).codesFollowed)) +
           "</tr>\n<tr><td class=\"headkey\">计算依据</td><td class=\"headval\" colspan=\"3\">" +
           std::string(CodesCited(codes)) +
           "</td></tr>\n</table>\n"
           "<table class=\"sign\" width=\"100%\" cellspacing=\"0\" cellpadding=\"3\"><tr>"
           "<td width=\"33%\">设计：</td><td width=\"33%\">校对：</td><td width=\"34%\">审核：</td>"
           "</tr></table>\n" +
           Citation(
               "单位：荷载 kN/m²，应力与强度 N/mm²，长度与厚度 mm，挠度 mm；代入公式时荷载换算为 "
               "N/mm²（1 kN/m² = 10⁻³ N/mm²）。");
}

std::string PaneHtml(const SheetHeader& header, const SheetPane& pane, SheetFlavour flavour,
                     bool pageBreak)
{
    const PaneRun& run = pane.run;
    int section = 0;
    const auto next = [&section] { return std::to_string(++section); };

    std::string html = HeadHtml(header, pane, pageBreak);
    html += ValueNotes(run);
    html += DetailingNotes(run);
    html += InputsSection(run, next(), PictureHtml(run.pane.support, flavour));
    if (run.pane.directLoad) {
        html += DirectLoadSection(run, next());
    } else {
        html += WindSection(run, next());
        html += SeismicSection(run, next());
        html += CombinationSection(run, next());
    }
    html += StrengthSection(run, next());
    html += PlateSection(run, next());
    html += StressSection(run, next());
    html += DeflectionSection(run, next());
    html += SummarySection(run, next());
    if (flavour == SheetFlavour::Browser)
        return "<section class=\"pane\">\n" + html + "</section>\n";
    return html;
}

// The sheet's fonts: named one by one for a browser, by the one name that stands for them all
// in Qt (see sheet_fonts.h).
std::string BodyStyle(SheetFlavour flavour)
{
    std::string style = "\nbody { font-family: ";
    if (flavour == SheetFlavour::Browser)
        style += SheetFontFamiliesCss();
    else
        style += '"' + SheetFontFamily().toStdString() + '"';
    return style + "; font-size: 9pt; color: #000000; }";
}

} // namespace

std::string SheetDocumentStart(SheetFlavour flavour)
{
    std::string style = BodyStyle(flavour) + kCommonStyle;
    if (flavour == SheetFlavour::Browser)
        style += kBrowserStyle;
    return "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\"/>\n"
           "<title>玻璃验算计算书</title>\n<style>" +
           style + "</style>\n</head>\n<body>\n";
}

std::string SheetPaneHtml(const SheetHeader& header, const SheetPane& pane, SheetFlavour flavour,
                          bool first)
{
    return PaneHtml(header, pane, flavour, !first);
}

std::string SheetDocumentEnd()
{
    return "</body>\n</html>\n";
}
