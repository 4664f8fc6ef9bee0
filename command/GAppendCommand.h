#pragma once
// `gappend`: appends records to the variable area of the current page, or of every page a page condition
// chooses. Also the appending of one record that the consolidation of records shares.
class CShlInterpreter;
class CTable;

class CGAppendCommand
{
public:
    static constexpr int kMaxCount = 16383;
    static constexpr int kNoVarAreaResult = 82; // a refusal the dispatcher counts as success

    explicit CGAppendCommand(CShlInterpreter& interpreter) : m_interpreter(interpreter) {}

    [[nodiscard]] int CmdGAppend();

    // Appends one blank record after the records in use on the current page of `table`. 0, or nonzero when
    // the table has no variable area, every record of it is in use or the table refuses.
    [[nodiscard]] static int AppendRecord(CTable& table);

private:
    // The count operand: a literal or numeric variable from 1 to 16383, 1 when none is written.
    [[nodiscard]] int ReadCount();

    CShlInterpreter& m_interpreter;
};
