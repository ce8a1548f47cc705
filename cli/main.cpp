// glasscheck: checks glass panes from the command line with the calculation engine of the
// dialog, one pane from options or a whole façade schedule from a CSV, JSON or workbook file.
#include <CLI/CLI.hpp>
#include <array>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "byte_source.h"
#include "choices.h"
#include "code_editions.h"
#include "columns.h"
#include "file_identity.h"
#include "output_target.h"
#include "pane_processor.h"
#include "schedule_reader.h"
#include "schedule_sheet.h"
#include "summary.h"
#include "temporary_cleanup.h"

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

struct Options {
    std::string schedule;
    std::string output;
    std::string format;
    std::string inputFormat;
    std::string worksheet;
    std::string columns;
    std::string sheet;
    bool listColumns = false;
    bool quiet = false;
    std::array<std::string, kColumnCount> pane;
    std::array<CLI::Option*, kColumnCount> paneOption{};
};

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

// The edition option serves a schedule as well as one pane: it names the edition of the rows
// without a codes column.
constexpr Column kCodesColumn = ColumnOf(PaneInput::Codes);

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

int Fail(const std::string& message)
{
    std::fprintf(stderr, "glasscheck: %s\n", message.c_str());
    return kExitUnreadable;
}

std::optional<ScheduleFormat> ParseScheduleFormat(const std::string& name)
{
    if (name == "csv")
        return ScheduleFormat::Csv;
    if (name == "json")
        return ScheduleFormat::JsonArray;
    if (name == "jsonl" || name == "ndjson")
        return ScheduleFormat::JsonLines;
    if (name == "xlsx")
        return ScheduleFormat::Xlsx;
    return std::nullopt;
}

struct OutputFailure {
    std::string message;
};

// Hands every pane, from the options or from the schedule, to `processor`.
void Read(Options& options, bool onePane, std::optional<ScheduleFormat> format,
          const std::string& sourceName, ByteSource* input, PaneProcessor& processor,
          std::FILE* messages, ReadReport& report)
{
    if (onePane) {
        RawPane pane;
        pane.source = "command line";
        for (int i = 0; i < kColumnCount; ++i) {
            // The edition has been read into the defaults.
            pane.present[i] = options.paneOption[i]->count() > 0 && i != IndexOf(kCodesColumn);
            pane.text[i] = options.pane[i];
        }
        processor.Process(pane);
        return;
    }
    const ScheduleFormat inFormat =
        format ? *format : GuessScheduleFormat(options.schedule, *input);
    const PaneSink sink = [&](const RawPane& pane) { processor.Process(pane); };
    if (inFormat == ScheduleFormat::Xlsx)
        report = ReadXlsxSchedule(options.schedule, *input, sourceName, options.worksheet, sink);
    else if (!options.worksheet.empty())
        report.failure = ReadFailure{"--worksheet is for a workbook (.xlsx), and this schedule is "
                                     "read as " +
                                     std::string(inFormat == ScheduleFormat::Csv ? "CSV" : "JSON") +
                                     " (--input-format xlsx reads it as a workbook)"};
    else if (inFormat == ScheduleFormat::Csv)
        report = ReadCsvSchedule(*input, sourceName, sink);
    else
        report = ReadJsonSchedule(*input, sourceName, inFormat, sink);
    if (messages && !report.notes.empty())
        std::fprintf(messages, "glasscheck: %s: %s\n", sourceName.c_str(), report.notes.c_str());
}

bool ToStdout(const std::string& output)
{
    return output.empty() || output == "-";
}

// The schedule, read from a file or standard input, is compared by what is open on its
// descriptor: a name can differ and still be the same file, and standard input has none.
bool OutputsSpareSchedule(const Options& options, int scheduleFd, std::string& error)
{
    const std::string schedule = options.schedule == "-" ? "on standard input" : options.schedule;
    if (ToStdout(options.output) ? SameOpenFile(STDOUT_FILENO, scheduleFd)
                                 : IsOpenFile(options.output, scheduleFd)) {
        error = "the results would overwrite the schedule " + schedule;
        return false;
    }
    if (!options.sheet.empty() && IsOpenFile(options.sheet, scheduleFd)) {
        error = "the sheet would overwrite the schedule " + schedule;
        return false;
    }
    return true;
}

