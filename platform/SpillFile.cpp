/*
 * Keeps overflow data in one nameless file, opened by the first Allocate and addressed by the
 * offsets it returns. ReadAt and WriteAt need that open file and use positioned transfers, so they
 * depend on no current file position.
 */
#include "platform/SpillFile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

CSpillFile::~CSpillFile()
{
    Clear();
}

bool CSpillFile::EnsureOpen()
{
    if (m_fd >= 0)
        return true;
    QByteArray pattern = QFile::encodeName(QDir::tempPath() + QStringLiteral("/zaq-spill-XXXXXX"));
    m_fd = ::mkstemp(pattern.data());
    if (m_fd < 0)
        return false;
    ::unlink(pattern.constData());
    m_nEnd = 0;
    return true;
}

qint64 CSpillFile::Allocate(qint64 size)
{
    if (!EnsureOpen())
        return -1;
    const qint64 offset = m_nEnd;
    // The end moves only once the file has grown: Allocate(100) and then Allocate(50) return 0 and
    // 100 and leave m_nEnd at 150.
    if (::ftruncate(m_fd, offset + size) != 0)
        return -1;
    m_nEnd += size;
    return offset;
}

namespace {
// Repeats a positioned transfer until all bytes are moved; false on failure or end of file.
template <typename Transfer, typename Buffer>
bool TransferAll(Transfer transfer, int fd, Buffer buffer, qint64 offset, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        // With 10 bytes wanted at offset 100 and 4 moved, the next call asks for 6 at 104.
        const ssize_t n = transfer(fd, buffer + done, size_t(size - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}
} // namespace

bool CSpillFile::ReadAt(qint64 offset, char* buffer, qint64 size) const
{
    return TransferAll(::pread, m_fd, buffer, offset, size);
}

bool CSpillFile::WriteAt(qint64 offset, const char* buffer, qint64 size)
{
    return TransferAll(::pwrite, m_fd, buffer, offset, size);
}

// Offsets handed out earlier are void afterwards; the next Allocate opens a new file and starts at
// 0 again.
void CSpillFile::Clear()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_nEnd = 0;
}
