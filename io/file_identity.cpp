#include "file_identity.h"

#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace {

std::optional<std::string> RealPath(const std::string& path)
{
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return std::nullopt;
    std::string full(resolved);
    std::free(resolved);
    return full;
}

bool SameRegularFile(const struct stat& a, const struct stat& b)
{
    return S_ISREG(a.st_mode) && S_ISREG(b.st_mode) && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

std::optional<std::string> ResolvedPath(const std::string& path)
{
    if (path.empty())
        return std::nullopt;
    if (std::optional<std::string> existing = RealPath(path))
        return existing;
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::optional<std::string> resolvedFolder = RealPath(folder);
    if (!resolvedFolder)
        return std::nullopt;
    if (resolvedFolder->back() != '/')
        *resolvedFolder += '/';
    return *resolvedFolder + name;
}

bool SameDestination(const std::string& first, const std::string& second)
{
    struct stat a {
    }, b{};
    if (::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0)
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    const std::optional<std::string> resolvedFirst = ResolvedPath(first);
    const std::optional<std::string> resolvedSecond = ResolvedPath(second);
    return resolvedFirst && resolvedSecond && *resolvedFirst == *resolvedSecond;
}

bool IsOpenFile(const std::string& path, int fd)
{
    struct stat named {
    }, open{};
    return ::stat(path.c_str(), &named) == 0 && ::fstat(fd, &open) == 0 &&
           SameRegularFile(named, open);
}

bool SameOpenFile(int first, int second)
{
    struct stat a {
    }, b{};
    return ::fstat(first, &a) == 0 && ::fstat(second, &b) == 0 && SameRegularFile(a, b);
}
