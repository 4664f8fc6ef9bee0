// Opening and saving reports: the working copy, the user's file written back beside itself and renamed over,
// the ".rbk" of the old file, the in-use lock, the OTHERS stream and the document archive, other file types
// through the data exchange.
#include "document/ZaqsDoc.h"

#include "command/ShlInterpreter.h"
#include "document/DocTemplate.h"
#include "document/DocumentEnvironment.h"
#include "document/DocumentTexts.h"
#include "document/FileIdentity.h"
#include "document/IReportView.h"
#include "document/PrintChoicesRecord.h"
#include "document/SafeFileCopy.h"
#include "model/GlobalServices.h"
#include "model/IAppDialogs.h"
#include "model/IDataExchange.h"
#include "model/LittleEndian.h"
#include "model/PrivateTempFolder.h"
#include "model/ReportPath.h"
#include "model/ReportFileLayout.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "model/TableStructure.h"
#include "model/TableWriteCheck.h"
#include "platform/CompoundStorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <unistd.h>

namespace {

const QString kCurrentVersion = QStringLiteral("ZAQ8.61");
constexpr int kTooManyTablesCode = 1009;
constexpr int kInvalidReportCode = 1010;
constexpr int kAskExcelFormatsId = 62630;
constexpr float kMinimumZoom = 0.1f;
constexpr float kDefaultZoom = 1.4f;

// The type of a file by its extension, in upper case; a name without one is a report.
QString TypeOfPath(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QStringLiteral("REP") : name.mid(dot + 1).toUpper();
}

bool IsExcelType(const QString& type)
{
    return type == u"XLS" || type == u"XLSX";
}

QString WithExtension(const QString& path, const QString& extension)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return QDir(info.absolutePath()).filePath((dot < 0 ? name : name.left(dot)) + extension);
}

bool OwnerMayWrite(const QString& path)
{
    return (QFileInfo(path).permissions() & QFile::WriteOwner) != 0;
}

// Shows the message of a table that could not be built from its pending code.
void ShowTableError(int code)
{
    if (code == kTooManyTablesCode)
        ShowMessageBox(LoadResString(DocumentText::kTooManyFiles));
    else if (code == kInvalidReportCode)
        ShowMessageBox(LoadResString(DocumentText::kInvalidReport1) + LoadResString(DocumentText::kInvalidReport2));
    else
        ShowMessageBox(LoadResString(DocumentText::kOpenFailed));
}

// Keeps a table's streams closed and its read-only password exchanged for as long as it lives; both are put
// back on every road out.
class CSaveGuard
{
public:
    explicit CSaveGuard(CTable& table) : m_table(table) { m_table.SwapReadOnlyPassword(); }
    ~CSaveGuard()
    {
        if (!m_bSwappedBack)
            m_table.SwapReadOnlyPassword();
        if (m_bStreamsClosed)
            CheckTableStorage(m_table.ReopenStreams());
    }
    CSaveGuard(const CSaveGuard&) = delete;
    CSaveGuard& operator=(const CSaveGuard&) = delete;

    void SwapBack()
    {
        m_table.SwapReadOnlyPassword();
        m_bSwappedBack = true;
    }
    void CloseStreams()
    {
        m_table.CloseStreams();
        m_bStreamsClosed = true;
    }
    // The streams open again now; false when they did not.
    bool ReopenStreams()
    {
        m_bStreamsClosed = false;
        return m_table.ReopenStreams() == 0;
    }

private:
    CTable& m_table;
    bool m_bSwappedBack = false;
    bool m_bStreamsClosed = false;
};

QByteArray PageBreakBytes(const std::array<ForcedPageBreak, CZaqsDoc::kForcedPageBreakSlots>& breaks)
{
    namespace Fields = ReportLayout::OthersFields;
    QByteArray bytes(Fields::kPageBreakCount * Fields::kPageBreakSize, '\0');
    for (int i = 0; i < Fields::kPageBreakCount; ++i) {
        bytes[i * Fields::kPageBreakSize] = char(breaks[size_t(i)].kind);
        LittleEndian::Put<qint16>(bytes.data(), i * Fields::kPageBreakSize + 2, breaks[size_t(i)].row);
        LittleEndian::Put<qint16>(bytes.data(), i * Fields::kPageBreakSize + 4, breaks[size_t(i)].col);
    }
    return bytes;
}

