/*
 * Runs an assignment either as a variable store or as a calculate statement on the report. Run
 * chooses by target, interpreter mode and table state. AssignVariable compiles and evaluates the
 * expression itself and hands the value to the engine, while RunCalculateStatement leaves
 * compilation to CStatementCompiler and execution to the engine.
 */
#include "command/LetStatement.h"

#include "calc/CmdCompiler.h"
#include "calc/KeywordTables.h"
#include "command/CommandErrors.h"
#include "command/InterpreterTexts.h"
#include "command/ShlInterpreter.h"
#include "command/StatementCompiler.h"
#include "model/GlobalServices.h"
#include "model/MessageIds.h"
#include "model/Table.h"

namespace {


} // namespace

bool CLetStatement::IsVariableExpression(const CompiledExpr& expression)
{
    // One forbidden item anywhere is enough to refuse; constants and operators pass, as does an
    // expression without items.
    for (const CodeItem& item : expression.Items()) {
        if (item.kind == CodeKind::Reference || item.kind == CodeKind::ResolvedReference)
            return false;
        if (item.kind == CodeKind::FunctionCall) {
            const int functionClass = item.payload.call.function->functionClass;
            if (functionClass != FC_ONE_ARGUMENT && functionClass != FC_ROUND_SUBSTR)
                return false;
        }
    }
    return true;
}

int CLetStatement::AssignVariable()
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    IStatementEngine& engine = m_interpreter.Engine();
    // The name is kept before the compiler advances, since CurrentToken then stands for something
    // else.
    const QString name = compiler.CurrentToken().text;
    compiler.AdvanceAndRequire(TK_EQUAL);
    compiler.NextToken();
    CompiledExpr expression;
    compiler.CompileExpression(expression);
    // Checked before evaluation, so trailing text after the expression raises an error and no
    // variable is stored.
    if (!CStatementCompiler::EndsStatement(compiler.TokenKind()))
        ThrowRunError(ERR_STATEMENT_SYNTAX);
    if (!IsVariableExpression(expression)) {
        // A cell, an aggregate or iff needs a report to be read: without one the user is told so.
        if (!m_interpreter.GetCurrentTable())
            engine.ShowRunErrorById(MessageId::kNoActiveReport);
        return -1;
    }
    return engine.StoreVariable(name, engine.EvaluateExpression(expression));
}

int CLetStatement::RunCalculateStatement()
{
    IStatementEngine& engine = m_interpreter.Engine();
    StatementRecord statement;
    CStatementCompiler(m_interpreter).CompileCalculateStatement(statement);
    const int result = engine.ExecuteAssignment(statement);
    // Drops the statement text that Run sets in recalculation mode, so later errors do not name a
    // finished statement.
    engine.SetCurrentFormula(QString());
    CZaqsDoc* document = m_interpreter.GetInterpreterDocument();
    // The document is marked whatever the result was, but only in interactive mode and with a
    // shell present.
    if (m_interpreter.TestInterpreterMode(CShlInterpreter::kModeInteractive) && document && m_interpreter.Shell())
        m_interpreter.Shell()->MarkDocumentModified(document);
    return result;
}

int CLetStatement::Run()
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    if (!m_interpreter.HasRequiredTarget()) {
        if (compiler.NextToken() == TK_VARIABLE)
            return AssignVariable();
        ShowStatusText(InterpreterTexts::kOpenReportFirst);
        return -1;
    }
    compiler.NextToken();
    // Analysis comes before any state test: the statement is compiled into the interpreter's kept
    // record and never executed.
    if (m_interpreter.TestInterpreterMode(CShlInterpreter::kModeAnalysis)) {
        CStatementCompiler(m_interpreter).CompileCalculateStatement(m_interpreter.m_keptStatement);
        return 0;
    }
    // Set before compiling, so that errors found during compilation can already name the
    // statement.
    if (m_interpreter.TestInterpreterMode(CShlInterpreter::kModeRecalculation))
        m_interpreter.Engine().SetCurrentFormula(m_interpreter.RunningStatement());
    CTable* table = m_interpreter.GetCurrentTable();
    // In data state even an assignment to a variable takes this road; AssignVariable below serves
    // format state or no table.
    if (table && !table->IsInFormatState())
        return RunCalculateStatement();
    if (compiler.TokenKind() == TK_VARIABLE)
        return AssignVariable();
    ShowStatusText(InterpreterTexts::kUseDataState);
    return -1;
}
