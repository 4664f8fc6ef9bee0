#include "command/FileCommands.h"

#include "calc/CmdCompiler.h"
#include "calc/RunContext.h"
#include "command/FileCommandOperands.h"
#include "command/FileCommandsTempFolder.h"
#include "command/IDocumentCommands.h"
#include "command/ReportTypeConversions.h"
#include "command/ShlInterpreter.h"
#include "model/GlobalServices.h"
#include "model/Table.h"
#include "model/TableStructure.h"
#include "model/UiHost.h"

#include <QDir>
#include <QFileInfo>

using namespace CommandOperands;

namespace {

constexpr int kMaxReportName = 259;

const QString kNewFailed = QStringLiteral("新建文件失败!");
const QString kOpenNeedsName = QStringLiteral("OPEN命令后面接文件名!");
const QString kOpenBadForm = QStringLiteral("OPEN命令格式不对!");
const QString kFileMissing = QStringLiteral("文件不存在!");
const QString kOpenDocumentFailed = QStringLiteral("打开文件错误。");
const QString kReportNameTooLong = QStringLiteral("报表文件名过长!");
const QString kOpenReportFile = QStringLiteral("请打开Tarvik报表文件!");
const QString kReportNotFound = QStringLiteral("没有找到%1文件,请检查磁盘");
const QString kCloseBadForm = QStringLiteral("命令格式错，请参考手册。");
const QString kFormatNotSupported = QStringLiteral("文件格式不支持!");
const QString kOpenFileError = QStringLiteral("打开文件错");
const QString kEmptyName = QStringLiteral("文件名不能为空串！");
const QString kCopyNotReport = QStringLiteral("不能拷贝到非REP文件!");
const QString kTargetOpen = QStringLiteral("目标文件已打开不能覆盖!");
const QString kCopyFailed = QStringLiteral("拷贝失败！");
const QString kCopyQuestion = QStringLiteral("是否覆盖文件");
const QString kCopyBadForm = QStringLiteral("命令格式错误，请参考手册。");
const QString kOverwriteQuestion = QStringLiteral("是否要覆盖文件");
const QString kSaveFailed = QStringLiteral("保存文件失败！");
const QString kSaveAsFlushFailed = QStringLiteral("保存文件失败！不能执行SAVE AS命令！");
const QString kCopyToFlushFailed = QStringLiteral("保存文件失败！不能执行COPY TO命令！");
const QString kPageSaveFlushFailed = QStringLiteral("保存文件失败！不能执行PAGE SAVE AS命令！");

// A save that failed says so and keeps the run from ending as a success.
void ShowSaveFailure(const QString& text)
{
    ShowStatusText(text);
    if (CRunContext* context = RunContext())
        context->NoteSaveFailure();
}

} // namespace

IShellHost* CFileCommands::DocumentRoad() const
{
    IShellHost* shell = m_interpreter.Shell();
    return shell && shell->HasDocumentRoad() ? shell : nullptr;
}

// ---- new ----

int CFileCommands::CmdNew()
{
    RequireEndAfter(m_interpreter.Compiler());
    if (IShellHost* shell = DocumentRoad())
        return NewDocument(*shell);
    const QString path = FileCommandsTempFolder::NewFilePath(QStringLiteral("$tk"), QStringLiteral(".rep"));
    CTable* table = path.isEmpty() ? nullptr : m_reports.Open(path);
    if (!table) {
        ShowStatusText(kNewFailed);
        return -1;
    }
    m_interpreter.SetCurrentTable(table);
    // A batch file goes on with format commands at once.
    if (!table->IsInFormatState())
        ThrowIfFailed(table->EnterFormatState());
    return 0;
}

int CFileCommands::NewDocument(IShellHost& shell)
{
    CZaqsDoc* document = shell.NewDocument();
    if (!document) {
        ShowStatusText(kNewFailed);
        return -1;
    }
    m_interpreter.SetCurrentDocument(document);
    CTable* table = m_interpreter.UseDocumentTable();
    // A batch file goes on with format commands at once.
    if (table && !table->IsInFormatState() && m_interpreter.TestInterpreterMode(CShlInterpreter::kModeBatch))
        m_interpreter.SwitchWindowToFormatState(table);
    return 0;
}

// ---- open ----

int CFileCommands::CmdOpen()
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    compiler.NextToken();
    if (compiler.TokenKind() == TK_END_STATEMENT) {
        ShowStatusText(kOpenNeedsName);
        return -1;
    }
    if (compiler.TokenKind() == TK_REPORT)
        return OpenReport();
    QString name;
    if (!TakeFileName(compiler, name)) {
        if (compiler.TokenKind() == TK_VARIABLE)
            ThrowRunError(ERR_NO_FILE_NAME);
        ShowStatusText(kOpenBadForm);
        return -1;
    }
    RequireEndAfter(compiler);
    const QString path = CompletePath(name, QStringLiteral("rep"));
    if (!QFileInfo::exists(path)) {
        ShowStatusText(kFileMissing);
        return -1;
    }
    return OpenByName(path);
}

