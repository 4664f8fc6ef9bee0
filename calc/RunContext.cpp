/*
 * Carries out what statements ask of a run: shows errors, stores variables, opens, closes and
 * hands back reports, and answers the compiler. Most of the state sits in the member objects, and
 * the methods here join them to the services object, the interpreter and the hooks. Reports enter
 * the list through OpenCommandFile or AddCommandFile, and ReleaseCommandFiles empties it, writing
 * working copies back and reopening in windows those flagged for it. The interpreter is looked up
 * at each use and may be missing, so the code tests for it before using it.
 */
#include "calc/RunContext.h"

#include "calc/OperandBinding.h"

#include "calc/ErrorCodes.h"
#include "model/GlobalServices.h"
#include "calc/GetRecordPlacer.h"
#include "calc/WorkingCopyExport.h"
#include "model/ReportPath.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "model/TableWriteCheck.h"
#include "platform/CompoundStorage.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <new>

namespace {

constexpr int kNoMemoryText = 61901;       // "内存分配失败！"
constexpr int kTooManyVariablesText = 61899;
constexpr int kNotReportText = 62890;      // "不能打开非Rep文件！"
constexpr int kOldVersionText = 62892;     // "%s版本错误,请使用8.0以上版本文件！"
constexpr int kOpenReportText = 62893;     // "打开报表错！"
constexpr int kManageReportText = 62894;   // "报表管理失败！"
constexpr int kOpenFileText = 62889;       // "打开文件错"
constexpr int kInUseText1 = 63104;         // "本表为只读状态！可能是 "
constexpr int kInUseText2 = 63105;         // " 在使用！"

bool EndsWithRep(const QString& path)
{
    return path.endsWith(u".rep", Qt::CaseInsensitive);
}

// Steps 1 and 2 of opening: the report name of `path`, or none when it names a file of another type.
std::optional<QString> ReportNameOf(QString path)
{
    // The first ".rep" ends the path, whatever follows it: "D:/a/sum.rep.bak" becomes
    // "D:/a/sum.rep".
    const qsizetype rep = path.indexOf(u".rep", 0, Qt::CaseInsensitive);
    if (rep >= 0)
        path.truncate(rep + 4);
    const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot before the name belongs to a folder, and a missing dot gives -1; both mean that the
    // name has no extension. In "D:/v1.2/sum" the name starts at 8 and the last dot is at 5, so
    // the result is "D:/v1.2/sum.rep".
    if (dot < nameStart)
        return path + QStringLiteral(".rep");
    // Keeps the dot and three characters, so "sum.xlsx" is tested as "sum.xls" and gives no report
    // name.
    path.truncate(dot + 4);
    if (!EndsWithRep(path))
        return std::nullopt;
    return path;
}

// The message for a report that another copy of the program holds: the computer that marked it, else this one
// (the holder runs where its lock is seen).
QString InUseText(const QString& path)
{
    const CReportFileService& files = GlobalServices().m_fileService;
    QString computer;
    files.QueryReportFileLock(path, computer);
    if (computer.isEmpty())
        computer = files.ComputerName();
    return LoadResString(kInUseText1) + computer + LoadResString(kInUseText2);
}

} // namespace

namespace {

// The run context that InstallRunContext's factory made for the services object, which owns it, while it
// lives: the one typed way to it, so that no caller downcasts the services' IRunContext.
CRunContext* g_pProgramContext = nullptr;

} // namespace

CRunContext::CRunContext() = default;

CRunContext::~CRunContext()
{
    // The reports go first, while everything they might reach of the run is still there.
    FreeFileList();
    // A context built outside the factory is not the registered one, and its end must leave the
    // program's pointer alone.
    if (g_pProgramContext == this)
        g_pProgramContext = nullptr;
}

IShlInterpreter* CRunContext::Interpreter() const
{
    // Can be null; every caller has to test the result before using it.
    return GlobalServices().GetInterpreter();
}

// ---- errors and messages ----

bool CRunContext::Calculating() const
{
    IShlInterpreter* interpreter = Interpreter();
    return interpreter && interpreter->TestInterpreterMode(IShlInterpreter::kModeRecalculation);
}

QString CRunContext::CurrentCommandName() const
{
    const CCommandBuffer* buffer = GlobalServices().GetCommandBuffer();
    return buffer && buffer->m_pCurrentStatement ? *buffer->m_pCurrentStatement : QString();
}

