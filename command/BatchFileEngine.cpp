#include "command/BatchFileEngine.h"

#include "calc/Assignment.h"
#include "calc/Conditions.h"
#include "calc/Evaluator.h"
#include "calc/ExpressionCopy.h"
#include "calc/OperandBinding.h"
#include "calc/Recalc.h"
#include "calc/RunContext.h"
#include "command/ShlInterpreter.h"
#include "command/StatementRecord.h"
#include "model/GlobalServices.h"

#include <QRegularExpression>

#include <optional>


// The evaluator and its helpers, bound to the program's interpreter.
struct CBatchFileEngine::Calculation
{
    Calculation(IShlInterpreter& interpreter, CRunContext& context)
        : binding(interpreter, context), evaluator(binding), conditions(binding, evaluator),
          assignment(binding, evaluator, conditions)
    {
    }

    COperandBinding binding;
    CEvaluator evaluator;
    CConditions conditions;
    CAssignment assignment;
};

CBatchFileEngine::CBatchFileEngine(CRunContext& context) : m_context(context) {}

CBatchFileEngine::~CBatchFileEngine() = default;

CBatchFileEngine::Calculation& CBatchFileEngine::Calc()
{
    if (!m_pCalculation)
        m_pCalculation = std::make_unique<Calculation>(*GlobalServices().GetInterpreter(), m_context);
    return *m_pCalculation;
}

ICompileEnvironment& CBatchFileEngine::CompileEnvironment()
{
    return m_context;
}

int CBatchFileEngine::ShowRunError(int code)
{
    return m_context.ShowRunError(code);
}

int CBatchFileEngine::ShowRunErrorById(int id)
{
    m_context.ShowRunErrorById(id);
    return -1;
}

void CBatchFileEngine::SetCurrentFormula(const QString& statement)
{
    m_context.SetFormulaText(statement);
}

void CBatchFileEngine::WriteErrorLog(const QString& line)
{
    GlobalServices().GetLogWriter()->WriteErrorLog(line);
}

CTable* CBatchFileEngine::OpenCommandFile(const QString& path)
{
    QString completed = path;
    return m_context.OpenCommandFile(completed, CRunContext::kNoWindow);
}

void CBatchFileEngine::CloseCommandFile(CTable* table)
{
    m_context.CloseCommandFile(table, 0);
}

void CBatchFileEngine::ReleaseCommandFiles()
{
    m_context.ReleaseCommandFiles();
}

EvalValue* CBatchFileEngine::CreateVariable(const QString& name)
{
    if (EvalValue* slot = m_context.FindVariable(name))
        return slot;
    if (m_context.StoreVariableValue(name, nullptr, EvalValue::Number(0)) < 0)
        return nullptr;
    return m_context.FindVariable(name);
}

CompiledExpr CBatchFileEngine::CopyExpression(const CompiledExpr& source)
{
    // The copy lives as long as the records the compiler made for the statement.
    auto* interpreter = dynamic_cast<CShlInterpreter*>(GlobalServices().GetInterpreter());
    CExpressionCopy* copy = interpreter ? interpreter->Compiler().AllocTracked<CExpressionCopy>() : nullptr;
    if (!copy || !CopyOrReport(m_context, *copy, source))
        return CompiledExpr();
    return copy->Expr();
}

EvalValue CBatchFileEngine::EvaluateExpression(const CompiledExpr& expression)
{
    return Calc().evaluator.EvaluateExpression(expression);
}

int CBatchFileEngine::TestPageCondition(CTable*, int page, const CompiledExpr& condition)
{
    if (condition.IsEmpty())
        return 1;
    return Calc().conditions.TestPageCondition(page, condition);
}

int CBatchFileEngine::CompareValues(const EvalValue& left, const EvalValue& right)
{
    EvalValue first = left;
    EvalValue second = right;
    return CEvaluator::CompareValues(first, second);
}

namespace {

bool IsVariableTarget(const CompiledExpr& target)
{
    return target.count == 1 && target.items[0].kind == CodeKind::Variable;
}

// The names of the variables that the items of the running statement assign to, in their order. A compiled
// variable item holds only its slot, which is none for a variable the statement makes.
QStringList AssignedVariableNames()
{
    auto* interpreter = dynamic_cast<CShlInterpreter*>(GlobalServices().GetInterpreter());
    if (!interpreter)
        return {};
    static const QRegularExpression target(QStringLiteral("(?:^\\s*let\\s+|,)\\s*(&[^\\s=,;]+)\\s*="),
                                           QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (const QRegularExpressionMatch& match : target.globalMatch(interpreter->RunningStatement()))
        names << match.captured(1);
    return names;
}

} // namespace

int CBatchFileEngine::ExecuteAssignment(StatementRecord& statement)
{
    AssignmentStatement assignment;
    std::optional<QStringList> names;
    for (const StatementItem& item : statement.items) {
        AssignmentEntry entry;
        entry.target = item.left;
        entry.source = item.right;
        if (IsVariableTarget(item.left)) {
            if (!names)
                names = AssignedVariableNames();
            entry.variableName = names->isEmpty() ? QString() : names->takeFirst();
        }
        assignment.assignments.push_back(entry);
    }
    assignment.pageCondition = statement.filter.pageCondition;
    assignment.recordCondition = statement.filter.recordCondition;
    const int result = Calc().assignment.ExecuteAssignment(assignment);
    return result < 0 ? -1 : result;
}

int CBatchFileEngine::RecalcPage(CTable* table, int page)
{
    return table && page >= 1 ? CRecalculation::RecalcPage(*table, quint32(page)) : 1;
}

int CBatchFileEngine::OpenStatementFiles(StatementRecord& statement)
{
    std::vector<CompiledExpr*> expressions;
    for (StatementItem& item : statement.items) {
        expressions.push_back(&item.left);
        expressions.push_back(&item.right);
    }
    return Calc().binding.OpenReferencedFiles(expressions) < 0 ? -1 : 0;
}

void CBatchFileEngine::FreeStatementFiles()
{
    // The other reports stay in the run context's list until the run releases them.
}

int CBatchFileEngine::NextSelectedPage(const CompiledExpr& pageCondition, int page)
{
    int cursor = page;
    return Calc().conditions.NextSelectedPageOf(pageCondition.IsEmpty() ? nullptr : &pageCondition, cursor);
}

int CBatchFileEngine::BindPageAndRecord(CompiledExpr& expression, int page, int record)
{
    Calculation& calc = Calc();
    calc.binding.BindPageAndRecord(expression, QString(), page, record, 1);
    return calc.binding.ClampOperandsToUsedRecords(expression);
}

std::vector<EvalValue> CBatchFileEngine::EvaluateCells(const CompiledExpr& expression, const CompiledExpr&)
{
    return {Calc().evaluator.EvaluateExpression(expression)};
}
