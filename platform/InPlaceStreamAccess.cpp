#include "platform/InPlaceStreamAccess.h"

#include "platform/FileLockRegistry.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

// The compound-file header and directory entries (offsets in bytes).
namespace Cfb {
constexpr unsigned char kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr int kHeaderSize = 512;
constexpr int kMajorVersion = 0x1A;
constexpr int kByteOrder = 0x1C;
constexpr int kSectorShift = 0x1E;
constexpr int kFirstDirectorySector = 0x30;
constexpr int kMiniStreamCutoff = 0x38;
constexpr int kFirstDifatSector = 0x44;
constexpr int kHeaderDifat = 0x4C;
constexpr int kHeaderDifatEntries = 109;
constexpr int kEntrySize = 128;
constexpr int kEntryNameLength = 64;
constexpr int kEntryType = 66;
constexpr int kEntryLeft = 68;
constexpr int kEntryRight = 72;
constexpr int kEntryChild = 76;
constexpr int kEntryStart = 116;
constexpr int kEntrySize64 = 120;
constexpr quint8 kStreamType = 2;
constexpr quint32 kLastRegularSector = 0xFFFFFFF9; // values above end a chain or mark special sectors
constexpr quint32 kNoEntry = 0xFFFFFFFF;
} // namespace Cfb

constexpr int kLockAttempts = 100;

