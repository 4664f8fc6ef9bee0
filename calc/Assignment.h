#pragma once
// Assignment statements ("let" and calculate, and every formula of a recalculation): targets receive the
// values of their sources over the pages a statement selects and, for area targets, cell by cell under the
// record condition. Every value of an area is computed before the first is written.
#include "calc/CompiledExpr.h"
#include "calc/Conditions.h"
#include "calc/EvalValue.h"
#include "calc/RelationFiles.h"

#include <QString>

#include <vector>

class CEvaluator;
class COperandBinding;
class CExpressionCopy;
class CTable;
struct AreaDescriptor;

// One target = source pair. The target is one reference item or one variable item.
struct AssignmentEntry
{
    CompiledExpr target;
    CompiledExpr source;
    QString variableName; // the target variable's name (with "&") when the target is a variable
};

struct AssignmentStatement
{
    std::vector<AssignmentEntry> assignments;
    CompiledExpr pageCondition;   // count 0 when none
    CompiledExpr recordCondition; // count 0 when none
    // Relation clauses: master = detail pairs that choose the page (main) or the record (sub) of another report.
    std::vector<RelationItem> mainRelations;
    std::vector<RelationItem> subRelations;
};

class CAssignment
{
public:
    static constexpr int kAssigned = 67;
    static constexpr int kLiteralLimit = 255; // characters of a lone text literal that are written

    CAssignment(COperandBinding& binding, CEvaluator& evaluator, CConditions& conditions);

    // 1 when the statement ran, 0 when it was skipped or refused, -1 on failure.
    [[nodiscard]] int ExecuteAssignment(const AssignmentStatement& statement);
    // One assignment on the page already bound into its expressions; kAssigned, or -1.
    [[nodiscard]] int AssignToTarget(const AssignmentEntry& entry, CExpressionCopy& target, CExpressionCopy& source,
                                     const CompiledExpr* condition);
    // Binds element n of every area and array operand of the prepared `source` into `copy`, a copy of it.
    void BindNthElement(const CompiledExpr& source, CompiledExpr& copy, int n);
    // Writes one value into a cell or keyword of the resolved target; 0 written, -1 not.
    [[nodiscard]] int ValidateKeywordValue(const AreaDescriptor& target, int rowOffset, int columnOffset,
                                           EvalValue& value);

    // The rule of the mode bits: while formulas are calculated, assignments run only for the recalculation
    // itself (its calc-page bit) or when statements are allowed to assign during a calculation.
    [[nodiscard]] static bool SkippedInMode(int mode);

private:
    [[nodiscard]] int RunOnPage(const AssignmentEntry& entry, const CompiledExpr& source, const CompiledExpr* condition,
                                const StatementState& state);
    // The progress text of a statement run for a batch: appended to the command buffer.
    void AppendProgressText(const CTable& table) const;
    [[nodiscard]] int AssignArea(const AreaDescriptor& target, CExpressionCopy& source, const CompiledExpr* condition);
    EvalValue SingleValue(CExpressionCopy& source);
    bool HasElementOperands(const CompiledExpr& source) const;

    COperandBinding& m_binding;
    CEvaluator& m_evaluator;
    CConditions& m_conditions;
    CRelationFiles m_relations;
};
