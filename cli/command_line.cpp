#include "command_line.h"

#include <cstdio>

#include "choices.h"
#include "code_editions.h"
#include "output_table.h"
#include "vocabulary.h"

namespace {

const char* const kExitStatusHelp = R"(Exit status:
  0  every pane was checked and passes
  1  some pane fails a check, or its geometry does not suit its support type
  2  some row could not be read as a pane (its message says which column and why)
  3  the schedule cannot be read at all (missing, empty, binary), the output
     or the sheet cannot be written, or the command line is wrong
The highest that applies is returned.)";

const char* const kDescription =
    R"(Checks architectural glass panes: the characteristic and design loads, the stress of each
ply and the deflection against the strength design value and the deflection limit, with the
same numbers as the dialog.

  glasscheck schedule.csv -o results.xlsx    a whole schedule (CSV, JSON, JSON Lines or XLSX)
  glasscheck schedule.xlsx --worksheet 2     the schedule on the workbook's second tab
  glasscheck --support four-points --a 1500  one pane; other inputs take the dialog's defaults
  glasscheck schedule.csv --sheet sheet.pdf  the results, and every pane's calculation sheet
  glasscheck schedule.csv --codes current    checked by the codes in force (GB 50009-2012, …)

A schedule has one row per pane and one column per input (glasscheck --list-columns). A missing
column takes the dialog's default; a column the pane does not use may be empty or hold anything
(it is taken only when it reads). Every row appears in the output, in order, with a status: ok,
invalid-geometry or input-error. A results file of glasscheck is a schedule too: its inputs are
read and its results passed over, so it can be edited and checked again.

Each pane is checked by one edition of the codes: 2003 (the default) or current, named in its
row's codes column, else by --codes; the results name each row's edition.)";

#ifdef GLASS_HAVE_SHEET
const char* const kSheetHelp =
    "also write the calculation sheet (计算书) of every checked pane to this file, HTML or PDF "
    "by its extension (.html, .htm, .pdf); written pane by pane as the schedule is read, and put "
    "in place once complete";
#else
const char* const kSheetHelp = "not in this build: calculation sheets need Qt";
#endif

std::string OptionNames(std::string_view column, bool flag)
{
    std::string dashed(column);
    for (char& ch : dashed)
        if (ch == '_')
            ch = '-';
    const std::string value = flag ? "{1}" : "";
    std::string names = "--" + dashed + value;
    if (dashed != column)
        names += ",--" + std::string(column) + value;
    return names;
}

void AddPaneOptions(CLI::App& app, Options& options)
{
    for (int i = 0; i < kColumnCount; ++i) {
        const ColumnInfo& info = InfoOf(static_cast<Column>(i));
        std::string help(info.meaning);
        if (!info.unit.empty())
            help += ", " + std::string(info.unit);
        if (static_cast<Column>(i) == kCodesColumn)
            help += ": " + DescribeAllowed(kCodesColumn) +
                    "; with a schedule, for its rows without a codes column";
        if (!info.defaultText.empty())
            help += " (default " + info.defaultText + ")";
        const bool flag = info.flag;
        CLI::Option* option =
            flag ? app.add_flag(OptionNames(info.name, true), options.pane[i], help)
                 : app.add_option(OptionNames(info.name, false), options.pane[i], help);
        option->group(static_cast<Column>(i) == kCodesColumn ? "Options" : "One pane");
        options.paneOption[i] = option;
    }
}

// The codes each edition follows, under the codes column of --list-columns.
void ListEditions()
{
    for (const Term& term : kCodesVocabulary.terms) {
        const CodeEditionRules& rules = RulesOf(static_cast<CodeEdition>(term.value));
        std::printf("  %-14s   %s (%s): %s\n", "", std::string(term.key).c_str(),
                    std::string(term.caption).c_str(), std::string(rules.codesFollowed).c_str());
    }
}

} // namespace

void ListColumns()
{
    std::printf("Input columns (header names of a CSV file or a worksheet, or JSON keys; also "
                "--name options for one pane):\n");
    for (int i = 0; i < kColumnCount; ++i) {
        const ColumnInfo& info = InfoOf(static_cast<Column>(i));
        std::printf("  %-14s %s%s%s\n", std::string(info.name).c_str(),
                    std::string(info.meaning).c_str(), info.unit.empty() ? "" : ", ",
                    std::string(info.unit).c_str());
        if (info.input != nullptr)
            std::printf("  %-14s   default %s; allowed: %s\n", "",
                        info.defaultText.empty() ? "none" : info.defaultText.c_str(),
                        DescribeAllowed(static_cast<Column>(i)).c_str());
        if (static_cast<Column>(i) == kCodesColumn)
            ListEditions();
    }
    std::printf("\nOutput columns (choose with --columns a,b,...):\n");
    for (const OutputColumn& column : OutputColumns())
        std::printf("  %-24s %s%s%s\n", std::string(column.name).c_str(),
                    std::string(column.meaning).c_str(), column.unit.empty() ? "" : ", ",
                    std::string(column.unit).c_str());
}

void DefineOptions(CLI::App& app, Options& options)
{
    app.description(kDescription);
    app.footer(kExitStatusHelp);
    app.add_option("schedule", options.schedule,
                   "CSV, JSON, JSON Lines or Excel workbook (.xlsx) with one pane per row; '-' "
                   "reads standard input");
    app.add_option("-o,--output", options.output,
                   "write the results to this file (default: standard output)");
    app.add_option("-f,--format", options.format,
                   "csv, json, jsonl, xlsx or summary (default: from the output file's "
                   "extension, else csv; summary for one pane)");
    app.add_option("--input-format", options.inputFormat,
                   "csv, json, jsonl or xlsx (default: from the schedule's extension or first "
                   "bytes)");
    app.add_option("--worksheet", options.worksheet,
                   "the worksheet of a workbook to read: its name, or the number of its tab from "
                   "1 (default: the first worksheet shown)");
    app.add_option("--columns", options.columns,
                   "output columns to write, comma-separated (default: all)");
    app.add_flag("--list-columns", options.listColumns,
                 "list the input and output columns with defaults and allowed values");
    app.add_option("--sheet", options.sheet, kSheetHelp);
    app.add_option("--project", options.project,
                   "the project's name (工程名称) in the head of every sheet");
    app.add_option("--part", options.part,
                   "the part of the building (部位) in the head of every sheet");
    app.add_flag("-q,--quiet", options.quiet,
                 "no messages about rows on standard error (except the rows left out of a "
                 "sheet)");
    app.set_version_flag("--version", "glasscheck " GLASS_PROGRAM_VERSION,
                         "print the version and exit");
    AddPaneOptions(app, options);
    AddAdviceOptions(app, options.advice);
}
