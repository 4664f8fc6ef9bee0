/*
 * Carries out the interpreter's statements with the parts of the calculation library, all bound to
 * one run context. Most calls pass straight through to the context, the evaluator, the conditions
 * or the assignment; the longer path is that of check operands, which are copied, bound to a page,
 * freed of aggregates, resolved and then evaluated cell by cell. OpenStatementFiles fills the
 * shared m_statement, which BindPageAndRecord uses for references to other reports, and
 * FreeStatementFiles lets it go. Compiled statements are not evaluated in place for a check, since
 * the same code serves the next page.
 */
#include "command/CalcStatementEngine.h"

#include "calc/ExpressionCopy.h"
#include "calc/ExpressionWalk.h"
#include "calc/RunContext.h"
#include "command/ShlInterpreter.h"
#include "command/StatementRecord.h"
#include "model/GlobalServices.h"
#include "model/Table.h"

#include <cstdlib>

namespace {

// The number of cells an area expression yields: the largest resolved area or array it holds.
int CellCount(CompiledExpr& expression)
{
    // Starts at 1, so an expression without areas or arrays counts as a single cell. The absolute
    // values allow corners in either order: rows 4 to 2 and columns 1 to 2 give 3 * 2 = 6.
    int count = 1;
    ExpressionWalk::ForEachItem(expression, [&count](CodeItem& item) {
        if (item.kind == CodeKind::ResolvedReference && item.payload.area) {
            const AreaDescriptor& area = *item.payload.area;
            const int cells = (std::abs(area.lastRow - area.firstRow) + 1) * (std::abs(area.lastColumn - area.firstColumn) + 1);
            count = std::max(count, cells);
        } else if (item.kind == CodeKind::Array) {
            count = std::max(count, int(item.payload.elementCount));
        }
    });
    return count;
}

// Tells a value with cells to walk through from a plain one. It looks for resolved references, so
// it has to be asked after ResolveOperands.
bool HasElementOperands(CompiledExpr& expression)
{
    bool found = false;
    ExpressionWalk::ForEachItem(expression, [&found](CodeItem& item) {
        if (item.kind == CodeKind::ResolvedReference || item.kind == CodeKind::Array)
            found = true;
    });
    return found;
}

} // namespace

// The parts hold on to one another and are built in the order of their declaration in the class:
// the binding first, then the evaluator over it, then the conditions, and last the assignment and
// relations that use all three. Keep that order when adding a member.
CCalcStatementEngine::CCalcStatementEngine(IShlInterpreter& interpreter, CRunContext& context,
                                           std::function<QString()> statementText)
    : m_interpreter(interpreter), m_context(context), m_binding(interpreter, context), m_evaluator(m_binding),
      m_conditions(m_binding, m_evaluator), m_assignment(m_binding, m_evaluator, m_conditions),
      m_relations(m_binding, m_evaluator, m_conditions)
{
    m_context.SetStatementSource(std::move(statementText));
}

CCalcStatementEngine::~CCalcStatementEngine()
{
    // The source may refer to the interpreter that owns this engine, so the context must not keep
    // it after the engine is gone. The context itself has to outlive the engine.
    m_context.SetStatementSource({});
}

ICompileEnvironment& CCalcStatementEngine::CompileEnvironment()
{
    return m_context;
}

// Returns -1 whatever the code, so that a caller can show the error and fail in a single return
// statement.
int CCalcStatementEngine::ShowRunError(int code)
{
    m_context.ShowRunError(code);
    return -1;
}

int CCalcStatementEngine::ShowRunErrorById(int id)
{
    m_context.ShowRunErrorById(id);
    return -1;
}

void CCalcStatementEngine::SetCurrentFormula(const QString& statement)
{
    m_context.SetCurrentFormula(statement);
}

void CCalcStatementEngine::WriteErrorLog(const QString& line)
{
    GlobalServices().GetLogWriter()->WriteErrorLog(line);
}

CTable* CCalcStatementEngine::OpenCommandFile(const QString& path)
{
    // The context gets a local copy of the name, so the caller's path stays as it was.
    QString name = path;
    return m_context.OpenCommandFile(name, 0);
}

void CCalcStatementEngine::CloseCommandFile(CTable* table)
{
    m_context.CloseCommandFile(table, 0);
}

