/*
 * Tests the compiled conditions of a statement and uses the answers to step its cursors over pages
 * and records; it also checks values meant for keyword cells. Tests answer 1 for true, 0 for false
 * and -1 for an error, and work on a copy of the expression because binding rewrites its area
 * references. Page and record cursors live in StatementState, and the record step reads the
 * statement page, so a page must be selected first. Without a record condition, stepping relies on
 * a flag kept in the object between calls.
 */
#include "calc/Conditions.h"

#include "calc/Evaluator.h"
#include "calc/ExpressionCopy.h"
#include "calc/ExpressionWalk.h"
#include "calc/OperandBinding.h"
#include "calc/RunContext.h"
#include "model/IShlInterpreter.h"
#include "model/MessageIds.h"
#include "model/ReportFileLayout.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableWriteCheck.h"

#include <QFileInfo>

#include <cmath>

namespace {

constexpr int kWeekCaptionText = 62933;    // "周"
constexpr int kTenDaysCaptionText = 62935; // "旬"

// Inclusive bounds of a keyword's value, the message for a value outside them, and what
// CheckKeywordValue then returns.
struct KeywordRange
{
    int low;
    int high;
    int textId;
    int result;
};

} // namespace

CConditions::CConditions(COperandBinding& binding, CEvaluator& evaluator) : m_binding(binding), m_evaluator(evaluator)
{
}

// True for a missing or empty condition and for a lone OP_ALL; an OP_ALL among other items is left
// to the evaluator.
bool CConditions::AlwaysHolds(const CompiledExpr* condition)
{
    if (condition == nullptr || condition->IsEmpty())
        return true;
    return condition->count == 1 && condition->items[0].kind == CodeKind::Operator
           && condition->items[0].payload.operatorCode == OP_ALL;
}

// Any number but zero holds, 0.5 and -1 included. Text is an error for general and page
// conditions, while record and cell tests go by the value's number.
int CConditions::Truth(const EvalValue& value, bool textIsError) const
{
    if (value.IsText() && textIsError)
        return -1;
    return value.number != 0 ? 1 : 0;
}

int CConditions::EvaluateCondition(const CompiledExpr& condition)
{
    if (AlwaysHolds(&condition))
        return 1;
    CExpressionCopy copy;
    if (!CopyOrReport(m_binding.Context(), copy, condition))
        return -1;
    // These calls are worked out by the interpreter on the copy before the evaluator sees it; a
    // result other than 0 ends the test as an error.
    if (ExpressionWalk::HasCallsOfClass(copy.Expr(), {FC_PAGE, FC_GROUP, FC_IFF})
        && m_binding.Interpreter().EvaluateAggregateCalls(copy.Expr()) != 0)
        return -1;
    return Truth(m_evaluator.EvaluateCopy(copy), true);
}

int CConditions::TestPageCondition(int page, const CompiledExpr& condition)
{
    if (AlwaysHolds(&condition))
        return 1;
    CExpressionCopy copy;
    if (!CopyOrReport(m_binding.Context(), copy, condition))
        return -1;
    m_binding.BindPageAndRecord(copy.Expr(), QString(), page, 0, 1);
    // First and last page are the same, which ties the references to the page under test.
    if (m_binding.SetReferencePages(nullptr, copy.Expr(), page, page) != 0)
        return -1;
    return Truth(m_evaluator.EvaluateCopy(copy), true);
}

int CConditions::TestRecordCondition(int page, int record, const CompiledExpr& condition)
{
    if (AlwaysHolds(&condition))
        return 1;
    CExpressionCopy copy;
    if (!CopyOrReport(m_binding.Context(), copy, condition))
        return -1;
    m_binding.BindPageAndRecord(copy.Expr(), QString(), page, 0, 1);
    CTable* current = m_binding.Interpreter().GetCurrentTable();
    // Without a current table this is false, and the record then selects a column.
    const bool rowWise = current && current->File().GetVarAreaKind() == ReportLayout::VarArea::kRows;
    for (CodeItem& item : copy.Expr().Items()) {
        if (item.kind != CodeKind::Reference)
            continue;
        AreaDescriptor& area = *item.payload.area;
        // Only multi-cell variable-area references follow the record; a single cell keeps its
        // place. On a row-wise table record 4 sets `firstRow` to 4, unless kRecordNumbers is set,
        // which puts the record into `firstColumn`.
        if (area.IsVariableArea() && !area.IsSingleValue()) {
            const bool byColumn = (area.flags & AreaDescriptor::kRecordNumbers) != 0 || !rowWise;
            (byColumn ? area.firstColumn : area.firstRow) = record;
            area.flags |= AreaDescriptor::kSingleValue;
        }
    }
    return Truth(m_evaluator.EvaluateCopy(copy), false);
}

