/*
 * Ties the other reports a statement reads to a page or record through relation clauses.
 * CollectFileReferences resets the StatementState, lists the reports and attaches the clauses; the
 * lookups then read those lists together with the state's statement page and main record cursor.
 * Because collecting resets both positions, they have to be set after it. A relation is kept as
 * postfix items, and a match is sought by binding and evaluating a fresh copy of them for one
 * candidate after another, unless the relation pairs by number.
 */
#include "calc/RelationFiles.h"

#include "calc/Evaluator.h"
#include "calc/ExpressionCopy.h"
#include "calc/ExpressionWalk.h"
#include "calc/OperandBinding.h"
#include "calc/RunContext.h"
#include "model/IShlInterpreter.h"
#include "model/MessageIds.h"
#include "model/Table.h"

#include <map>

namespace {


CodeItem OperatorItem(int code)
{
    CodeItem item;
    item.kind = CodeKind::Operator;
    item.payload.operatorCode = code;
    return item;
}

// True when `expression` reads `path` in the form `wanted` asks for.
bool ReadsReport(const CompiledExpr& expression, const QString& path,
                 const std::function<bool(const AreaDescriptor&)>& wanted)
{
    bool found = false;
    ExpressionWalk::ForEachReference(const_cast<CompiledExpr&>(expression), [&](AreaDescriptor& area) {
        if (area.NamesOtherReport() && wanted(area) && COperandBinding::CompareFileNames(area.reportPath, path) == 0)
            found = true;
    });
    return found;
}

} // namespace

CRelationFiles::CRelationFiles(COperandBinding& binding, CEvaluator& evaluator, CConditions& conditions)
    : m_binding(binding), m_evaluator(evaluator), m_conditions(conditions)
{
}

bool CRelationFiles::IsPageBound(const AreaDescriptor& area)
{
    return !area.HasPage();
}

bool CRelationFiles::HasRecordForm(const AreaDescriptor& area)
{
    if (!area.IsVariableArea())
        return false;
    return (area.Kind() & AreaDescriptor::kWholeRecordsKind) != 0
           || (area.firstRow == AreaDescriptor::kLast && area.firstColumn == AreaDescriptor::kLast);
}

// A linear search by CompareFileNames. The pointer leads into `files`, so it must not be kept
// across a change to that list.
const RelationFile* CRelationFiles::Find(const std::vector<RelationFile>& files, const QString& path)
{
    for (const RelationFile& file : files) {
        if (COperandBinding::CompareFileNames(file.path, path) == 0)
            return &file;
    }
    return nullptr;
}

bool CRelationFiles::IsCurrentTable(const QString& path) const
{
    const CTable* current = m_binding.Interpreter().GetCurrentTable();
    return current && COperandBinding::CompareFileNames(path, current->GetPathName()) == 0;
}

void CRelationFiles::ClassifyReference(StatementState& state, const AreaDescriptor& area)
{
    if (!m_binding.NamesOtherFile(area))
        return;
    auto list = [&](std::vector<RelationFile>& files) {
        // Listed once however many references read it, and without relation items yet;
        // AttachRelation appends those.
        if (Find(files, area.reportPath) == nullptr)
            files.push_back({area.reportPath, {}});
    };
    // The two tests are independent: a reference without a page that reads whole records puts its
    // report in both lists.
    if (IsPageBound(area))
        list(state.pageRelationFiles);
    if (HasRecordForm(area))
        list(state.recordRelationFiles);
    const bool walksRecords = area.IsVariableArea() && (area.Kind() & AreaDescriptor::kWholeRecordsKind) != 0;
    // References to whole records on pages 2, 3 and 2 leave two cursors, (2, -1) and (3, -1).
    if (walksRecords && !IsPageBound(area) && area.page >= 1) {
        auto& cursors = state.extraCursors;
        const bool listed =
            std::any_of(cursors.begin(), cursors.end(), [&](const auto& cursor) { return cursor.first == area.page; });
        if (!listed)
            cursors.emplace_back(area.page, -1);
    }
}

