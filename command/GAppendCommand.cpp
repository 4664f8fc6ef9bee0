/*
 * Parses the record count and condition clause of the append statement, then has the table add
 * that many blank records on each chosen page. The whole statement is parsed before anything is
 * appended, so a syntax error leaves the records as they were. AppendRecord works on whichever
 * page is current, so CmdGAppend switches pages around it and returns to the starting page at the
 * end.
 */
#include "command/GAppendCommand.h"

#include "calc/CmdCompiler.h"
#include "command/CommandErrors.h"
#include "command/FileCommandOperands.h"
#include "command/RecordConditions.h"
#include "command/RequireDataStateTable.h"
#include "command/ShlInterpreter.h"
#include "model/GlobalServices.h"
#include "model/MessageIds.h"
#include "model/Table.h"
#include "model/TableStructure.h"

namespace {


} // namespace

int CGAppendCommand::AppendRecord(CTable& table)
{
    const int kind = table.File().GetVarAreaKind();
    if (kind == 0)
        return 1;
    // The table refuses a full area itself.
    return table.AppendRowsColsPages(1, kind == 1 ? TableStructure::kRows : TableStructure::kColumns);
}

int CGAppendCommand::ReadCount()
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    int count = 1;
    // Without a count operand the compiler does not advance, so the current token is still there
    // for ParseForClause.
    if (compiler.TokenKind() == TK_INTEGER) {
        count = int(compiler.CurrentToken().integer);
    } else if (compiler.TokenKind() == TK_VARIABLE) {
        const EvalValue* variable = compiler.Environment().FindVariable(compiler.CurrentToken().text);
        if (!variable || variable->isText)
            ThrowRunError(ERR_NO_FILE_NAME);
        count = int(variable->number);
    } else {
        return count;
    }
    // Literal and variable share this check: 1 and 16383 pass, 0 and 16384 raise the run error.
    if (count < 1 || count > kMaxCount)
        ThrowRunError(ERR_COUNT_RANGE);
    compiler.NextToken();
    return count;
}

int CGAppendCommand::CmdGAppend()
{
    CTable* table = RequireDataStateTable(m_interpreter);
    if (!table)
        return -1;
    CCmdCompiler& compiler = m_interpreter.Compiler();
    compiler.NextToken();
    const int count = ReadCount();
    FilterExprs filter;
    m_interpreter.ParseForClause(filter);
    compiler.RequireToken(TK_END_STATEMENT);
    if (table->File().GetVarAreaKind() == 0) {
        m_interpreter.Engine().ShowRunErrorById(MessageId::kNoVarArea);
        return kNoVarAreaResult;
    }

    const quint32 startPage = table->GetCurrentPage();
    const std::vector<quint32> pages = ChosenPages(m_interpreter.Engine(), *table, filter.pageCondition);
    bool failed = false;
    for (quint32 page : pages) {
        ThrowIfFailed(table->SetCurrentPage(page));
        // The first refusal ends both loops, and nothing here takes back earlier records: with
        // count 3 and a refusal on the second, the page keeps one new record.
        for (int i = 0; i < count && !failed; ++i)
            failed = AppendRecord(*table) != 0;
        if (failed)
            break;
    }
    ThrowIfFailed(table->SetCurrentPage(startPage));
    if (failed) {
        ShowStatusText(QStringLiteral("追加可变区记录失败!"));
        return -1;
    }
    return 0;
}
