// Reports of older versions: a flat report (the bytes of "ZAQ~REP" in a plain file, with a ".vep"
// side file) is rebuilt as a compound file, and a compound report of an older version is
// rewritten in the current format. No step gives up a file before its replacement is complete.
#include "model/ReportFileService.h"

#include "model/GlobalServices.h"
#include "model/IShlInterpreter.h"
#include "model/OldReportConverter.h"
#include "model/OthersStream.h"
#include "model/PasswordScrambler.h"
#include "model/ReportFileLayout.h"
#include "model/ReportPath.h"
#include "model/Table.h"
#include "model/TableStatus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

constexpr qint64 kCopyBlock = 1024 * 64;
const QString kConvertingNotice = QStringLiteral("正在进行版本转换");

QString WithExtension(const QString& path, const QString& extension)
{
    QString base = path;
    CReportFileService::CutExtension(base);
    return ReportPath::ResolveExisting(base + extension);
}

bool SameFile(const QString& a, const QString& b)
{
    return QFileInfo(a).absoluteFilePath().compare(QFileInfo(b).absoluteFilePath(), Qt::CaseInsensitive) == 0;
}

// Copies the plain file `source` into a new stream of `storage`.
bool CopyIntoStream(const QString& source, CCompoundStorage& storage, const char16_t* streamName)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    std::unique_ptr<CCompoundStream> stream = storage.CreateStream(QString::fromUtf16(streamName));
    if (!stream)
        return false;
    QByteArray block;
    while (!(block = file.read(kCopyBlock)).isEmpty())
    {
        if (!stream->Write(block.constData(), block.size()))
            return false;
    }
    return file.error() == QFileDevice::NoError && stream->Size() == file.size();
}

bool ReplaceFile(const QString& replacement, const QString& target)
{
    return std::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(target).constData()) == 0;
}

// A converted report must open as a table of the current version.
bool OpensAsCurrentTable(const QString& path)
{
    const TableOpening opening = CTable::Open(path);
    return opening.table && !opening.table->File().IsOldVersion();
}

// Shows the conversion notice, and makes the table the one formulas compile against, while it
// lives; the earlier notice and current table come back afterwards.
class CConversionScope
{
public:
    CConversionScope(CTable& table, const std::function<void(const QString&)>& showStatusText)
        : m_pInterpreter(GlobalServices().GetInterpreter()), m_ShowStatusText(showStatusText)
    {
        if (m_pInterpreter)
        {
            m_pPrevious = m_pInterpreter->GetCurrentTable();
            m_pInterpreter->SetCurrentTable(&table);
        }
        Show(kConvertingNotice);
    }
    ~CConversionScope()
    {
        if (m_pInterpreter)
            m_pInterpreter->SetCurrentTable(m_pPrevious);
        Show(QString());
    }
    CConversionScope(const CConversionScope&) = delete;
    CConversionScope& operator=(const CConversionScope&) = delete;

private:
    void Show(const QString& text) const
    {
        if (m_ShowStatusText)
            m_ShowStatusText(text);
    }

    IShlInterpreter* m_pInterpreter;
    const std::function<void(const QString&)>& m_ShowStatusText;
    CTable* m_pPrevious = nullptr;
};

} // namespace

int CReportFileService::BuildVepFile(const QString& source, const QString& target) const
{
    if (SameFile(source, target) || !QFileInfo::exists(source))
        return 0;
    const QString sideFile = WithExtension(source, QStringLiteral(".vep"));
    const bool hasSideFile = QFileInfo::exists(sideFile);

    // The new file is built beside the target and takes its place only once complete.
    const QString building = target + QStringLiteral(".building");
    DeleteFileIfExists(building);
    std::unique_ptr<CCompoundStorage> storage = CCompoundStorage::CreateFile(building);
    if (!storage)
        return 0;
    bool copied = CopyIntoStream(source, *storage, ReportLayout::kRepStream);
    if (copied && hasSideFile)
        copied = CopyIntoStream(sideFile, *storage, ReportLayout::kVepStream);
    const bool committed = storage->Release();
    storage.reset();
    if (!copied || !committed || !ReplaceFile(building, target))
    {
        DeleteFileIfExists(building);
        return 0;
    }
    if (hasSideFile)
        QFile::remove(sideFile);
    return 1;
}

int CReportFileService::BackupReportFile(const QString& path) const
{
    const QString report = ReportPath::ResolveExisting(path);
    if (!QFileInfo::exists(report) || CCompoundStorage::IsCompoundFile(report))
        return 0;
    const QString backup = WithExtension(report, QStringLiteral(".bak"));
    if (!DeleteFileIfExists(backup) || !QFile::copy(report, backup))
        return 0;
    // The flat file stays under its own name until the compound file replaces it.
    return BuildVepFile(backup, report);
}

int CReportFileService::ConvertOldVersionFile(const QString& path) const
{
    const QString report = ReportPath::ResolveExisting(path);
    if (!QFileInfo::exists(report) || !CCompoundStorage::IsCompoundFile(report))
        return 1;
    QString password;
    QByteArray version;
    if (!ReadFileHeaderAndPassword(report, password, version))
        return 0;
    if (version == QByteArray(ReportLayout::kCurrentVersion.data(), qsizetype(ReportLayout::kCurrentVersion.size())))
        return 1;

    const QString backup = report + QStringLiteral(".converting");
    if (!DeleteFileIfExists(backup) || !QFile::copy(report, backup))
        return 0;
    auto restore = [&]() {
        ReplaceFile(backup, report);
        return 0;
    };

    std::unique_ptr<CCompoundStorage> storage;
    if (!OpenReportStorage(report, storage) || storage->IsReadOnly())
    {
        DiscardStorage(storage);
        DeleteFileIfExists(backup);
        return 0;
    }
    QString scrambled = password;
    if (!scrambled.isEmpty())
        CPasswordScrambler::ScrambleFilePassword(scrambled, 1);
    bool converted = false;
    {
        const TableOpening opening = CTable::Open(storage.get());
        if (opening.table)
        {
            CTable& table = *opening.table;
            CConversionScope scope(table, m_Settings.showStatusText);
            table.SetFilePassword(scrambled);
            COldReportConverter converter(table);
            converted = converter.Convert() && table.Flush() == TableStatus::kOk &&
                        COthersStream::WritePasswordField(*storage, CPasswordScrambler::FilePasswordField(scrambled));
        }
    }
    const bool committed = converted && storage->Commit();
    if (!committed)
        storage->Discard(); // a conversion stopped half-way is not written; the copy is put back below
    storage.reset();
    if (!committed || !OpensAsCurrentTable(report))
        return restore();
    DeleteFileIfExists(backup);
    return 1;
}
