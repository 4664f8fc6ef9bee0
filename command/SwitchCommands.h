#pragma once
// The switch, variable and recalculation commands that run without a window: `set switch`, `list`, `free`,
// `recal` and `pagerecal`. Without a document the recalculations run the table's own page recalculation, so
// that a batch run (a scheduled task) recalculates its reports.
class CShlInterpreter;
class CTable;

class CSwitchCommands
{
public:
    static constexpr int kMaxPage = 100000;

    explicit CSwitchCommands(CShlInterpreter& interpreter) : m_interpreter(interpreter) {}

    int CmdSet();
    int CmdList();
    int CmdFree();
    int CmdRecal();
    int CmdPageRecal();

private:
    // Runs the recalculation of `first` to `last` with automatic calculation on; 1, or -1 when a page failed.
    int RecalculatePages(CTable& table, int first, int last);
    bool RefusedInFormatState() const;

    CShlInterpreter& m_interpreter;
};
