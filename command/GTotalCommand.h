#pragma once
// `gtotal`: on each chosen page, appends one variable-area record that holds the sum of the page's records
// that a record condition chooses, and then recalculates the report.
#include "calc/ArgumentBlocks.h"

class CShlInterpreter;
class CTable;

class CGTotalCommand
{
public:
    explicit CGTotalCommand(CShlInterpreter& interpreter) : m_interpreter(interpreter) {}

    [[nodiscard]] int CmdGtotal();
    [[nodiscard]] int ConsolidateRecords(const FilterExprs& filter);

private:
    // Appends the sum record on the current page `page`; false when no record could be appended.
    [[nodiscard]] bool SumRecordsOfPage(CTable& table, int page, const CompiledExpr& recordCondition);
    // The whole-report recalculation of a report that a window shows, as a side effect.
    void RecalcShownReport(CTable& table);

    CShlInterpreter& m_interpreter;
};