void ReadPageBreaks(const QByteArray& bytes, std::array<ForcedPageBreak, CZaqsDoc::kForcedPageBreakSlots>& breaks)
{
    namespace Fields = ReportLayout::OthersFields;
    for (int i = 0; i < Fields::kPageBreakCount; ++i) {
        ForcedPageBreak& entry = breaks[size_t(i)];
        entry = ForcedPageBreak();
        if ((i + 1) * Fields::kPageBreakSize > bytes.size())
            continue;
        entry.kind = quint8(bytes[i * Fields::kPageBreakSize]);
        entry.row = LittleEndian::Get<qint16>(bytes.constData(), i * Fields::kPageBreakSize + 2);
        entry.col = LittleEndian::Get<qint16>(bytes.constData(), i * Fields::kPageBreakSize + 4);
    }
}

} // namespace

// --- new and open ---------------------------------------------------------------------------------------------

bool CZaqsDoc::OnNewDocument()
{
    if (!CDocumentBase::OnNewDocument() || !m_workingCopy.IsValid())
        return false;
    m_bReadOnlyOpen = m_bLockHeld = m_bLockedByAnother = false;
    // The template titled the document with its name and number ("Zaqs1"); a report is "report1".
    const QString number = GetTitle().mid(4);
    SetTitle(QStringLiteral("report") + number);
    m_strReportFile = QDir(QFileInfo(m_workingCopy.ReportPath()).absolutePath()).filePath(GetTitle() + QStringLiteral(".rep"));
    if (!BuildTable(m_workingCopy.ReportPath()) || m_pTable->EnterFormatState() != 0) {
        m_pTable.reset();
        return false;
    }
    m_bDataState = false;
    m_nCurrentPage = 0;
    m_savedViewState = GetViewState();
    ApplyPageSetup();
    BecomeCurrentDocument();
    SetModifiedFlag(false);
    return true;
}

bool CZaqsDoc::OnOpenDocument(const QString& path)
{
    DocumentApplicationSettings& settings = CDocumentEnvironment::Instance().settings;
    m_bReadOnlyOpen = settings.readOnlyOpenRequest || settings.readOnlyOpenRequest2;
    settings.readOnlyOpenRequest = settings.readOnlyOpenRequest2 = false;
    m_bLockedByAnother = false;
    if (!CDocumentBase::OnOpenDocument(path) || !m_workingCopy.IsValid())
        return false;
    SetModifiedFlag(true);
    const QString type = TypeOfPath(path);
    const bool opened = type == u"REP" ? OpenReportFile(path) : OpenOtherType(path, type);
    if (!opened) {
        ReleaseTable();
        return false;
    }
    ReportViewState state = GetViewState();
    if (!(state.zoom >= kMinimumZoom)) {
        state.columnHeaderHeight = quint16(std::lround(settings.defaultRowHeight * kDefaultZoom));
        state.rowHeaderWidth = quint16(std::lround(settings.defaultColumnWidth * kDefaultZoom));
        state.gridColor = MakeRgb(192, 192, 192);
        state.flags = 0;
        state.zoom = kDefaultZoom;
    }
    m_savedViewState = state;
    BecomeCurrentDocument();
    SetModifiedFlag(false);
    return true;
}

bool CZaqsDoc::BuildTable(const QString& path)
{
    m_pTable.reset();
    TableOpening opening = CTable::Open(path);
    if (!opening.table) {
        ShowTableError(opening.status);
        return false;
    }
    m_pTable = std::move(opening.table);
    m_pTable->SetPageMoveListener(&m_itemPages);
    return true;
}

