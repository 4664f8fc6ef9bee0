#pragma once
// The statement engine of the program: the evaluator, operand binding, conditions and assignments of the
// calculation library over its run context. The interpreter owns it; it reaches the interpreter back through
// IShlInterpreter for the mode, the current table and the aggregates.
#include "calc/Assignment.h"
#include "calc/Conditions.h"
#include "calc/Evaluator.h"
#include "calc/ExpressionCopy.h"
#include "calc/OperandBinding.h"
#include "calc/RelationFiles.h"
#include "command/IStatementEngine.h"
#include "command/IShellHost.h"

#include <functional>
#include <memory>

class CRunContext;
class CShlInterpreter;

class CCalcStatementEngine : public IStatementEngine
{
public:
    // `statementText` gives the copy of the statement being run, which the run context hands the compiler.
    CCalcStatementEngine(IShlInterpreter& interpreter, CRunContext& context,
                         std::function<QString()> statementText = {});
    ~CCalcStatementEngine() override;
    CCalcStatementEngine(const CCalcStatementEngine&) = delete;
    CCalcStatementEngine& operator=(const CCalcStatementEngine&) = delete;

    ICompileEnvironment& CompileEnvironment() override;
    int ShowRunError(int code) override;
    int ShowRunErrorById(int id) override;
    void SetCurrentFormula(const QString& statement) override;
    void WriteErrorLog(const QString& line) override;
    CTable* OpenCommandFile(const QString& path) override;
    void CloseCommandFile(CTable* table) override;
    void ReleaseCommandFiles() override;
    [[nodiscard]] int StoreVariable(const QString& name, const EvalValue& value) override;
    CompiledExpr CopyExpression(const CompiledExpr& source) override;
    [[nodiscard]] int BindPageAndRecord(CompiledExpr& expression, int page, int record) override;
    void FreeWorkingCopies() override { m_workingCopies.clear(); }
    EvalValue EvaluateExpression(const CompiledExpr& expression) override;
    [[nodiscard]] int TestPageCondition(CTable* table, int page, const CompiledExpr& condition) override;
    [[nodiscard]] int TestRecordCondition(CTable* table, int page, int record, const CompiledExpr& condition) override;
    [[nodiscard]] int CompareValues(const EvalValue& left, const EvalValue& right) override;
    [[nodiscard]] int ExecuteAssignment(StatementRecord& statement) override;
    [[nodiscard]] int RecalcPage(CTable* table, int page) override;
    [[nodiscard]] int OpenStatementFiles(StatementRecord& statement) override;
    void FreeStatementFiles() override;
    [[nodiscard]] int NextSelectedPage(const CompiledExpr& pageCondition, int page) override;
    [[nodiscard]] int EvaluateCheckOperand(const CompiledExpr& expression, const CompiledExpr& recordCondition,
                                           int page,
                                           std::vector<EvalValue>& cells) override;

private:
    // Binds a working copy to `page` and clamps it; 1, 0 beyond the records in use, -1 failed.
    [[nodiscard]] int BindToPage(CExpressionCopy& copy, int page);
    [[nodiscard]] int ReplaceAggregates(CompiledExpr& expression);

    IShlInterpreter& m_interpreter;
    CRunContext& m_context;
    COperandBinding m_binding;
    CEvaluator m_evaluator;
    CConditions m_conditions;
    CAssignment m_assignment;
    CRelationFiles m_relations;
    // The other reports of the statement between OpenStatementFiles and FreeStatementFiles.
    StatementState m_statement;
    std::vector<std::unique_ptr<CExpressionCopy>> m_workingCopies;
};

// The program's interpreter over the calculation library's run context, for `GlobalServices().SetInterpreter`.
std::unique_ptr<CShlInterpreter> MakeShlInterpreter(CRunContext& context, IShellHost* shell = nullptr);