int CRunContext::ShowRunError(int code)
{
    // The code is recorded even when the message comes from the compiler's context instead. The
    // fixed -1 lets a caller return this call directly as its own failure.
    m_errors.SetLastCode(code);
    const CRunErrors::Message message = m_errors.MessageOf(code, CurrentCommandName());
    ShowRunErrorById(message.stringId, message.argument);
    return -1;
}

void CRunContext::ShowRunErrorById(int stringId, const QString& argument)
{
    // While calculating, AfterFormula uses up the stored formula, so a second error of the same
    // formula appears without it unless the formula is set again.
    ShowRunText(m_errors.AfterFormula(CRunErrors::TextOf(stringId, argument), Calculating()));
}

void CRunContext::ShowRunText(const QString& text)
{
    ShowStatusText(text);
}

void CRunContext::ReportNoMemory()
{
    ShowRunErrorById(kNoMemoryText);
}

// ---- variables ----

int CRunContext::StoreVariableValue(const QString& name, EvalValue* slot, const EvalValue& value)
{
    switch (m_variables.Store(name, slot, value)) {
    case CRunVariables::StoreOutcome::Stored:
        return 1;
    case CRunVariables::StoreOutcome::NameTooLong:
        return ShowRunError(ERR_NAME_TOO_LONG);
    case CRunVariables::StoreOutcome::TooMany:
        // Unlike the name error above, this shows a text by its id and leaves the last error code
        // as it was.
        ShowRunErrorById(kTooManyVariablesText);
        return -1;
    }
    return -1;
}

int CRunContext::DeleteVariable(const QString* name)
{
    if (name == nullptr) {
        m_variables.DeleteAll();
        return 1;
    }
    return m_variables.Delete(*name) ? 1 : 0;
}

// ---- reports opened by commands ----

CTable* CRunContext::OpenCommandFile(QString& path, int windowFlag)
{
    const std::optional<QString> userName = ReportPath::FromUserName(path);
    if (!userName) {
        ShowMessageBox(LoadResString(kOpenReportText));
        return nullptr;
    }
    const std::optional<QString> reportName = ReportNameOf(*userName);
    if (!reportName) {
        ShowRunErrorById(kNotReportText);
        return nullptr;
    }
    // The caller's path is changed only here, after both name checks, so it keeps its old text
    // when either fails. From here on it is absolute, and the lookups below compare and open that
    // form.
    path = QFileInfo(*reportName).isAbsolute() ? *reportName : QDir::current().absoluteFilePath(*reportName);

    // A report this run or a window already has open is used as it is, before anything is asked.
    if (CTable* listed = m_reports.UseListed(path, windowFlag))
        return listed;
    // A table opened elsewhere is listed by plain pointer: this run does not own it, and
    // ReleaseCommandFiles leaves it open.
    if (CTable* open = CTable::FindOpenTable(path)) {
        if (m_reports.AddBorrowed(open, windowFlag) != 0)
            return nullptr;
        if (open->IsInFormatState() && Interpreter())
            Interpreter()->SwitchWindowToDataState(open);
        // Pages count from 1, and 0 means that none is current. Only then is page 1 loaded; a
        // table standing on page 3 of 5 stays there.
        if ((open->GetPageCount() == 0 || open->GetCurrentPage() == 0) && !CheckTableWrite(open->SetCurrentPage(1)))
            return nullptr;
        return open;
    }

    // Both existence tests let a missing file through to CTable::Open, whose failure is reported
    // below. An existing file of another format is refused here, before a hook sees it; with the
    // interpreter's messages off this happens silently.
    if (QFileInfo::exists(path) && !CCompoundStorage::IsCompoundFile(path)) {
        IShlInterpreter* interpreter = Interpreter();
        if (!interpreter || interpreter->MessagesOn())
            ShowMessageBox(CRunErrors::TextOf(kOldVersionText, path));
        return nullptr;
    }
    if (QFileInfo::exists(path)) {
        // The version hook runs first, and when it refuses, the password is not asked for. No
        // message is shown here for either refusal.
        if (!m_hooks.InCurrentVersion(path) || !m_hooks.PasswordAccepted(path))
            return nullptr;
    }

    std::unique_ptr<CTable> table = CTable::Open(path).table;
    if (!table) {
        ShowMessageBox(CCompoundStorage::IsHeldByAnotherProcess(path) ? InUseText(path) : LoadResString(kOpenReportText));
        return nullptr;
    }
    // The pointer is taken before the move, since the list owns the table afterwards and the local
    // one is empty.
    CTable* opened = table.get();
    if (m_reports.Add(std::move(table), windowFlag) != 0) {
        ShowMessageBox(LoadResString(kManageReportText));
        return nullptr;
    }
    // The table is already listed at this point, so a failure returns none to the caller but does
    // not destroy the report.
    if (!CheckTableWrite(opened->DiscardFormatChanges(0)))
        return nullptr;
    // A report whose first page cannot be read stays in the list, which lets it go at the run's end.
    if ((opened->GetPageCount() == 0 || opened->GetCurrentPage() == 0) && !CheckTableWrite(opened->SetCurrentPage(1)))
        return nullptr;
    return opened;
}

