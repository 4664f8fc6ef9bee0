/*
 * Replaces whole files through POSIX descriptors, so that the target's path leads either to the
 * old bytes or to the new ones. CopyOver copies, sets the mode, syncs, closes and renames in that
 * order, and a failed step keeps the rename from running. MakeFileBeside supplies the temporary
 * file to both CopyOver and NewFileBeside. SyncFolderOf syncs the folder, where a new or changed
 * name is recorded.
 */
#include "document/SafeFileCopy.h"

#include "platform/ReplacementFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t kChunk = 1 << 20;

bool WriteAll(int fd, const char* data, ssize_t length)
{
    // A write may take fewer bytes than asked: of 100 bytes the first call may take 60, and the
    // next one is then given the last 40.
    while (length > 0) {
        const ssize_t written = ::write(fd, data, size_t(length));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        length -= written;
    }
    return true;
}

bool CopyBytes(int from, int to)
{
    QByteArray buffer(int(kChunk), Qt::Uninitialized);
    for (;;) {
        const ssize_t read = ::read(from, buffer.data(), kChunk);
        if (read < 0) {
            // A read broken off by a signal is repeated, not taken as a failure.
            if (errno == EINTR)
                continue;
            return false;
        }
        if (read == 0)
            return true;
        if (!WriteAll(to, buffer.constData(), read))
            return false;
    }
}

bool SyncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// A new file beside `target`, open for writing; -1 when none can be made. It is named as every temporary file of
// the program, after the target and this process, so that the next writer of the target removes it when this
// process was killed before it took the target's name.
int MakeFileBeside(const QString& target, QByteArray& name)
{
    CReplacementFile::RemoveLeftovers(target);
    name = CReplacementFile::TemporaryNamePattern(target);
    // The pattern is filled in place, so `name` holds the real file name afterwards.
    return ::mkostemp(name.data(), O_CLOEXEC);
}

} // namespace

namespace SafeFileCopy {

bool CopyOver(const QString& source, const QString& target)
{
    const int input = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (input < 0)
        return false;
    struct stat sourceStatus{};
    struct stat targetStatus{};
    // Read before the rename, because afterwards the path leads to the new file.
    const bool targetExists = ::stat(QFile::encodeName(target).constData(), &targetStatus) == 0;
    if (::fstat(input, &sourceStatus) != 0) {
        ::close(input);
        return false;
    }
    QByteArray temporary;
    const int output = MakeFileBeside(target, temporary);
    if (output < 0) {
        ::close(input);
        return false;
    }
    // The mask drops the file type and keeps the permission bits: 0100644 becomes 0644.
    const mode_t mode = (targetExists ? targetStatus.st_mode : sourceStatus.st_mode) & 07777;
    bool ok = CopyBytes(input, output) && ::fchmod(output, mode) == 0 && ::fsync(output) == 0;
    ::close(input);
    // The close comes first in the expression so that it runs even after a failed copy.
    ok = ::close(output) == 0 && ok;
    ok = ok && ::rename(temporary.constData(), QFile::encodeName(target).constData()) == 0;
    if (!ok) {
        ::unlink(temporary.constData());
        return false;
    }
    // The result is not passed on: the target is already replaced, and false would promise the old
    // one.
    SyncFolderOf(target);
    return true;
}

bool Rename(const QString& from, const QString& to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return false;
    SyncFolderOf(to);
    return true;
}

QString NewFileBeside(const QString& target)
{
    QByteArray name;
    const int fd = MakeFileBeside(target, name);
    if (fd < 0)
        return QString();
    ::close(fd);
    return QFile::decodeName(name);
}

bool SyncToDisk(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced && SyncFolderOf(path);
}

} // namespace SafeFileCopy