// Runs `transfer` (a pread or pwrite of the bytes from `done` on) until all `size` bytes moved; false when the
// file ends or fails first.
template <typename Transfer>
bool TransferAll(qint64 size, Transfer transfer)
{
    for (qint64 done = 0; done < size;) {
        const ssize_t count = transfer(done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        done += count;
    }
    return true;
}

// Where a stream lies in the sectors of one open compound file.
class CSectorMap
{
public:
    explicit CSectorMap(int fd) : m_nFd(fd) {}

    bool Load()
    {
        struct stat status{};
        if (::fstat(m_nFd, &status) != 0 || !S_ISREG(status.st_mode))
            return false;
        m_nFileSize = status.st_size;
        m_Header.resize(Cfb::kHeaderSize);
        if (!ReadAt(0, m_Header.data(), Cfb::kHeaderSize) ||
            std::memcmp(m_Header.constData(), Cfb::kSignature, sizeof Cfb::kSignature) != 0 ||
            HeaderU16(Cfb::kByteOrder) != 0xFFFE)
            return false;
        const int shift = HeaderU16(Cfb::kSectorShift);
        if (shift != 9 && shift != 12)
            return false;
        m_nSectorSize = qint64(1) << shift;
        m_nMaxSteps = m_nFileSize / m_nSectorSize + 1;
        return true;
    }

    struct Stream
    {
        quint32 start = 0;
        qint64 size = 0;
    };

    // The root stream of that name kept in regular sectors.
    std::optional<Stream> FindRootStream(const QString& name)
    {
        std::vector<quint32> pending;
        if (const std::optional<QByteArray> root = Entry(0))
            pending.push_back(U32(*root, Cfb::kEntryChild));
        // The siblings form a tree; every entry is visited at most once, however the file links them.
        std::vector<quint32> visited;
        while (!pending.empty()) {
            const quint32 id = pending.back();
            pending.pop_back();
            if (id == Cfb::kNoEntry || std::find(visited.begin(), visited.end(), id) != visited.end() ||
                qint64(visited.size()) > m_nMaxSteps * (m_nSectorSize / Cfb::kEntrySize))
                continue;
            visited.push_back(id);
            const std::optional<QByteArray> entry = Entry(id);
            if (!entry)
                continue;
            pending.push_back(U32(*entry, Cfb::kEntryLeft));
            pending.push_back(U32(*entry, Cfb::kEntryRight));
            if (quint8((*entry)[Cfb::kEntryType]) != Cfb::kStreamType ||
                NameOf(*entry).compare(name, Qt::CaseInsensitive) != 0)
                continue;
            Stream stream;
            stream.start = U32(*entry, Cfb::kEntryStart);
            stream.size = HeaderU16(Cfb::kMajorVersion) == 3 ? qint64(U32(*entry, Cfb::kEntrySize64))
                                                            : qint64(qFromLittleEndian<quint64>(entry->constData() + Cfb::kEntrySize64));
            if (stream.size < qint64(HeaderU32(Cfb::kMiniStreamCutoff)))
                return std::nullopt;
            return stream;
        }
        return std::nullopt;
    }

    // The file offset of byte `offset` of a stream that starts at sector `start`; -1 past its chain.
    qint64 FileOffsetOf(quint32 start, qint64 offset)
    {
        if (offset < 0 || offset / m_nSectorSize > m_nMaxSteps)
            return -1;
        quint32 sector = start;
        for (qint64 step = offset / m_nSectorSize; step > 0; --step) {
            if (!InsideFile(sector))
                return -1;
            const std::optional<quint32> next = FatEntry(sector);
            if (!next)
                return -1;
            sector = *next;
        }
        if (!InsideFile(sector))
            return -1;
        return (qint64(sector) + 1) * m_nSectorSize + offset % m_nSectorSize;
    }

    qint64 SectorSize() const { return m_nSectorSize; }

    bool ReadAt(qint64 offset, char* buffer, qint64 size) const
    {
        return TransferAll(size, [&](qint64 done) {
            return ::pread(m_nFd, buffer + done, size_t(size - done), off_t(offset + done));
        });
    }

private:
    quint16 HeaderU16(int at) const { return qFromLittleEndian<quint16>(m_Header.constData() + at); }
    quint32 HeaderU32(int at) const { return qFromLittleEndian<quint32>(m_Header.constData() + at); }
    static quint32 U32(const QByteArray& bytes, int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }

    static QString NameOf(const QByteArray& entry)
    {
        const int bytes = std::min<int>(qFromLittleEndian<quint16>(entry.constData() + Cfb::kEntryNameLength),
                                        Cfb::kEntryNameLength);
        QString name;
        for (int i = 0; i + 1 < bytes; i += 2) {
            const char16_t unit = qFromLittleEndian<quint16>(entry.constData() + i);
            if (unit == 0)
                break;
            name.append(QChar(unit));
        }
        return name;
    }

    std::optional<quint32> ReadU32At(qint64 offset) const
    {
        char bytes[4];
        if (offset < 0 || !ReadAt(offset, bytes, 4))
            return std::nullopt;
        return qFromLittleEndian<quint32>(bytes);
    }

    bool InsideFile(quint32 sector) const
    {
        return sector <= Cfb::kLastRegularSector && (qint64(sector) + 1) * m_nSectorSize < m_nFileSize;
    }

    qint64 SectorOffset(quint32 sector) const { return InsideFile(sector) ? (qint64(sector) + 1) * m_nSectorSize : -1; }

    // Sector number of FAT sector `index`, from the header's list and then the chain of DIFAT sectors.
    std::optional<quint32> FatSector(qint64 index) const
    {
        if (index < Cfb::kHeaderDifatEntries)
            return HeaderU32(Cfb::kHeaderDifat + 4 * int(index));
        const qint64 perSector = m_nSectorSize / 4 - 1;
        index -= Cfb::kHeaderDifatEntries;
        quint32 difat = HeaderU32(Cfb::kFirstDifatSector);
        for (qint64 hops = index / perSector; hops > 0; --hops) {
            const std::optional<quint32> next = ReadU32At(SectorOffset(difat) + perSector * 4);
            if (!next)
                return std::nullopt;
            difat = *next;
        }
        return ReadU32At(SectorOffset(difat) + (index % perSector) * 4);
    }

    std::optional<quint32> FatEntry(quint32 sector) const
    {
        const qint64 perSector = m_nSectorSize / 4;
        const std::optional<quint32> fatSector = FatSector(qint64(sector) / perSector);
        if (!fatSector)
            return std::nullopt;
        return ReadU32At(SectorOffset(*fatSector) + (qint64(sector) % perSector) * 4);
    }

    std::optional<QByteArray> Entry(quint32 id)
    {
        const qint64 position = FileOffsetOf(HeaderU32(Cfb::kFirstDirectorySector), qint64(id) * Cfb::kEntrySize);
        if (position < 0)
            return std::nullopt;
        QByteArray entry(Cfb::kEntrySize, '\0');
        if (!ReadAt(position, entry.data(), Cfb::kEntrySize))
            return std::nullopt;
        return entry;
    }

    int m_nFd;
    qint64 m_nFileSize = 0;
    qint64 m_nSectorSize = 512;
    qint64 m_nMaxSteps = 0; // no chain of this file is longer
    QByteArray m_Header;
};

class CDescriptor
{
public:
    explicit CDescriptor(int fd) : m_nFd(fd) {}
    ~CDescriptor()
    {
        if (m_nFd >= 0)
            ::close(m_nFd);
    }
    CDescriptor(const CDescriptor&) = delete;
    CDescriptor& operator=(const CDescriptor&) = delete;
    int Get() const { return m_nFd; }

private:
    int m_nFd;
};

void SetError(CompoundError* error, CompoundError value)
{
    if (error)
        *error = value;
}

bool WriteAt(int fd, qint64 offset, const char* bytes, qint64 size)
{
    return TransferAll(size, [&](qint64 done) {
        return ::pwrite(fd, bytes + done, size_t(size - done), off_t(offset + done));
    });
}

} // namespace

