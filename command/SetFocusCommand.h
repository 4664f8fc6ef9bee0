#pragma once
// `setfocus`: moves the cursor of the current document to an area of the current report, on the page the area
// names. Only the command window's statements move a cursor; elsewhere the command does nothing.
class CShlInterpreter;

class CSetFocusCommand
{
public:
    explicit CSetFocusCommand(CShlInterpreter& interpreter) : m_interpreter(interpreter) {}

    [[nodiscard]] int CmdSetFocus();

private:
    CShlInterpreter& m_interpreter;
};