int CRunContext::AddCommandFile(std::unique_ptr<CTable> table, int windowFlag)
{
    return m_reports.Add(std::move(table), windowFlag);
}

int CRunContext::CloseCommandFile(CTable* table, int keep)
{
    m_reports.Close(table, keep);
    return 0;
}

int CRunContext::CloseCurrentFile(CTable*& next)
{
    // Cleared first, so that the caller gets no stale pointer when there is nothing to close.
    next = nullptr;
    // The entry leaves the list here, which makes this local node the only holder of an owned
    // table.
    std::optional<CommandFile> node = m_reports.TakeFirstShown();
    if (!node)
        return kNoCurrentFile;
    if (node->OwnedHere()) {
        // Unsaved changes are dropped.
        node->owned->DropFormatChanges();
        node->owned->DropUnflushedChangesOnClose();
        node->owned.reset();
    } else if (Interpreter()) {
        // A borrowed table belongs to its window, so the window is closed rather than the table
        // destroyed. Without an interpreter only the list entry goes.
        Interpreter()->CloseTableWindow(node->table);
    }
    // Asked after the removal, so it cannot name the report just closed.
    next = m_reports.FirstShown();
    return 0;
}

void CRunContext::HandBackToWindow(CommandFile& node)
{
    CTable& table = *node.owned;
    // Page and paths are copied now because the reference to the table dangles once node.owned is
    // reset.
    const int currentPage = int(table.GetCurrentPage());
    const QString path = table.GetPathName();
    const QString source = table.GetOriginalPath();
    // The order matters: changes reach the file while the table exists, the table is closed, the
    // working copy is exported by its path, and only then is the lock on that path released,
    // before the window opens the report.
    COpenedReports::WriteBack(table);
    node.owned.reset();
    const bool workingCopy = CWorkingCopyExport::IsWorkingCopy(path, source);
    if (workingCopy)
        CWorkingCopyExport(m_hooks.DataExchange()).WriteBack(path, source);
    COpenedReports::UnlockOwnLock(path);
    const QString shownPath = workingCopy ? source : path;
    if (!m_hooks.OpenInWindow(shownPath)) {
        ShowRunErrorById(kOpenFileText);
        return;
    }
    // The old table is gone, so the one the window loaded is found by its path.
    CTable* shown = CTable::FindOpenTable(shownPath);
    IShlInterpreter* interpreter = Interpreter();
    if (shown == nullptr || interpreter == nullptr)
        return;
    int page = currentPage;
    // The saved page counts only if the reopened report still has it: a saved page 7 of 5 falls
    // back to the page current before closing. Testing for at least 1 first keeps a negative
    // number from turning into a huge unsigned one.
    if (node.positionSaved != 0 && node.page >= 1 && quint32(node.page) <= shown->GetPageCount())
        page = node.page;
    if (!CheckTableWrite(shown->SetCurrentPage(quint32(std::max(page, 1)))))
        return;
    // Only a record that the page holds: the cursor never goes past the records in use.
    const bool recordOnPage = node.record >= 1 && node.record <= COperandBinding::UsedRecords(*shown, page);
    if (node.positionSaved != 0 && node.recordSaved != 0 && recordOnPage)
        interpreter->MoveToVarAreaRecord(node.record);
    // Comes after the page and cursor moves, so that the window is refreshed at the final
    // position.
    interpreter->UpdateTableWindow(shown, true);
}