void CCalcStatementEngine::ReleaseCommandFiles()
{
    m_context.ReleaseCommandFiles();
}

int CCalcStatementEngine::StoreVariable(const QString& name, const EvalValue& value)
{
    return m_context.StoreVariableValue(name, m_context.FindVariable(name), value);
}

EvalValue CCalcStatementEngine::EvaluateExpression(const CompiledExpr& expression)
{
    return m_evaluator.EvaluateExpression(expression);
}

int CCalcStatementEngine::TestPageCondition(CTable* table, int page, const CompiledExpr& condition)
{
    // The conditions read the current table; a condition over another report is tested with it current.
    CTable* current = m_interpreter.GetCurrentTable();
    m_interpreter.SetCurrentTable(table);
    const int holds = m_conditions.TestPageCondition(page, condition);
    m_interpreter.SetCurrentTable(current);
    return holds;
}

int CCalcStatementEngine::TestRecordCondition(CTable* table, int page, int record, const CompiledExpr& condition)
{
    // An empty condition holds for every record, and the current table need not be switched for
    // it.
    if (condition.IsEmpty())
        return 1;
    CTable* current = m_interpreter.GetCurrentTable();
    m_interpreter.SetCurrentTable(table);
    const int holds = m_conditions.TestRecordCondition(page, record, condition);
    m_interpreter.SetCurrentTable(current);
    return holds;
}

int CCalcStatementEngine::CompareValues(const EvalValue& left, const EvalValue& right)
{
    // The evaluator is given copies, which keeps the caller's values unchanged by the comparison.
    EvalValue first = left;
    EvalValue second = right;
    return CEvaluator::CompareValues(first, second);
}

int CCalcStatementEngine::ExecuteAssignment(StatementRecord& statement)
{
    AssignmentStatement assignment;
    for (const StatementItem& item : statement.items)
        assignment.assignments.push_back({item.left, item.right, item.variableName});
    assignment.pageCondition = statement.filter.pageCondition;
    assignment.recordCondition = statement.filter.recordCondition;
    // Just the first `count` entries of the relation array are in use.
    assignment.mainRelations.assign(statement.relation.items, statement.relation.items + statement.relation.count);
    return m_assignment.ExecuteAssignment(assignment);
}

int CCalcStatementEngine::RecalcPage(CTable* table, int page)
{
    // Without a table or an installed recalculation service there is nothing to do, and that
    // counts as success.
    if (!table || !CTable::Services().recalcPage)
        return 0;
    CTable::Services().recalcPage(*table, quint32(page));
    return 0;
}

int CCalcStatementEngine::OpenStatementFiles(StatementRecord& statement)
{
    // These pointers lead into the statement itself, so the statement must stay in place until
    // FreeStatementFiles has run.
    std::vector<CompiledExpr*> expressions;
    for (StatementItem& item : statement.items) {
        expressions.push_back(&item.left);
        expressions.push_back(&item.right);
    }
    expressions.push_back(&statement.filter.pageCondition);
    expressions.push_back(&statement.filter.recordCondition);
    // The files have to be open before the references to them are collected.
    if (m_binding.OpenReferencedFiles(expressions) != 0)
        return -1;
    const std::span<const RelationItem> relations(statement.relation.items, statement.relation.count);
    return m_relations.CollectFileReferences(m_statement, expressions, relations, {}) == 0 ? 0 : -1;
}

void CCalcStatementEngine::FreeStatementFiles()
{
    CRelationFiles::FreeFileReferences(m_statement);
}

// Callers walk the pages by starting at 0 and passing back each page they got; a result that is
// not positive ends the walk.
int CCalcStatementEngine::NextSelectedPage(const CompiledExpr& pageCondition, int page)
{
    int cursor = page;
    return m_conditions.NextSelectedPageOf(&pageCondition, cursor);
}

CompiledExpr CCalcStatementEngine::CopyExpression(const CompiledExpr& source)
{
    // The engine owns the copy until FreeWorkingCopies. The list holds pointers, so a copy does
    // not move when the list grows. As the result is an expression and has no room for an error
    // code, a failed copy is thrown as a run error.
    auto copy = std::make_unique<CExpressionCopy>();
    if (!CopyOrReport(m_context, *copy, source))
        ThrowRunError(ERR_NO_MEMORY);
    m_workingCopies.push_back(std::move(copy));
    return m_workingCopies.back()->Expr();
}

