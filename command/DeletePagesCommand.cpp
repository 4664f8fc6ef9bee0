#include "command/DeletePagesCommand.h"

#include "calc/CmdCompiler.h"
#include "command/ShlInterpreter.h"
#include "command/TotalCommand.h"
#include "model/GlobalServices.h"
#include "model/LongStrings.h"
#include "model/Table.h"

namespace {

constexpr int kNoActiveTableTextId = 61891; // "没有活动的报表"
const QString kDeleteFailed = QStringLiteral("删除表页错误！");
const QString kNothingDeleted = QStringLiteral("满足条件的表页不存在!");

bool IsEveryPage(const CompiledExpr& condition)
{
    return condition.count == 1 && condition.items[0].kind == CodeKind::Operator &&
           condition.items[0].payload.operatorCode == OP_ALL;
}

} // namespace

int CDeletePagesCommand::DeletePage(CTable& table, quint32 page)
{
    const quint32 count = table.GetPageCount();
    if (page == 0 || page > count)
        return 1;
    for (quint32 moved = page + 1; moved <= count; ++moved) {
        if (const int code = table.CopyPagesFrom(moved, table, moved - 1, 1))
            return code;
    }
    // The page record in memory must not outlive the page it holds.
    if (table.GetCurrentPage() == count && count > 1)
        table.SetCurrentPage(1);
    table.ReassignLongStrings(qint32(count), CLongStrings::kFreeOwner);
    return table.File().SetPageCount(count - 1);
}

int CDeletePagesCommand::DeleteAllPages(CTable& table)
{
    // Format state lets the current page go, so that no record of a deleted page stays behind.
    if (const int code = table.EnterFormatState())
        return code;
    const int code = table.File().SetPageCount(0);
    table.LeaveFormatState(0);
    return code;
}

int CDeletePagesCommand::ReportFailure()
{
    if (m_interpreter.TestInterpreterMode(CShlInterpreter::kModeInteractive))
        ShowStatusText(kDeleteFailed);
    return -1;
}

bool CDeletePagesCommand::Holds(CTable& table, quint32 page, const CompiledExpr& condition)
{
    return m_interpreter.Engine().TestPageCondition(&table, int(page), condition) == 1;
}

int CDeletePagesCommand::DeleteCurrentPage(CTable& table)
{
    const SuppressRecalcGuard suppress;
    quint32 page = table.GetCurrentPage();
    if (table.GetPageCount() == 1 && table.File().SetPageCount(2) != 0)
        return ReportFailure();
    page = page == 0 ? 1 : page;
    const quint32 next = page == table.GetPageCount() ? page - 1 : page;
    if (DeletePage(table, page) != 0)
        return ReportFailure();
    table.SetCurrentPage(next);
    return 0;
}

int CDeletePagesCommand::DeletePages(CTable& table, const CompiledExpr& pageCondition)
{
    const SuppressRecalcGuard suppress;
    int deleted = 0;
    bool kept = false;
    for (quint32 page = table.GetPageCount(); page >= 1; --page) {
        if (page == 1 && table.GetPageCount() == 1 && !kept) {
            // The last page left: a blank page takes its place when it goes.
            if (table.File().SetPageCount(2) != 0)
                return ReportFailure();
            const bool goes = Holds(table, 1, pageCondition);
            if (DeletePage(table, goes ? 1 : 2) != 0)
                return ReportFailure();
            deleted += goes ? 1 : 0;
            break;
        }
        if (!Holds(table, page, pageCondition)) {
            kept = true;
            continue;
        }
        if (DeletePage(table, page) != 0)
            return ReportFailure();
        ++deleted;
    }
    if (deleted == 0)
        ShowStatusText(kNothingDeleted);
    table.SetCurrentPage(1);
    return 0;
}

int CDeletePagesCommand::CmdDelete()
{
    CTable* table = m_interpreter.GetCurrentTable();
    if (!table)
        return m_interpreter.Engine().ShowRunErrorById(kNoActiveTableTextId);
    CCmdCompiler& compiler = m_interpreter.Compiler();
    if (compiler.NextToken() == TK_ALL) {
        compiler.AdvanceAndRequire(TK_END_STATEMENT);
        const SuppressRecalcGuard suppress;
        return DeleteAllPages(*table) == 0 ? 0 : ReportFailure();
    }
    FilterExprs filter;
    m_interpreter.ParseForClause(filter);
    compiler.RequireToken(TK_END_STATEMENT);
    if (!m_interpreter.HasRequiredTarget())
        return 0;
    if (filter.pageCondition.IsEmpty())
        return DeleteCurrentPage(*table);
    if (IsEveryPage(filter.pageCondition)) {
        const SuppressRecalcGuard suppress;
        return DeleteAllPages(*table) == 0 ? 0 : ReportFailure();
    }
    return DeletePages(*table, filter.pageCondition);
}
