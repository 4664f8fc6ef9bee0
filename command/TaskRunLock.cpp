/*
 * Takes or probes an exclusive flock without waiting; the open descriptor carries the lock, and
 * closing it gives the lock up.
 */
#include "command/TaskRunLock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

CTaskRunLock::CTaskRunLock(const QString& path)
{
    // O_CLOEXEC keeps the descriptor out of programs started during the run, which could otherwise
    // hold the lock after it ended.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return;
    }
    m_fd = fd;
}

CTaskRunLock::~CTaskRunLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CTaskRunLock::IsHeld(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    // When the lock is free this call takes it, so the close below is what hands it back.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}
