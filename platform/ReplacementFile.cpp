/*
 * Replaces a file by writing a locked temporary file beside it and renaming that over the target.
 * Create opens and locks it, the caller writes through Descriptor, and Commit syncs and renames;
 * WriteFile runs the whole sequence for one block of bytes. Until a commit the object owns the
 * temporary name and Discard removes it; afterwards only the descriptor is left to close.
 * RemoveLeftovers parses the names built here, so TempPrefix, TemporaryNamePattern and WriterOf
 * must change together.
 */
#include "platform/ReplacementFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <limits>
#include <vector>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kRandomPart = 6;       // the XXXXXX of mkostemp
// Dot, 200 bytes, dot, a process id of up to 10 digits, dot and 6 random characters come to 219
// bytes, under the usual limit of 255.
constexpr qsizetype kMaxNamePart = 200; // bytes of the target's name kept in a temporary name

void SetErrno(int* errorNumber, int value)
{
    if (errorNumber)
        *errorNumber = value;
}

QByteArray FolderOf(const QString& path)
{
    return QFile::encodeName(QFileInfo(path).absolutePath());
}

// ".<name>." with the target's name cut so that the whole temporary name fits the system's limit.
QByteArray TempPrefix(const QString& path)
{
    return '.' + QFile::encodeName(QFileInfo(path).fileName()).left(kMaxNamePart) + '.';
}

bool SyncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool ProcessRuns(pid_t pid)
{
    // Signal 0 delivers nothing and only tests for the process; EPERM means that it exists but
    // belongs to another user.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// The process id in a temporary name after its prefix: "<digits>.XXXXXX"; 0 when the rest has another form.
pid_t WriterOf(const QByteArray& rest)
{
    // For "1234.AbCdEf" the dot is at 4 and 11 - 4 - 1 = 6, so the id is 1234. The prefix of
    // target "a" also matches files of target "a.b", but their rest "b.1234.AbCdEf" has 11
    // characters after the first dot and gives 0.
    const qsizetype dot = rest.indexOf('.');
    if (dot <= 0 || rest.size() - dot - 1 != kRandomPart)
        return 0;
    bool ok = false;
    const qint64 pid = rest.left(dot).toLongLong(&ok);
    return ok && pid > 0 && pid <= std::numeric_limits<pid_t>::max() ? pid_t(pid) : 0;
}

// Removes the regular file `name` of the folder when nobody holds its lock.
void RemoveUnheld(int folderFd, const char* name)
{
    // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps a FIFO of that name from blocking
    // the open.
    const int fd = ::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat status{};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlinkat(folderFd, name, 0);
    ::close(fd);
}

} // namespace

CReplacementFile::CReplacementFile(const QString& targetPath) : m_strTarget(QFileInfo(targetPath).absoluteFilePath()) {}

CReplacementFile::~CReplacementFile()
{
    if (!m_bCommitted)
        Discard();
    else if (m_nFd >= 0)
        ::close(m_nFd);
}

void CReplacementFile::Discard()
{
    if (m_nFd >= 0) {
        ::close(m_nFd);
        ::unlink(m_TempName.constData());
    }
    m_nFd = -1;
}

mode_t CReplacementFile::ModeFor(const QString& path)
{
    struct stat status{};
    if (::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode))
        return status.st_mode & 07777;
    // The umask can only be read by setting it, so the old one is put back at once; a mask of 022
    // gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void CReplacementFile::RemoveLeftovers(const QString& targetPath)
{
    const QByteArray folder = FolderOf(targetPath);
    const QByteArray prefix = TempPrefix(targetPath);
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return;
    // closedir also closes the descriptor behind the listing, so it gets a duplicate and folderFd
    // stays open for the removals.
    DIR* listing = ::fdopendir(::dup(folderFd));
    if (!listing) {
        ::close(folderFd);
        return;
    }
    std::vector<QByteArray> leftovers;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(prefix))
            continue;
        const pid_t writer = WriterOf(name.mid(prefix.size()));
        if (writer != 0 && writer != ::getpid() && !ProcessRuns(writer))
            leftovers.push_back(name);
    }
    ::closedir(listing);
    for (const QByteArray& name : leftovers)
        RemoveUnheld(folderFd, name.constData());
    ::close(folderFd);
}

QByteArray CReplacementFile::TemporaryNamePattern(const QString& targetPath)
{
    return FolderOf(targetPath) + '/' + TempPrefix(targetPath) + QByteArray::number(qint64(::getpid())) + '.' +
           QByteArray(kRandomPart, 'X');
}

bool CReplacementFile::Create(mode_t mode, int* errorNumber)
{
    Discard();
    m_bCommitted = false;
    RemoveLeftovers(m_strTarget);
    m_TempName = TemporaryNamePattern(m_strTarget);
    // mkostemp puts the random characters into m_TempName itself, which then holds the real name
    // for Commit and Discard.
    m_nFd = ::mkostemp(m_TempName.data(), O_CLOEXEC);
    if (m_nFd < 0) {
        SetErrno(errorNumber, errno);
        return false;
    }
    // Locked from its creation, so that no other writer takes it for a leftover while it is being written.
    if (::flock(m_nFd, LOCK_EX | LOCK_NB) != 0 || ::fchmod(m_nFd, mode) != 0) {
        // Stored before Discard, whose close and unlink may change errno.
        SetErrno(errorNumber, errno);
        Discard();
        return false;
    }
    return true;
}

bool CReplacementFile::Commit(int* errorNumber)
{
    if (m_nFd < 0) {
        SetErrno(errorNumber, EBADF);
        return false;
    }
    // Synced before the rename, so that after a crash the target's name does not lead to content
    // that never reached the disk.
    if (::fsync(m_nFd) != 0 || ::rename(m_TempName.constData(), QFile::encodeName(m_strTarget).constData()) != 0) {
        SetErrno(errorNumber, errno);
        Discard();
        return false;
    }
    m_bCommitted = true;
    SyncFolder(FolderOf(m_strTarget));
    return true;
}

int CReplacementFile::TakeDescriptor()
{
    // The descriptor is handed over once: before a commit, and on a second call, the result is -1.
    const int fd = m_bCommitted ? m_nFd : -1;
    if (m_bCommitted)
        m_nFd = -1;
    return fd;
}

bool CReplacementFile::WriteFile(const QString& path, const QByteArray& bytes, int* errorNumber)
{
    CReplacementFile file(path);
    if (!file.Create(ModeFor(path), errorNumber))
        return false;
    // write may take only part of the bytes, so the loop goes on from `done`; empty content skips
    // it and commits an empty file. An early return leaves the removal of the temporary file to
    // the destructor.
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t count = ::write(file.Descriptor(), bytes.constData() + done, size_t(bytes.size() - done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            SetErrno(errorNumber, count < 0 ? errno : EIO);
            return false;
        }
        done += count;
    }
    return file.Commit(errorNumber);
}
