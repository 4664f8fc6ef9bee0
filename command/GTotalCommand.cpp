/*
 * Adds up the matching variable-area records of each chosen page into one newly appended record,
 * then asks for a recalculation of the report. CmdGtotal parses the statement and runs
 * ConsolidateRecords under a recalculation guard; SumRecordsOfPage does the work of one page and
 * expects that page to be current already. RecalcShownReport follows whatever result the
 * consolidation returns.
 */
#include "command/GTotalCommand.h"

#include "calc/CmdCompiler.h"
#include "command/CommandErrors.h"
#include "command/GAppendCommand.h"
#include "command/RecordConditions.h"
#include "command/ShlInterpreter.h"
#include "command/SuppressRecalcGuard.h"
#include "command/TotalCommand.h"
#include "model/GlobalServices.h"
#include "model/RecalcSwitches.h"
#include "model/Table.h"
#include "model/UiHost.h"

namespace {

// The first text serves the run without a page condition; the second is a question whose %1 takes
// the page number.
const QString kAppendFailed = QStringLiteral("追加可变区记录失败!");
const QString kAppendFailedOnPage = QStringLiteral("第%1页追加可变区记录失败，继续吗？（Y/N）");

} // namespace

int CGTotalCommand::CmdGtotal()
{
    CTable* table = m_interpreter.GetCurrentTable();
    if (!table)
        return m_interpreter.Engine().ShowRunError(ERR_NO_TABLE);
    CCmdCompiler& compiler = m_interpreter.Compiler();
    compiler.NextToken();
    FilterExprs filter;
    m_interpreter.ParseForClause(filter);
    compiler.RequireToken(TK_END_STATEMENT);
    int result = 0;
    {
        // The inner block ends this guard's life before RecalcShownReport is called, so the
        // suppression does not cover that recalculation.
        const SuppressRecalcGuard suppress;
        result = ConsolidateRecords(filter);
    }
    RecalcShownReport(*table);
    return result;
}

void CGTotalCommand::RecalcShownReport(CTable& table)
{
    const auto& recalcTable = CTable::Services().recalcTable;
    if (!recalcTable)
        return;
    // Without a window the table recalculates itself, as recal does headless; a recalculation caused as a side
    // effect runs only while automatic calculation is on, which the document's recalculation checks itself.
    if (!m_interpreter.FindDocumentOfTable(&table) && !GlobalServices().RecalcSwitches().IsOn(RecalcSwitch::AutoCalc))
        return;
    // A recalculation that the consolidation causes, not one the user asked for.
    const RecalcSwitchGuard caused(RecalcSwitch::ExplicitRecalc, false);
    recalcTable(table);
}

bool CGTotalCommand::SumRecordsOfPage(CTable& table, int page, const CompiledExpr& recordCondition)
{
    CRecordConditions records(table);
    // Matching runs before the append so that the new blank record cannot be chosen as one of its
    // own summands.
    const std::vector<int> chosen = records.Matching(m_interpreter.Engine(), page, recordCondition);
    // The count before the append is the 0-based number of the new record: with 4 in use, records
    // 0 to 3 exist and the sum goes into record 4.
    const int target = table.UsedVarAreaLines().value_or(0);
    if (CGAppendCommand::AppendRecord(table) != 0)
        return false;
    for (int record : chosen) {
        if (records.AddRecordCells(page, record, table, page, target) != 0)
            return false;
    }
    return true;
}

int CGTotalCommand::ConsolidateRecords(const FilterExprs& filter)
{
    CTable* table = m_interpreter.GetCurrentTable();
    if (!AcceptRecordCondition(m_interpreter, *table, filter.recordCondition))
        return -1;
    // A non-empty password here ends the command with 0 and no record appended.
    if (!table->GetPassword(1).isEmpty())
        return 0;

    const quint32 startPage = table->GetCurrentPage();
    if (filter.pageCondition.IsEmpty()) {
        if (!SumRecordsOfPage(*table, int(startPage), filter.recordCondition)) {
            GlobalServices().GetUiHost()->ShowMessage(kAppendFailed);
            return -1;
        }
        return 0;
    }
    for (quint32 page : ChosenPages(m_interpreter.Engine(), *table, filter.pageCondition)) {
        ThrowIfFailed(table->SetCurrentPage(page));
        if (SumRecordsOfPage(*table, int(page), filter.recordCondition))
            continue;
        const QString question = kAppendFailedOnPage.arg(page);
        // Any answer but No moves on to the next page, and the command then still returns 0 at the
        // end.
        if (GlobalServices().GetUiHost()->AskYesNo(question, IUiHost::Answer::No) == IUiHost::Answer::No) {
            ThrowIfFailed(table->SetCurrentPage(startPage));
            return -1;
        }
    }
    ThrowIfFailed(table->SetCurrentPage(startPage));
    return 0;
}
