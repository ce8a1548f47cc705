// glasscheck: checks glass panes from the command line with the calculation engine of the
// dialog, one pane from options or a whole façade schedule from a CSV, JSON or workbook file.
//
// A run goes in three steps: the command line is resolved into a job and its files are opened
// (or checked, for the ones created only once a pane is written), every pane is read, checked
// and written as it comes, and the run is finished: the results and the sheet put in place and
// the exit status given.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "advice_options.h"
#include "byte_source.h"
#include "choices.h"
#include "command_line.h"
#include "file_identity.h"
#include "output_target.h"
#include "pane_processor.h"
#include "schedule_reader.h"
#include "schedule_sheet.h"
#include "summary.h"
#include "temporary_cleanup.h"
#include "terminal_progress.h"

namespace {

int Fail(const std::string& message)
{
    std::fprintf(stderr, "glasscheck: %s\n", message.c_str());
    return kExitUnreadable;
}

bool ToStdout(const std::string& output)
{
    return output.empty() || output == "-";
}

// What a run does, once the command line has been resolved and found sound.
struct Job {
    bool onePane = false;
    Pane defaults = kDefaultPane; // what a row takes for a column it lacks
    OutputFormat format = OutputFormat::Csv;
    std::vector<int> columns;                     // indexes into OutputColumns(), in output order
    std::optional<ScheduleFormat> scheduleFormat; // when given; else guessed from the schedule
    std::string sourceName;                       // the schedule as messages name it
    std::optional<BuildUpAdvisor> advisor;        // with --advise or advice columns
};

// --codes alone checks one pane unless a schedule is named; any other pane option does.
bool AsksForOnePane(const Options& options)
{
    for (int i = 0; i < kColumnCount; ++i)
        if (options.paneOption[i]->count() > 0 &&
            (i != IndexOf(kCodesColumn) || options.schedule.empty()))
            return true;
    return false;
}

bool ResolveEdition(const Options& options, Pane& defaults, std::string& error)
{
    if (options.paneOption[IndexOf(kCodesColumn)]->count() == 0)
        return true;
    const std::string& text = options.pane[IndexOf(kCodesColumn)];
    const std::optional<int> codes = ParseChoice(kCodesVocabulary, text);
    if (!codes) {
        error = "--codes: \"" + text +
                "\" is not a code edition; allowed: " + DescribeAllowed(kCodesColumn);
        return false;
    }
    defaults.codes = static_cast<CodeEdition>(*codes);
    return true;
}

// One pane or a schedule, not both; with neither, the schedule comes on standard input unless
// that is a terminal.
bool ResolveSchedule(Options& options, bool onePane, std::string& error)
{
    if (onePane && !options.schedule.empty())
        error = "give either a schedule or options for one pane, not both";
    else if (onePane && !options.worksheet.empty())
        error = "--worksheet picks the worksheet of a workbook schedule; one pane has none";
    else if (!onePane && options.schedule.empty() && ::isatty(STDIN_FILENO))
        error = "give a schedule file ('-' for standard input) or options for one pane; see "
                "glasscheck --help";
    else if (!onePane && options.schedule.empty())
        options.schedule = "-";
    return error.empty();
}

// The format: asked for, else from the output file's name, else a summary for one pane and
// CSV for a schedule.
bool ResolveOutputFormat(const Options& options, bool onePane, OutputFormat& format,
                         std::string& error)
{
    std::optional<OutputFormat> chosen;
    if (!options.format.empty()) {
        chosen = ParseOutputFormat(options.format);
        if (!chosen) {
            error = "unknown format \"" + options.format +
                    "\"; allowed: csv, json, jsonl, xlsx, summary";
            return false;
        }
    } else if (!ToStdout(options.output)) {
        chosen = FormatOfPath(options.output);
    }
    format = chosen ? *chosen : onePane ? OutputFormat::Summary : OutputFormat::Csv;
    return true;
}

bool ResolveColumns(const Options& options, std::vector<int>& columns, std::string& error)
{
    if (!options.columns.empty())
        return SelectOutputColumns(options.columns, columns, error);
    columns = DefaultOutputColumns(options.advice.advise);
    return true;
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

bool ResolveScheduleFormat(const Options& options, std::optional<ScheduleFormat>& format,
                           std::string& error)
{
    if (options.inputFormat.empty())
        return true;
    format = ParseScheduleFormat(options.inputFormat);
    if (!format)
        error =
            "unknown input format \"" + options.inputFormat + "\"; allowed: csv, json, jsonl, xlsx";
    return format.has_value();
}

bool ResolveJob(Options& options, Job& job, std::string& error)
{
    job.onePane = AsksForOnePane(options);
    if (!ResolveEdition(options, job.defaults, error) ||
        !ResolveSchedule(options, job.onePane, error) ||
        !ResolveOutputFormat(options, job.onePane, job.format, error) ||
        !ResolveColumns(options, job.columns, error) ||
        !MakeAdvisor(options.advice, SelectsAdvice(job.columns), job.advisor, error) ||
        !ResolveScheduleFormat(options, job.scheduleFormat, error))
        return false;
    job.sourceName = options.schedule == "-" ? "<stdin>" : options.schedule;
    return true;
}

// The files of a run. The results and the sheet are created with the first pane, so that a
// schedule that cannot be read leaves files of an earlier run as they were.
struct RunFiles {
    std::unique_ptr<ByteSource> input; // none for one pane
    std::unique_ptr<OutputTarget> target;
    std::unique_ptr<ScheduleSheet> sheet; // none without --sheet
};

// The schedule, read from a file or standard input, is compared by what is open on its
// descriptor: a name can differ and still be the same file, and standard input has none.
bool OutputsSpareSchedule(const Options& options, int scheduleFd, std::string& error)
{
    const std::string schedule = options.schedule == "-" ? "on standard input" : options.schedule;
    if (ToStdout(options.output) ? SameOpenFile(STDOUT_FILENO, scheduleFd)
                                 : IsOpenFile(options.output, scheduleFd))
        error = "the results would overwrite the schedule " + schedule;
    else if (!options.sheet.empty() && IsOpenFile(options.sheet, scheduleFd))
        error = "the sheet would overwrite the schedule " + schedule;
    return error.empty();
}

bool OpenSchedule(const Options& options, const Job& job, RunFiles& files, std::string& error)
{
    if (job.onePane)
        return true;
    files.input = ByteSource::Open(options.schedule, error);
    if (!files.input) {
        error = job.sourceName + ": " + error;
        return false;
    }
    return OutputsSpareSchedule(options, files.input->Descriptor(), error);
}

bool OpenSheet(const Options& options, RunFiles& files, std::string& error)
{
    if (options.sheet.empty())
        return true;
    files.sheet = OpenScheduleSheet(options.sheet, {options.project, options.part}, error);
    if (!files.sheet)
        return false;
    if (ToStdout(options.output) ? IsOpenFile(options.sheet, STDOUT_FILENO)
                                 : SameDestination(options.sheet, options.output))
        error = "the sheet and the results cannot both go to " + options.sheet;
    return error.empty();
}

bool OpenFiles(const Options& options, const Job& job, RunFiles& files, std::string& error)
{
    if (!OpenSchedule(options, job, files, error))
        return false;
    files.target = std::make_unique<OutputTarget>(options.output, job.format, job.columns);
    return files.target->Check(error) && OpenSheet(options, files, error);
}

struct OutputFailure {
    std::string message;
};

// The status line while a schedule is read: the rows so far, and how much of a text file that
// is (a workbook is unpacked before its first row, so its bytes say nothing of its rows).
std::string ReadingLine(const std::string& sourceName, const PaneProcessor& processor,
                        const ByteSource& input, ScheduleFormat format)
{
    std::string line =
        "glasscheck: " + sourceName + ": " + std::to_string(processor.tally().panes) + " rows read";
    if (const std::optional<int> percent = input.PercentRead();
        percent && format != ScheduleFormat::Xlsx)
        line += " (" + std::to_string(*percent) + " %)";
    return line;
}

// Hands every pane, from the options or from the schedule, to `processor`, showing on a
// terminal how far the schedule has been read.
void Read(const Options& options, bool onePane, std::optional<ScheduleFormat> format,
          const std::string& sourceName, ByteSource* input, PaneProcessor& processor,
          std::FILE* messages, TerminalProgress& progress, ReadReport& report)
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
    const PaneSink sink = [&](const RawPane& pane) {
        processor.Process(pane);
        if (progress.Due())
            progress.Show(ReadingLine(sourceName, processor, *input, inFormat));
    };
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
    progress.Erase();
    if (messages && !report.notes.empty())
        std::fprintf(messages, "glasscheck: %s: %s\n", sourceName.c_str(), report.notes.c_str());
}

// Writes each checked pane to the results, and to the sheet, as it comes.
class PaneOutput {
public:
    PaneOutput(OutputFormat format, RunFiles& files) : format_(format), files_(files) {}

