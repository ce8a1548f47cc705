#include "atomic_file.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_identity.h"
#include "temporary_cleanup.h"

namespace {

// Room for the temporary's suffix within a name of at most 255 bytes.
constexpr std::size_t kNameBytesKept = 200;

std::string Describe(const std::string& path, int error)
{
    return path + ": " + std::strerror(error);
}

// Signals are held while a temporary file is made and noted, so that none can end the
// program between the two and leave the file behind.
class SignalsHeld {
public:
    SignalsHeld()
    {
        sigset_t all;
        sigfillset(&all);
        ::pthread_sigmask(SIG_BLOCK, &all, &previous_);
    }
    ~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

private:
    sigset_t previous_;
};

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

bool AtomicFile::CreateIn(const std::string& pattern, std::string& error)
{
    std::string name = pattern;
    {
        SignalsHeld held;
        fd_ = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd_ < 0) {
            error = "cannot create a temporary file in " + pattern.substr(0, pattern.rfind('/')) +
                    ": " + std::strerror(errno);
            return false;
        }
        slot_ = NoteTemporary(name.c_str());
    }
    path_ = name;
    if (slot_ < 0) {
        Discard();
        error = "too many temporary files at once, or a name too long: " + name;
        return false;
    }
    return true;
}

bool AtomicFile::Create(const std::string& target, std::string& error)
{
    Discard();
    const std::optional<std::string> resolved = ResolvedPath(target);
    if (!resolved) {
        error = Describe(target, ENOENT);
        return false;
    }
    struct stat existing {};
    const bool exists = ::stat(resolved->c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) {
        error = Describe(target, EISDIR);
        return false;
    }
    if (exists && !S_ISREG(existing.st_mode)) {
        fd_ = ::open(resolved->c_str(), O_WRONLY | O_CLOEXEC);
        if (fd_ < 0) {
            error = Describe(target, errno);
            return false;
        }
        path_ = *resolved;
        direct_ = true;
        return true;
    }
    const std::size_t slash = resolved->rfind('/');
    const std::string folder = resolved->substr(0, slash + 1);
    const std::string name = resolved->substr(slash + 1).substr(0, kNameBytesKept);
    if (!CreateIn(folder + "." + name + ".XXXXXX", error))
        return false;
    // The new file gets the permissions the old one had, or those of any new file.
    ::fchmod(fd_, exists ? existing.st_mode & 07777 : NewFileMode());
    target_ = *resolved;
    return true;
}

bool AtomicFile::CreateScratch(std::string& error)
{
    Discard();
    const char* folder = std::getenv("TMPDIR");
    return CreateIn(std::string(folder && *folder ? folder : "/tmp") + "/glasscalc-XXXXXX", error);
}

std::FILE* AtomicFile::Stream()
{
    if (!stream_ && fd_ >= 0)
        stream_ = ::fdopen(fd_, "wb");
    return stream_;
}

bool AtomicFile::CloseChecked(std::string& error)
{
    bool ok = true;
    int why = 0;
    errno = 0;
    if (stream_) {
        if (std::fflush(stream_) != 0 || std::ferror(stream_)) {
            ok = false;
            why = errno ? errno : EIO;
        }
    }
    // A device or a pipe cannot be synced; a file must be on the disk before it is renamed.
    if (ok && !direct_ && ::fsync(fd_) != 0) {
        ok = false;
        why = errno;
    }
    const int closed = stream_ ? std::fclose(stream_) : ::close(fd_);
    if (ok && closed != 0) {
        ok = false;
        why = errno;
    }
    stream_ = nullptr;
    fd_ = -1;
    if (!ok)
        error = Describe(direct_ || target_.empty() ? path_ : target_, why);
    return ok;
}

bool AtomicFile::Commit(std::string& error)
{
    if (fd_ < 0) {
        error = "nothing to commit";
        return false;
    }
    if (!CloseChecked(error)) {
        Discard();
        return false;
    }
    if (direct_) {
        direct_ = false;
        path_.clear();
        return true;
    }
    if (::rename(path_.c_str(), target_.c_str()) != 0) {
        error = Describe(target_, errno);
        Discard();
        return false;
    }
    ForgetTemporary(slot_);
    slot_ = -1;
    path_.clear();
    target_.clear();
    return true;
}

void AtomicFile::Discard()
{
    if (stream_)
        std::fclose(stream_);
    else if (fd_ >= 0)
        ::close(fd_);
    stream_ = nullptr;
    fd_ = -1;
    if (!direct_ && !path_.empty())
        ::unlink(path_.c_str());
    ForgetTemporary(slot_);
    slot_ = -1;
    direct_ = false;
    path_.clear();
    target_.clear();
}
