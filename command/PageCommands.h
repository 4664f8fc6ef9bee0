#pragma once
// The page commands on the road for reports that no window shows: `append` (pages), `setpage`, `data`, `design`
// and `display`.
#include <QString>

class CShlInterpreter;
class CTable;

class CPageCommands
{
public:
    static constexpr int kMaxPages = 99999;

    explicit CPageCommands(CShlInterpreter& interpreter) : m_interpreter(interpreter) {}

    int CmdAppend();
    int CmdSetPage();
    int CmdData();
    int CmdDesign();
    int CmdDisplay();

private:
    // The current table when the run mode has its target and the table is in data state; otherwise none after
    // the message.
    CTable* RequireDataState();
    // A `display` operand as its text; throws 86 for anything else.
    QString DisplayOperand();

    CShlInterpreter& m_interpreter;
};
