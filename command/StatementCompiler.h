#pragma once
// Compiles calculate statements (target = expression, ...) and check statements (expression operator
// expression, ...) with their FOR, relation and message clauses into statement records.
#include "command/StatementRecord.h"

class CCmdCompiler;
class CShlInterpreter;

class CStatementCompiler
{
public:
    explicit CStatementCompiler(CShlInterpreter& interpreter) : m_interpreter(interpreter) {}

    // From the current token on, with the error context "计算公式错"; the statement must end after its
    // clauses (end of text, a line end, or a command word), else 14.
    void CompileCalculateStatement(StatementRecord& statement);
    // The same with the error context "审核公式错" and the message clause. `requireEnd` false lets another
    // statement follow at once, as in the statements of a check block.
    void CompileCheckStatement(StatementRecord& statement, bool requireEnd = true);

    // True when the current token ends a statement.
    [[nodiscard]] static bool EndsStatement(int tokenKind);
    // True when the current token is the command word `word`.
    static bool IsCommandWord(const CCmdCompiler& compiler, const char* word);

private:
    void CompileStatement(StatementRecord& statement, bool check, bool requireEnd);
    void CompileCalculateItem(StatementItem& item);
    void CompileCheckItem(StatementItem& item);
    void CompileClauses(StatementRecord& statement, bool withMessage);
    void RequireItemStart();

    CShlInterpreter& m_interpreter;
};
