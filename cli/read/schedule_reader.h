// Reading a whole schedule: every row is handed on in order as a RawPane, whatever is wrong
// with it, so that nothing is lost; only a schedule that cannot be read at all ends early.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "byte_source.h"
#include "raw_pane.h"

using PaneSink = std::function<void(const RawPane&)>;

enum class ScheduleFormat { Csv, JsonArray, JsonLines, Xlsx };

struct ReadFailure {
    std::string message; // why the schedule cannot be read at all
};

// What a reader says at the end: a failure, or notes for the user (columns that took their
// defaults, for instance).
struct ReadReport {
    std::optional<ReadFailure> failure;
    std::string notes;
};

ReadReport ReadCsvSchedule(ByteSource& input, std::string_view sourceName, const PaneSink& sink);
ReadReport ReadJsonSchedule(ByteSource& input, std::string_view sourceName, ScheduleFormat format,
                            const PaneSink& sink);
// A workbook (.xlsx): the worksheet `worksheet` names (by its name, or by the number of its tab
// from 1), or the first visible one when it is empty. The file at `path` is read in place;
// standard input ("-") and pipes are read through `input`.
ReadReport ReadXlsxSchedule(const std::string& path, ByteSource& input, std::string_view sourceName,
                            const std::string& worksheet, const PaneSink& sink);

// The format of a file from its name (.csv, .json, .jsonl, .ndjson, .xlsx), or else from its
// first bytes: a zip package is a workbook; then by the first byte that is not blank, '[' is a
// JSON array, '{' JSON Lines, anything else CSV.
ScheduleFormat GuessScheduleFormat(std::string_view path, ByteSource& input);
