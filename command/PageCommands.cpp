/*
 * Carries out page commands on the interpreter's current table. Each command reads its operands
 * from the shared compiler, whose current token moves on as they are taken, and requires the
 * statement to end before it changes anything. Errors in the statement leave as thrown run errors;
 * refusals and failed table calls give -1, mostly after a status text. Changes in the number of
 * pages run under a recalculation guard that lasts until the end of its block.
 */
#include "command/PageCommands.h"

#include "calc/CmdCompiler.h"
#include "command/AppendFromCommand.h"
#include "command/FileCommandOperands.h"
#include "command/FileCommands.h"
#include "command/InterpreterTexts.h"
#include "command/ReportTypeConversions.h"
#include "command/RequireDataStateTable.h"
#include "command/ShlInterpreter.h"
#include "command/SuppressRecalcGuard.h"
#include "model/GlobalServices.h"
#include "model/ServiceHelpers.h"
#include "model/Table.h"
#include "model/TableStructure.h"
#include "model/UiHost.h"

#include <algorithm>

using namespace CommandOperands;

namespace {

const QString kDesignLocked = QStringLiteral("口令错误！不能进入格式设计！");

constexpr int kDisplayText = 64;
constexpr int kCaptionText = 20;

const QString kCountBelowOne = QStringLiteral("追加表页数必须大于0！");
const QString kAppendFailed = QStringLiteral("追加表页失败！");
const QString kPageBelowOne = QStringLiteral("页号必须大于等于1");
const QString kDefaultCaption = QStringLiteral("提示信息");
const QString kDeletePageFailed = QStringLiteral("删除表页错误！");
const QString kNoPageToDelete = QStringLiteral("满足条件的表页不存在!");
const QString kBadPageArgument = QStringLiteral("参数错误！");
const QString kPageBeyondCount = QStringLiteral("表页号大于总表页数！");
const QString kFormatNotSupported = QStringLiteral("文件格式不支持!");
const QString kOpenFileError = QStringLiteral("打开文件错");
constexpr int kPageFileNameText = 64;

// The page condition `all`: one operator item of its own.
bool TakesEveryPage(const CompiledExpr& condition)
{
    // The count is tested first, so items[0] is read only when it exists.
    return condition.count == 1 && condition.items[0].kind == CodeKind::Operator &&
           condition.items[0].payload.operatorCode == OP_ALL;
}

} // namespace

// Without an operand one page is added. An integer or a numeric variable gives the count, and
// `from` hands the rest of the statement to CAppendFromCommand, which also supplies the result.
int CPageCommands::CmdAppend()
{
    CTable* table = RequireDataStateTable(m_interpreter);
    if (!table)
        return -1;
    CCmdCompiler& compiler = m_interpreter.Compiler();
    int count = 1;
    switch (compiler.NextToken()) {
    case TK_END_STATEMENT:
        break;
    case TK_INTEGER:
        count = int(compiler.CurrentToken().integer);
        // A literal 0 is a run error, while a variable that holds 0 passes the switch and gets the
        // status text below with result 0.
        if (count == 0)
            ThrowRunError(ERR_COUNT_RANGE);
        compiler.NextToken();
        break;
    case TK_VARIABLE: {
        const EvalValue* variable = compiler.Environment().FindVariable(compiler.CurrentToken().text);
        if (!variable || variable->isText)
            ThrowRunError(ERR_NO_FILE_NAME);
        // The fraction is cut off: 2.9 appends 2 pages, and 0.5 becomes 0, which the test below
        // turns away.
        count = int(variable->number);
        compiler.NextToken();
        break;
    }
    case TK_FROM:
        return CAppendFromCommand(m_interpreter).CmdAppendFrom();
    default:
        ThrowRunError(ERR_NO_FILE_NAME);
    }
    RequireEndHere(compiler);
    if (count < 1) {
        ShowStatusText(kCountBelowOne);
        return 0;
    }
    const int pages = int(table->GetPageCount());
    // The request shrinks to the room left under kMaxPages: at 99990 pages a count of 20 becomes
    // 9. A full table leaves 0, and the command ends with 0 without appending.
    count = std::min(count, kMaxPages - pages);
    if (count <= 0)
        return 0;

    int status = 0;
    {
        // The inner block ends the guard before the result is looked at and any text is shown.
        const SuppressRecalcGuard suppress;
        status = table->AppendRowsColsPages(count, TableStructure::kPages);
    }
    if (status != 0) {
        ShowStatusText(kAppendFailed);
        return -1;
    }
    return 0;
}

