// Bytes of a schedule, read in chunks from a file, standard input or memory, with room to put
// bytes back so that a reader can go over them again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The most a reader looks through for the end of a record it cannot keep (a line, a JSON
// element) before it takes the input for endless or binary and stops: no schedule has a
// record of this size, and /dev/zero has no end.
inline constexpr std::uint64_t kEndlessRecordBytes = 16u << 20;

class ByteSource {
public:
    static constexpr int kEnd = -1;

    // Opens a file; "-" is standard input. On failure returns nothing and says why in `error`.
    static std::unique_ptr<ByteSource> Open(const std::string& path, std::string& error);
    // Reads `bytes` in chunks of `chunk` bytes, as if they arrived from a pipe piece by piece.
    static std::unique_ptr<ByteSource> FromMemory(std::string_view bytes, std::size_t chunk);

    ~ByteSource();
    ByteSource(const ByteSource&) = delete;
    ByteSource& operator=(const ByteSource&) = delete;

    // The next byte, or kEnd at the end of the input (or after a read error).
    int Get()
    {
        if (next_ < end_)
            return static_cast<unsigned char>(*next_++);
        return Refill() ? static_cast<unsigned char>(*next_++) : kEnd;
    }
    int Peek()
    {
        if (next_ < end_)
            return static_cast<unsigned char>(*next_);
        return Refill() ? static_cast<unsigned char>(*next_) : kEnd;
    }

    // The bytes that can be read without another read from the source (possibly none), and
    // a way to take them in bulk.
    std::string_view Buffered() const { return {next_, static_cast<std::size_t>(end_ - next_)}; }
    void Skip(std::size_t count) { next_ += count; }

    // Makes `bytes` the next bytes to be read, ahead of everything not yet read.
    void Unread(std::string_view bytes);

    // Skips a UTF-8 byte-order mark at the very start; true when there was one.
    bool SkipByteOrderMark();

    // How much of a regular file has been taken by its reader, in whole percent; nothing for a
    // pipe, a terminal or bytes in memory, whose end is not known in advance.
    std::optional<int> PercentRead() const;

    // The descriptor read from, or -1 for bytes in memory.
    int Descriptor() const { return fd_; }
    // Empty unless reading failed; then it says why.
    const std::string& ReadError() const { return readError_; }

private:
    ByteSource() = default;
    bool Refill();

    int fd_ = -1;
    bool ownsFd_ = false;
    std::optional<std::uint64_t> fileSize_; // bytes, when the source is a regular file
    std::uint64_t fetched_ = 0;             // bytes read from the descriptor so far
    std::string_view memory_;               // what is left of an in-memory source
    std::size_t chunk_ = 0;
    std::vector<char> buffer_;
    std::string pushedBack_;
    bool inPushedBack_ = false;
    const char* next_ = nullptr;
    const char* end_ = nullptr;
    std::string readError_;
};
