/*
 * Runs compiled assignment statements against the current table. ExecuteAssignment copies the
 * sources and conditions, opens the files they name, evaluates area aggregates once, and then
 * walks the selected pages. RunOnPage binds fresh copies to one page, and AssignToTarget stores
 * the result in a variable, a single cell or keyword, or an area. Values for areas are worked out
 * cell by cell through BindNthElement, and writes to cells and keywords pass through
 * ValidateKeywordValue. The copies are layered by statement, page and element, because each
 * binding step changes the code items it works on.
 */
#include "calc/Assignment.h"

#include "calc/ArgumentBlocks.h"
#include "calc/Evaluator.h"
#include "calc/ExpressionCopy.h"
#include "calc/ExpressionWalk.h"
#include "calc/OperandBinding.h"
#include "calc/RunContext.h"
#include "model/GlobalServices.h"
#include "model/IShlInterpreter.h"
#include "model/MessageIds.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "model/TableWriteCheck.h"

#include <cmath>
#include <new>

namespace {

constexpr int kTargetInOtherReportText = 62420;
constexpr int kProgressCalculatingText = 62421; // "计算"
constexpr int kProgressFilePageText = 62422;    // "文件的第"
constexpr int kProgressPageText = 62423;        // "0页..."

// Puts a saved value back however the scope is left.
template <class T>
class RestoreOnExit
{
public:
    // The old value is saved in the initialiser list, before the body overwrites the place.
    RestoreOnExit(T& place, T value) : m_place(place), m_saved(place) { m_place = value; }
    ~RestoreOnExit() { m_place = m_saved; }
    // A copy would put the old value back a second time, at the end of its own scope.
    RestoreOnExit(const RestoreOnExit&) = delete;
    RestoreOnExit& operator=(const RestoreOnExit&) = delete;

private:
    T& m_place;
    T m_saved;
};

// One item is required: an expression that merely contains a variable is no target.
bool IsVariableTarget(const CompiledExpr& target)
{
    return target.count == 1 && target.items[0].kind == CodeKind::Variable;
}

// The pointer is borrowed from the target's code item and lives no longer than it. Null means that
// the target is not a single reference, a variable for example.
const AreaDescriptor* TargetArea(const CompiledExpr& target)
{
    return target.count == 1 && target.items[0].kind == CodeKind::Reference ? target.items[0].payload.area : nullptr;
}

// While a recalculation runs, its own statements write the page: an assignment starts no page
// recalculation then, or every formula of the page would start the page again.
bool AssignmentRecalculates()
{
    const CCommandBuffer* buffer = GlobalServices().GetCommandBuffer();
    // Without a command buffer no recalculation can be running, so the assignment may start one.
    return buffer == nullptr || buffer->m_nCalcKind == CCommandBuffer::kCalcNone;
}

// The variable-area test is needed because whole records and columns carry kind 2, the same number
// as KW_UNIT_NUMBER. A plain cell has kind 0 and fails the lower bound.
bool IsKeyword(const AreaDescriptor& area)
{
    return !area.IsVariableArea() && area.Kind() >= AreaDescriptor::KW_UNIT_NAME
           && area.Kind() <= AreaDescriptor::KW_CUSTOM;
}

// 0 when the table took a value, -1 when it did not; a failed write of the report has been shown and fails the
// run, a refusal (a value the cell does not take) is only an answer.
int StoredOrRefused(int status)
{
    if (status == TableStatus::kOk)
        return 0;
    (void)CheckTableStorage(status);
    return -1;
}

} // namespace

CAssignment::CAssignment(COperandBinding& binding, CEvaluator& evaluator, CConditions& conditions)
    : m_binding(binding), m_evaluator(evaluator), m_conditions(conditions),
      m_relations(binding, evaluator, conditions)
{
}

// Matters during a recalculation alone: the statement is passed over unless the mode also has the
// assign bit or the page bit. Outside a recalculation nothing is skipped.
bool CAssignment::SkippedInMode(int mode)
{
    const bool calculating = (mode & IShlInterpreter::kModeRecalculation) != 0;
    const bool assigns = (mode & (IShlInterpreter::kModeAssignInCalculation | IShlInterpreter::kModeRecalculationPage)) != 0;
    return calculating && !assigns;
}

