// Plain read(2) in large chunks: the schedule is read once, front to back.
#include "byte_source.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Open sizes its buffer to this, while FromMemory uses the caller's chunk instead.
constexpr std::size_t kFileChunk = 1 << 16; // bytes per read
}

std::unique_ptr<ByteSource> ByteSource::Open(const std::string& path, std::string& error)
{
    std::unique_ptr<ByteSource> source(new ByteSource);
    // Standard input is not owned, so the destructor leaves it open.
    if (path == "-") {
        source->fd_ = STDIN_FILENO;
    } else {
        source->fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (source->fd_ < 0) {
            error = std::strerror(errno);
            return nullptr;
        }
        source->ownsFd_ = true;
    }
    // Only a regular file gets a size. For a pipe or a terminal, or when fstat fails, PercentRead
    // has nothing to report.
    if (struct stat status{}; ::fstat(source->fd_, &status) == 0 && S_ISREG(status.st_mode))
        source->fileSize_ = static_cast<std::uint64_t>(status.st_size);
    source->chunk_ = kFileChunk;
    source->buffer_.resize(kFileChunk);
    return source;
}

std::unique_ptr<ByteSource> ByteSource::FromMemory(std::string_view bytes, std::size_t chunk)
{
    std::unique_ptr<ByteSource> source(new ByteSource);
    source->memory_ = bytes;
    // A chunk of 0 becomes 1, so every Refill on unread memory makes progress.
    source->chunk_ = chunk == 0 ? 1 : chunk;
    source->buffer_.resize(source->chunk_);
    return source;
}

ByteSource::~ByteSource()
{
    if (ownsFd_)
        ::close(fd_);
}

bool ByteSource::Refill()
{
    // Refill runs only once the put-back bytes are used up, so reading returns to buffer_ and the
    // string can be dropped.
    if (inPushedBack_) {
        pushedBack_.clear();
        inPushedBack_ = false;
    }
    // After a read error every later call reports the end, so Get and Peek keep returning kEnd.
    if (!readError_.empty())
        return false;
    std::size_t got = 0;
    if (fd_ >= 0) {
        for (;;) {
            // A read interrupted by a signal is retried. A read of 0 bytes marks the end of the
            // file.
            const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                readError_ = std::strerror(errno);
                return false;
            }
            got = static_cast<std::size_t>(n);
            fetched_ += got;
            break;
        }
    } else {
        got = std::min(chunk_, memory_.size());
        std::memcpy(buffer_.data(), memory_.data(), got);
        memory_.remove_prefix(got);
    }
    next_ = buffer_.data();
    end_ = next_ + got;
    return got > 0;
}

std::optional<int> ByteSource::PercentRead() const
{
    if (!fileSize_ || *fileSize_ == 0)
        return std::nullopt;
    // What is still in the buffer has been read from the file but not yet taken; bytes put back
    // were taken once and are waiting to be taken again.
    const auto waiting = static_cast<std::uint64_t>(end_ - next_);
    // Example: a 1000-byte file fully fetched with 200 bytes waiting gives 80. The guard keeps
    // bytes put back from driving taken below zero.
    const std::uint64_t taken = fetched_ > waiting ? fetched_ - waiting : 0;
    // fetched_ can pass the size fstat reported if the file grew, and the clamp caps the result at
    // 100.
    return static_cast<int>(std::min<std::uint64_t>(taken, *fileSize_) * 100 / *fileSize_);
}

void ByteSource::Unread(std::string_view bytes)
{
    // The unread rest of the current chunk goes behind the bytes put back.
    std::string joined(bytes);
    // joined is built before pushedBack_ is replaced, because next_ and end_ may point into
    // pushedBack_ itself.
    joined.append(next_, end_);
    pushedBack_ = std::move(joined);
    inPushedBack_ = true;
    next_ = pushedBack_.data();
    end_ = next_ + pushedBack_.size();
}

bool ByteSource::SkipByteOrderMark()
{
    // Each byte taken that does not complete a mark is put back. For example, EF BB followed by
    // another byte is restored as both bytes, so the reader sees the input unchanged.
    if (Peek() != 0xEF)
        return false;
    Get();
    if (Peek() == 0xBB) {
        Get();
        if (Peek() == 0xBF) {
            Get();
            return true;
        }
        Unread("\xEF\xBB");
        return false;
    }
    Unread("\xEF");
    return false;
}
