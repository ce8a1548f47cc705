// Where the results go: standard output or the one file named on the command line, in the
// format asked for or implied by that file's extension.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "atomic_file.h"
#include "pane_writer.h"

std::optional<OutputFormat> ParseOutputFormat(const std::string& name);
// The format a file name implies (.csv, .json, .jsonl, .ndjson, .xlsx), if any.
std::optional<OutputFormat> FormatOfPath(const std::string& path);

class OutputTarget {
public:
    // `path` empty or "-" is standard output. Nothing is created until Open.
    OutputTarget(std::string path, OutputFormat format, std::vector<int> columns)
        : path_(std::move(path)), format_(format), columns_(std::move(columns))
    {
    }
    ~OutputTarget();
    OutputTarget(const OutputTarget&) = delete;
    OutputTarget& operator=(const OutputTarget&) = delete;

    // Checks that the output can go where it is asked to; creates nothing yet, so that a
    // schedule that cannot be read leaves an existing results file as it was.
    bool Check(std::string& error) const;
    // Creates the temporary file that becomes the output (for a workbook on standard output, a
    // private one copied out at the end). Called before the first pane is written; true when
    // it is open already.
    bool Open(std::string& error);
    // The writer for table formats; created on first use, so the header is written then.
    PaneWriter& Writer();
    std::FILE* Stream() { return stream_; }
    // Completes the output and puts it in place; for a workbook on standard output, copies it
    // there. False, with `error`, when any of it could not be written. Until then, and when
    // the target is destroyed without it, the previous file stays as it was.
    bool Close(std::string& error);

private:
    bool ToStdout() const { return path_.empty() || path_ == "-"; }

    std::string path_;
    OutputFormat format_;
    std::vector<int> columns_;
    std::FILE* stream_ = nullptr; // standard output, or the file's stream
    AtomicFile file_;             // the file, or a workbook's private copy for standard output
    bool opened_ = false;
    std::unique_ptr<PaneWriter> writer_;
    std::string writerError_;
};
