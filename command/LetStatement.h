#pragma once
// The `let` statement: assigns to cells, areas, pages and records in data state, to variables in any state and
// without a report; in analysis mode it is only compiled and kept for the dependency analysis.
class CShlInterpreter;
struct CompiledExpr;

class CLetStatement
{
public:
    explicit CLetStatement(CShlInterpreter& interpreter) : m_interpreter(interpreter) {}

    // The handler of `let`; the compiler stands on the command word.
    [[nodiscard]] int Run();
    // `&name = expression` from the current token (the variable): the expression may name no cell or area and
    // call only mathematical and text functions. The store's result, or -1.
    [[nodiscard]] int AssignVariable();

    // True when `expression` reads nothing of a report: no reference and only functions of classes 6 and 16.
    static bool IsVariableExpression(const CompiledExpr& expression);

private:
    [[nodiscard]] int RunCalculateStatement();

    CShlInterpreter& m_interpreter;
};