int CCalcStatementEngine::BindPageAndRecord(CompiledExpr& expression, int page, int record)
{
    m_binding.BindPageAndRecord(expression, QString(), page, record, 1);
    // Has to be set before the page selections are resolved, since they are worked out from
    // m_statement.
    m_statement.statementPage = page;
    if (m_relations.ResolveFilePageSelections(m_statement, expression) == 0)
        return 0; // another report has no page that belongs to this one
    if (m_binding.SetReferencePages(nullptr, expression, 0, page) != 0)
        return -1;
    return m_binding.ClampOperandsToUsedRecords(expression);
}

// Record 0 is passed because a check operand is bound to a page as a whole; its cells are picked
// one at a time later.
int CCalcStatementEngine::BindToPage(CExpressionCopy& copy, int page)
{
    return BindPageAndRecord(copy.Expr(), page, 0);
}

// Replaces aggregate calls in the expression by way of the interpreter, area aggregates first and
// then the page, group and IFF classes. Each pass is skipped when the expression has no call of
// its classes, and a failure in the first keeps the second from running.
int CCalcStatementEngine::ReplaceAggregates(CompiledExpr& expression)
{
    if (ExpressionWalk::HasCallsOfClass(expression, {FC_AREA}) && m_interpreter.EvaluateAreaAggregates(expression) != 0)
        return -1;
    if (ExpressionWalk::HasCallsOfClass(expression, {FC_PAGE, FC_GROUP, FC_IFF}) &&
        m_interpreter.EvaluateAggregateCalls(expression) != 0)
        return -1;
    return 0;
}

// Gives the values of one side of a check on one page: 1 with `cells` filled, 0 when the operand
// has nothing on this page, -1 on failure. The record condition filters the cells, so `cells` is
// packed: if 6 cells are tested and the condition holds for the first and third, it has 2 entries.
// It can also be empty with a result of 1.
int CCalcStatementEngine::EvaluateCheckOperand(const CompiledExpr& expression, const CompiledExpr& recordCondition,
                                               int page, std::vector<EvalValue>& cells)
{
    cells.clear();
    CExpressionCopy value;
    if (!CopyOrReport(m_context, value, expression))
        return -1;
    const int bound = BindToPage(value, page);
    if (bound <= 0)
        return bound;
    // Aggregates go first, so that ResolveOperands works on what is left of the expression.
    if (ReplaceAggregates(value.Expr()) != 0 || m_evaluator.ResolveOperands(value.Expr(), value) != 0)
        return -1;
    if (!HasElementOperands(value.Expr())) {
        cells.push_back(m_evaluator.EvaluateCopy(value));
        return 1;
    }
    // Stays empty when the statement has no record condition.
    CExpressionCopy condition;
    if (!recordCondition.IsEmpty()) {
        if (!CopyOrReport(m_context, condition, recordCondition) || BindToPage(condition, page) < 0)
            return -1;
    }
    const int count = CellCount(value.Expr());
    for (int n = 0; n < count; ++n) {
        if (m_conditions.TestConditionForCell(n, condition.Expr()) != 1)
            continue;
        // Each cell gets a fresh copy of the resolved value, because BindNthElement narrows the
        // copy to cell n while the areas in `value` are still needed for the next cell.
        CExpressionCopy element;
        if (!CopyOrReport(m_context, element, value.Expr()))
            return -1;
        m_assignment.BindNthElement(value.Expr(), element.Expr(), n);
        cells.push_back(m_evaluator.EvaluateCopy(element));
    }
    return 1;
}

// The context is captured by reference and must outlive the interpreter. The statement text is
// asked for through a function and not copied, so the context sees the statement that is running
// at the time of the question.
std::unique_ptr<CShlInterpreter> MakeShlInterpreter(CRunContext& context, IShellHost* shell)
{
    return std::make_unique<CShlInterpreter>(
        [&context](CShlInterpreter& interpreter) {
            return std::make_unique<CCalcStatementEngine>(interpreter, context,
                                                          [&interpreter] { return interpreter.RunningStatement(); });
        },
        shell);
}
