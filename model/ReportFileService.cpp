#include "model/ReportFileService.h"

#include "model/OldVersionText.h"
#include "model/ReportFileLayout.h"
#include "model/ReportPath.h"
#include "model/StringTable.h"
#include "platform/InPlaceStreamAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QSysInfo>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr qint64 kTransferPiece = 65535;
constexpr int kComputerNameUnits = ReportLayout::Header::kLockingComputerSize / 2;
constexpr double kNetworkFreeSpace = 1000000000.0;

constexpr int kLockFailedText = 62064;   // "文件加锁失败!"
constexpr int kUnlockFailedText = 62065; // "文件解锁失败!"
constexpr int kQueryFailedText = 62066;  // "得到文件加锁状态失败!"

bool IsLockableName(const QString& path)
{
    return ReportPath::EndsWithNoCase(path, QStringLiteral("rep")) ||
           ReportPath::EndsWithNoCase(path, QStringLiteral("rbk"));
}

// The 30 bytes of the name field: at most 15 UTF-16 units, zero-padded.
QByteArray ComputerNameField(const QString& name)
{
    QByteArray field(ReportLayout::Header::kLockingComputerSize, '\0');
    const QString units = name.left(kComputerNameUnits);
    for (int i = 0; i < units.size(); ++i) {
        field[2 * i] = char(units[i].unicode() & 0xFF);
        field[2 * i + 1] = char(units[i].unicode() >> 8);
    }
    return field;
}

QString ComputerNameOfField(const QByteArray& field, bool currentVersion)
{
    if (!currentVersion)
        return OldVersionText::Decode(field.constData(), field.size());
    QString name;
    for (int i = 0; i < kComputerNameUnits; ++i) {
        const char16_t unit = char16_t(quint8(field[2 * i]) | (quint8(field[2 * i + 1]) << 8));
        if (unit == 0)
            break;
        name.append(QChar(unit));
    }
    return name;
}

} // namespace

int CReportFileService::OpenReportStorage(const QString& path, std::unique_ptr<CCompoundStorage>& storage) const
{
    storage.reset();
    const QString resolved = ReportPath::ResolveExisting(path);
    if (QFileInfo::exists(resolved)) {
        if (!CCompoundStorage::IsCompoundFile(resolved))
            return 0;
        storage = CCompoundStorage::OpenFile(resolved, CCompoundStorage::OpenMode::ReadWriteElseReadOnly);
    } else {
        storage = CCompoundStorage::CreateFile(resolved);
    }
    return storage ? 1 : 0;
}

bool CReportFileService::ReleaseStorage(std::unique_ptr<CCompoundStorage>& storage) const
{
    if (!storage)
        return true;
    const bool released = storage->Release();
    storage.reset();
    return released;
}

void CReportFileService::DiscardStorage(std::unique_ptr<CCompoundStorage>& storage) const
{
    if (storage)
        storage->Discard();
    storage.reset();
}

QString CReportFileService::ComputerName() const
{
    const QString name = m_Settings.computerName.isEmpty() ? QSysInfo::machineHostName() : m_Settings.computerName;
    return name.left(kComputerNameUnits);
}

void CReportFileService::ShowStatus(int stringId) const
{
    if (m_Settings.showStatusText)
        m_Settings.showStatusText(LoadResString(stringId));
}

