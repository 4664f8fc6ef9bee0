/*
 * Parses an area, makes the page it names current and resolves it to the row and column where the
 * shell puts the cursor; a refusal returns -1 with a status text, a wrong mode or missing target
 * returns 0 silently.
 */
#include "command/SetFocusCommand.h"

#include "calc/CmdCompiler.h"
#include "command/ShlInterpreter.h"
#include "model/GlobalServices.h"
#include "model/Table.h"

namespace {

const QString kOtherReport = QStringLiteral("区域格式错误！");
const QString kPageOutOfRange = QStringLiteral("页号超出范围!");
const QString kPageInFormatState = QStringLiteral("请到数据状态使用本命令设置页号！");
const QString kBadArea = QStringLiteral("区域参数错误!");

} // namespace

int CSetFocusCommand::CmdSetFocus()
{
    if (!m_interpreter.TestInterpreterMode(CShlInterpreter::kModeInteractive) || !m_interpreter.HasRequiredTarget())
        return 0;
    CTable* table = m_interpreter.GetCurrentTable();
    CCmdCompiler& compiler = m_interpreter.Compiler();
    compiler.NextToken();
    AreaDescriptor area;
    compiler.ParseArea(area);
    if (area.NamesOtherReport()) {
        ShowStatusText(kOtherReport);
        return -1;
    }
    if (area.HasPage() && table->IsInFormatState()) {
        ShowStatusText(kPageInFormatState);
        return -1;
    }
    if (area.HasPage()) {
        const qint64 pages = table->GetPageCount();
        // With 5 pages, kLast becomes 5 and passes the range check, while a written 6 is refused.
        const qint64 page = area.page == AreaDescriptor::kLast ? pages : area.page;
        if (page > pages) {
            ShowStatusText(kPageOutOfRange);
            return -1;
        }
        // A page below 1, such as the last page of a table without pages, leaves the current page
        // alone.
        if (page >= 1)
            ThrowIfFailed(table->SetCurrentPage(quint32(page)));
    }
    compiler.RequireToken(TK_END_STATEMENT);
    // Resolving rewrites area in place; PlaceCursor needs the resulting firstRow and firstColumn.
    if (m_interpreter.ResolveAreaReference(table, area) != 0) {
        ShowStatusText(kBadArea);
        return -1;
    }
    if (IShellHost* shell = m_interpreter.Shell())
        shell->PlaceCursor(m_interpreter.GetInterpreterDocument(), area.firstRow, area.firstColumn);
    return 0;
}