// Returns -1 on failure, 0 when the statement was skipped or a target lies in another report, and
// 1 when the page walk is finished, even if it wrote nothing.
int CAssignment::ExecuteAssignment(const AssignmentStatement& statement)
{
    IShlInterpreter& interpreter = m_binding.Interpreter();
    CRunContext& context = m_binding.Context();
    CTable* table = interpreter.GetCurrentTable();
    if (table == nullptr) {
        context.ShowRunErrorById(MessageId::kNoActiveReport);
        return -1;
    }
    if (SkippedInMode(interpreter.TestInterpreterMode(0xFF)))
        return 0;
    // Every target is checked before the first write, so one bad target stops the whole statement
    // and not just its later part. A written report path is accepted when NamesOtherFile finds
    // that it is no other file.
    for (const AssignmentEntry& entry : statement.assignments) {
        const AreaDescriptor* area = TargetArea(entry.target);
        if (area && area->NamesOtherReport() && m_binding.NamesOtherFile(*area)) {
            context.ShowRunErrorById(kTargetInOtherReportText);
            return 0;
        }
    }

    // The statement's own code stays as it was compiled: every change goes to copies.
    std::vector<CExpressionCopy> sources(statement.assignments.size());
    // Holds pointers into `sources`, which got its full size above and must not grow while they
    // are in use.
    std::vector<CompiledExpr*> named;
    for (size_t i = 0; i < sources.size(); ++i) {
        if (!CopyOrReport(context, sources[i], statement.assignments[i].source))
            return -1;
        named.push_back(&sources[i].Expr());
    }
    CExpressionCopy pageCondition;
    CExpressionCopy recordCondition;
    if (!CopyOrReport(context, pageCondition, statement.pageCondition)
        || !CopyOrReport(context, recordCondition, statement.recordCondition))
        return -1;
    // The conditions may name other reports too, so their files are opened along with those of the
    // sources.
    named.push_back(&pageCondition.Expr());
    named.push_back(&recordCondition.Expr());
    if (m_binding.OpenReferencedFiles(named) != 0)
        return -1;
    // Area aggregates are evaluated once, in the statement's copies. The page copies are taken
    // from these afterwards, so the work is not repeated for each page.
    for (CExpressionCopy& source : sources) {
        if (ExpressionWalk::HasCallsOfClass(source.Expr(), {FC_AREA}) && interpreter.EvaluateAreaAggregates(source.Expr()) != 0)
            return -1;
    }

    StatementState state;
    // The targets join the list as the statement's own items, not as copies. The cast just fits
    // the list's type: CollectFileReferences must leave them unchanged.
    std::vector<CompiledExpr*> gathered = named;
    for (const AssignmentEntry& entry : statement.assignments)
        gathered.push_back(const_cast<CompiledExpr*>(&entry.target));
    if (m_relations.CollectFileReferences(state, gathered, statement.mainRelations, statement.subRelations) != 0)
        return -1;
    state.pageCondition = &statement.pageCondition;
    state.recordCondition = &statement.recordCondition;
    if (interpreter.TestInterpreterMode(IShlInterpreter::kModeBatch))
        AppendProgressText(*table);
    const bool calculating = interpreter.TestInterpreterMode(IShlInterpreter::kModeRecalculation) != 0;
    const bool calcPageOnly = interpreter.TestInterpreterMode(IShlInterpreter::kModeRecalculationPage) != 0;
    const bool firstIsVariable = !statement.assignments.empty() && IsVariableTarget(statement.assignments[0].target);
    // A password in slot 0 blocks the statement unless its first target is a variable. Cell
    // targets later in such a statement are still turned away by ValidateKeywordValue.
    const bool writable = !table->File().GetPasswordSlot(0).has_value() || firstIsVariable;
    // A recalculation of one page runs that page alone: walking every page to skip all but one would make a
    // recalculation cost pages x pages steps.
    const int calcPage = interpreter.GetCalcPage();
    // With a page condition the short cut is off; the walk then goes through the selected pages,
    // and pageWanted picks the one to calculate.
    const bool onlyCalcPage = calculating && calcPageOnly && statement.pageCondition.IsEmpty();
    if (onlyCalcPage) {
        if (calcPage < 1)
            return 1;
        // The walk continues behind the page given, so for page 7 it starts from 6; the break at
        // the end of the loop body stops it after that page.
        state.statementPage = calcPage - 1;
    }
    // The loop does not set state.statementPage itself, yet RunOnPage takes its page from there,
    // so NextSelectedPageOf has to move it on. -1 ends the walk.
    for (int page = m_conditions.NextSelectedPageOf(&statement.pageCondition, state.statementPage); page != -1;
         page = m_conditions.NextSelectedPageOf(&statement.pageCondition, state.statementPage)) {
        const bool pageWanted = !calculating || !calcPageOnly || page == calcPage;
        if (!pageWanted || !writable)
            continue;
        // The assignments of a statement run in order on one page before the next page begins, so
        // a later one can read cells that an earlier one stored. A failure ends the statement, and
        // pages already written stay written.
        for (size_t i = 0; i < sources.size(); ++i) {
            if (RunOnPage(statement.assignments[i], sources[i].Expr(), &recordCondition.Expr(), state) < 0)
                return -1;
        }
        if (onlyCalcPage)
            break;
    }
    return 1;
}