void CRunContext::ReleaseCommandFiles()
{
    // The whole list is taken out at once, so it is already empty while the hooks and windows
    // below run.
    for (CommandFile& node : m_reports.TakeAllInOpenOrder()) {
        if (!node.OwnedHere())
            continue;
        if (node.windowFlag == kShowInWindow) {
            HandBackToWindow(node);
            continue;
        }
        // Both paths must be read before the reset, and the table must be closed before its file
        // is exported.
        const QString path = node.owned->GetPathName();
        const QString source = node.owned->GetOriginalPath();
        node.owned.reset();
        if (CWorkingCopyExport::IsWorkingCopy(path, source))
            CWorkingCopyExport(m_hooks.DataExchange()).WriteBack(path, source);
        COpenedReports::UnlockOwnLock(path);
    }
    // Done last, because the interpreter may still point at a table that was just destroyed.
    if (IShlInterpreter* interpreter = Interpreter())
        interpreter->UseDocumentTable();
}

int CRunContext::ExportWorkingCopy(const QString& workingPath, const QString& sourcePath)
{
    return CWorkingCopyExport(m_hooks.DataExchange()).Export(workingPath, sourcePath);
}

// ---- what the compiler asks ----

QString CRunContext::LoadText(int id) const
{
    return LoadResString(id);
}

int CRunContext::TestMode(int mask) const
{
    IShlInterpreter* interpreter = Interpreter();
    // Only the low eight bits of the mask are asked about: 0x101 tests as 0x01. With no
    // interpreter every mode reads as off.
    return interpreter ? interpreter->TestInterpreterMode(quint8(mask)) : 0;
}

bool CRunContext::ExpectsAs() const
{
    IShlInterpreter* interpreter = Interpreter();
    return interpreter && interpreter->m_bExpectAs != 0;
}

int CRunContext::CalcPage() const
{
    IShlInterpreter* interpreter = Interpreter();
    return interpreter ? interpreter->GetCalcPage() : 0;
}

QString CRunContext::CommandText() const
{
    // The command buffer may hold progress texts composed after the statement; the copy does not.
    if (m_statementSource)
        return m_statementSource();
    const CCommandBuffer* buffer = GlobalServices().GetCommandBuffer();
    return buffer ? buffer->CommandText() : QString();
}

std::optional<CurrentTableFacts> CRunContext::CurrentTable() const
{
    IShlInterpreter* interpreter = Interpreter();
    CTable* table = interpreter ? interpreter->GetCurrentTable() : nullptr;
    // A table can only come from an interpreter, so past this test the interpreter is known to
    // exist too.
    if (table == nullptr)
        return std::nullopt;
    CurrentTableFacts facts;
    facts.customKeywordCaption = interpreter->m_strCustomKeywordName;
    facts.currentPage = int(table->GetCurrentPage());
    facts.pageCount = int(table->GetPageCount());
    return facts;
}

void CRunContext::ApplyGetRecordResults(int page)
{
    IShlInterpreter* interpreter = Interpreter();
    CTable* table = interpreter ? interpreter->GetCurrentTable() : nullptr;
    IDataImportService* service = ImportService();
    // With no query areas there is nothing to place, and the current table is not touched.
    if (table == nullptr || service == nullptr || service->QueryAreas().empty())
        return;
    CGetRecordPlacer::ApplyGetRecordResults(*table, service->QueryAreas(), GetRecordPass::ForPage(quint32(page)));
}

QDateTime CRunContext::Now() const
{
    return QDateTime::currentDateTime();
}

std::optional<QString> CRunContext::ActiveReportPath() const
{
    IShlInterpreter* interpreter = Interpreter();
    // The interpreter's current table comes first; the newest listed report answers only when
    // there is none.
    if (CTable* table = interpreter ? interpreter->GetCurrentTable() : nullptr)
        return table->GetPathName();
    if (const CTable* newest = m_reports.Newest())
        return newest->GetPathName();
    return std::nullopt;
}

QString CRunContext::DriveLetterFolder(QChar) const
{
    return QString();
}

QStringList CRunContext::DataSourceTypes() const
{
    IDataImportService* service = GlobalServices().GetImportService();
    return service ? service->DataSourceTypes() : QStringList();
}

IDataImportService* CRunContext::ImportService()
{
    return GlobalServices().GetImportService();
}

void InstallRunContext()
{
    // Only registers the factory; no context exists until the services object first needs one. The
    // factory notes the plain pointer before ownership passes on, and the destructor clears it
    // again.
    GlobalServices().SetRunContextFactory([] {
        auto context = std::make_unique<CRunContext>();
        g_pProgramContext = context.get();
        return context;
    });
}

CRunContext* RunContext()
{
    // Made now when the services object has none yet; the program's only when InstallRunContext's factory made it.
    GlobalServices().GetRunContext();
    return g_pProgramContext;
}
