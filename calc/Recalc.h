#pragma once
// Recalculation of a table: every page, one page, or the formulas that depend on one changed cell.
// Each formula runs as its assignment statement through the command interpreter, in the order of
// the table's formula set, which the check pass builds first when the table has none. What it asks of the
// program (RecalcHooks) it reads from the services object.
#include <QtGlobal>

#include <functional>

class CTable;
struct TableServices;
struct CellRange;

class CRecalculation
{
public:
    // With the calculation library's run context, a page or whole-table run compiles each formula once
    // (on), or hands every statement to the interpreter as the other runs do (off). On at start.
    static void SetCompileOnce(bool on);
    // The threads of a whole-report recalculation whose pages are independent: 1 runs every page on the
    // calling thread, 0 (at start) takes one thread per processor core, at most 8.
    static void SetPageThreads(int threads);

    // 0 done or nothing to do; 1 refused (format state, no formula set, no formulas) or stopped.
    static qint16 RecalcAllPages(CTable& table);
    // The same for one page (1-based).
    static qint16 RecalcPage(CTable& table, quint32 page);
    // The formulas that read the cell (1-based, expanded table) on `page`: 0 done or suppressed; 1
    // refused, nothing depends on the cell, or a statement failed.
    static qint16 RecalcDependents(CTable& table, int row, int col, quint32 page);

    // Puts the calculation into the tables' services: storing formulas, the recalculation of
    // dependents, of a page after a keyword change and of the whole table. The other fields stay
    // as they were.
    static void AddTableHooks(TableServices& services);

private:
    class Run;
};
