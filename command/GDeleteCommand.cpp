/*
 * Deletes variable-area records page by page, either those a record condition matches or the
 * single record under the cursor. CmdGDelete parses and checks the conditions, DeleteRecordsOfPage
 * makes one page current and picks the records, and DeleteRecord turns a record number into a
 * sheet line for the table. The first nonzero result stops the page loop, and the starting page is
 * made current again before that result is returned.
 */
#include "command/GDeleteCommand.h"

#include "calc/CmdCompiler.h"
#include "calc/ErrorCodes.h"
#include "command/RecordConditions.h"
#include "command/RequireDataStateTable.h"
#include "command/ShlInterpreter.h"
#include "model/Table.h"
#include "model/TableStructure.h"

int CGDeleteCommand::DeleteRecord(CTable& table, int record)
{
    const int kind = table.File().GetVarAreaKind();
    if (kind == 0)
        return 1;
    const int line = table.File().GetVarAreaStart() + record;
    return table.DeleteRowsColsPages(line, 1, kind == 1 ? TableStructure::kRows : TableStructure::kColumns);
}

int CGDeleteCommand::DeleteRecordUnderCursor(CTable& table, int used)
{
    const CRecordConditions records(table);
    int line = -1;
    if (records.IsRowArea())
        m_interpreter.GetCurrentRow(line);
    else
        m_interpreter.GetCurrentColumn(line);
    // An empty area counts as success, so this test must precede the range check, which would
    // refuse every record when `used` is 0.
    if (used == 0)
        return 0;
    const int record = records.RecordOfLine(line);
    if (record < 0 || record >= used)
        return m_interpreter.Engine().ShowRunError(ERR_RECORD_NOT_IN_USE);
    if (DeleteRecord(table, record) != 0)
        return -1;
    m_interpreter.MoveToVarAreaRecord(0);
    return 0;
}

int CGDeleteCommand::DeleteRecordsOfPage(CTable& table, int page, const CompiledExpr& recordCondition)
{
    // Must be read before the page switch below; afterwards the comparison would hold for every
    // page.
    const bool currentPage = quint32(page) == table.GetCurrentPage();
    ThrowIfFailed(table.SetCurrentPage(quint32(page)));
    const int used = table.UsedVarAreaLines().value_or(0);
    if (recordCondition.IsEmpty())
        return DeleteRecordUnderCursor(table, used);
    const std::vector<int> chosen = CRecordConditions(table).Matching(m_interpreter.Engine(), page, recordCondition);
    // Going backwards keeps the remaining numbers valid: for records 1 and 3, deleting 1 first
    // would turn 3 into 2.
    for (auto record = chosen.rbegin(); record != chosen.rend(); ++record) {
        if (DeleteRecord(table, *record) != 0)
            return -1;
        if (currentPage)
            m_interpreter.MoveToVarAreaRecord(0);
    }
    return 0;
}

int CGDeleteCommand::CmdGDelete()
{
    CTable* table = RequireDataStateTable(m_interpreter);
    if (!table)
        return -1;
    CCmdCompiler& compiler = m_interpreter.Compiler();
    compiler.NextToken();
    FilterExprs filter;
    m_interpreter.ParseForClause(filter);
    compiler.RequireToken(TK_END_STATEMENT);
    if (!AcceptRecordCondition(m_interpreter, *table, filter.recordCondition))
        return kRefusedResult;

    const quint32 startPage = table->GetCurrentPage();
    int result = 0;
    for (quint32 page : ChosenPages(m_interpreter.Engine(), *table, filter.pageCondition)) {
        result = DeleteRecordsOfPage(*table, int(page), filter.recordCondition);
        if (result != 0)
            break;
    }
    ThrowIfFailed(table->SetCurrentPage(startPage));
    return result;
}
