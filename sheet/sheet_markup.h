// The building blocks of the sheet's HTML: escaped text, numbers as the dialog writes them,
// headings, cited clauses, notes and the table of calculation steps. Every block is plain HTML
// that both a browser and Qt's rich-text engine lay out alike.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Text with &, <, >, " and ' escaped, for anything a user typed (the pane's label).
std::string EscapeHtml(std::string_view text);

// A number as the dialog writes it: "%.6g" (1500, 0.45, 1.08948, 1.34133e+06, nan).
std::string Num(double value);
std::string Num(std::uint32_t value);

// Whether HTML text holds a Han character or CJK punctuation, which the CJK font sets taller than
// Latin text.
bool HasHan(std::string_view html);

// Rich-text layout aligns cells by their tops (or bottoms), and a line of Han text stands
// 0.26 em taller above its baseline and 0.07 em deeper below it than a line of the Latin serif.
// This pads a cell whose first (last) line is Latin only by as much at its top (bottom), so that
// baselines line up across a row; a browser, which aligns baselines itself, is not disturbed.
std::string BaselinePadding(std::string_view html);

// <td class="cls" attributes style="baseline padding; style">html</td>
std::string Cell(std::string_view cls, std::string_view html, std::string_view attributes = {},
                 std::string_view style = {});

// A subscripted symbol: Sym("β", "gz") gives β<sub>gz</sub>.
std::string Sym(std::string_view base, std::string_view subscript);

// A power with a superscript exponent: Pow("35", "0.108") gives 35<sup>0.108</sup>.
std::string Pow(std::string_view base, std::string_view exponent);

std::string SectionHeading(std::string_view number, std::string_view title);
std::string SubsectionHeading(std::string_view number, std::string_view title);

// A code clause or a rule the section follows, set apart from the steps.
std::string Citation(std::string_view html);

// A warning about inputs outside what the codes tabulate.
std::string NoteBox(std::string_view html);

// One section's steps, one row each: the quantity's name, its formula over the formula with the
// numbers put in, and the result with its unit in two aligned columns.
class StepTable {
public:
    // name | formula / = numbers | = value unit. `numbers` may be empty when the formula
    // is already a number.
    void Step(std::string_view name, std::string_view formula, std::string_view numbers,
              std::string_view value, std::string_view unit);

    // name | text | = value unit: a value taken as it stands (a table value, a given load).
    void Value(std::string_view name, std::string_view text, std::string_view value,
               std::string_view unit);

    // name | text across the row: a comparison, a table lookup, a rule that applies.
    void Remark(std::string_view name, std::string_view text);

    // name | comparison with its limit | pass or fail mark.
    void Verdict(std::string_view name, std::string_view comparison, bool passes);

    std::string Html() const;

private:
    std::string rows_;
};

// The pass and fail words of the summary and the verdict rows.
std::string VerdictMark(bool passes);
