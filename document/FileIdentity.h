#pragma once
// Which file a path names: the device and the file number, so that two names of one file (another case,
// a link, "..") compare equal.
#include <QString>

#include <optional>
#include <sys/types.h>

struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of the existing file at `path`; none when there is no such file.
std::optional<FileIdentity> FileIdentityOf(const QString& path);
// Whether `a` and `b` name the same file: the same identity when both exist, else the same full path.
bool IsSameFile(const QString& a, const QString& b);