namespace {

bool RestoreModificationTime(const QString& path, const struct stat& before)
{
    struct stat now{};
    if (::stat(QFile::encodeName(path).constData(), &now) == 0 && now.st_mtim.tv_sec == before.st_mtim.tv_sec &&
        now.st_mtim.tv_nsec == before.st_mtim.tv_nsec)
        return true; // nothing was written
    const timespec times[2] = {before.st_atim, before.st_mtim};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

QString RepStreamName()
{
    return QString::fromUtf16(ReportLayout::kRepStream);
}

} // namespace

// The mark is a few bytes of the header, written where they lie in the file: setting or clearing it never writes
// the report anew, and a mark that is already as asked writes nothing at all.
int CReportFileService::WriteLockMark(const QString& path, char inUse, int failureText) const
{
    if (!IsLockableName(path))
        return 0;
    const QString resolved = ReportPath::ResolveExisting(path);
    struct stat before{};
    if (::stat(QFile::encodeName(resolved).constData(), &before) != 0 || !CCompoundStorage::IsCompoundFile(resolved))
        return 0;
    // A header too short to hold the mark is left alone, as writing into it would make the report unreadable.
    if (CInPlaceStreamAccess::StreamSize(resolved, RepStreamName()) < ReportLayout::kMinimumRepStreamSize) {
        ShowStatus(failureText);
        return 0;
    }
    // Unlocking leaves the last locker's name in the file.
    const QByteArray nameField = ComputerNameField(ComputerName());
    // The writes ride over an opener that is about to let the file go (a bounded number of immediate tries).
    CompoundError error = CompoundError::None;
    const bool written =
        CInPlaceStreamAccess::Write(resolved, RepStreamName(), ReportLayout::Header::kInUse, QByteArray(1, inUse),
                                    &error) &&
        (!inUse ||
         CInPlaceStreamAccess::Write(resolved, RepStreamName(), ReportLayout::Header::kLockingComputer, nameField, &error));
    if (!written) {
        // A file that stays held elsewhere fails silently; any other failure says so.
        if (error != CompoundError::InUse)
            ShowStatus(failureText);
        return 0;
    }
    RestoreModificationTime(resolved, before);
    return 1;
}

int CReportFileService::LockReportFile(const QString& path) const
{
    return WriteLockMark(path, 1, kLockFailedText);
}

int CReportFileService::UnlockReportFile(const QString& path) const
{
    return WriteLockMark(path, 0, kUnlockFailedText);
}

int CReportFileService::QueryReportFileLock(const QString& path, QString& name) const
{
    name.clear();
    if (m_Settings.openingWithoutWriteAccess || !IsLockableName(path))
        return 0;
    const QString resolved = ReportPath::ResolveExisting(path);
    if (!QFileInfo::exists(resolved) || !CCompoundStorage::IsCompoundFile(resolved))
        return 0;
    // The mark is read where it lies, without opening the report: a commit replaces the whole file by rename, so
    // the file read is always complete, also while another process holds it.
    using namespace ReportLayout;
    const qint64 size = CInPlaceStreamAccess::StreamSize(resolved, RepStreamName());
    if (size < 0)
        return 0;
    QByteArray head;
    QByteArray nameField(Header::kLockingComputerSize, '\0');
    const bool headRead = CInPlaceStreamAccess::Read(resolved, RepStreamName(), 0, Header::kVersion + Header::kVersionSize, head);
    const bool nameRead = size <= Header::kSize ||
                          CInPlaceStreamAccess::Read(resolved, RepStreamName(), Header::kLockingComputer,
                                                     Header::kLockingComputerSize, nameField);
    if (!headRead || !nameRead) {
        ShowStatus(kQueryFailedText);
        return 0;
    }
    const char* version = head.constData() + Header::kVersion;
    const QByteArray versionText(version, qstrnlen(version, Header::kVersionSize));
    name = ComputerNameOfField(nameField, versionText == QByteArray(kCurrentVersion.data(), kCurrentVersion.size()));
    if (head[Header::kInUse] == 0)
        return 0;
    // A lock this computer left behind (after a crash, say) does not count, except while the
    // application starts up.
    if (name == ComputerName() && !m_Settings.startingUp)
        return 0;
    return name.isEmpty() ? 0 : 1;
}

int CReportFileService::WriteStreamChunked(ISequentialFile& file, const char* buffer, qint64 length)
{
    for (qint64 done = 0; done < length;) {
        const qint64 piece = std::min(kTransferPiece, length - done);
        if (!file.Write(buffer + done, piece))
            return 0;
        done += piece;
    }
    return 1;
}

int CReportFileService::ReadStreamChunked(ISequentialFile& file, char* buffer, qint64 length)
{
    for (qint64 done = 0; done < length;) {
        const qint64 piece = std::min(kTransferPiece, length - done);
        // A short read leaves the rest of the piece as it was; only a failure counts.
        if (file.Read(buffer + done, piece) < 0)
            return 0;
        done += piece;
    }
    return 1;
}

int CReportFileService::DeleteFileIfExists(const QString& path)
{
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return 1;
    return QFile::remove(path) ? 1 : 0;
}

QString CReportFileService::ColumnLetters(int column)
{
    if (column <= 26)
        return QString(QChar(u'A' + std::max(column, 1) - 1));
    int first = column / 26;
    int second = column % 26;
    if (second == 0) {
        second = 26;
        --first;
    }
    return QString(QChar(u'A' + first - 1)) + QChar(u'A' + second - 1);
}

int CReportFileService::CutExtension(QString& path)
{
    // Only a dot inside the file name counts: a dot in a folder name is no extension.
    const qsizetype nameStart = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot > nameStart)
        path.truncate(dot);
    return int(path.size());
}

double CReportFileService::FreeDiskSpace(const QString& path)
{
    if (path.startsWith(QStringLiteral("\\\\")) || path.startsWith(QStringLiteral("//")))
        return kNetworkFreeSpace;
    // The file system of the nearest folder that exists.
    QFileInfo info(QFileInfo(path).absoluteFilePath());
    QDir folder = info.isDir() ? QDir(info.absoluteFilePath()) : info.absoluteDir();
    while (!folder.exists() && !folder.isRoot())
        folder.setPath(QFileInfo(folder.absolutePath()).absolutePath());
    const QStorageInfo storage(folder.absolutePath());
    if (!storage.isValid())
        return 0.0;
    return double(storage.bytesAvailable());
}
