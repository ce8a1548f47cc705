// An output file that takes the place of its target only once it is complete. It is written
// to a temporary file in the target's folder, flushed to the disk and renamed over the target,
// so that a run that is stopped, or fails half way, leaves the previous file as it was and no
// temporary behind (see temporary_cleanup.h for the signals).
#pragma once

#include <cstdio>
#include <string>

class AtomicFile {
public:
    AtomicFile() = default;
    ~AtomicFile() { Discard(); }
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Opens the temporary file beside `target`. A link is followed, so that the file it points
    // to is replaced and the link stays. A target that exists and is not a regular file (a
    // device such as /dev/null, a pipe) is opened and written directly: there is no previous
    // file to keep.
    bool Create(const std::string& target, std::string& error);
    // A private temporary file in $TMPDIR (else /tmp) whose content the caller copies
    // elsewhere; it is never committed, and removed by Discard or the destructor.
    bool CreateScratch(std::string& error);

    bool IsOpen() const { return fd_ >= 0; }
    int Descriptor() const { return fd_; }
    // A stdio stream over the file, made on first use; null when it cannot be made.
    std::FILE* Stream();
    // The name the bytes go to until Commit, for writers that open a file by name.
    const std::string& WritingPath() const { return path_; }

    // Flushes the stream, syncs the file and renames it over the target. False, with `error`,
    // when anything written could not be; the temporary file is then removed and the target
    // left as it was.
    bool Commit(std::string& error);
    // Removes the temporary file, if any; the target is left as it was.
    void Discard();

private:
    bool CreateIn(const std::string& pattern, std::string& error);
    bool CloseChecked(std::string& error);

    int fd_ = -1;
    std::FILE* stream_ = nullptr;
    std::string path_;    // the temporary file, or the target when written directly
    std::string target_;  // the file renamed over; empty for scratch and direct files
    int slot_ = -1;       // the temporary's slot in the signal handler's list
    bool direct_ = false; // a device or pipe, written in place
};
