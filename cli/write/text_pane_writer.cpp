#include "text_pane_writer.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr std::size_t kFlushBytes = 1 << 16;

} // namespace

void TextPaneWriter::FlushIfFull()
{
    if (buffer_.size() >= kFlushBytes)
        Flush();
}

bool TextPaneWriter::FinishText(std::string& error)
{
    Flush();
    if (std::fflush(out_) != 0 || std::ferror(out_)) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

void TextPaneWriter::Flush()
{
    if (!buffer_.empty())
        std::fwrite(buffer_.data(), 1, buffer_.size(), out_);
    buffer_.clear();
}