int CRelationFiles::AttachRelation(std::vector<RelationFile>& files, const RelationItem& relation, bool recordForm)
{
    auto wanted = [recordForm](const AreaDescriptor& area) {
        return recordForm ? HasRecordForm(area) : IsPageBound(area);
    };
    for (RelationFile& file : files) {
        if (!ReadsReport(relation.master, file.path, wanted) && !ReadsReport(relation.detail, file.path, wanted))
            continue;
        const bool joined = file.HasRelation();
        // The two sides and "=", plus "and" from the second clause on. With one-item sides the
        // first clause makes "a b =", 3 items, and the next adds "c d = and", 4 more, so 7.
        const size_t size = file.items.size() + relation.master.count + relation.detail.count + (joined ? 2 : 1);
        // Tested before the inserts, so a clause that is too long leaves this report's items as
        // they were.
        if (size > size_t(CompiledExpr::kMaxItems)) {
            m_binding.Context().ShowRunErrorById(MessageId::kExpressionTooComplex);
            return -1;
        }
        file.items.insert(file.items.end(), relation.master.items, relation.master.items + relation.master.count);
        file.items.insert(file.items.end(), relation.detail.items, relation.detail.items + relation.detail.count);
        file.items.push_back(OperatorItem(OP_EQUAL));
        if (joined)
            file.items.push_back(OperatorItem(OP_AND));
    }
    return 0;
}

int CRelationFiles::CollectFileReferences(StatementState& state, std::span<CompiledExpr* const> expressions,
                                          std::span<const RelationItem> mainRelations,
                                          std::span<const RelationItem> subRelations)
{
    FreeFileReferences(state);
    // References come before relations, since AttachRelation only extends reports already listed
    // and passes over a clause that reads none of them.
    for (CompiledExpr* expression : expressions) {
        ExpressionWalk::ForEachReference(*expression, [&](AreaDescriptor& area) { ClassifyReference(state, area); });
    }
    for (const RelationItem& relation : mainRelations) {
        if (AttachRelation(state.pageRelationFiles, relation, false) != 0)
            return -1;
    }
    for (const RelationItem& relation : subRelations) {
        if (AttachRelation(state.recordRelationFiles, relation, true) != 0)
            return -1;
    }
    return 0;
}

void CRelationFiles::FreeFileReferences(StatementState& state)
{
    state.statementPage = 0;
    state.mainRecordCursor = -1;
    state.extraCursors.clear();
    state.pageRelationFiles.clear();
    state.recordRelationFiles.clear();
}

bool CRelationFiles::PairsByNumber(const RelationFile& file)
{
    for (const CodeItem& item : file.items) {
        if (item.kind != CodeKind::Reference)
            continue;
        const AreaDescriptor& area = *item.payload.area;
        // One reference with either kLast is enough to switch the whole relation, joined clauses
        // included, from evaluation to pairing.
        if (area.firstRow == AreaDescriptor::kLast || area.firstColumn == AreaDescriptor::kLast)
            return true;
    }
    return false;
}

int CRelationFiles::PageCountOfFile(const QString& path)
{
    if (IsCurrentTable(path))
        return int(m_binding.Interpreter().GetCurrentTable()->GetPageCount());
    QString opened = path;
    CTable* table = m_binding.Context().OpenCommandFile(opened, 0);
    return table ? int(table->GetPageCount()) : -1;
}

// Tries the candidates in rising order, so the lowest match wins. `bind` writes the candidate into
// a copy made anew each time, which keeps one candidate's binding out of the next. A result that
// is not a number counts as no match, and a failed copy ends the search with -1, the same value as
// finding none.
int CRelationFiles::FirstMatch(const RelationFile& file, int first, int limit,
                               const std::function<void(CompiledExpr& copy, int j)>& bind)
{
    for (int j = first; j < limit; ++j) {
        CExpressionCopy copy;
        if (!CopyOrReport(m_binding.Context(), copy, file.Relation()))
            return -1;
        bind(copy.Expr(), j);
        const EvalValue holds = m_evaluator.EvaluateCopy(copy);
        if (holds.IsNumber() && holds.number != 0)
            return j;
    }
    return -1;
}

