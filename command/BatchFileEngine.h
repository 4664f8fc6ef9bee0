#pragma once
// The statement engine of the program's batch runs: the interpreter's IStatementEngine over the program's run
// context, its evaluator, conditions and assignments, and the table's recalculation. The binding to the
// interpreter is made on first use, from the interpreter the services hold then (the engine exists before the
// interpreter that owns it).
#include "command/IStatementEngine.h"

#include <memory>

class CAssignment;
class CConditions;
class CEvaluator;
class COperandBinding;
class CRunContext;

class CBatchFileEngine : public IStatementEngine
{
public:
    explicit CBatchFileEngine(CRunContext& context);
    ~CBatchFileEngine() override;

    ICompileEnvironment& CompileEnvironment() override;
    int ShowRunError(int code) override;
    int ShowRunErrorById(int id) override;
    void SetCurrentFormula(const QString& statement) override;
    void WriteErrorLog(const QString& line) override;

    CTable* OpenCommandFile(const QString& path) override;
    void CloseCommandFile(CTable* table) override;
    void ReleaseCommandFiles() override;

    EvalValue* CreateVariable(const QString& name) override;
    CompiledExpr CopyExpression(const CompiledExpr& source) override;
    EvalValue EvaluateExpression(const CompiledExpr& expression) override;
    int TestPageCondition(CTable* table, int page, const CompiledExpr& condition) override;
    int CompareValues(const EvalValue& left, const EvalValue& right) override;
    int ExecuteAssignment(StatementRecord& statement) override;
    int RecalcPage(CTable* table, int page) override;
    int OpenStatementFiles(StatementRecord& statement) override;
    void FreeStatementFiles() override;
    int NextSelectedPage(const CompiledExpr& pageCondition, int page) override;
    int BindPageAndRecord(CompiledExpr& expression, int page, int record) override;
    std::vector<EvalValue> EvaluateCells(const CompiledExpr& expression, const CompiledExpr& recordCondition) override;

private:
    struct Calculation;
    Calculation& Calc();

    CRunContext& m_context;
    std::unique_ptr<Calculation> m_pCalculation;
};