int Run(Options& options)
{
    RemoveTemporariesOnSignals();
    if (options.listColumns) {
        ListColumns();
        return kExitAllPass;
    }
    // --codes alone checks one pane unless a schedule is named.
    const CLI::Option& codesOption = *options.paneOption[IndexOf(kCodesColumn)];
    bool onePane = codesOption.count() > 0 && options.schedule.empty();
    for (int i = 0; i < kColumnCount; ++i)
        onePane = onePane || (i != IndexOf(kCodesColumn) && options.paneOption[i]->count() > 0);
    Pane defaults = kDefaultPane;
    if (codesOption.count() > 0) {
        const std::string& text = options.pane[IndexOf(kCodesColumn)];
        const std::optional<int> codes = ParseChoice(kCodesVocabulary, text);
        if (!codes)
            return Fail("--codes: \"" + text +
                        "\" is not a code edition; allowed: " + DescribeAllowed(kCodesColumn));
        defaults.codes = static_cast<CodeEdition>(*codes);
    }
    if (onePane && !options.schedule.empty())
        return Fail("give either a schedule or options for one pane, not both");
    if (onePane && !options.worksheet.empty())
        return Fail("--worksheet picks the worksheet of a workbook schedule; one pane has none");
    if (!onePane && options.schedule.empty()) {
        if (::isatty(STDIN_FILENO))
            return Fail("give a schedule file ('-' for standard input) or options for one pane; "
                        "see glasscheck --help");
        options.schedule = "-";
    }

    // The format: asked for, else from the output file's name, else a summary for one pane and
    // CSV for a schedule.
    std::optional<OutputFormat> format;
    if (!options.format.empty()) {
        format = ParseOutputFormat(options.format);
        if (!format)
            return Fail("unknown format \"" + options.format +
                        "\"; allowed: csv, json, jsonl, xlsx, summary");
    } else if (!options.output.empty() && options.output != "-") {
        format = FormatOfPath(options.output);
    }
    if (!format)
        format = onePane ? OutputFormat::Summary : OutputFormat::Csv;

    std::vector<int> columns;
    if (options.columns.empty()) {
        for (std::size_t i = 0; i < OutputColumns().size(); ++i)
            columns.push_back(static_cast<int>(i));
    } else if (std::string error; !SelectOutputColumns(options.columns, columns, error)) {
        return Fail(error);
    }

    std::optional<ScheduleFormat> scheduleFormat;
    if (!options.inputFormat.empty()) {
        scheduleFormat = ParseScheduleFormat(options.inputFormat);
        if (!scheduleFormat)
            return Fail("unknown input format \"" + options.inputFormat +
                        "\"; allowed: csv, json, jsonl, xlsx");
    }

    std::unique_ptr<ByteSource> input;
    const std::string sourceName = options.schedule == "-" ? "<stdin>" : options.schedule;
    if (!onePane) {
        std::string error;
        input = ByteSource::Open(options.schedule, error);
        if (!input)
            return Fail(sourceName + ": " + error);
        if (!OutputsSpareSchedule(options, input->Descriptor(), error))
            return Fail(error);
    }

    OutputTarget target(options.output, *format, columns);
    if (std::string error; !target.Check(error))
        return Fail(error);

    std::unique_ptr<ScheduleSheet> sheet;
    if (!options.sheet.empty()) {
        std::string error;
        sheet = OpenScheduleSheet(options.sheet, error);
        if (!sheet)
            return Fail(error);
        if (ToStdout(options.output) ? IsOpenFile(options.sheet, STDOUT_FILENO)
                                     : SameDestination(options.sheet, options.output))
            return Fail("the sheet and the results cannot both go to " + options.sheet);
    }

    std::FILE* messages = options.quiet ? nullptr : stderr;
    PaneProcessor processor(
        [&](const PaneReport& report) {
            // The output is created with the first pane (see Check above).
            if (std::string error; !target.Open(error))
                throw OutputFailure{error};
            if (*format == OutputFormat::Summary) {
                static bool first = true;
                const std::string text = (first ? "" : "\n") + PaneSummary(report);
                first = false;
                std::fputs(text.c_str(), target.Stream());
            } else {
                static RowCells cells;
                target.Writer().Write(cells.Fill(report));
            }
            if (sheet)
                sheet->Add(report);
        },
        onePane ? nullptr : messages, defaults);

    ReadReport report;
    try {
        Read(options, onePane, scheduleFormat, sourceName, input.get(), processor, messages,
             report);
    } catch (const OutputFailure& failure) {
        return Fail(failure.message);
    }
    if (report.failure && processor.tally().panes == 0)
        return Fail(sourceName + ": " + report.failure->message);
    // An empty schedule is no schedule: nothing checked must never read as all passing.
    if (!onePane && processor.tally().panes == 0)
        return Fail(sourceName + ": the schedule holds no panes: it has no rows below its header, "
                                 "or no elements");
    if (std::string error; !target.Open(error))
        return Fail(error);

    std::string writeError;
    const bool written = target.Close(writeError);
    processor.Conclude(!onePane);
    // The sheet of the rows that were read, even when the schedule broke off after them, as
    // the results hold them too. Its account is given even with --quiet: a pane missing from
    // a sheet that is handed in matters.
    std::string sheetError;
    if (sheet) {
        std::vector<std::string> told;
        if (!sheet->Finish(told, sheetError))
            sheetError = "cannot write the sheet: " + sheetError;
        for (const std::string& line : told)
            std::fprintf(stderr, "glasscheck: %s\n", line.c_str());
    }
    if (report.failure)
        return Fail(sourceName + ": " + report.failure->message);
    if (!written)
        return Fail("cannot write the results: " + writeError);
    if (!sheetError.empty())
        return Fail(sheetError);
    return ExitStatusOf(processor.tally());
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app(kDescription, "glasscheck");
    app.footer(kExitStatusHelp);
    Options options;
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
    app.add_flag("-q,--quiet", options.quiet,
                 "no messages about rows on standard error (except the rows left out of a "
                 "sheet)");
    app.set_version_flag("--version", "glasscheck " GLASS_PROGRAM_VERSION,
                         "print the version and exit");
    AddPaneOptions(app, options);

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        app.exit(error);
        return kExitUnreadable;
    }
    return Run(options);
}