// Takes `cell` as a 0-based number counted row by row through each multi-cell reference, so areas
// of different shapes are matched by position.
int CConditions::TestConditionForCell(int cell, const CompiledExpr& condition)
{
    if (AlwaysHolds(&condition))
        return 1;
    CExpressionCopy copy;
    if (!CopyOrReport(m_binding.Context(), copy, condition))
        return -1;
    for (CodeItem& item : copy.Expr().Items()) {
        if (item.kind != CodeKind::Reference || item.payload.area->IsSingleValue())
            continue;
        AreaDescriptor& area = *item.payload.area;
        CTable* table = m_binding.TableOfOperand(area);
        if (table == nullptr)
            continue;
        // Must come first: width, row and limits below are all computed from the corners.
        COperandBinding::ResolveOperandArea(*table, area);
        // At least 1, as the width is a divisor below.
        const int width = std::max(area.lastColumn - area.firstColumn + 1, 1);
        // For rows 2 to 4 and columns 1 to 3 the width is 3: cell 5 falls on row 2 + 1 = 3, column
        // 1 + 2 = 3. Cell 10 would be row 5, past the end, and so takes the last cell, row 4,
        // column 3.
        const int row = area.firstRow + cell / width;
        if (row > area.lastRow) {
            area.firstRow = area.lastRow;
            area.firstColumn = area.lastColumn;
        } else {
            area.firstRow = row;
            area.firstColumn += cell % width;
        }
        area.flags |= AreaDescriptor::kSingleValue;
        area.flags &= quint8(~AreaDescriptor::kVariableArea);
    }
    return Truth(m_evaluator.EvaluateCopy(copy), false);
}

// Pages are 1-based and a cursor of 0 means not started. If a condition holds on pages 2 and 4 of
// 5, successive calls give 2, 4 and -1. An error gives -1 as well, so callers cannot tell it from
// the end.
int CConditions::NextSelectedPageOf(const CompiledExpr* condition, int& cursor)
{
    IShlInterpreter& interpreter = m_binding.Interpreter();
    CTable* table = interpreter.GetCurrentTable();
    if (table == nullptr)
        return -1;
    const int pageCount = int(table->GetPageCount());
    if (condition != nullptr && !condition->IsEmpty()) {
        for (int page = cursor + 1; page <= pageCount; ++page) {
            const int holds = TestPageCondition(page, *condition);
            if (holds < 0)
                return -1;
            if (holds == 1) {
                cursor = page;
                return page;
            }
        }
        return -1;
    }
    // Without a condition, recalculation visits every page in turn, while otherwise the current
    // page is given once.
    if (interpreter.TestInterpreterMode(IShlInterpreter::kModeRecalculation)) {
        if (cursor + 1 > pageCount)
            return -1;
        return ++cursor;
    }
    // A cursor that has moved means the current page was already handed out.
    if (cursor != 0)
        return -1;
    cursor = int(table->GetCurrentPage());
    return cursor > 0 ? cursor : -1;
}

int CConditions::NextSelectedPage(StatementState& state)
{
    IShlInterpreter& interpreter = m_binding.Interpreter();
    CTable* table = interpreter.GetCurrentTable();
    const bool conditioned = state.pageCondition && !state.pageCondition->IsEmpty();
    const bool allPages = interpreter.TestInterpreterMode(IShlInterpreter::kModeRecalculation | IShlInterpreter::kModeInteractive);
    // A missing table goes this way too and gives -1 there. A lone OP_ALL is not empty, so it
    // counts as a condition and holds on each page in the search.
    if (conditioned || !allPages || table == nullptr)
        return NextSelectedPageOf(state.pageCondition, state.statementPage);
    if (state.statementPage + 1 > int(table->GetPageCount()))
        return -1;
    return ++state.statementPage;
}

int CConditions::GetCurrentRecord() const
{
    CTable* table = m_binding.Interpreter().GetCurrentTable();
    if (table == nullptr || table->File().GetVarAreaKind() != ReportLayout::VarArea::kRows)
        return -1;
    const TableShape shape = TableShape::Of(*table);
    // Stays -1 if the interpreter sets no row.
    int row = -1;
    m_binding.Interpreter().GetCurrentRow(row);
    const int used = COperandBinding::UsedRecords(*table, int(table->GetCurrentPage()));
    // The row right after the last record is no record.
    if (row < shape.varAreaStart || row >= shape.varAreaStart + used)
        return -1;
    return row - shape.varAreaStart;
}

int CConditions::CountFileRecords(const QString& path, int page)
{
    CTable* table = m_binding.Interpreter().GetCurrentTable();
    // An empty path or the current table's own path uses the table at hand; only another report is
    // opened.
    if (!path.isEmpty() && (table == nullptr || COperandBinding::CompareFileNames(path, table->GetPathName()) != 0)) {
        QString opened = path;
        table = m_binding.Context().OpenCommandFile(opened, 0);
        // A report that cannot be read back out of format state counts no records, as one that does not open.
        if (table && !CheckTableWrite(table->DiscardFormatChanges(0)))
            return 0;
    }
    return table ? COperandBinding::UsedRecords(*table, page) : 0;
}

