#pragma once
// `delete`: deletes every page, the current page, or the pages a page condition chooses. A report is never
// left without a page by the last two: a blank page takes the place of the last one.
#include "calc/CompiledExpr.h"

#include <QtGlobal>

class CShlInterpreter;
class CTable;

class CDeletePagesCommand
{
public:
    explicit CDeletePagesCommand(CShlInterpreter& interpreter) : m_interpreter(interpreter) {}

    int CmdDelete();
    // Walks the pages from the last to the first and deletes those the condition chooses. 0, or -1.
    int DeletePages(CTable& table, const CompiledExpr& pageCondition);

    // Deletes page `page` of `table` with its data: the pages after it move down by one. 0, or the code of the
    // copy or the shortening that failed.
    static int DeletePage(CTable& table, quint32 page);

private:
    int DeleteCurrentPage(CTable& table);
    // Every page goes; the table keeps no current page.
    static int DeleteAllPages(CTable& table);
    int ReportFailure();
    bool Holds(CTable& table, quint32 page, const CompiledExpr& condition);

    CShlInterpreter& m_interpreter;
};