// ---- delete ----

int CPageCommands::CmdDelete()
{
    CTable* table = RequireCurrentTable(m_interpreter);
    if (!table)
        return -1;
    CCmdCompiler& compiler = m_interpreter.Compiler();
    // The bare word `all` is handled before a condition is parsed, so this form does not pass the
    // HasRequiredTarget test further down.
    if (compiler.NextToken() == TK_ALL) {
        RequireEndAfter(compiler);
        const SuppressRecalcGuard suppress;
        const int pages = int(table->GetPageCount());
        // All pages go in one call, and no blank page is appended first as DeleteCurrentPage does.
        // A table without pages skips the call and counts as done.
        if (pages > 0 && table->DeleteRowsColsPages(1, pages, TableStructure::kPages) != 0)
            return ReportFailure("delete");
        return 0;
    }
    FilterExprs filter;
    m_interpreter.ParseForClause(filter);
    RequireEndHere(compiler);
    if (!m_interpreter.HasRequiredTarget())
        return 0;
    const SuppressRecalcGuard suppress;
    // No page condition means the current page alone, not every page.
    if (filter.pageCondition.IsEmpty())
        return DeleteCurrentPage(*table);
    // `all` inside the condition is caught here and takes the whole range at once instead of a
    // test for each page.
    if (TakesEveryPage(filter.pageCondition)) {
        const int pages = int(table->GetPageCount());
        if (pages > 0 && table->DeleteRowsColsPages(1, pages, TableStructure::kPages) != 0)
            return ReportFailure("delete");
        return 0;
    }
    return DeletePagesWhere(*table, filter.pageCondition);
}

// Shows the failure text itself, so callers only pass the -1 on.
int CPageCommands::DeletePage(CTable& table, int page)
{
    if (table.DeleteRowsColsPages(page, 1, TableStructure::kPages) == 0)
        return 0;
    ShowStatusText(kDeletePageFailed);
    return -1;
}

int CPageCommands::DeleteCurrentPage(CTable& table)
{
    // The last page is never deleted away: a blank one takes its place.
    if (table.GetPageCount() == 1 && table.AppendRowsColsPages(1, TableStructure::kPages) != 0)
        return ReportFailure("delete");
    // A current page of 0, none chosen, is treated as page 1.
    const int current = std::max(int(table.GetCurrentPage()), 1);
    // Worked out before the deletion, while the count still includes the page. The following page
    // moves up into the freed number: of 5 pages, deleting 3 keeps 3 selected, but deleting 5
    // selects 4.
    const int next = current == int(table.GetPageCount()) ? current - 1 : current;
    if (DeletePage(table, current) != 0)
        return -1;
    ThrowIfFailed(table.SetCurrentPage(quint32(std::max(next, 1))));
    return 0;
}

int CPageCommands::DeletePagesWhere(CTable& table, const CompiledExpr& condition)
{
    IStatementEngine& engine = m_interpreter.Engine();
    bool kept = false;
    bool deleted = false;
    // Going downwards keeps the numbers of the pages still to be tested unchanged when one is
    // deleted.
    for (int page = int(table.GetPageCount()); page >= 1; --page) {
        // One page left and none kept means that `page` is 1 here. Once a page has been kept, page
        // 1 can be tested and deleted like the others.
        if (table.GetPageCount() == 1 && !kept) {
            // Every page so far held: the last one gives way to a blank page only when it holds too.
            if (table.AppendRowsColsPages(1, TableStructure::kPages) != 0)
                return ReportFailure("delete");
            const bool holds = engine.TestPageCondition(&table, 1, condition) == 1;
            // Page 2 is the blank one. If page 1 holds, it goes and the blank moves up into its
            // place; if not, the blank is taken away again and the table is as before.
            if (DeletePage(table, holds ? 1 : 2) != 0)
                return -1;
            deleted = deleted || holds;
            break;
        }
        // Only a result of exactly 1 deletes the page; any other value keeps it.
        if (engine.TestPageCondition(&table, page, condition) != 1) {
            kept = true;
            continue;
        }
        if (DeletePage(table, page) != 0)
            return -1;
        deleted = true;
    }
    if (!deleted)
        ShowStatusText(kNoPageToDelete);
    // Page 1 becomes current even when no page met the condition, and that case also returns 0.
    ThrowIfFailed(table.SetCurrentPage(1));
    return 0;
}

