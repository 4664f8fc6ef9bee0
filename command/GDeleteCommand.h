#pragma once
// `gdelete`: deletes the variable-area records that a record condition chooses (or the record under the cursor)
// on the current page or on every page a page condition chooses.
#include "calc/CompiledExpr.h"

class CShlInterpreter;
class CTable;

class CGDeleteCommand
{
public:
    static constexpr int kRefusedResult = 82; // a refusal the dispatcher counts as success

    explicit CGDeleteCommand(CShlInterpreter& interpreter) : m_interpreter(interpreter) {}

    [[nodiscard]] int CmdGDelete();
    // Deletes on `page` the records the condition chooses, from the last one in use down, so that records not
    // yet tested keep their numbers; without a condition the record under the cursor. 0, or -1.
    [[nodiscard]] int DeleteRecordsOfPage(CTable& table, int page, const CompiledExpr& recordCondition);

    // Deletes record `record` of the current page of `table`: the records after it move up by one and one record
    // fewer is in use. 0, or the table's code.
    [[nodiscard]] static int DeleteRecord(CTable& table, int record);

private:
    [[nodiscard]] int DeleteRecordUnderCursor(CTable& table, int used);

    CShlInterpreter& m_interpreter;
};
