#pragma once
// The other reports a statement reads and the relation clauses that tie them to the statement: a report
// read on "the current page" gets the page whose relation holds for the statement page, a report read by
// records of its variable area the record whose relation holds for the main record. Without a relation a
// report is read on its page 1 and its record 0.
#include "calc/ArgumentBlocks.h"
#include "calc/CompiledExpr.h"
#include "calc/Conditions.h"

#include <QString>

#include <span>

class CConditions;
class CEvaluator;
class COperandBinding;

class CRelationFiles
{
public:
    CRelationFiles(COperandBinding& binding, CEvaluator& evaluator, CConditions& conditions);

    // Prepares `state` for a statement over `expressions`: statement page 0, main record -1, the reports
    // its references read sorted into the relation lists, the pages of other variable areas it walks, and the
    // relation clauses attached. 0, or -1 after "表达式太复杂！" when a relation grows beyond an expression.
    [[nodiscard]] int CollectFileReferences(StatementState& state, std::span<CompiledExpr* const> expressions,
                                            std::span<const RelationItem> mainRelations,
                                            std::span<const RelationItem> subRelations);
    static void FreeFileReferences(StatementState& state);

    // The page of report `path` that belongs to the statement page; -1 when none does or it cannot be opened.
    int FindRelatedPage(const StatementState& state, const QString& path);
    // Binds every reference to another report that is read on the current page to that report's related
    // page. 1, or 0 when a report has no related page (its references then read nothing).
    [[nodiscard]] int ResolveFilePageSelections(const StatementState& state, CompiledExpr& expression);
    // The page count of a report (the current table or one opened through the run context); -1 when it
    // cannot be opened.
    [[nodiscard]] int PageCountOfFile(const QString& path);
    // The 0-based record on `page` of report `path` that belongs to the main record; -1 when none does.
    int FindRelatedRecord(const StatementState& state, int page, const QString& path);

    // Page-bound: read on the page the statement works on (no page written).
    static bool IsPageBound(const AreaDescriptor& area);
    // Record form: whole records of the variable area, or its last record.
    static bool HasRecordForm(const AreaDescriptor& area);

private:
    void ClassifyReference(StatementState& state, const AreaDescriptor& area);
    // Attaches `relation` to the first report of `files` that one of its sides reads in the wanted form.
    [[nodiscard]] int AttachRelation(std::vector<RelationFile>& files, const RelationItem& relation, bool recordForm);
    // True when a reference of the relation counts by the last row or column: the two sides then pair
    // pages (or records) by number.
    [[nodiscard]] static bool PairsByNumber(const RelationFile& file);
    // The first j in [first, limit) for which the relation, bound by `bind`, holds; -1 when none does.
    [[nodiscard]] int FirstMatch(const RelationFile& file, int first, int limit,
                                 const std::function<void(CompiledExpr& copy, int j)>& bind);
    static const RelationFile* Find(const std::vector<RelationFile>& files, const QString& path);
    bool IsCurrentTable(const QString& path) const;

    COperandBinding& m_binding;
    CEvaluator& m_evaluator;
    CConditions& m_conditions;
};