// ---- exchange ----

int CPageCommands::CmdExchange()
{
    CTable* table = RequireDataStateTable(m_interpreter);
    if (!table)
        return -1;
    CCmdCompiler& compiler = m_interpreter.Compiler();
    compiler.NextToken();
    // TakeInteger moves past the number, so the token tested next is the one behind it, which must
    // be the comma.
    const int first = TakeInteger(compiler, 0);
    if (compiler.TokenKind() != TK_COMMA)
        ThrowRunError(ERR_MISSING_TOKEN);
    compiler.NextToken();
    const int second = TakeInteger(compiler, 0);
    RequireEndHere(compiler);
    const int pages = int(table->GetPageCount());
    // Both numbers must name existing pages. Equal ones pass this test and skip the swap:
    // `exchange 2,2` returns 0 and changes nothing.
    if (first < 1 || first > pages || second < 1 || second > pages) {
        ShowStatusText(kBadPageArgument);
        return -1;
    }
    if (first != second && table->SwapRowsColsPages(first, second, TableStructure::kPages) != 0)
        return ReportFailure("exchange");
    return 0;
}

// ---- page save as ----

QString CPageCommands::PageFileName()
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    const Token& token = compiler.CurrentToken();
    if (compiler.TokenKind() == TK_TEXT)
        return token.text;
    if (compiler.TokenKind() != TK_VARIABLE)
        ThrowRunError(ERR_BAD_ARGUMENT);
    const EvalValue* variable = compiler.Environment().FindVariable(token.text);
    if (!variable)
        ThrowRunError(ERR_NO_FILE_NAME);
    // A variable's text is cut to kPageFileNameText characters, whereas a quoted string above is
    // taken whole.
    return variable->isText ? variable->text.left(kPageFileNameText) : FormatNumberToWidth(variable->number, 16);
}

// Reads `save`, `as`, an optional page number and the file name, then has m_files write that
// single page. Success is 1 here, not 0.
int CPageCommands::CmdPage()
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    compiler.NextToken();
    if (compiler.TokenKind() != TK_COMMAND || compiler.CurrentToken().command->name != u"save")
        ThrowRunError(ERR_SYNTAX);
    // The flag is up for the reading of this one token only. The test below accepts `as` both as a
    // token of its own and as a plain identifier.
    m_interpreter.m_bExpectAs = 1;
    compiler.NextToken();
    m_interpreter.m_bExpectAs = 0;
    const bool withAs = compiler.TokenKind() == TK_AS ||
                        (compiler.TokenKind() == TK_IDENTIFIER && compiler.CurrentToken().text == u"as");
    if (!withAs)
        ThrowRunError(ERR_SYNTAX);
    CTable* table = RequireDataStateTable(m_interpreter);
    if (!table)
        return -1;
    compiler.NextToken();
    int page = int(table->GetCurrentPage());
    // A text variable is already the file name; an integer or a numeric variable is the page
    // number. With n = 3, `page save as n "x"` saves page 3, and without a number the current page
    // is saved.
    const bool numbered = compiler.TokenKind() == TK_INTEGER ||
                          (compiler.TokenKind() == TK_VARIABLE && compiler.Environment().FindVariable(
                                                                      compiler.CurrentToken().text) &&
                           !compiler.Environment().FindVariable(compiler.CurrentToken().text)->isText);
    if (numbered) {
        page = TakeInteger(compiler, 0);
        if (page < 1) {
            ShowStatusText(kPageBelowOne);
            return -1;
        }
        if (page > int(table->GetPageCount())) {
            ShowStatusText(kPageBeyondCount);
            return -1;
        }
    }
    const QString name = PageFileName();
    // PageFileName leaves the compiler on the name, so the end is required after the current token
    // rather than at it.
    RequireEndAfter(compiler);
    const QString path = CompletePath(name, QStringLiteral("rep"));
    const QString extension = ExtensionOf(path);
    // The type is settled before the page is written, so an unsupported one leaves no file behind.
    if (extension != u"REP" && !ReportTypeConversions::IsOtherType(extension)) {
        ShowStatusText(kFormatNotSupported);
        return -1;
    }
    if (m_files.SavePageAs(path, page) < 0)
        return -1;
    // Only a REP file is opened after the save; m_bReleasePending is set once that open has
    // succeeded.
    if (extension != u"REP")
        return 1;
    if (!m_files.OpenReportOfAnyType(path)) {
        ShowStatusText(kOpenFileError);
        return -1;
    }
    m_interpreter.m_bReleasePending = 1;
    return 1;
}