int CRelationFiles::FindRelatedPage(const StatementState& state, const QString& path)
{
    const RelationFile* file = Find(state.pageRelationFiles, path);
    // The current table goes ahead of any relation: it is read on the statement page itself.
    if (IsCurrentTable(path))
        return state.statementPage;
    if (file == nullptr) {
        // Opened to learn that it can be, and given back unless the run had it open already.
        CRunContext& context = m_binding.Context();
        AreaDescriptor report;
        report.flags = AreaDescriptor::kOtherReport;
        report.reportPath = path;
        // A count that rose across the call shows that the call opened the report, so only then is
        // it closed again.
        const int before = context.OpenedReports().Count();
        CTable* table = m_binding.TableOfOperand(report);
        if (table == nullptr)
            return -1;
        if (context.OpenedReports().Count() > before)
            context.CloseCommandFile(table, 0);
        return 1;
    }
    if (!file->HasRelation())
        return 1;
    const int pages = PageCountOfFile(path);
    if (pages < 0)
        return -1;
    // By number, statement page 3 of a report with 5 pages gives 3, while statement page 6 gives
    // -1, with nothing evaluated.
    if (PairsByNumber(*file))
        return state.statementPage >= 1 && state.statementPage <= pages ? state.statementPage : -1;
    return FirstMatch(*file, 1, pages + 1, [&](CompiledExpr& copy, int page) {
        m_binding.BindPageAndRecord(copy, QString(), state.statementPage, 0, 1);
        m_binding.BindPageAndRecord(copy, path, page, 0, 1);
    });
}

int CRelationFiles::ResolveFilePageSelections(const StatementState& state, CompiledExpr& expression)
{
    std::map<QString, int> related; // by upper-cased path: a report's page is looked for once
    int result = 1;
    ExpressionWalk::ForEachReference(expression, [&](AreaDescriptor& area) {
        if (!IsPageBound(area) || !m_binding.NamesOtherFile(area))
            return;
        const QString key = area.reportPath.toUpper();
        auto found = related.find(key);
        // A failed search is remembered too, so a report without a related page is searched for
        // once, not again for each reference.
        if (found == related.end())
            found = related.emplace(key, FindRelatedPage(state, area.reportPath)).first;
        // The page is now the reference's own, so that later binding leaves it alone.
        area.flags &= quint8(~AreaDescriptor::kNoPage);
        if (found->second >= 1) {
            area.page = found->second;
        } else {
            // The walk goes on after a failure: the remaining references still get their pages,
            // and the result stays 0.
            area.page = COperandBinding::kNoPageFound;
            result = 0;
        }
    });
    return result;
}

int CRelationFiles::FindRelatedRecord(const StatementState& state, int page, const QString& path)
{
    const RelationFile* file = Find(state.recordRelationFiles, path);
    // Unlike FindRelatedPage, this answers without opening the report or counting its records.
    if (file == nullptr || !file->HasRelation())
        return 0;
    const int records = m_conditions.CountFileRecords(path, page);
    // Records count from 0: of 4 records, main record 3 gives 3 and 4 gives -1. A main record of
    // -1, as CollectFileReferences leaves it, pairs with none, and a count of zero or less ends in
    // -1 on both ways.
    if (PairsByNumber(*file))
        return state.mainRecordCursor >= 0 && state.mainRecordCursor < records ? state.mainRecordCursor : -1;
    return FirstMatch(*file, 0, records, [&](CompiledExpr& copy, int record) {
        m_binding.BindPageAndRecord(copy, QString(), state.statementPage, 0, 1);
        m_binding.BindPageAndRecord(copy, QString(), state.statementPage, state.mainRecordCursor, 0);
        m_binding.BindPageAndRecord(copy, path, page, 0, 1);
        m_binding.BindPageAndRecord(copy, path, page, record, 0);
    });
}
