// Every output file is written beside its target and put in place when complete. A workbook
// cannot be streamed: libxlsxwriter writes a zip file by name. For standard output it is
// written to a private temporary file first and copied out at the end.
#include "output_target.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "text_util.h"

namespace {

// Stands in for a writer that could not be made, and says why at the end.
class FailedWriter : public PaneWriter {
public:
    explicit FailedWriter(std::string why) : why_(std::move(why)) {}
    void Write(std::span<const Cell>) override {}
    bool Finish(std::string& error) override
    {
        error = why_;
        return false;
    }

private:
    std::string why_;
};

} // namespace

std::optional<OutputFormat> ParseOutputFormat(const std::string& name)
{
    const std::string lower = AsciiLower(name);
    if (lower == "csv")
        return OutputFormat::Csv;
    if (lower == "json")
        return OutputFormat::Json;
    if (lower == "jsonl" || lower == "ndjson")
        return OutputFormat::JsonLines;
    if (lower == "xlsx")
        return OutputFormat::Xlsx;
    if (lower == "summary")
        return OutputFormat::Summary;
    return std::nullopt;
}

std::optional<OutputFormat> FormatOfPath(const std::string& path)
{
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
        return std::nullopt;
    const std::string extension = path.substr(dot + 1);
    if (AsciiLower(extension) == "summary")
        return std::nullopt;
    return ParseOutputFormat(extension);
}

OutputTarget::~OutputTarget()
{
    // The writer goes before the file it writes to; an output never completed is discarded.
    writer_.reset();
}

bool OutputTarget::Check(std::string& error) const
{
    if (format_ == OutputFormat::Xlsx && ToStdout() && ::isatty(STDOUT_FILENO)) {
        error = "a workbook is not for a terminal: name the file with -o results.xlsx";
        return false;
    }
    return true;
}

bool OutputTarget::Open(std::string& error)
{
    if (opened_)
        return true;
    opened_ = true;
    if (ToStdout() && format_ != OutputFormat::Xlsx) {
        stream_ = stdout;
        return true;
    }
    const bool created = ToStdout() ? file_.CreateScratch(error) : file_.Create(path_, error);
    if (!created)
        return false;
    if (format_ != OutputFormat::Xlsx) {
        stream_ = file_.Stream();
        if (!stream_) {
            error = path_ + ": " + std::strerror(errno);
            return false;
        }
    }
    return true;
}

PaneWriter& OutputTarget::Writer()
{
    if (!writer_) {
        switch (format_) {
        case OutputFormat::Csv: writer_ = MakeCsvWriter(stream_, columns_); break;
        case OutputFormat::Json: writer_ = MakeJsonWriter(stream_, columns_, false); break;
        case OutputFormat::JsonLines: writer_ = MakeJsonWriter(stream_, columns_, true); break;
        case OutputFormat::Xlsx:
            writer_ = MakeXlsxWriter(file_.WritingPath(), columns_, writerError_);
            break;
        case OutputFormat::Summary: break;
        }
        if (!writer_)
            writer_ = std::make_unique<FailedWriter>(writerError_.empty() ? "no table to write"
                                                                          : writerError_);
    }
    return *writer_;
}

namespace {

// Copies the whole file open at `fd` to standard output.
bool CopyToStdout(int fd, std::string& error)
{
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        error = std::strerror(errno);
        return false;
    }
    char chunk[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = std::strerror(errno);
            return false;
        }
        if (got == 0)
            break;
        if (std::fwrite(chunk, 1, static_cast<std::size_t>(got), stdout) !=
            static_cast<std::size_t>(got)) {
            error = std::string("standard output: ") + std::strerror(errno);
            return false;
        }
    }
    return true;
}

bool FlushStdout(std::string& error)
{
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        error = std::string("standard output: ") + std::strerror(errno ? errno : EIO);
        return false;
    }
    return true;
}

} // namespace

bool OutputTarget::Close(std::string& error)
{
    if (format_ != OutputFormat::Summary && !Writer().Finish(error))
        return false;
    if (!ToStdout())
        return file_.Commit(error);
    if (format_ == OutputFormat::Xlsx) {
        if (!CopyToStdout(file_.Descriptor(), error))
            return false;
        file_.Discard();
    }
    return FlushStdout(error);
}