// Adds to the text already in the buffer, so the texts of successive statements follow one
// another. Without a buffer there is nothing to do.
void CAssignment::AppendProgressText(const CTable& table) const
{
    CCommandBuffer* buffer = GlobalServices().GetCommandBuffer();
    if (buffer == nullptr)
        return;
    const QString progress = LoadResString(kProgressCalculatingText) + table.GetPathName()
                             + LoadResString(kProgressFilePageText) + LoadResString(kProgressPageText);
    // A text that no longer fits leaves the buffer as it was.
    buffer->SetCommandText(buffer->CommandText() + progress);
}

// Returns 0 both after an assignment and when this page has nothing to assign, so the walk goes
// on; -1 ends the statement. The steps build on each other: bind the page, find the related pages
// of other reports, clamp to the records in use, evaluate aggregates, then store.
int CAssignment::RunOnPage(const AssignmentEntry& entry, const CompiledExpr& source, const CompiledExpr* condition,
                           const StatementState& state)
{
    const int page = state.statementPage;
    CRunContext& context = m_binding.Context();
    // New copies for each page, as binding writes the page into the items; a reused copy would
    // still carry the page before.
    CExpressionCopy target;
    CExpressionCopy value;
    if (!CopyOrReport(context, target, entry.target) || !CopyOrReport(context, value, source))
        return -1;
    m_binding.BindPageAndRecord(target.Expr(), QString(), page, 0, 1);
    m_binding.BindPageAndRecord(value.Expr(), QString(), page, 0, 1);
    if (m_relations.ResolveFilePageSelections(state, value.Expr()) == 0)
        return 0; // another report has no page that belongs to this one
    if (m_binding.SetReferencePages(nullptr, value.Expr(), 0, page) != 0)
        return -1;
    // Three outcomes: negative fails the run, 0 skips this page and a positive result goes on.
    const int clamped = m_binding.ClampOperandsToUsedRecords(target.Expr());
    if (clamped < 0)
        return -1;
    if (clamped == 0)
        return 0; // the target lies beyond the records in use on this page
    // Here just a failure counts. A result of 0, which skips the page for the target, lets the
    // assignment continue for the value.
    if (m_binding.ClampOperandsToUsedRecords(value.Expr()) < 0)
        return -1;
    CExpressionCopy recordCondition;
    // Stays null when no condition was written. Otherwise it points into recordCondition, which
    // therefore has to live until AssignToTarget returns.
    const CompiledExpr* boundCondition = nullptr;
    if (condition && !condition->IsEmpty()) {
        if (!CopyOrReport(context, recordCondition, *condition))
            return -1;
        m_binding.BindPageAndRecord(recordCondition.Expr(), QString(), page, 0, 1);
        if (m_binding.SetReferencePages(nullptr, recordCondition.Expr(), page, page) != 0
            || m_binding.ClampOperandsToUsedRecords(recordCondition.Expr()) < 0)
            return -1;
        boundCondition = &recordCondition.Expr();
    }
    // These classes are evaluated for each page, after binding and clamping, because their
    // operands depend on the page. The FC_AREA calls were dealt with before the walk.
    if (ExpressionWalk::HasCallsOfClass(value.Expr(), {FC_PAGE, FC_GROUP, FC_IFF})
        && m_binding.Interpreter().EvaluateAggregateCalls(value.Expr()) != 0)
        return -1;
    return AssignToTarget(entry, target, value, boundCondition) < 0 ? -1 : 0;
}

