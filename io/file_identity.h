// Whether two names, or a name and an open descriptor, are one file: by device and inode when
// the file exists, by the resolved folder and name when it is still to be made.
#pragma once

#include <optional>
#include <string>

// The absolute name `path` stands for: the file's own when it exists (links followed), else
// its folder's resolved name and the last part. Nothing when the folder does not exist.
std::optional<std::string> ResolvedPath(const std::string& path);

// True when the two names are one file, existing or to be made.
bool SameDestination(const std::string& first, const std::string& second);

// True when `path` names the regular file open on descriptor `fd`. Devices and pipes are never
// taken for one another: /dev/null in and out is not one file that could be overwritten.
bool IsOpenFile(const std::string& path, int fd);

// True when both descriptors are open on one regular file.
bool SameOpenFile(int first, int second);