int CFileCommands::OpenReport()
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    compiler.NextToken();
    QString name;
    if (!TakeFileName(compiler, name))
        ThrowRunError(ERR_NO_FILE_NAME);
    RequireEndAfter(compiler);
    const QString path = CompletePath(name, QStringLiteral("rep"));
    if (path.size() > kMaxReportName) {
        ShowStatusText(kReportNameTooLong);
        return -1;
    }
    if (ExtensionOf(path) != u"REP") {
        ShowStatusText(kOpenReportFile);
        return -1;
    }
    if (!QFileInfo::exists(path)) {
        ShowStatusText(kReportNotFound.arg(QDir::toNativeSeparators(path)));
        return -1;
    }
    return OpenByName(path);
}

int CFileCommands::OpenByName(const QString& path)
{
    // A report that cannot be opened stops the command as a failure: what follows would act on another report.
    if (IShellHost* shell = DocumentRoad()) {
        CZaqsDoc* document = shell->OpenDocumentFile(path);
        if (!document) {
            ShowStatusText(kOpenDocumentFailed);
            return -1;
        }
        m_interpreter.SetCurrentDocument(document);
        m_interpreter.UseDocumentTable();
        return 0;
    }
    // Without a window, `open` stands for the document's open: a workbook is read with its formats.
    return OpenReportOfAnyType(path, ReportTypeConversions::WorkbookRoad::WithFormats) ? 0 : -1;
}

CTable* CFileCommands::OpenReportOfAnyType(const QString& path, ReportTypeConversions::WorkbookRoad road)
{
    if (!ReportTypeConversions::IsOtherType(ExtensionOf(path))) {
        CTable* table = m_reports.Open(path);
        if (table)
            m_interpreter.SetCurrentTable(table);
        return table;
    }
    // Another type opens as a temporary report that remembers the file it came from.
    const QString report = ReportTypeConversions::ToTemporaryReport(path, road);
    CTable* table = report.isEmpty() ? nullptr : m_reports.Open(report);
    if (table) {
        table->SetOriginalPath(path);
        m_interpreter.SetCurrentTable(table);
    }
    return table;
}

// ---- close ----

int CFileCommands::CmdClose()
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    compiler.NextToken();
    if (compiler.TokenKind() == TK_END_STATEMENT) {
        if (CloseActiveDocument())
            return 0;
        CTable* closing = m_interpreter.GetCurrentTable();
        if (closing && m_reports.Holds(closing)) {
            m_interpreter.SetCurrentTable(m_reports.Close(closing, CFileCommandsOpenReports::Closing::DropUnsaved));
        } else if (CRunContext* context = RunContext()) {
            CTable* next = nullptr;
            context->CloseCurrentFile(next);
            m_interpreter.ForgetTable(closing);
            m_interpreter.SetCurrentTable(next);
        }
        return 0;
    }
    if (compiler.TokenKind() == TK_ALL) {
        RequireEndAfter(compiler);
        if (!CloseAllDocuments())
            return 0;
        WriteBackCommandFiles();
        return 0;
    }
    ShowStatusText(kCloseBadForm);
    return 0;
}

bool CFileCommands::CloseActiveDocument()
{
    IShellHost* shell = DocumentRoad();
    if (!shell || !shell->ActiveDocument() ||
        !m_interpreter.TestInterpreterMode(CShlInterpreter::kModeInteractive | CShlInterpreter::kModeBatch))
        return false;
    // The active document is closed when the commands act on it (or on nothing): a report that the commands
    // opened by name is closed as before.
    CTable* current = m_interpreter.GetCurrentTable();
    if (current && !m_interpreter.FindDocumentOfTable(current))
        return false;
    // The changes of a report closed by `close` are dropped where nobody can answer. A document the user keeps
    // open (a cancelled question) is an answer, not a failure: the command is done either way.
    (void)shell->CloseActiveDocument(IUiHost::Answer::No);
    m_interpreter.SetCurrentDocument(shell->ActiveDocument());
    m_interpreter.UseDocumentTable();
    return true;
}

bool CFileCommands::CloseAllDocuments()
{
    IShellHost* shell = DocumentRoad();
    if (!shell)
        return true;
    // Batch files keep their changes: where nobody can answer, the documents are saved. A save that fails is
    // shown by the save and kept by the shell for the run's exit code; such a document still closes, so what
    // stays open is the answer here.
    (void)shell->CloseAllDocuments(IUiHost::Answer::Yes);
    m_interpreter.SetCurrentDocument(shell->ActiveDocument());
    m_interpreter.UseDocumentTable();
    return !shell->HasDocumentWindows();
}