bool CZaqsDoc::OpenReportFile(const QString& path)
{
    CReportFileService& files = GlobalServices().m_fileService;
    const QString source = ReportPath::ResolveExisting(path);
    const bool exists = QFileInfo::exists(source);
    // Whether another computer has the report in use is asked before anything is read.
    QString computer;
    const bool usedElsewhere = exists && !m_bReadOnlyOpen && files.QueryReportFileLock(source, computer) != 0;

    m_strReportFile = source;
    m_strTargetFile = source;
    // The user's file is only ever read: the copy is converted and opened, and the file is locked once the
    // report opened.
    if (!m_workingCopy.CopyFrom(source)) {
        ShowMessageBox(LoadResString(DocumentText::kOpenException));
        return false;
    }
    const QString copy = m_workingCopy.ReportPath();
    if (!CCompoundStorage::IsCompoundFile(copy)) {
        if (files.BackupReportFile(copy) == 0) {
            ShowMessageBox(LoadResString(DocumentText::kConversionFailed));
            return false;
        }
    }
    if (files.ConvertOldVersionFile(copy) == 0) {
        ShowMessageBox(LoadResString(DocumentText::kConversionFailed));
        return false;
    }
    if (!BuildTable(copy))
        return false;
    m_pTable->SetOriginalPath(source);
    const bool olderVersion = QString::fromLatin1(m_pTable->File().VersionText()) != kCurrentVersion;
    m_oldSchemePasswords.clear();
    if (olderVersion) {
        m_oldSchemePasswords << m_pTable->GetOldSchemePassword(0) << m_pTable->GetOldSchemePassword(1);
    }
    m_nCurrentPage = 1;
    if (!SwitchToDataState(false))
        return false;
    LoadFromStorage();
    ReadOthersStream();
    if (olderVersion) {
        // Passing through format state writes the report in the current form.
        if (m_pTable->EnterFormatState() == 0 && !CheckTableWrite(m_pTable->LeaveFormatState(0)))
            return false;
        for (int slot = 0; slot < m_oldSchemePasswords.size(); ++slot) {
            if (!m_oldSchemePasswords[slot].isEmpty())
                m_pTable->SetPassword(slot, &m_oldSchemePasswords[slot]);
        }
    }
    std::array<qint32, 12> setup{};
    m_pTable->GetPageSetup(setup);
    m_printSettings = PrintSettings::FromTableRecord(setup);
    const int openLastPage = GlobalServices().GetPersonalProfile()->GetProfileInt(
        QStringLiteral("Individualing"), QStringLiteral("Open default sheet"), 1);
    if (openLastPage != 0 && m_nPageCount > 0) {
        m_nCurrentPage = m_nPageCount;
        ApplyCurrentPage();
    }
    // The in-use lock: refused when another computer has the file, never taken for a read-only open.
    if (exists && !m_bReadOnlyOpen) {
        if (usedElsewhere || files.LockReportFile(source) == 0)
            m_bLockedByAnother = true;
        else
            m_bLockHeld = true;
    }
    return true;
}

bool CZaqsDoc::OpenOtherType(const QString& path, const QString& type)
{
    m_strReportFile = path;
    m_strTargetFile = path;
    m_bOwnType = false;
    IDataExchange& exchange = *GlobalServices().GetDataExchange();
    const QString copy = m_workingCopy.ReportPath();
    QString database;
    int converted = 0;
    if (type == u"MDB") {
        converted = exchange.ConvertMdbToReportFile(path, copy);
    } else if (IsExcelType(type)) {
        // A workbook is read with its formats (every sheet a page unless the sheet dialog chooses).
        converted = exchange.ImportWorkbookToReportFile(path, copy);
    } else if (type == u"TXT" || type == u"WK4" || type == u"DBF" || IsExcelType(type)) {
        database = exchange.NewDatabasePath();
        if (!database.isEmpty()) {
            if (type == u"TXT")
                converted = exchange.ConvertTextToMdb(path, database, QStringLiteral("1"));
            else if (type == u"DBF")
                converted = exchange.ConvertDbfToMdb(path, database, QStringLiteral("1"));
            else if (type == u"WK4")
                converted = exchange.ConvertLotusToMdb(path, database);
            else
                converted = exchange.ConvertExcelToMdb(path, database);
            if (converted > 0)
                converted = exchange.ConvertMdbToReportFile(database, copy);
        }
    } else {
        ShowMessageBox(LoadResString(DocumentText::kFormatNotSupported));
    }
    if (!database.isEmpty())
        QFile::remove(database);
    if (converted <= 0 || !BuildTable(copy))
        return false;
    m_pTable->SetOriginalPath(path);
    m_nCurrentPage = 1;
    return SwitchToDataState(false) != 0;
}