// Tells whether the source can give a different value for each target cell. The cast is there
// because ForEachItem wants a changeable expression; the callback just reads.
bool CAssignment::HasElementOperands(const CompiledExpr& source) const
{
    bool found = false;
    CompiledExpr& walked = const_cast<CompiledExpr&>(source);
    ExpressionWalk::ForEachItem(walked, [&](CodeItem& item) {
        if (item.kind == CodeKind::ResolvedReference || item.kind == CodeKind::Array)
            found = true;
    });
    return found;
}

EvalValue CAssignment::SingleValue(CExpressionCopy& source)
{
    // A lone text literal goes round the evaluator and is cut to kLiteralLimit characters.
    if (source.Expr().resultKind == CompiledExpr::kTextLiteral && source.Expr().count == 1)
        return EvalValue::Text(source.Expr().items[0].payload.text->left(kLiteralLimit));
    if (!HasElementOperands(source.Expr()))
        return m_evaluator.EvaluateCopy(source);
    CExpressionCopy element;
    // The first element is bound in a second copy, so the source keeps its references and arrays.
    // A failed copy is thrown and unwinds to the AllocOrReport call in AssignToTarget.
    if (!element.CopyFrom(source.Expr()))
        throw std::bad_alloc();
    BindNthElement(source.Expr(), element.Expr(), 0);
    return m_evaluator.EvaluateCopy(element);
}

int CAssignment::AssignToTarget(const AssignmentEntry& entry, CExpressionCopy& target, CExpressionCopy& source,
                                const CompiledExpr* condition)
{
    // Resolving has to come first: HasElementOperands and BindNthElement look for resolved
    // references and arrays.
    if (m_evaluator.ResolveOperands(source.Expr(), source) != 0)
        return -1;
    IShlInterpreter& interpreter = m_binding.Interpreter();
    CTable* table = interpreter.GetCurrentTable();
    if (table == nullptr)
        return -1;
    // Stays kAssigned when the condition is not met or the table refuses a value; neither counts
    // as a failure.
    int result = kAssigned;
    const bool written = m_binding.Context().AllocOrReport([&] {
        if (IsVariableTarget(target.Expr())) {
            // The value is worked out even if the condition then fails; the condition decides
            // about storing alone, and just an answer of 1 lets it happen.
            EvalValue value = SingleValue(source);
            if (m_conditions.TestConditionForCell(0, condition ? *condition : CompiledExpr()) == 1
                && m_binding.Context().StoreVariableValue(entry.variableName, target.Expr().items[0].payload.value,
                                                          value) < 0)
                result = -1;
            return;
        }
        const AreaDescriptor* targetArea = TargetArea(target.Expr());
        if (targetArea == nullptr) {
            result = -1;
            return;
        }
        // Resolved in a local copy, so the area inside the target expression keeps its values.
        AreaDescriptor resolved = *targetArea;
        COperandBinding::ResolveOperandArea(*table, resolved);
        // One value is enough here, even from a source that covers many cells: SingleValue then
        // takes element 0.
        if (target.Expr().resultKind == CompiledExpr::kPlainValues || resolved.IsSingleValue()) {
            EvalValue value = SingleValue(source);
            if (m_conditions.TestConditionForCell(0, condition ? *condition : CompiledExpr()) != 1)
                return;
            // A value out of its keyword's range has been shown and is marked skipped, which the store passes over;
            // a value the table refuses is passed over, a failed write has been shown and fails the run.
            (void)m_conditions.CheckKeywordValue(resolved, value);
            (void)ValidateKeywordValue(resolved, 0, 0, value);
            return;
        }
        result = AssignArea(resolved, source, condition);
    });
    if (!written)
        return -1;
    // The window is refreshed after a skipped value as well, but just when the interpreter has a
    // document.
    if (interpreter.GetInterpreterDocument() != nullptr)
        interpreter.UpdateTableWindow(table, true);
    return result;
}

