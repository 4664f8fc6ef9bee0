// The file password of a report: reading it with the version text, writing its field of "OTHERS",
// and the check that guards opening a protected report.
#include "model/ReportFileService.h"

#include "model/GlobalServices.h"
#include "model/MessageIds.h"
#include "model/OthersStream.h"
#include "model/PasswordScrambler.h"
#include "model/ReportFileLayout.h"
#include "model/ReportPath.h"
#include "model/StringTable.h"
#include "model/Table.h"

#include <QFileInfo>

namespace {

constexpr int kWrongPasswordText = 62069; // "警告！您输入的口令不正确，请输入正确的口令。"

namespace Header = ReportLayout::Header;
namespace Fields = ReportLayout::OthersFields;

QString StreamName(const char16_t* name)
{
    return QString::fromUtf16(name);
}

bool IsCurrentVersion(const QByteArray& version)
{
    return version == QByteArray(ReportLayout::kCurrentVersion.data(), qsizetype(ReportLayout::kCurrentVersion.size()));
}

bool ReadVersion(CCompoundStorage& storage, QByteArray& version)
{
    std::unique_ptr<CCompoundStream> rep = storage.OpenStream(StreamName(ReportLayout::kRepStream), StorageAccess::ReadOnly);
    if (!rep)
        return false;
    char field[Header::kVersionSize];
    if (rep->ReadAt(Header::kVersion, field, Header::kVersionSize) != Header::kVersionSize)
        return false;
    version = QByteArray(field, qstrnlen(field, Header::kVersionSize));
    return true;
}

// The unscrambled password of "OTHERS"; empty when the stream is missing or shorter than the field.
bool ReadPassword(CCompoundStorage& storage, bool currentVersion, QString& password)
{
    password.clear();
    const QString name = StreamName(ReportLayout::kOthersStream);
    if (!storage.HasElement(name))
        return true;
    std::unique_ptr<CCompoundStream> others = storage.OpenStream(name, StorageAccess::ReadOnly);
    if (!others)
        return false;
    if (others->Size() < Fields::kFilePasswordSize)
        return true;
    QByteArray field(Fields::kFilePasswordSize, '\0');
    if (others->ReadAt(Fields::kFilePassword, field.data(), field.size()) != field.size())
        return false;
    password = CPasswordScrambler::ScrambledFromField(field, !currentVersion);
    CPasswordScrambler::ScrambleFilePassword(password, 0);
    return true;
}

} // namespace

int CReportFileService::ReadFileHeaderAndPassword(const QString& path, QString& password, QByteArray& version) const
{
    const QString resolved = ReportPath::ResolveExisting(path);
    if (!QFileInfo::exists(resolved) || !CCompoundStorage::IsCompoundFile(resolved))
        return 1;
    QByteArray readVersion;
    QString readPassword;
    if (CTable* open = CTable::FindOpenTable(resolved))
    {
        // The table holds the file and its "ZAQ~REP"; "OTHERS" is free to read.
        readVersion = open->File().VersionText();
        if (!open->Storage() || !ReadPassword(*open->Storage(), IsCurrentVersion(readVersion), readPassword))
            return 0;
    }
    else
    {
        std::unique_ptr<CCompoundStorage> storage =
            CCompoundStorage::OpenFile(resolved, CCompoundStorage::OpenMode::ReadOnly);
        if (!storage || !ReadVersion(*storage, readVersion) ||
            !ReadPassword(*storage, IsCurrentVersion(readVersion), readPassword))
            return 0;
        storage->Discard(); // opened read-only: nothing to write
    }
    version = readVersion;
    password = readPassword;
    return 1;
}

int CReportFileService::WriteOthersStream(const QString& path, const QByteArray& field) const
{
    std::unique_ptr<CCompoundStorage> storage;
    if (!OpenReportStorage(path, storage))
        return 0;
    if (storage->IsReadOnly() || !COthersStream::WritePasswordField(*storage, field))
    {
        // A field written in part is not kept: the file stays as it was.
        DiscardStorage(storage);
        return 0;
    }
    const bool committed = storage->Release();
    storage.reset();
    return committed ? 1 : 0;
}

int CReportFileService::CheckFilePassword(const QString& path) const
{
    QString stored;
    return CheckFilePasswordWithParent(path, stored, nullptr);
}

int CReportFileService::CheckFilePasswordWithParent(const QString& path, QString& stored, void* parent) const
{
    stored.clear();
    QString password;
    QByteArray version;
    if (!ReadFileHeaderAndPassword(path, password, version))
    {
        // Fails closed: a report that another process holds, or that cannot be read, is never
        // taken as one without a password.
        ShowMessageBox(LoadResString(MessageId::kCannotOpenReport));
        return 0;
    }
    if (password.isEmpty())
        return 1;
    stored = password;
    CPasswordScrambler::ScrambleFilePassword(stored, 1);

    IUiHost& host = *GlobalServices().GetUiHost();
    for (;;)
    {
        QString entered;
        if (!host.AskFilePassword(path, entered, parent))
            return 0;
        // Exact comparison of what the file would hold for the entered text.
        if (CPasswordScrambler::AsStored(entered) == password)
            return 1;
        if (!host.AskRetry(LoadResString(kWrongPasswordText)))
            return 0;
    }
}