void CZaqsDoc::SetPathName(const QString& path, bool addToRecent)
{
    CDocumentBase::SetPathName(path, addToRecent);
    QString title = QFileInfo(path).fileName();
    if (title.endsWith(QStringLiteral(".rep"), Qt::CaseInsensitive))
        title.chop(4);
    if (m_bReadOnlyOpen)
        title += LoadResString(DocumentText::kReadOnlySuffix);
    else if (m_bLockedByAnother)
        title += LoadResString(DocumentText::kLockedSuffix);
    SetTitle(title);
}

// --- the document's own streams ---------------------------------------------------------------------------

void CZaqsDoc::LoadFromStorage()
{
    if (!m_pTable || !m_pTable->Storage())
        return;
    // What cannot be read is left out: the report opens without it.
    m_bHasArchive = CDocumentArchive::Read(*m_pTable->Storage(), m_archive);
    if (!m_archive.creationTime.isValid())
        m_archive.creationTime = QDateTime::currentDateTimeUtc();
    m_nCurrentChart = -1;
    for (size_t i = 0; i < m_archive.items.size(); ++i)
        if (m_archive.items[i]->IsChart())
            m_nCurrentChart = int(i);
}

bool CZaqsDoc::SaveToStorage()
{
    if (!m_pTable || m_pTable->Flush() != 0)
        return false;
    if (!m_bHasArchive && m_archive.items.empty())
        return true;
    if (!CDocumentArchive::Write(*m_pTable->Storage(), m_archive))
        return false;
    m_bHasArchive = true;
    return true;
}

void CZaqsDoc::ReadOthersStream()
{
    if (!m_pTable || !m_pTable->Storage())
        return;
    const bool currentVersion = QString::fromLatin1(m_pTable->File().VersionText()) == kCurrentVersion;
    OthersBlock block;
    COthersStream::Read(*m_pTable->Storage(), currentVersion, block);
    COthersStream::ApplyToTable(block, *m_pTable);
    m_printChoices = block.printSettings;
    ReadPageBreaks(block.pageBreaks, m_forcedBreaks);
    m_nFileKind = block.reportKind;
    m_readOthers = std::move(block);
}

bool CZaqsDoc::WriteOthersBlock()
{
    if (!m_pTable || !m_pTable->Storage())
        return false;
    OthersBlock block = COthersStream::FromTable(*m_pTable);
    block.printSettings = m_printChoices;
    block.pageBreaks = PageBreakBytes(m_forcedBreaks);
    block.reportKind = m_nFileKind;
    COthersStream::KeepUnknownParts(block, m_readOthers);
    return COthersStream::Write(*m_pTable->Storage(), block);
}

StoredPrintChoices CZaqsDoc::GetStoredPrintChoices() const
{
    return PrintChoicesRecord::Read(m_printChoices);
}

// --- save ---------------------------------------------------------------------------------------------------

bool CZaqsDoc::OnSaveDocument(const QString& path)
{
    if (!m_pTable || !m_pTable->File().IsStreamOpen())
        return true;
    if (!m_bSavingEmbedding)
        m_archive.embeddingPage = 1;
    const QString type = TypeOfPath(path);
    const bool saved = type == u"REP" ? SaveReportFile(path) : SaveOtherType(path, type);
    if (!saved)
        return false;
    if (type != u"REP")
        m_bOwnType = false;
    SetModifiedFlag(false);
    NotifyServerItems();
    return true;
}

