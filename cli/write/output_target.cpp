// A workbook cannot be streamed: libxlsxwriter writes a zip file by name. For standard output
// it is written to a private temporary file first and copied out at the end.
#include "output_target.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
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

bool SameFile(const std::string& first, const std::string& second)
{
    struct stat a {
    }, b{};
    if (::stat(first.c_str(), &a) != 0 || ::stat(second.c_str(), &b) != 0)
        return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

OutputTarget::~OutputTarget()
{
    writer_.reset();
    if (stream_ && stream_ != stdout)
        std::fclose(stream_);
    if (temporary_)
        ::unlink(workbookPath_.c_str());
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
    if (format_ == OutputFormat::Xlsx) {
        if (!ToStdout()) {
            workbookPath_ = path_;
            return true;
        }
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/glasscheck-XXXXXX";
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0) {
            error = std::string("cannot create a temporary file: ") + std::strerror(errno);
            return false;
        }
        ::close(fd);
        workbookPath_ = pattern;
        temporary_ = true;
        return true;
    }
    if (ToStdout()) {
        stream_ = stdout;
        return true;
    }
    stream_ = std::fopen(path_.c_str(), "wb");
    if (!stream_) {
        error = path_ + ": " + std::strerror(errno);
        return false;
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
            writer_ = MakeXlsxWriter(workbookPath_, columns_, writerError_);
            break;
        case OutputFormat::Summary: break;
        }
        if (!writer_)
            writer_ = std::make_unique<FailedWriter>(writerError_.empty() ? "no table to write"
                                                                          : writerError_);
    }
    return *writer_;
}

bool OutputTarget::Close(std::string& error)
{
    if (format_ != OutputFormat::Summary && !Writer().Finish(error))
        return false;
    if (stream_ && std::fflush(stream_) != 0) {
        error = std::strerror(errno);
        return false;
    }
    if (!temporary_)
        return true;
    std::FILE* workbook = std::fopen(workbookPath_.c_str(), "rb");
    if (!workbook) {
        error = std::strerror(errno);
        return false;
    }
    char chunk[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, workbook)) > 0)
        std::fwrite(chunk, 1, got, stdout);
    std::fclose(workbook);
    if (std::fflush(stdout) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}
