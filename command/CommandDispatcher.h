#pragma once
// Runs one statement: scans its first word, checks that the command may run in the table's state and without
// a report, calls the command's handler and refreshes the windows by the command's update kind.
#include "command/CheckRunner.h"
#include "command/CommandTable.h"
#include "command/LetStatement.h"

#include <QHash>
#include <QString>
#include <functional>

class CShlInterpreter;
struct CommandEntry;

class CCommandDispatcher
{
public:
    explicit CCommandDispatcher(CShlInterpreter& interpreter);

    [[nodiscard]] int ExecuteCommandLine(int keep);
    [[nodiscard]] int DispatchCommand(const CommandEntry& entry);

    void RegisterHandler(const QString& name, std::function<int()> handler) { m_handlers.insert(name, std::move(handler)); }

    CLetStatement& Let() { return m_let; }
    CCheckRunner& Checks() { return m_checks; }

private:
    // In interactive and batch runs a "?" outside quotes refuses the statement (-1 after the message); in the
    // other modes every "?" becomes a blank. 0 when the statement may run.
    [[nodiscard]] int CheckRelativeSymbol();
    [[nodiscard]] int RunHandler(const CommandEntry& entry);
    // A command whose handler is not part of the interpreter yet: its message and -1.
    [[nodiscard]] int NotAvailable(const CommandEntry& entry);
    void RefreshAfter(UpdateKind update);
    [[nodiscard]] int SetAutoCalc(int on);

    CShlInterpreter& m_interpreter;
    CLetStatement m_let;
    CCheckRunner m_checks;
    QHash<QString, std::function<int()>> m_handlers;
};