bool CZaqsDoc::WriteReportBeside(const QString& path)
{
    const QString fresh = SafeFileCopy::NewFileBeside(path);
    if (fresh.isEmpty()) {
        ShowMessageBox(LoadResString(DocumentText::kCreateFailed));
        return false;
    }
    auto fail = [&fresh] {
        QFile::remove(fresh);
        ShowMessageBox(LoadResString(DocumentText::kSaveFailed));
        return false;
    };
    if (!SafeFileCopy::CopyOver(m_workingCopy.ReportPath(), fresh))
        return fail();
    // Under its own name the old file stays as ".rbk": a second name of the old file, so that the path
    // holds the old file until the new one takes its place.
    const QString existing = ReportPath::ResolveExisting(path);
    if (QFileInfo::exists(existing) && IsSameFile(existing, m_strReportFile)) {
        const QString backup = WithExtension(existing, QStringLiteral(".rbk"));
        QFile::remove(backup);
        const bool linked = ::link(QFile::encodeName(existing).constData(), QFile::encodeName(backup).constData()) == 0;
        if (!linked && !SafeFileCopy::CopyOver(existing, backup))
            return fail();
        GlobalServices().m_fileService.UnlockReportFile(backup);
    }
    if (!SafeFileCopy::Rename(fresh, QFileInfo::exists(existing) ? existing : path))
        return fail();
    return true;
}

bool CZaqsDoc::SaveReportFile(const QString& path)
{
    CReportFileService& files = GlobalServices().m_fileService;
    {
        CSaveGuard guard(*m_pTable);
        if (!SaveToStorage() || !WriteOthersBlock() || !m_pTable->Storage()->Commit()) {
            ShowMessageBox(LoadResString(DocumentText::kSaveFailed));
            return false;
        }
        guard.SwapBack();
        guard.CloseStreams();
        if (!WriteReportBeside(path))
            return false;
        if (!guard.ReopenStreams()) {
            ShowMessageBox(LoadResString(DocumentText::kSaveFailed));
            return false;
        }
    }
    const QString written = ReportPath::ResolveExisting(path);
    const QString previous = m_strReportFile;
    const bool sameFile = IsSameFile(written, previous);
    m_strTargetFile = written;
    // The new file is the document's now; it is locked before the old one is let go. A file written but not
    // lockable stays, and the save counts as failed.
    if (files.LockReportFile(written) == 0) {
        m_bLockHeld = false;
        return false;
    }
    if (!sameFile && m_bLockHeld && QFileInfo::exists(previous) &&
        QFileInfo(previous).suffix().compare(u"rep", Qt::CaseInsensitive) == 0)
        files.UnlockReportFile(previous);
    m_bLockHeld = true;
    m_bLockedByAnother = false;
    m_strReportFile = written;
    m_pTable->SetOriginalPath(written);
    return true;
}

bool CZaqsDoc::SaveOtherType(const QString& path, const QString& type)
{
    if (m_pTable->Flush() != 0) {
        ShowMessageBox(LoadResString(DocumentText::kSaveFailed));
        return false;
    }
    IDataExchange& exchange = *GlobalServices().GetDataExchange();
    CTable* table = m_pTable.get();
    int done = 0;
    QString database;
    auto throughDatabase = [&](const std::function<int(const QString&)>& convert) {
        database = exchange.NewDatabasePath();
        return !database.isEmpty() && exchange.ExportPagesToMdb(table, database) > 0 ? convert(database) : 0;
    };
    if (type == u"MDB") {
        done = exchange.ExportPagesToMdb(table, path);
    } else if (type == u"TXT") {
        done = throughDatabase([&](const QString& db) { return exchange.ConvertMdbToText(db, path); });
    } else if (type == u"WK4") {
        done = throughDatabase([&](const QString& db) { return exchange.ConvertMdbToLotus(db, path); });
    } else if (type == u"DBF") {
        done = throughDatabase([&](const QString& db) { return exchange.ConvertMdbToDbf(db, path); });
    } else if (IsExcelType(type)) {
        if (AskYesNo(LoadResString(kAskExcelFormatsId), IUiHost::Answer::No) == IUiHost::Answer::Yes)
            done = exchange.SavePagesToExcel(table, path) ? 1 : 0;
        else
            done = throughDatabase([&](const QString& db) { return exchange.ConvertMdbToExcel(db, path); });
    } else {
        ShowMessageBox(LoadResString(DocumentText::kFormatNotSupported));
    }
    if (!database.isEmpty())
        QFile::remove(database);
    if (done <= 0)
        return false;
    UpdateAllViews(nullptr);
    // The report file is the written file now; the old report is let go.
    if (m_bLockHeld && QFileInfo(m_strReportFile).suffix().compare(u"rep", Qt::CaseInsensitive) == 0 &&
        QFileInfo::exists(m_strReportFile) && !IsSameFile(m_strReportFile, path))
        GlobalServices().m_fileService.UnlockReportFile(m_strReportFile);
    m_bLockHeld = false;
    m_strReportFile = path;
    m_strTargetFile = path;
    m_pTable->SetOriginalPath(path);
    return true;
}

