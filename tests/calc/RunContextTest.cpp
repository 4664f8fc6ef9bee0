/*
 * Tests the run context: error messages, variables, the list of reports a run opens, the
 * write-back of working copies and the statement text. The report tests follow one path:
 * OpenCommandFile completes the name and lists the report, and ReleaseCommandFiles later lets go
 * of what the run owns. HandBackTest adds reports that are to be shown in a window after the run.
 * Hooks are passed in with SetHost, and messages are read back through Status or the user
 * interface's message list.
 */
#include "EvalTestFixture.h"

#include "calc/ErrorCodes.h"
#include "calc/KeywordTables.h"
#include "model/IDataExchange.h"
#include "tests/model/OpenedTable.h"

#include <QFileInfo>

namespace {

class RunContextTest : public EvalBench
{
protected:
    // A report of `pages` pages on disk, not open anywhere.
    QString ReportOnDisk(const QString& name, quint32 pages)
    {
        // The table is written, its path copied and the interpreter's pointer cleared before
        // pop_back closes it. After that the reference table is no longer valid, and only the path
        // is returned.
        CTable& table = NewReport(name, pages);
        EXPECT_EQ(table.Flush(), 0);
        const QString path = table.GetPathName();
        m_interpreter->SetCurrentTable(nullptr);
        m_tables.pop_back();
        return path;
    }
};

// The typed run context is the one the services object holds, made on first use; a run context made apart from
// the services (this fixture's) is never taken for the program's.
TEST_F(RunContextTest, TheProgramsRunContextIsTheOneTheServicesHold)
{
    m_services.UseNoRunContext(); // an earlier test of this program may have made the services' context
    // Installed only after the services' context has been dropped, so that the calls below show
    // the context being made from the start.
    InstallRunContext();
    CRunContext* program = RunContext();
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(static_cast<IRunContext*>(program), GlobalServices().GetRunContext());
    EXPECT_NE(program, m_context.get());
    EXPECT_EQ(RunContext(), program) << "made once, kept to the end of the run";
}

TEST_F(RunContextTest, ErrorTextsByCodeAndContext)
{
    const FunctionEntry total{QStringLiteral("total"), 72, 3};
    struct Case { int code; int context; QString expected; };
    // One code can have several texts: 12 reads differently in contexts 13, 3 and 14, and in
    // context 3 it begins with the function's name. Code 5 reads the same in 13 and 3. A code such
    // as 61944 is itself the number of its text.
    const Case cases[] = {
        {5, 13, Text(61901)},
        {5, 3, Text(61901)},
        {12, 13, Text(62881)},
        {12, 3, QStringLiteral("total 函数语法错误！")},
        {12, 14, Text(62887)},
        {ERR_EXPRESSION_TOO_COMPLEX, 2, QStringLiteral("表达式太复杂！")},
        {ERR_INTERNAL, 2, Text(62884)},
        {57, 2, QStringLiteral("无效命令或错误参数！请查阅帮助。")},
        {61944, 6, Text(61944)},
    };
    for (const Case& c : cases) {
        // Context and function are set anew for each case, so that no message builds on what the
        // last one left.
        m_context->ErrorState().context = c.context;
        m_context->ErrorState().function = &total;
        // Showing an error always returns -1 here, and the code can be read back afterwards.
        EXPECT_EQ(m_context->ShowRunError(c.code), -1);
        EXPECT_EQ(Status(), c.expected) << c.code << " in " << c.context;
        EXPECT_EQ(m_context->GetLastErrorCode(), c.code);
    }
}

TEST_F(RunContextTest, FormulaBeingCalculatedPrefixesTheNextMessageOnly)
{
    // In this mode the message starts with the formula, without its "let ". Showing it uses the
    // formula up, so the second message has the bare text.
    m_interpreter->SetMode(IShlInterpreter::kModeRecalculation);
    m_context->SetCurrentFormula(QStringLiteral("let C3=A1/B1"));
    m_context->ShowRunErrorById(61942);
    EXPECT_EQ(Status(), QStringLiteral("单元公式：C3=A1/B1\n\n除法溢出！"));
    m_context->ShowRunErrorById(61942);
    EXPECT_EQ(Status(), QStringLiteral("除法溢出！"));

    m_interpreter->SetMode(0);
    // Set again, since the first message has used it up; outside recalculation mode it is not
    // shown.
    m_context->SetCurrentFormula(QStringLiteral("let C3=A1/B1"));
    m_context->ShowRunErrorById(61942);
    EXPECT_EQ(Status(), QStringLiteral("除法溢出！"));
}

TEST_F(RunContextTest, EightyVariablesAtMost)
{
    // Fills the list with &v0 to &v79.
    for (int i = 0; i < CRunVariables::kMaxVariables; ++i)
        ASSERT_EQ(m_context->StoreVariableValue(QStringLiteral("&v%1").arg(i), nullptr, EvalValue::Number(i)), 1);
    // Looking for a name that is not there returns null and does not take a place in the list.
    EXPECT_EQ(m_context->FindVariable(QStringLiteral("&extra")), nullptr);
    EXPECT_EQ(m_context->StoreVariableValue(QStringLiteral("&extra"), nullptr, EvalValue::Number(1)), -1);
    EXPECT_EQ(Status(), QStringLiteral("自定义的变量太多！"));
    EXPECT_EQ(m_context->Variables().Count(), 80);
    // An existing one can still change.
    EXPECT_EQ(m_context->StoreVariableValue(QStringLiteral("&V7"), nullptr, EvalValue::Text(QStringLiteral("t"))), 1);
    EXPECT_TRUE(m_context->FindVariable(QStringLiteral("&v7"))->IsText());
    // A null name deletes the variables altogether.
    EXPECT_EQ(m_context->DeleteVariable(nullptr), 1);
    EXPECT_EQ(m_context->Variables().Count(), 0);
}

TEST_F(RunContextTest, VariableNamesAndSlots)
{
    // Nine letters after the & are too many; the name is refused and not cut short, so nothing is
    // stored.
    EXPECT_EQ(m_context->StoreVariableValue(QStringLiteral("&abcdefghi"), nullptr, EvalValue::Number(1)), -1);
    EXPECT_EQ(Status(), Text(61918));
    EXPECT_EQ(m_context->Variables().Count(), 0);

    m_context->StoreVariableValue(QStringLiteral("&a"), nullptr, EvalValue::Number(1));
    m_context->StoreVariableValue(QStringLiteral("&b"), nullptr, EvalValue::Text(QStringLiteral("x")));
    m_context->StoreVariableValue(QStringLiteral("&c"), nullptr, EvalValue::Number(3));
    // The pointer is kept to show below that deleting &a does not move the record of &c.
    EvalValue* c = m_context->FindVariable(QStringLiteral("&C"));
    // Compiled while &a still exists, so the code is bound to the variable's record.
    const CompiledExpr readsA = Expression(QStringLiteral("&a+1"));
    const QString a = QStringLiteral("&a");
    EXPECT_EQ(m_context->DeleteVariable(&a), 1);
    // The second deletion finds nothing and returns 0, which is no error.
    EXPECT_EQ(m_context->DeleteVariable(&a), 0);
    // Deleting moves nothing: a slot another expression holds keeps its variable.
    EXPECT_EQ(m_context->FindVariable(QStringLiteral("&c")), c);
    EXPECT_EQ(c->number, 3);
    // Code compiled before the deletion still reads a live record, and the name comes back to it.
    EXPECT_EQ(m_evaluator->EvaluateExpression(readsA).number, 2);
    // Storing the name again reaches the record the old code reads: 10+1 gives 11.
    m_context->StoreVariableValue(QStringLiteral("&a"), nullptr, EvalValue::Number(10));
    EXPECT_EQ(m_evaluator->EvaluateExpression(readsA).number, 11);

    QString lines;
    // Kind 1 lists the numbers, 2 the texts and 0 both; the return value is the count. The text
    // passed in is replaced and not added to, as the second call shows. &a stands after &c because
    // it was stored again later.
    EXPECT_EQ(m_context->ListVariables(1, lines), 2);
    EXPECT_EQ(lines, QStringLiteral("    &c\r\n    &a\r\n"));
    EXPECT_EQ(m_context->ListVariables(2, lines), 1);
    EXPECT_EQ(lines, QStringLiteral("    &b\r\n"));
    EXPECT_EQ(m_context->ListVariables(0, lines), 3);
}

TEST_F(RunContextTest, OpeningReportsByName)
{
    const QString sales = QDir(m_dir.path()).filePath(QStringLiteral("sales.rep"));
    struct Case { QString given; QString expected; };
    const Case cases[] = {
        {QStringLiteral("sales"), sales},
        {QStringLiteral("sales.rep.bak"), sales},
        {sales, sales},
        {QStringLiteral("SALES.REP"), QDir(m_dir.path()).filePath(QStringLiteral("SALES.REP"))},
    };
    CTable* first = nullptr;
    for (const Case& c : cases) {
        // A copy, because the call replaces the name with the full path.
        QString path = c.given;
        CTable* table = m_context->OpenCommandFile(path, 0);
        ASSERT_NE(table, nullptr) << c.given.toStdString();
        // What follows ".rep" in "sales.rep.bak" is dropped. SALES.REP keeps its capitals in the
        // path and still finds the table already open.
        EXPECT_EQ(path, c.expected);
        if (first == nullptr)
            first = table;
        EXPECT_EQ(table, first) << "the same report is opened once";
    }
    // Four openings leave one entry in the list.
    EXPECT_EQ(m_context->OpenedReports().Count(), 1);
    EXPECT_GE(first->GetPageCount(), 1u);

    QString workbook = QStringLiteral("sales.xls");
    // Another extension is refused with a message and gives null.
    EXPECT_EQ(m_context->OpenCommandFile(workbook, 0), nullptr);
    EXPECT_EQ(Status(), QStringLiteral("不能打开非Rep文件！"));

    m_context->ReleaseCommandFiles();
    EXPECT_EQ(m_context->OpenedReports().Count(), 0);
    EXPECT_EQ(CTable::FindOpenTable(sales), nullptr);
    // Releasing closes the table and leaves its file on disk.
    EXPECT_TRUE(QFileInfo::exists(sales));
}

// A report the run opened and a command keeps at its close stays listed, so that the run's end still lets it go.
TEST_F(RunContextTest, AReportKeptAtItsCloseGoesAtTheRunsEnd)
{
    QString path = QDir(m_dir.path()).filePath(QStringLiteral("kept.rep"));
    CTable* table = m_context->OpenCommandFile(path, 0);
    ASSERT_NE(table, nullptr);
    // The second argument, 1, asks to keep the report: it stays both listed and open until the
    // release below.
    EXPECT_EQ(m_context->CloseCommandFile(table, 1), 0);
    EXPECT_EQ(m_context->OpenedReports().Count(), 1);
    EXPECT_EQ(CTable::FindOpenTable(path), table);
    m_context->ReleaseCommandFiles();
    EXPECT_EQ(m_context->OpenedReports().Count(), 0);
    EXPECT_EQ(CTable::FindOpenTable(path), nullptr);
}

TEST_F(RunContextTest, ReportOpenInAWindowIsBorrowedNotClosed)
{
    // This table is held by the test, as a window would hold one, so the run finds it already
    // open.
    CTable& shown = NewReport(QStringLiteral("shown.rep"), 2);
    QString path = QStringLiteral("shown");
    EXPECT_EQ(m_context->OpenCommandFile(path, 0), &shown);
    ASSERT_EQ(m_context->OpenedReports().Count(), 1);
    // An entry not owned here is only taken off the list by the release; the table itself stays
    // open.
    EXPECT_FALSE(m_context->OpenedReports().Files().front().OwnedHere());
    m_context->ReleaseCommandFiles();
    EXPECT_EQ(CTable::FindOpenTable(shown.GetPathName()), &shown);
}

TEST_F(RunContextTest, OldFlatReportIsRefusedInAMessageBox)
{
    const QString old = QDir(m_dir.path()).filePath(QStringLiteral("old.rep"));
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ZAQ flat report of an old version");
    // Closed first, so that the bytes are in the file when the run context reads it.
    file.close();
    QString path = old;
    EXPECT_EQ(m_context->OpenCommandFile(path, 0), nullptr);
    // This refusal goes to the message list and not to the status line, and the text begins with
    // the full path.
    ASSERT_EQ(m_host->messages.size(), 1);
    EXPECT_EQ(m_host->messages.front(), old + QStringLiteral("版本错误,请使用8.0以上版本文件！"));
}

// A report on disk opens for a command only once it is in the current version and its password is given; the
// version comes first, and a refused report is not listed.
TEST_F(RunContextTest, AReportOnDiskOpensOnlyPastItsVersionAndPassword)
{
    struct Case { const char* name; bool converted; bool password; QStringList asked; bool opened; };
    // After a refused version the password is not asked for, so the middle case has one entry in
    // asked.
    const Case cases[] = {
        {"both pass", true, true, {QStringLiteral("version"), QStringLiteral("password")}, true},
        {"old version", false, true, {QStringLiteral("version")}, false},
        {"wrong password", true, false, {QStringLiteral("version"), QStringLiteral("password")}, false},
    };
    for (const Case& c : cases) {
        const QString path = ReportOnDisk(QStringLiteral("guarded.rep"), 1);
        QStringList asked;
        RunContextHost host;
        // The hooks hold references to path, asked and the case, which live for one round only;
        // the host is therefore cleared at the end of the round.
        host.convertOldVersion = [&](const QString& given) {
            EXPECT_EQ(given, path);
            asked << QStringLiteral("version");
            return c.converted;
        };
        host.checkFilePassword = [&](const QString&) {
            asked << QStringLiteral("password");
            return c.password;
        };
        m_context->SetHost(host);
        QString name = path;
        CTable* table = m_context->OpenCommandFile(name, 0);
        EXPECT_EQ(table != nullptr, c.opened) << c.name;
        EXPECT_EQ(asked, c.asked) << c.name;
        EXPECT_EQ(m_context->OpenedReports().Count(), c.opened ? 1 : 0) << c.name;
        m_context->ReleaseCommandFiles();
        m_context->SetHost({});
    }
}

// Records the conversions the write-back asks for; Lotus files are not supported.
class CRecordingExchange : public CBasicDataExchange
{
public:
    // The steps in the order they were asked for; a step into a database leaves the suffix of its
    // file name.
    QStringList calls;
    int ConvertReportFileToMdb(const QString&, const QString& database) override
    {
        calls << QFileInfo(database).suffix();
        return 1;
    }
    int ConvertMdbToText(const QString& database, const QString&) override
    {
        calls << QStringLiteral("text");
        // The folder for the database in between has to exist by the time the text is made from
        // it.
        EXPECT_TRUE(QFileInfo::exists(QFileInfo(database).path()));
        return 1;
    }
};

TEST_F(RunContextTest, WorkingCopyWriteBackByExtension)
{
    CRecordingExchange exchange;
    RunContextHost host;
    host.dataExchange = &exchange;
    m_context->SetHost(host);
    // A target with the extension rep, or with none, needs no conversion: the result is 0 and the
    // exchange is not called.
    EXPECT_EQ(m_context->ExportWorkingCopy(QStringLiteral("w.rep"), QStringLiteral("a.rep")), 0);
    EXPECT_EQ(m_context->ExportWorkingCopy(QStringLiteral("w.rep"), QStringLiteral("a")), 0);
    // Text is written in two steps, report to database and database to text, and the result 1
    // tells that something was written.
    EXPECT_EQ(m_context->ExportWorkingCopy(QStringLiteral("w.rep"), QStringLiteral("a.txt")), 1);
    EXPECT_EQ(exchange.calls, (QStringList{QStringLiteral("Mdb"), QStringLiteral("text")}));
    // Lotus and Excel files cannot be written here: nothing is written and the working copy must stay.
    EXPECT_EQ(m_context->ExportWorkingCopy(QStringLiteral("w.rep"), QStringLiteral("a.wk4")), 0);
    EXPECT_EQ(m_context->ExportWorkingCopy(QStringLiteral("w.rep"), QStringLiteral("a.xls")), 0);
    // The host points to the local exchange, so it is cleared before that goes out of scope.
    m_context->SetHost({});
}

// A report a command opened to show it: at the end of the run it is written, closed and opened in a window
// through the shell's hook, on the page the command left it at or the one it remembered.
class HandBackTest : public RunContextTest
{
protected:
    // The shell's window opening: a table on the path, as a window would hold it.
    void WindowsOpen()
    {
        RunContextHost host;
        host.openInWindow = [this](const QString& path) {
            m_opened << path;
            // The table is kept in m_tables, so it stays open after the hook returns and
            // FindOpenTable can find it.
            m_tables.push_back(OpenedTable(path));
            return true;
        };
        m_context->SetHost(host);
    }
    QStringList m_opened;
};

TEST_F(HandBackTest, ShownReportIsWrittenAndOpenedInAWindow)
{
    struct Case
    {
        const char* name;
        int positionSaved;
        int savedPage;
        quint32 expectedPage;
    };
    // The report has four pages and the run leaves it on page 3. A saved page counts only while
    // positionSaved is set and the page exists: 2 is used, 9 is not.
    const Case cases[] = {
        {"the page the run left it at", 0, 1, 3},
        {"the remembered page", 1, 2, 2},
        {"a remembered page beyond the pages: the run's", 1, 9, 3},
    };
    for (const Case& c : cases) {
        // Closes the table the last round's window held, so that shown.rep can be built anew.
        m_tables.clear();
        m_opened.clear();
        m_interpreter->updatedWindows.clear();
        const QString path = ReportOnDisk(QStringLiteral("shown.rep"), 4);
        WindowsOpen();
        QString name = path;
        CTable* table = m_context->OpenCommandFile(name, CRunContext::kShowInWindow);
        ASSERT_NE(table, nullptr) << c.name;
        ASSERT_EQ(table->SetCurrentPage(3), 0);
        // The test does not write this number to disk itself, so finding it in the newly opened
        // table shows that the release did.
        ASSERT_EQ(table->SetCellValue(CellValue::OfNumber(42), 1, 1, 3, false), 0);
        // The entry is filled in by hand, as a command that remembers its position would leave it.
        // The reference is not to be used after ReleaseCommandFiles, which empties the list.
        CRunContext::CommandFile& node = m_context->OpenedReports().Files().front();
        node.positionSaved = c.positionSaved;
        node.page = c.savedPage;
        node.recordSaved = 1;
        node.record = 1; // the report has no variable area: no record to move to

        m_context->ReleaseCommandFiles();
        EXPECT_EQ(m_context->OpenedReports().Count(), 0) << c.name;
        ASSERT_EQ(m_opened, QStringList{path}) << c.name;
        CTable* shown = CTable::FindOpenTable(path);
        ASSERT_NE(shown, nullptr) << c.name;
        EXPECT_EQ(shown->GetCurrentPage(), c.expectedPage) << c.name;
        CellValue value;
        EXPECT_EQ(shown->GetCellValue(value, 1, 1, 3), TableStatus::kOk);
        EXPECT_EQ(value.number, 42) << c.name << ": written before it was handed back";
        // Exactly one window is refreshed, and it is the one on the new table.
        EXPECT_EQ(m_interpreter->updatedWindows, std::vector<CTable*>{shown}) << c.name;
        EXPECT_EQ(m_interpreter->movedToRecord, 0) << c.name;
    }
}

TEST_F(HandBackTest, WithoutAWindowTheFailureIsShown)
{
    const QString path = ReportOnDisk(QStringLiteral("nowindow.rep"), 1);
    QString name = path;
    // No host is set here, so there is no hook that could open a window.
    ASSERT_NE(m_context->OpenCommandFile(name, CRunContext::kShowInWindow), nullptr);
    m_context->ReleaseCommandFiles();
    EXPECT_EQ(Status(), Text(62889));
    // The failure does not keep the report: it is closed and taken off the list all the same.
    EXPECT_EQ(CTable::FindOpenTable(path), nullptr);
    EXPECT_EQ(m_context->OpenedReports().Count(), 0);
}

TEST_F(HandBackTest, OnlyThisComputersLockIsCleared)
{
    // This service is shared by the whole program, so the computer name is saved here and put back
    // at the end.
    CReportFileService& service = GlobalServices().m_fileService;
    const QString savedName = service.m_Settings.computerName;
    struct Case
    {
        const char* lockedBy;
        int stillLocked;
    };
    const Case cases[] = {{"OTHERPC", 1}, {"THISPC", 0}};
    for (const Case& c : cases) {
        const QString path = ReportOnDisk(QStringLiteral("locked.rep"), 1);
        // The lock is taken under the name of the case, and then the name is switched to the
        // computer that does the run. For OTHERPC the two differ and the lock stays; for THISPC
        // they agree and the release clears it.
        service.m_Settings.computerName = QString::fromLatin1(c.lockedBy);
        ASSERT_EQ(service.LockReportFile(path), 1) << c.lockedBy;
        service.m_Settings.computerName = QStringLiteral("THISPC");
        QString name = path;
        // A lock held under another name does not stop the report from being opened here.
        ASSERT_NE(m_context->OpenCommandFile(name, 0), nullptr) << c.lockedBy;
        m_context->ReleaseCommandFiles();
        QString holder;
        EXPECT_EQ(service.QueryReportFileLock(path, holder), c.stillLocked) << c.lockedBy;
        if (c.stillLocked) {
            EXPECT_EQ(holder, QString::fromLatin1(c.lockedBy));
        }
        // The lock is given up under the name it was taken with, so that the next round can build
        // and lock the same file.
        service.m_Settings.computerName = QString::fromLatin1(c.lockedBy);
        service.UnlockReportFile(path);
    }
    service.m_Settings.computerName = savedName;
}

TEST_F(RunContextTest, CompilerReadsTheStatementCopyOverTheCommandBuffer)
{
    CCommandBuffer* buffer = GlobalServices().GetCommandBuffer();
    ASSERT_NE(buffer, nullptr);
    ASSERT_TRUE(buffer->SetCommandText(QStringLiteral("let A1=getrecord(...)计算a.rep文件的第0页...")));
    // While no source is set, the text is that of the command buffer.
    EXPECT_EQ(m_context->CommandText(), buffer->CommandText());
    // A source, once set, is asked instead, although the buffer still holds its own text.
    m_context->SetStatementSource([] { return QStringLiteral("let B2=getrecord(...)"); });
    EXPECT_EQ(m_context->CommandText(), QStringLiteral("let B2=getrecord(...)"));
    // An empty function takes the source away again.
    m_context->SetStatementSource({});
}

} // namespace