int CAssignment::AssignArea(const AreaDescriptor& target, CExpressionCopy& source, const CompiledExpr* condition)
{
    // The corners may come in either order: rows 5 to 2 give |2 - 5| + 1 = 4. The area is
    // normalized afterwards, since the offsets used for storing count from its first row and
    // column.
    const int rows = std::abs(target.lastRow - target.firstRow) + 1;
    const int columns = std::abs(target.lastColumn - target.firstColumn) + 1;
    AreaDescriptor area = target;
    COperandBinding::NormalizeArea(area);
    const CompiledExpr noCondition;
    const CompiledExpr& cellCondition = condition ? *condition : noCondition;
    // Sized by the target area, never by the table.
    std::vector<EvalValue> values(size_t(rows) * size_t(columns));
    // All values are worked out before the first is stored, so overlapping areas read the old
    // contents: in a2:a4 = a1:a3, cell a3 gets what a2 held before the statement.
    if (HasElementOperands(source.Expr())) {
        for (size_t n = 0; n < values.size(); ++n) {
            if (m_conditions.TestConditionForCell(int(n), cellCondition) != 1) {
                // The entry stays in the list as a skipped one, so position n still matches its
                // cell, and that cell keeps its contents.
                values[n].MarkSkipped();
                continue;
            }
            CExpressionCopy element;
            if (!element.CopyFrom(source.Expr()))
                throw std::bad_alloc();
            BindNthElement(source.Expr(), element.Expr(), int(n));
            values[n] = m_evaluator.EvaluateCopy(element);
        }
    } else {
        // With no element operands the expression is evaluated once and shared, though the
        // condition is still tested for each cell.
        const EvalValue value = SingleValue(source);
        for (size_t n = 0; n < values.size(); ++n) {
            values[n] = value;
            if (m_conditions.TestConditionForCell(int(n), cellCondition) != 1)
                values[n].MarkSkipped();
        }
    }
    CTable* table = m_binding.Interpreter().GetCurrentTable();
    {
        CCommandBuffer* buffer = GlobalServices().GetCommandBuffer();
        // Gives the guard something to set when there is no command buffer.
        int unused = 0;
        // Holds off recalculation while the cells are written; the page is then recalculated once,
        // below, after this scope has ended. The earlier flag value is put back, so an outer
        // suppression stays in force.
        RestoreOnExit<int> suppress(buffer ? buffer->m_bSuppressRecalc : unused, 1);
        // A value the table refuses is passed over, a failed write has been shown and fails the run.
        for (int n = 0; n < int(values.size()); ++n)
            (void)ValidateKeywordValue(area, n / columns, n % columns, values[size_t(n)]);
    }
    // Needs a real page number and an installed recalcPage service, and is left out while a
    // recalculation is itself running.
    if (area.page >= 1 && AssignmentRecalculates() && CTable::Services().recalcPage)
        CTable::Services().recalcPage(*table, quint32(area.page));
    return kAssigned;
}