bool CZaqsDoc::DoFileSave()
{
    if (!m_pTable)
        return false;
    if (IReportView* view = FirstView())
        view->GiveFocus();
    if (m_bLockedByAnother || m_bReadOnlyOpen) {
        const QString question = LoadResString(DocumentText::kInUseSaveAs1) + LoadResString(DocumentText::kInUseSaveAs2);
        if (AskYesNo(question, IUiHost::Answer::No) != IUiHost::Answer::Yes)
            return false;
        return DoSave(QString());
    }
    IConsClientCompanion* companion = m_nFileKind == kConsClientFileKind ? ConsClientCompanion() : nullptr;
    if (companion && !companion->ValidateReport())
        return false;
    const QString path = GetPathName();
    const bool saved = path.isEmpty() || (QFileInfo::exists(path) && !OwnerMayWrite(path)) ? DoSave(QString())
                                                                                           : DoSave(path, true);
    if (saved && companion)
        companion->BuildPageDateList();
    return saved;
}

QString CZaqsDoc::AskSavePath(const QString& title)
{
    QString proposal = GetPathName();
    if (proposal.isEmpty()) {
        proposal = GetTitle();
        const qsizetype cut = proposal.indexOf(QRegularExpression(QStringLiteral("[ #%;/\\\\]")));
        if (cut >= 0)
            proposal.truncate(cut);
    }
    FileDialogRequest request;
    request.mode = FileDialogRequest::SaveAs;
    request.title = title;
    request.proposedName = proposal;
    request.filter = LoadResString(DocumentText::kSaveFilter);
    request.defaultExtension = QStringLiteral("*.rep");
    const std::optional<QString> chosen = GlobalServices().GetAppDialogs()->ChooseFile(request);
    if (!chosen || chosen->isEmpty())
        return QString();
    QString path = QFileInfo(*chosen).absoluteFilePath();
    if (!QFileInfo(path).fileName().contains(u'.'))
        path += QStringLiteral(".rep");
    return path;
}

bool CZaqsDoc::IsTargetRefused(const QString& path, bool pageSaveAs) const
{
    const bool ownFile = IsSameFile(path, m_strReportFile);
    if (ownFile)
        return pageSaveAs;
    if (CTable* open = CTable::FindOpenTable(path); open && open != m_pTable.get())
        return true;
    if (CDocTemplate* docTemplate = GetDocTemplate()) {
        CDocumentBase* holder = docTemplate->FindDocumentOfFile(path);
        if (holder && holder != this)
            return true;
    }
    QString computer;
    return QFileInfo::exists(path) && GlobalServices().m_fileService.QueryReportFileLock(path, computer) != 0;
}

bool CZaqsDoc::DoSave(const QString& path, bool replace)
{
    if (!m_pTable)
        return false;
    QString target = path;
    const bool chosen = target.isEmpty();
    if (chosen) {
        target = AskSavePath(LoadResString(DocumentText::kSaveAs));
        if (target.isEmpty())
            return false;
        if (IsTargetRefused(target, false)) {
            ShowMessageBox(LoadResString(DocumentText::kTargetOpen));
            return false;
        }
    }
    const QString type = TypeOfPath(target);
    if (type == u"TXT" || type == u"DBF" || type == u"WK4") {
        if (AskYesNo(LoadResString(DocumentText::kSaveOnePageWarning), IUiHost::Answer::No) != IUiHost::Answer::Yes)
            return false;
    } else if (type == u"MDB") {
        if (AskYesNo(LoadResString(DocumentText::kSaveNoFormatWarning), IUiHost::Answer::No) != IUiHost::Answer::Yes)
            return false;
    }
    if (!OnSaveDocument(target))
        return false;
    // A copy saved under a new name is an ordinary report.
    if (chosen) {
        m_nFileKind = 0;
        m_pageDates.clear();
    }
    // An upload file that cannot be written has been shown; the report itself is saved.
    if (m_nFileKind == kConsClientFileKind && type == u"REP")
        (void)WriteConsClientUploads(target);
    m_bReadOnlyOpen = false;
    m_bLockedByAnother = false;
    if (type == u"REP") {
        if (const auto& afterSaved = CDocumentEnvironment::Instance().settings.afterReportSaved)
            afterSaved(target);
    }
    if (replace && m_bOwnType)
        SetPathName(m_strReportFile, true);
    return true;
}