void CFileCommands::WriteBackCommandFiles()
{
    m_interpreter.SetCurrentTable(nullptr);
    m_reports.CloseAll();
    CRunContext* context = RunContext();
    if (!context)
        return;
    // With no window to hand the current report back to, it is written back like every other one.
    for (CRunContext::CommandFile& file : context->OpenedReports().Files())
        file.windowFlag = CRunContext::kNoWindow;
    context->CloseOtherCommandFiles();
}

// ---- save ----

bool CFileCommands::IsUnnamedNewReport(const CTable& table)
{
    const QString folder = FileCommandsTempFolder::Path();
    return !folder.isEmpty() && QFileInfo(table.GetPathName()).absolutePath() == QFileInfo(folder).absoluteFilePath();
}

IDocumentCommands* CFileCommands::CurrentDocumentCommands() const
{
    IShellHost* shell = m_interpreter.Shell();
    if (!shell || !m_interpreter.IsTableOfCurrentDocument())
        return nullptr;
    return shell->CommandsOf(m_interpreter.GetInterpreterDocument());
}

bool CFileCommands::MayOverwrite(const QString& question, const QString& path)
{
    if (m_interpreter.SwitchOff != 0 || !QFileInfo::exists(path))
        return true;
    const QString text = question + QDir::toNativeSeparators(path) + u'?';
    return GlobalServices().GetUiHost()->AskYesNo(text, IUiHost::Answer::No) == IUiHost::Answer::Yes;
}

int CFileCommands::CmdSave()
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    m_interpreter.m_bExpectAs = 1;
    compiler.NextToken();
    m_interpreter.m_bExpectAs = 0;
    // The word reads as the keyword only while the compiler's environment follows this interpreter's flag.
    const bool withAs = compiler.TokenKind() == TK_AS ||
                        (compiler.TokenKind() == TK_IDENTIFIER && compiler.CurrentToken().text == u"as");
    if (!withAs) {
        RequireEndHere(compiler);
        CTable* table = RequireCurrentTable(m_interpreter);
        if (!table)
            return -1;
        if (IDocumentCommands* document = CurrentDocumentCommands()) {
            // The document saves itself as its File Save command does: working copy written back, ".rbk".
            if (!document->DoFileSave()) {
                ShowSaveFailure(kSaveFailed);
                return -1;
            }
            return 0;
        }
        // A report made by `new` lives in the private folder until `save as` names its file: saving it there
        // would lose it with the folder.
        if (IsUnnamedNewReport(*table) || table->Flush() != 0) {
            ShowSaveFailure(kSaveFailed);
            return -1;
        }
        return 0;
    }

    compiler.NextToken();
    QString name;
    if (!TakeFileName(compiler, name))
        ThrowRunError(ERR_SYNTAX);
    RequireEndAfter(compiler);
    const QString path = CompletePath(name, QStringLiteral("rep"));
    const QString extension = ExtensionOf(path);
    if (extension != u"REP" && !ReportTypeConversions::IsOtherType(extension)) {
        ShowStatusText(kFormatNotSupported);
        return -1;
    }
    // Another report that is open is never overwritten under the table that works on it.
    if (CTable* open = CTable::FindOpenTable(path); open && open != m_interpreter.GetCurrentTable()) {
        ShowStatusText(kTargetOpen);
        return -1;
    }
    if (SaveReportAs(path, kSaveAsFlushFailed) < 0)
        return -1;
    if (extension != u"REP")
        return 0;
    if (!OpenReportOfAnyType(path)) {
        ShowStatusText(kOpenFileError);
        return -1;
    }
    m_interpreter.m_bReleasePending = 1;
    return 1;
}

CTable* CFileCommands::FlushedTableFor(const QString& path, const QString& flushFailedText)
{
    if (!MayOverwrite(kOverwriteQuestion, path))
        return nullptr;
    CTable* table = m_interpreter.GetCurrentTable();
    if (!table)
        return nullptr;
    if (table->Flush() != 0) {
        ShowSaveFailure(flushFailedText);
        return nullptr;
    }
    return table;
}

int CFileCommands::SaveReportAs(const QString& path, const QString& flushFailedText)
{
    CTable* table = FlushedTableFor(path, flushFailedText);
    if (!table)
        return -1;
    if (ReportTypeConversions::IsOtherType(ExtensionOf(path)))
        return ReportTypeConversions::WritePages(*table, path) ? 1 : -1;
    if (QFileInfo(table->GetPathName()) == QFileInfo(path))
        return 1;
    table->CloseStreams();
    const bool copied = CopyFileSafely(table->GetPathName(), path);
    ThrowIfFailed(table->ReopenStreams());
    if (!copied) {
        ShowSaveFailure(kSaveFailed);
        return -1;
    }
    GlobalServices().m_fileService.UnlockReportFile(path);
    return 1;
}