// Gives the copy the values for target cell n, counted row by row. The items are paired by
// position, so the copy must have been made from this same source.
void CAssignment::BindNthElement(const CompiledExpr& source, CompiledExpr& copy, int n)
{
    for (int i = 0; i < source.count && i < copy.count; ++i) {
        const CodeItem& from = source.items[i];
        CodeItem& to = copy.items[i];
        // The copy has a value slot where the source has a resolved reference, and the cell's
        // value is read into that slot.
        if (from.kind == CodeKind::ResolvedReference && to.kind == CodeKind::Value) {
            AreaDescriptor cell = *from.payload.area;
            // At least 1, as it is the divisor below.
            const int width = std::max(cell.lastColumn - cell.firstColumn + 1, 1);
            // For b2:d4 the width is 3, so n = 4 gives row 1 + 4 / 3 = 2 and column 1 + 4 % 3 = 2,
            // counted from 0: cell c3.
            const int row = cell.firstRow + n / width;
            if (row > cell.lastRow) {
                // A source smaller than the target repeats its last cell: for b2:d4, n = 9 gives
                // row 4, beyond row 3, and so d4.
                cell.firstRow = cell.lastRow;
                cell.firstColumn = cell.lastColumn;
            } else {
                cell.firstRow = row;
                cell.firstColumn += n % width;
            }
            // A cell of a page that cannot be read takes part as an empty one.
            if (CTable* table = m_binding.TableOfOperand(cell))
                (void)m_binding.ReadReferenceValue(*table, cell, *to.payload.value);
        } else if (from.kind == CodeKind::Array && from.list != nullptr && from.payload.elementCount > 0) {
            // Arrays repeat their last element too: with 3 elements, n = 5 gives index 2. The test
            // for a positive count above keeps the index from becoming -1.
            const int index = std::min(n, from.payload.elementCount - 1);
            to.kind = CodeKind::Value;
            // The pointer is shared with the source's list, so the source must stay alive until
            // the copy has been evaluated.
            to.payload.value = from.list[index];
        } else if (from.kind == CodeKind::FunctionCall && ExpressionWalk::ClassOf(from) == FC_ONE_ARGUMENT) {
            // One-argument functions are entered with the same n, so abs(a1:a3) takes a2 for n =
            // 1. Arguments of another block type give null and are left alone.
            const auto* fromArguments = dynamic_cast<const SingleExprArgs*>(from.payload.call.arguments);
            auto* toArguments = dynamic_cast<SingleExprArgs*>(to.payload.call.arguments);
            if (fromArguments && toArguments)
                BindNthElement(fromArguments->argument, toArguments->argument, n);
        }
    }
}

// Stores one value in a cell or a page keyword. -1 covers a password in slot 0, a skipped value, a
// wrong type and a refusal; the callers here ignore it and go on with the next cell.
int CAssignment::ValidateKeywordValue(const AreaDescriptor& target, int rowOffset, int columnOffset,
                                      EvalValue& value)
{
    CTable* table = m_binding.Interpreter().GetCurrentTable();
    if (table == nullptr || table->File().GetPasswordSlot(0).has_value())
        return -1;
    const int row = target.firstRow + rowOffset;
    const int column = target.firstColumn + columnOffset;
    // A negative special page such as kLast would become a huge number in the unsigned type, so it
    // is raised to 0.
    const quint32 page = quint32(std::max(target.page, 0));
    if (value.IsSkipped())
        return -1;
    if (!IsKeyword(target))
        return StoredOrRefused(table->StoreCalcResult(row, column, page, value.ToCellValue()));
    const int kind = target.Kind();
    // Unit name and unit number take text; the remaining keywords, the custom one included, take
    // numbers. A mismatch is shown as an error and not converted.
    const bool wantsText = kind == AreaDescriptor::KW_UNIT_NAME || kind == AreaDescriptor::KW_UNIT_NUMBER;
    if (value.IsText() != wantsText) {
        m_binding.Context().ShowRunErrorById(MessageId::kDataType);
        return -1;
    }
    if (!wantsText) {
        // Changes the caller's value too, as it is passed by reference. The range check below
        // therefore sees the whole number that will be stored: 3.7 is checked and stored as 3.
        value.number = std::trunc(value.number);
        if (m_conditions.CheckKeywordValue(target, value) != 0 || value.IsSkipped())
            return -1;
    }
    // Keyword kinds count from 1 and the table's from 0, so KW_YEAR, 3, is passed as 2.
    return StoredOrRefused(table->SetPageKeyword(kind - 1, value.ToCellValue(), page, AssignmentRecalculates()));
}
