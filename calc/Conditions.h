#pragma once
// Conditions of statements: the page condition (before ";") chooses pages, the record condition (after ";")
// the records of the variable area and the cells of an assignment. Also the loops over pages and records,
// and the ranges of the values written to page keywords. Every condition is evaluated on a working copy.
#include "calc/AreaDescriptor.h"
#include "calc/CompiledExpr.h"
#include "calc/EvalValue.h"
#include "calc/RelationFile.h"

#include <QString>

#include <utility>
#include <vector>

class CEvaluator;
class COperandBinding;
class CTable;

// What a statement keeps while it runs over its pages and records.
struct StatementState
{
    const CompiledExpr* pageCondition = nullptr;   // the statement's own; none or count 0: no condition
    const CompiledExpr* recordCondition = nullptr;
    int statementPage = 0;      // 0 before the first page
    int mainRecordCursor = -1;  // 0-based record, -1 before the first
    // Further pages whose records the statement walks: page and its 0-based cursor (-1 before the first).
    std::vector<std::pair<int, int>> extraCursors;
    // Other reports whose page follows the statement page, and those whose record follows the main record.
    std::vector<RelationFile> pageRelationFiles;
    std::vector<RelationFile> recordRelationFiles;
};

class CConditions
{
public:
    CConditions(COperandBinding& binding, CEvaluator& evaluator);

    // True for an empty condition and for "all".
    [[nodiscard]] static bool AlwaysHolds(const CompiledExpr* condition);

    // 1 holds, 0 does not, -1 for a text result or a failure.
    [[nodiscard]] int EvaluateCondition(const CompiledExpr& condition);
    [[nodiscard]] int TestPageCondition(int page, const CompiledExpr& condition);
    // 1 or 0 (only the number of the result counts), -1 when memory runs out.
    [[nodiscard]] int TestRecordCondition(int page, int record, const CompiledExpr& condition);
    [[nodiscard]] int TestConditionForCell(int cell, const CompiledExpr& condition);

    // The next page of a statement after `cursor` (stored there), -1 at the end.
    int NextSelectedPageOf(const CompiledExpr* condition, int& cursor);
    [[nodiscard]] int NextSelectedPage(StatementState& state);
    // Moves the record cursors on; the cursor for `page`, -1 when no record is left.
    [[nodiscard]] int AdvanceRecordCursors(StatementState& state, int page);
    int GetRecordCursor(const StatementState& state, int page) const;
    // The 0-based record of the current document's cursor; -1 outside the records of a row-wise area.
    int GetCurrentRecord() const;
    // The variable-area records in use on a page of a report (path empty: the current table).
    int CountFileRecords(const QString& path, int page);

    // 0 when `value` may be written to `target`; else its message, the value marked not to be written, and
    // the result the range table gives (0 or -1).
    [[nodiscard]] int CheckKeywordValue(const AreaDescriptor& target, EvalValue& value);

private:
    int Truth(const EvalValue& value, bool textIsError) const;
    int AdvanceCursor(int page, int& cursor, const CompiledExpr& condition);

    COperandBinding& m_binding;
    CEvaluator& m_evaluator;
    bool m_bRecordLoopArmed = true; // the one pass of a record loop without a condition
};
