#pragma once
// Check statements and their runners: one statement evaluated page by page with its tolerance and message,
// the check block of a batch file, and the in-memory audit runner behind `check` and `recheck`.
#include "command/StatementRecord.h"

#include <QString>
#include <functional>
#include <vector>

class CShlInterpreter;

class CCheckRunner
{
public:
    // Reads the next line of the batch file into `line`; false at the end of the file.
    using LineReader = std::function<bool(QString& line)>;


    explicit CCheckRunner(CShlInterpreter& interpreter) : m_interpreter(interpreter) {}

    // Handlers of `check` (the rest of its line is a block of check statements) and `recheck` (the report's
    // audit formulas).
    [[nodiscard]] int CmdCheck();
    [[nodiscard]] int CmdRecheck();

    // 1 when `left` `relation` `right` holds as a check compares: both numbers or both texts; numbers closer than
    // 0.001 are equal.
    [[nodiscard]] static bool CheckValuesHold(const EvalValue& left, const EvalValue& right, int relation);

    // 1 when every comparison held on every selected page, 0 when one failed (after its message), -1 on error.
    [[nodiscard]] int EvaluateCheckStatement(StatementRecord& statement);

    // A line of a batch file that may open a check block ("check begin"); 0 when it does not, else the
    // block's result (1 passed or failed with its messages, -1 error). `lineCounter` counts the lines read.
    [[nodiscard]] int RunBlockStatements(const QString& line, const LineReader& readLine, int& lineCounter);
    // The in-memory audit runner over `text` (CAuditTextRunner): -1 at its end, -2 after a check block with a
    // failed statement, 0 at an `end` outside any block.
    [[nodiscard]] int RunCheckBlockText(const QString& text, int lineCounter);
    // Runs the audit formulas `auditFormulas` of the current table; 1, or -1 when there are none or an error
    // was thrown.
    [[nodiscard]] int RecheckTable(const QString& auditFormulas);

private:
    // 1 held, 0 failed (after the message box and the log entry).
    [[nodiscard]] int CompareCheckOperands(const std::vector<EvalValue>& left, const std::vector<EvalValue>& right,
                                           int relation, const StatementRecord& statement);
    void ReportFailedCheck(const StatementRecord& statement);
    void ShowPageProgress(int page);

    CShlInterpreter& m_interpreter;
};