qint64 CInPlaceStreamAccess::StreamSize(const QString& path, const QString& streamName)
{
    const CDescriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0)
        return -1;
    CSectorMap map(fd.Get());
    if (!map.Load())
        return -1;
    const auto stream = map.FindRootStream(streamName);
    return stream ? stream->size : -1;
}

bool CInPlaceStreamAccess::Read(const QString& path, const QString& streamName, qint64 offset, qint64 size,
                                QByteArray& bytes)
{
    bytes.clear();
    const CDescriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0)
        return false;
    CSectorMap map(fd.Get());
    if (!map.Load())
        return false;
    const auto stream = map.FindRootStream(streamName);
    if (!stream || offset < 0 || size < 0 || offset + size > stream->size)
        return false;
    bytes.resize(size);
    // Piece by piece: the sectors of a stream need not follow each other in the file.
    for (qint64 done = 0; done < size;) {
        const qint64 position = map.FileOffsetOf(stream->start, offset + done);
        const qint64 piece = std::min(size - done, map.SectorSize() - (offset + done) % map.SectorSize());
        if (position < 0 || !map.ReadAt(position, bytes.data() + done, piece)) {
            bytes.clear();
            return false;
        }
        done += piece;
    }
    return true;
}

bool CInPlaceStreamAccess::Write(const QString& path, const QString& streamName, qint64 offset,
                                 const QByteArray& bytes, CompoundError* error)
{
    SetError(error, CompoundError::Io);
    const QString key = CFileLockRegistry::KeyOf(path);
    if (!CFileLockRegistry::Instance().Claim(key)) {
        SetError(error, CompoundError::InUse);
        return false;
    }
    struct Unclaim
    {
        QString key;
        ~Unclaim() { CFileLockRegistry::Instance().Release(key); }
    } unclaim{key};

    const CDescriptor fd(::open(QFile::encodeName(key).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) {
        SetError(error, errno == ENOENT ? CompoundError::NotFound : CompoundError::AccessDenied);
        return false;
    }
    // Another opener may be about to let the file go: try again at once, a bounded number of times.
    bool locked = false;
    for (int attempt = 0; attempt < kLockAttempts && !locked; ++attempt)
        locked = ::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0;
    if (!locked) {
        SetError(error, CompoundError::InUse);
        return false;
    }
    CSectorMap map(fd.Get());
    if (!map.Load()) {
        SetError(error, CompoundError::NotCompound);
        return false;
    }
    const auto stream = map.FindRootStream(streamName);
    if (!stream || offset < 0 || offset + bytes.size() > stream->size) {
        SetError(error, CompoundError::NotFound);
        return false;
    }
    // The pieces where the bytes go, checked all before the first is written; bytes already in place stay unwritten.
    std::vector<std::pair<qint64, qint64>> pieces;
    bool same = true;
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 position = map.FileOffsetOf(stream->start, offset + done);
        const qint64 piece = std::min(bytes.size() - done, map.SectorSize() - (offset + done) % map.SectorSize());
        QByteArray present(piece, '\0');
        if (position < 0 || !map.ReadAt(position, present.data(), piece)) {
            SetError(error, CompoundError::NotCompound);
            return false;
        }
        same = same && present == QByteArrayView(bytes).sliced(done, piece);
        pieces.emplace_back(position, piece);
        done += piece;
    }
    if (!same) {
        qint64 done = 0;
        for (const auto& [position, piece] : pieces) {
            if (!WriteAt(fd.Get(), position, bytes.constData() + done, piece)) {
                SetError(error, errno == ENOSPC ? CompoundError::DiskFull : CompoundError::Io);
                return false;
            }
            done += piece;
        }
        if (::fsync(fd.Get()) != 0)
            return false;
    }
    SetError(error, CompoundError::None);
    return true;
}
