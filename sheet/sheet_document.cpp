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
p.cite { font-size: 8pt; color: #404040; margin-top: 1pt; margin-bottom: 2pt; }
p.caption { font-size: 8.5pt; text-align: center; margin-top: 2pt; }
p.conclusion { font-size: 10pt; font-weight: bold; margin-top: 6pt; }
p.pane-label { text-align: center; font-size: 11pt; margin-top: 0; margin-bottom: 4pt; }
table.head { margin-bottom: 4pt; }
td.headcell { font-size: 8.5pt; color: #404040; }
table.note { background-color: #fff3d6; margin-top: 2pt; margin-bottom: 3pt; }
table.note td { font-size: 8.5pt; }
td.group { font-weight: bold; color: #1f3a5f; padding-top: 5px; }
td.key { padding-left: 10px; }
td.ival { text-align: right; white-space: nowrap; padding-right: 4pt; }
td.iunit { white-space: nowrap; }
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
@page { size: A4; margin: 15mm 15mm 16mm 15mm; }
html { background: #ffffff; }
body { max-width: 180mm; margin: 0 auto; }
table { border-collapse: collapse; }
table.steps tr, table.summary tr, table.inputs tr { break-inside: avoid; page-break-inside: avoid; }
h2, h3 { break-after: avoid; page-break-after: avoid; }
td.val, td.sval, td.ival { font-variant-numeric: tabular-nums; }
div.support svg { width: 48mm; height: auto; }
td.name, td.expr, td.key, td.ival, td.iunit, table.summary td { vertical-align: baseline; }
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

std::string HeadHtml(const SheetHeader& header, const SheetPane& pane, bool pageBreak)
{
    const CodeEdition codes = pane.run.steps.codes;
    const std::string label = pane.label.empty() ? "—" : EscapeHtml(pane.label);
    return std::string("<h1") + (pageBreak ? " style=\"page-break-before: always\"" : "") +
           ">玻璃验算计算书</h1>\n<p class=\"pane-label\">" + label +
           "</p>\n<table class=\"head\" width=\"100%\" cellspacing=\"0\" cellpadding=\"1\"><tr>"
           "<td class=\"headcell\" width=\"50%\">计算程序：" +
           EscapeHtml(header.program) + " " + EscapeHtml(header.version) +
           "</td><td class=\"headcell\" width=\"50%\" align=\"right\">计算日期：" +
           EscapeHtml(header.date) +
           "</td></tr><tr><td class=\"headcell\" colspan=\"2\">规范版本：" +
           std::string(Caption(codes)) + "（" + std::string(RulesOf(codes).codesFollowed) +
           "）</td></tr></table>\n" +
           Citation("依据" + std::string(CodesCited(codes)) +
                    "。荷载以 kN/m² 计，应力与挠度的计算中以 N/mm² 计；长度与厚度以 mm 计。");
}

std::string PaneHtml(const SheetHeader& header, const SheetPane& pane, SheetFlavour flavour,
                     bool pageBreak)
{
    const PaneRun& run = pane.run;
    int section = 0;
    const auto next = [&section] { return std::to_string(++section); };

    std::string html = HeadHtml(header, pane, pageBreak);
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