// Starts after `cursor`, so -1 begins at record 0. With 4 records and a condition true for 1 and
// 3, calls give 1, 3, -1 and then 1 again, as the end resets the cursor. An error leaves the
// cursor where it was.
int CConditions::AdvanceCursor(int page, int& cursor, const CompiledExpr& condition)
{
    const int used = CountFileRecords(QString(), page);
    for (int record = cursor + 1; record < used; ++record) {
        const int holds = TestRecordCondition(page, record, condition);
        if (holds < 0)
            return -1;
        if (holds == 1) {
            cursor = record;
            return record;
        }
    }
    cursor = -1;
    return -1;
}

int CConditions::AdvanceRecordCursors(StatementState& state, int page)
{
    if (AlwaysHolds(state.recordCondition)) {
        // With no real condition the calls alternate: one arms the flag and returns -1, the next
        // clears it and returns the current record, provided the statement's page is the current
        // one.
        if (!m_bRecordLoopArmed) {
            m_bRecordLoopArmed = true;
            return -1;
        }
        m_bRecordLoopArmed = false;
        CTable* table = m_binding.Interpreter().GetCurrentTable();
        if (table == nullptr || int(table->GetCurrentPage()) != state.statementPage)
            return -1;
        return GetCurrentRecord();
    }
    // All cursors move in the same call, each over the records of its own page, and each may run
    // out at a different time.
    AdvanceCursor(state.statementPage, state.mainRecordCursor, *state.recordCondition);
    for (auto& [extraPage, cursor] : state.extraCursors)
        AdvanceCursor(extraPage, cursor, *state.recordCondition);
    // Pages up to the statement's own use the main cursor, later ones the first extra cursor.
    if (page <= state.statementPage || state.extraCursors.empty())
        return state.mainRecordCursor;
    return state.extraCursors.front().second;
}

int CConditions::GetRecordCursor(const StatementState& state, int page) const
{
    if (AlwaysHolds(state.recordCondition)) {
        CTable* table = m_binding.Interpreter().GetCurrentTable();
        // Moves nothing. Another current page gives 0 here, whereas AdvanceRecordCursors gives -1.
        return table && int(table->GetCurrentPage()) == state.statementPage ? GetCurrentRecord() : 0;
    }
    for (const auto& [extraPage, cursor] : state.extraCursors) {
        if (extraPage == page)
            return cursor;
    }
    // A page without a cursor of its own shares the main one.
    return state.mainRecordCursor;
}

int CConditions::CheckKeywordValue(const AreaDescriptor& target, EvalValue& value)
{
    const int kind = target.Kind();
    // Relies on the keyword kinds being numbered without a break from KW_UNIT_NAME to KW_CUSTOM;
    // other targets pass unchecked.
    if (target.IsVariableArea() || kind < AreaDescriptor::KW_UNIT_NAME || kind > AreaDescriptor::KW_CUSTOM)
        return 0;
    CRunContext& context = m_binding.Context();
    const bool wantsText = kind == AreaDescriptor::KW_UNIT_NAME || kind == AreaDescriptor::KW_UNIT_NUMBER;
    // Unit name and unit number take text and the other keywords a number; a mismatch either way
    // is refused.
    if (value.IsText() != wantsText) {
        context.ShowRunErrorById(MessageId::kDataType);
        value.MarkSkipped();
        return -1;
    }
    if (wantsText)
        return 0;
    // For year, quarter and month an out-of-range value still returns 0, so a caller must look at
    // the skipped mark as well as the result.
    KeywordRange range{};
    switch (kind) {
    case AreaDescriptor::KW_YEAR: range = {1980, 2099, 62929, 0}; break;
    case AreaDescriptor::KW_QUARTER: range = {1, 4, 62930, 0}; break;
    case AreaDescriptor::KW_MONTH: range = {1, 12, 62931, 0}; break;
    case AreaDescriptor::KW_DAY: range = {1, 31, 62932, -1}; break;
    default: {
        // The custom keyword's upper bound depends on its name: 53 for weeks, 36 for ten-day
        // periods, otherwise 30000.
        const QString& name = m_binding.Interpreter().m_strCustomKeywordName;
        if (name == LoadResString(kWeekCaptionText))
            range = {1, 53, 62934, -1};
        else if (name == LoadResString(kTenDaysCaptionText))
            range = {1, 36, 62936, -1};
        else
            range = {1, 30000, 62937, -1};
    }
    }
    // Only the whole part is tested and the value itself is not changed: month 12.9 passes as 12,
    // 0.5 fails as 0. Comparing as double avoids overflow for huge numbers, and NaN fails both
    // tests.
    const double whole = std::trunc(value.number);
    if (whole >= range.low && whole <= range.high)
        return 0;
    // The day's message names its upper bound.
    context.ShowRunErrorById(range.textId, QString::number(range.high));
    value.MarkSkipped();
    return range.result;
}