// --- the current page as a file of its own ---------------------------------------------------------------

void CZaqsDoc::OnSavePageAs()
{
    if (!m_pTable)
        return;
    const QString title = m_bDataState
                              ? LoadResString(DocumentText::kPageSaveAsTitle).replace(QStringLiteral("%d"), QString::number(m_nCurrentPage))
                              : LoadResString(DocumentText::kFormatPageTitle) + LoadResString(DocumentText::kSaveAs);
    const QString target = AskSavePath(title);
    if (target.isEmpty())
        return;
    if (IsTargetRefused(target, true)) {
        ShowMessageBox(LoadResString(DocumentText::kTargetOpen));
        return;
    }
    (void)SaveCurrentPageAs(target); // a failed save says so itself; a file written joins the recent files
    if (QFileInfo::exists(target)) {
        if (CDocTemplate* docTemplate = GetDocTemplate()) {
            docTemplate->AddToRecentFileList(target);
            docTemplate->OpenDocumentFile(target);
        }
    } else {
        const QString status = GlobalServices().GetUiHost()->GetStatusText();
        if (!status.isEmpty() && status != LoadResString(DocumentText::kReady))
            ShowMessageBox(status);
    }
}

bool CZaqsDoc::SaveCurrentPageAs(const QString& path)
{
    const QString type = TypeOfPath(path);
    const int page = m_bDataState ? m_nCurrentPage : 0;
    if (type != u"REP") {
        IDataExchange& exchange = *GlobalServices().GetDataExchange();
        if (m_pTable->Flush() != 0)
            return false;
        if (IsExcelType(type))
            return exchange.SavePageToExcel(m_pTable.get(), path, page);
        if (type == u"MDB")
            return exchange.ExportPageToMdb(m_pTable.get(), path, page) > 0;
        const QString database = exchange.NewDatabasePath();
        int done = database.isEmpty() ? 0 : exchange.ExportPageToMdb(m_pTable.get(), database, page);
        if (done > 0) {
            if (type == u"TXT")
                done = exchange.ConvertMdbToText(database, path);
            else if (type == u"WK4")
                done = exchange.ConvertMdbToLotus(database, path);
            else if (type == u"DBF")
                done = exchange.ConvertMdbToDbf(database, path);
            else
                done = 0;
        }
        QFile::remove(database);
        return done > 0;
    }
    // The page is cut out of a copy in the private folder, which then replaces the target whole.
    const QString scratch = PrivateTempFolder::NewFilePath(QStringLiteral("$tk"), QStringLiteral(".rep"));
    if (scratch.isEmpty() || m_pTable->Flush() != 0)
        return false;
    m_pTable->CloseStreams();
    const bool copied = SafeFileCopy::CopyOver(m_workingCopy.ReportPath(), scratch);
    if (!CheckTableStorage(m_pTable->ReopenStreams()))
        return false;
    bool cut = copied;
    if (cut) {
        std::unique_ptr<CTable> copy = CTable::Open(scratch).table;
        cut = copy != nullptr;
        for (int other = cut ? int(copy->GetPageCount()) : 0; cut && other >= 1; --other) {
            if (other != page)
                cut = copy->DeleteRowsColsPages(other, 1, TableStructure::kPages) == 0;
        }
        cut = cut && copy->Flush() == 0;
        copy.reset();
    }
    if (cut) {
        GlobalServices().m_fileService.UnlockReportFile(scratch);
        cut = SafeFileCopy::CopyOver(scratch, path);
    }
    QFile::remove(scratch);
    if (!cut)
        ShowMessageBox(LoadResString(DocumentText::kSaveFailed));
    return cut;
}