    void Write(const PaneReport& report)
    {
        // The results are created with the first pane (see RunFiles).
        if (std::string error; !files_.target->Open(error))
            throw OutputFailure{error};
        if (format_ == OutputFormat::Summary) {
            const std::string text = (first_ ? "" : "\n") + PaneSummary(report);
            std::fputs(text.c_str(), files_.target->Stream());
        } else {
            files_.target->Writer().Write(cells_.Fill(report));
        }
        first_ = false;
        if (files_.sheet)
            files_.sheet->Add(report);
    }

private:
    OutputFormat format_;
    RunFiles& files_;
    bool first_ = true;
    RowCells cells_; // reused from row to row
};

// Puts the results and the sheet in place and gives the exit status. The sheet holds the rows
// that were read, even when the schedule broke off after them, as the results hold them too.
// Its account is given even with --quiet: a pane missing from a sheet that is handed in
// matters.
int Finish(const Job& job, RunFiles& files, PaneProcessor& processor, const ReadReport& report)
{
    if (report.failure && processor.tally().panes == 0)
        return Fail(job.sourceName + ": " + report.failure->message);
    // An empty schedule is no schedule: nothing checked must never read as all passing.
    if (!job.onePane && processor.tally().panes == 0)
        return Fail(job.sourceName + ": the schedule holds no panes: it has no rows below its "
                                     "header, or no elements");
    if (std::string error; !files.target->Open(error))
        return Fail(error);

    std::string writeError;
    const bool written = files.target->Close(writeError);
    processor.Conclude(!job.onePane);
    std::string sheetError;
    if (files.sheet) {
        std::vector<std::string> told;
        if (!files.sheet->Finish(told, sheetError))
            sheetError = "cannot write the sheet: " + sheetError;
        for (const std::string& line : told)
            std::fprintf(stderr, "glasscheck: %s\n", line.c_str());
    }
    if (report.failure)
        return Fail(job.sourceName + ": " + report.failure->message);
    if (!written)
        return Fail("cannot write the results: " + writeError);
    if (!sheetError.empty())
        return Fail(sheetError);
    return ExitStatusOf(processor.tally());
}

int Run(Options& options)
{
    RemoveTemporariesOnSignals();
    if (options.listColumns) {
        ListColumns();
        return kExitAllPass;
    }
    // A terminal is shown how far a long run has come (never with --quiet). The line outlives
    // the files, so that whatever the sheet's Qt says as it goes is kept off it.
    std::FILE* messages = options.quiet ? nullptr : stderr;
    TerminalProgress progress(messages);
    Job job;
    RunFiles files;
    if (std::string error;
        !ResolveJob(options, job, error) || !OpenFiles(options, job, files, error))
        return Fail(error);
    if (files.sheet)
        files.sheet->UseStatusLine(&progress);

    PaneOutput output(job.format, files);
    PaneProcessor processor([&output](const PaneReport& report) { output.Write(report); },
                            job.onePane ? nullptr : messages, job.defaults);
    processor.Advise(job.advisor ? &*job.advisor : nullptr, job.onePane ? kAdviceListLength : 1);
    processor.KeepClearOf(&progress);
    ReadReport report;
    try {
        Read(options, job.onePane, job.scheduleFormat, job.sourceName, files.input.get(), processor,
             messages, progress, report);
    } catch (const OutputFailure& failure) {
        progress.Erase();
        return Fail(failure.message);
    }
    return Finish(job, files, processor, report);
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("", "glasscheck");
    Options options;
    DefineOptions(app, options);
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