int CPageCommands::CmdSetPage()
{
    CTable* table = RequireDataStateTable(m_interpreter);
    if (!table)
        return -1;
    CCmdCompiler& compiler = m_interpreter.Compiler();
    compiler.NextToken();
    const int page = TakeInteger(compiler, 0);
    RequireEndHere(compiler);
    if (page < 1) {
        ShowStatusText(kPageBelowOne);
        return -1;
    }
    // A number past the end selects the last page: with 5 pages, `setpage 9` goes to 5. On a table
    // without pages the minimum is 0, which the next line lifts to 1.
    const int chosen = std::min(page, int(table->GetPageCount()));
    if (table->SetCurrentPage(quint32(std::max(chosen, 1))) != 0)
        return ReportFailure("setpage");

    return 0;
}

int CPageCommands::CmdData()
{
    RequireEndAfter(m_interpreter.Compiler());
    CTable* table = m_interpreter.GetCurrentTable();
    if (!table || !table->IsInFormatState())
        return 0;
    if (table->LeaveFormatState(1) != 0)
        return ReportFailure("data");

    // The format state may end with no page chosen; the data commands then start from page 1.
    if (table->GetPageCount() == 0 || table->GetCurrentPage() == 0)
        ThrowIfFailed(table->SetCurrentPage(1));
    return 0;
}

int CPageCommands::CmdDesign()
{
    RequireEndAfter(m_interpreter.Compiler());
    CTable* table = m_interpreter.GetCurrentTable();
    // The state is tested before the password, so a locked report that is already in the format
    // state returns 0 without the refusal.
    if (!table || table->IsInFormatState())
        return 0;
    // A format-locked report is opened to design only through its password, which a command cannot give.
    if (!table->GetPassword(0).isEmpty()) {
        ShowStatusText(kDesignLocked);
        return -1;
    }
    if (table->EnterFormatState() != 0)
        return ReportFailure("design");

    return 0;
}

QString CPageCommands::DisplayOperand()
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    const Token& token = compiler.CurrentToken();
    QString text;
    if (compiler.TokenKind() == TK_TEXT || compiler.TokenKind() == TK_INTEGER) {
        text = compiler.TokenKind() == TK_TEXT ? token.text : QString::number(token.integer);
    } else if (compiler.TokenKind() == TK_VARIABLE) {
        const EvalValue* variable = compiler.Environment().FindVariable(token.text);
        if (!variable)
            ThrowRunError(ERR_NO_FILE_NAME);
        text = variable->isText ? variable->text : FormatNumberToWidth(variable->number, 16);
    } else {
        ThrowRunError(ERR_NO_FILE_NAME);
    }
    // Moves past the operand, so that CmdDisplay finds either the comma or the end of the
    // statement.
    compiler.NextToken();
    return text.left(kDisplayText);
}

int CPageCommands::CmdDisplay()
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    compiler.NextToken();
    QString message = DisplayOperand();
    QString caption = kDefaultCaption;
    // Only the comma shows that the first operand was the caption: `display "A","B"` shows "A: B",
    // while `display "A"` shows A behind the default caption.
    if (compiler.TokenKind() == TK_COMMA) {
        caption = message.left(kCaptionText);
        compiler.NextToken();
        message = DisplayOperand();
    }
    RequireEndHere(compiler);
    // The log gets the message alone, without its caption.
    m_interpreter.Engine().WriteErrorLog(message);
    GlobalServices().GetUiHost()->ShowMessage(caption + QStringLiteral(": ") + message);
    return 1;
}
