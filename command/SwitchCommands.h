#pragma once
// The switch, variable and recalculation commands that run without a window: `set switch`, `list`, `free`,
// `recal` and `pagerecal`; and `protect`, the format lock of the current report, which its document asks. Without a document the recalculations run the table's own page recalculation, so
// that a batch run (a scheduled task) recalculates its reports.
#include <functional>

class CShlInterpreter;
class CTable;
class IDocumentCommands;

// The table's own recalculations: 0 done, anything else stopped or refused.
struct TableRecalculation
{
    std::function<int(CTable& table)> allPages;
    std::function<int(CTable& table, int page)> onePage;

    // The recalculation of the calculation library.
    static TableRecalculation OfTable();
};

class CSwitchCommands
{
public:
    static constexpr int kMaxPage = 100000;

    explicit CSwitchCommands(CShlInterpreter& interpreter,
                             TableRecalculation recalculation = TableRecalculation::OfTable())
        : m_interpreter(interpreter), m_recalculation(std::move(recalculation))
    {
    }

    [[nodiscard]] int CmdSet();
    [[nodiscard]] int CmdList();
    [[nodiscard]] int CmdFree();
    [[nodiscard]] int CmdRecal();
    [[nodiscard]] int CmdPageRecal();
    [[nodiscard]] int CmdProtect();

private:
    // Runs `recalculate` with automatic calculation on; 1, or -1 when it did not finish.
    [[nodiscard]] int Recalculate(CTable& table, const std::function<int(CTable&)>& recalculate);
    bool RefusedInFormatState() const;

    CShlInterpreter& m_interpreter;
    // The document that shows `table` (the recalculation takes its road), or none.
    IDocumentCommands* DocumentOf(CTable& table) const;
    // Runs the document's recalculation with automatic calculation on for its duration: 1.
    [[nodiscard]] static int RecalculateDocument(const std::function<void()>& recalculate);
    TableRecalculation m_recalculation;
};
