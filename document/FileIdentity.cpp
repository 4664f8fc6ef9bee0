/*
 * Compares two paths by the device and inode numbers that stat reports, falling back to their
 * absolute path text when either lookup fails.
 */
#include "document/FileIdentity.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

std::optional<FileIdentity> FileIdentityOf(const QString& path)
{
    struct stat status{};
    // stat follows symbolic links, so a link yields the numbers of its target.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

bool IsSameFile(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const std::optional<FileIdentity> first = FileIdentityOf(a);
    const std::optional<FileIdentity> second = FileIdentityOf(b);
    if (first && second)
        return *first == *second;
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}