int CFileCommands::SavePageAs(const QString& path, int page)
{
    if (CTable::FindOpenTable(path)) {
        ShowStatusText(kTargetOpen);
        return -1;
    }
    if (ReportTypeConversions::IsOtherType(ExtensionOf(path)))
        return SavePageAsOtherType(path, page);
    if (SaveReportAs(path, kPageSaveFlushFailed) < 0)
        return -1;
    return KeepOnlyPage(path, page);
}

int CFileCommands::SavePageAsOtherType(const QString& path, int page)
{
    CTable* table = FlushedTableFor(path, kPageSaveFlushFailed);
    if (!table)
        return -1;
    if (!ReportTypeConversions::WritePage(*table, path, page) || !QFileInfo::exists(path))
        return -1;
    // The new file is shown in a window of its own; a workbook is left for the spreadsheet program.
    const QString extension = ExtensionOf(path);
    if (IShellHost* shell = DocumentRoad(); shell && extension != u"XLS" && extension != u"XLSX")
        shell->OpenDocumentFile(path);
    return 1;
}

int CFileCommands::KeepOnlyPage(const QString& path, int page)
{
    std::unique_ptr<CTable> copy = CTable::Open(path).table;
    if (!copy) {
        ShowSaveFailure(kSaveFailed);
        return -1;
    }
    // The other pages go from the last one down.
    int status = 0;
    for (int other = int(copy->GetPageCount()); other >= 1 && status == 0; --other) {
        if (other != page)
            status = copy->DeleteRowsColsPages(other, 1, TableStructure::kPages);
    }
    if (status == 0)
        status = copy->Flush();
    copy.reset();
    GlobalServices().m_fileService.UnlockReportFile(path);
    if (status != 0) {
        ShowSaveFailure(kSaveFailed);
        return -1;
    }
    return 1;
}

// ---- copy ----

int CFileCommands::CmdCopy()
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    if (!RequireCurrentTable(m_interpreter))
        return -1;
    compiler.NextToken();
    const bool structureOnly = compiler.TokenKind() == TK_STRUCTURE;
    if (structureOnly && compiler.NextToken() != TK_TO)
        ThrowRunError(ERR_EXPECTED_KEYWORD);
    if (compiler.TokenKind() != TK_TO) {
        ShowStatusText(kCopyBadForm);
        return -1;
    }
    compiler.NextToken();
    QString name;
    if (!TakeFileName(compiler, name))
        ThrowRunError(ERR_NO_FILE_NAME);
    RequireEndAfter(compiler);
    if (name.isEmpty()) {
        ShowStatusText(kEmptyName);
        return -1;
    }
    const QString path = CompletePath(name, QStringLiteral("rep"));
    if (ExtensionOf(path) != u"REP") {
        ShowStatusText(kCopyNotReport);
        return -1;
    }
    // An open report is never overwritten under the table that works on it.
    if (CTable::FindOpenTable(path)) {
        ShowStatusText(kTargetOpen);
        return -1;
    }
    return structureOnly ? CopyStructureTo(path) : CopyTo(path);
}

int CFileCommands::CopyTo(const QString& path)
{
    // A copy that is declined or fails is told and is no error of the statement: a batch file goes on.
    if (SaveReportAs(path, kCopyToFlushFailed) < 0) {
        ShowStatusText(kCopyFailed);
        return 0;
    }
    m_interpreter.m_bReleasePending = 1;
    return 0;
}

int CFileCommands::CopyStructureTo(const QString& path)
{
    // Answering No keeps the file and is no failure.
    if (!MayOverwrite(kCopyQuestion, path))
        return 0;
    // The format with no pages: the report copied, then every page taken away.
    const int kept = m_interpreter.SwitchOff; // the question was asked already
    m_interpreter.SwitchOff = 1;
    const int written = SaveReportAs(path, kCopyToFlushFailed);
    m_interpreter.SwitchOff = kept;
    if (written < 0 || KeepOnlyPage(path, 0) < 0)
        return -1;
    if (!OpenReportOfAnyType(path)) {
        ShowStatusText(kOpenFileError);
        return -1;
    }
    m_interpreter.m_bReleasePending = 1;
    return 0;
}

// ---- exit ----

int CFileCommands::CmdExit()
{
    RequireEndAfter(m_interpreter.Compiler());
    if (!CloseAllDocuments())
        return 0;
    WriteBackCommandFiles();
    m_interpreter.m_bReleasePending = 0;
    if (m_exitHandler)
        m_exitHandler();
    return 0;
}
