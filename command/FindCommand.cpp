/*
 * Searches the current report for pages or records that meet a condition, and moves by whole
 * pages. StartSearch parses and stores the conditions, and Step then looks for the next match;
 * CmdContinue calls Step again on the stored search. That search lives in the run context, not in
 * this object, and its positions count from 1, with 0 meaning before the first. SkipPages moves
 * the same page position, so a page search continues from where the skip landed.
 */
#include "command/FindCommand.h"

#include "calc/ArgumentBlocks.h"
#include "calc/CmdCompiler.h"
#include "calc/Conditions.h"
#include "calc/RunContext.h"
#include "command/CommandErrors.h"
#include "command/ShlInterpreter.h"
#include "model/GlobalServices.h"
#include "model/MessageIds.h"
#include "model/StringTable.h"
#include "model/Table.h"

#include <algorithm>

namespace {

// Texts of the find commands (string ids).
constexpr int kConditionMissing = 61898;   // "必须指定记录筛选条件"
constexpr int kNoSearchYet = 61999;        // "满足条件的记录未找到！"
constexpr int kEndReached = 61998;         // "已到记录尾！"

// The path is compared as well as the pointer, because a new table can get the address of one that
// was freed. The stored pointer is only compared here, never followed.
bool SameReport(const SearchState& search, const CTable& table)
{
    return search.table == &table && search.reportPath == table.GetPathName();
}

} // namespace

CFindCommand::CFindCommand(CShlInterpreter& interpreter) : m_interpreter(interpreter) {}

// Throws when there is no run context, so code that runs after a call to it may dereference
// RunContext() without a test.
SearchState& CFindCommand::Search()
{
    CRunContext* context = RunContext();
    if (!context)
        ThrowRunError(ERR_INTERNAL);
    return context->FindSort().search;
}

bool CFindCommand::IsInDataState(const CTable* table) const
{
    // A null table gets the same message as a report in format state.
    if (m_interpreter.HasRequiredTarget() && table && !table->IsInFormatState())
        return true;
    ShowStatusText(LoadResString(MessageId::kUseDataState));
    return false;
}

int CFindCommand::CmdFind()
{
    if (!IsInDataState(m_interpreter.GetCurrentTable()))
        return -1;
    return StartSearch(SearchState::kPageSearch);
}

int CFindCommand::CmdGFind()
{
    if (!IsInDataState(m_interpreter.GetCurrentTable()))
        return -1;
    return StartSearch(SearchState::kRecordSearch);
}

int CFindCommand::StartSearch(int kind)
{
    SearchState& search = Search();
    // Cleared before any check, so a command that fails on its operands leaves found at 0 even
    // though the earlier search stays stored.
    search.found = 0;
    CTable* table = m_interpreter.GetCurrentTable();
    if (!table)
        return m_interpreter.Engine().ShowRunErrorById(MessageId::kNoActiveReport);
    CCmdCompiler& compiler = m_interpreter.Compiler();
    compiler.NextToken();
    FilterExprs filter;
    m_interpreter.ParseForClause(filter);
    compiler.RequireToken(TK_END_STATEMENT);

    // The condition that the kind of search needs must be present. A record search may also carry
    // a page condition, which narrows the pages it visits; a page search tests its page condition
    // only.
    const bool pageSearch = kind == SearchState::kPageSearch;
    if ((pageSearch && filter.pageCondition.IsEmpty()) || (!pageSearch && filter.recordCondition.IsEmpty()))
        return m_interpreter.Engine().ShowRunErrorById(kConditionMissing);
    // Everything is checked before the search of an earlier command is given up.
    if (!pageSearch) {
        if (const int fits = m_interpreter.CheckRecordConditionAreas(filter.recordCondition); fits != 1)
            return m_interpreter.Engine().ShowRunErrorById(fits == 0 ? MessageId::kNoVarArea : MessageId::kBadRecordCondition);
    }
    CRunContext& context = *RunContext();
    // The search is marked as none until both copies succeed, so a failed copy leaves nothing for
    // a later continue to run with half its conditions. Copies are needed because the local filter
    // ends with this call.
    search.pageCondition.Free();
    search.recordCondition.Free();
    search.active = SearchState::kNoSearch;
    if (!CopyOrReport(context, search.pageCondition, filter.pageCondition) ||
        !CopyOrReport(context, search.recordCondition, filter.recordCondition))
        return -1;
    search.kind = kind;
    search.active = SearchState::kSearching;
    search.table = table;
    search.reportPath = table->GetPathName();
    // Must follow the assignments above: the rewind reads the kind and the stored page condition.
    RewindPositions();

    const int result = Step();
    search.found = result == 1 ? 1 : 0;
    return result;
}

void CFindCommand::RewindPositions()
{
    SearchState& search = Search();
    search.pagePosition = 0;
    search.recordPosition = 0;
    // A record search without a page condition stays on the page that is current when it starts.
    if (search.kind == SearchState::kRecordSearch && search.pageCondition.Expr().IsEmpty())
        search.pagePosition = int(m_interpreter.GetCurrentTable()->GetCurrentPage());
}

int CFindCommand::CmdContinue()
{
    CTable* table = m_interpreter.GetCurrentTable();
    if (!table)
        return m_interpreter.Engine().ShowRunErrorById(MessageId::kNoActiveReport);
    if (!IsInDataState(table))
        return -1;
    SearchState& search = Search();
    // Only a search that was never set up is refused. One that has ended passes and steps again
    // from its stored position.
    if (search.active == SearchState::kNoSearch) {
        m_interpreter.Engine().ShowRunErrorById(kNoSearchYet);
        return 0;
    }
    // A continue on another report keeps the conditions but starts from the beginning there.
    if (!BindToCurrentReport())
        return -1;
    const int result = Step();
    search.found = result == 1 ? 1 : 0;
    return result;
}

bool CFindCommand::BindToCurrentReport()
{
    SearchState& search = Search();
    CTable* table = m_interpreter.GetCurrentTable();
    if (SameReport(search, *table))
        return true;
    if (search.kind == SearchState::kRecordSearch) {
        // Checked before the search is rebound, so a report that does not fit leaves the stored
        // search tied to its earlier report, with its positions intact.
        if (const int fits = m_interpreter.CheckRecordConditionAreas(search.recordCondition.Expr()); fits != 1) {
            m_interpreter.Engine().ShowRunErrorById(fits == 0 ? MessageId::kNoVarArea : MessageId::kBadRecordCondition);
            return false;
        }
    }
    search.table = table;
    search.reportPath = table->GetPathName();
    search.active = SearchState::kSearching;
    RewindPositions();
    return true;
}

int CFindCommand::Step()
{
    SearchState& search = Search();
    CTable& table = *m_interpreter.GetCurrentTable();
    const int pageCount = int(table.GetPageCount());
    bool found = false;
    if (search.kind == SearchState::kPageSearch) {
        // With no match the position becomes the page count plus one, so the next step finds the
        // end again.
        search.pagePosition = NextMatchingPage(search.pagePosition);
        found = search.pagePosition <= pageCount;
    } else if (!search.pageCondition.Expr().IsEmpty()) {
        found = StepRecordsOfPages(pageCount);
    } else {
        found = StepRecordsOfPage(pageCount);
    }
    if (!found) {
        m_interpreter.Engine().ShowRunErrorById(kEndReached);
        search.active = SearchState::kEnded;
        return 0;
    }
    ThrowIfFailed(table.SetCurrentPage(quint32(search.pagePosition)));
    // recordPosition counts from 1 and the move takes an index from 0: the third record is moved
    // to as 2.
    if (search.kind == SearchState::kRecordSearch)
        m_interpreter.MoveToVarAreaRecord(search.recordPosition - 1);
    RememberFoundPosition(table);
    return 1;
}

bool CFindCommand::StepRecordsOfPages(int pageCount)
{
    SearchState& search = Search();
    // The page found last is tested again, from the record after the one found there.
    const int pageFoundLast = search.pagePosition;
    // Stepping back one makes NextMatchingPage test the last page again. After a hit on page 3,
    // record 2, the search resumes at page 3 and, if it still matches, at its third record. At 0
    // no page has been visited yet, so there is nothing to step back from.
    if (search.pagePosition != 0)
        --search.pagePosition;
    for (;;) {
        search.pagePosition = NextMatchingPage(search.pagePosition);
        if (search.pagePosition > pageCount)
            return false;
        // A page that no longer matches was passed over: the next page is searched from its first record.
        if (search.pagePosition != pageFoundLast)
            search.recordPosition = 0;
        // A result of 0 also resets the record position, and the next turn goes on to a later
        // page.
        search.recordPosition = NextMatchingRecord(search.pagePosition, search.recordPosition);
        if (search.recordPosition != 0)
            return true;
    }
}

bool CFindCommand::StepRecordsOfPage(int pageCount)
{
    SearchState& search = Search();
    if (search.pagePosition < 1 || search.pagePosition > pageCount)
        return false;
    // At the end the position stays on the last record found, so that a further step finds the end again.
    const int next = NextMatchingRecord(search.pagePosition, search.recordPosition);
    if (next == 0)
        return false;
    search.recordPosition = next;
    return true;
}

// Returns the first matching page after `position`, or the page count plus one when none is left;
// callers detect the end by comparing with the page count.
int CFindCommand::NextMatchingPage(int position)
{
    CTable* table = m_interpreter.GetCurrentTable();
    const int pageCount = int(table->GetPageCount());
    const CompiledExpr& condition = Search().pageCondition.Expr();
    for (int page = std::max(position, 0) + 1; page <= pageCount; ++page) {
        if (CConditions::AlwaysHolds(&condition) ||
            m_interpreter.Engine().TestPageCondition(table, page, condition) == 1)
            return page;
    }
    return pageCount + 1;
}

int CFindCommand::NextMatchingRecord(int page, int position)
{
    CTable* table = m_interpreter.GetCurrentTable();
    const int used = table->GetVarAreaCount(quint32(page));
    const CompiledExpr& condition = Search().recordCondition.Expr();
    // `position` is the last hit counted from 1, which is also the index from 0 of the record
    // after it. With position 2 and five records, indexes 2, 3 and 4 are tested; a match at index
    // 3 returns 4, and 0 means no match.
    for (int record = std::max(position, 0); record < used; ++record) {
        if (CConditions::AlwaysHolds(&condition) ||
            m_interpreter.Engine().TestRecordCondition(table, page, record, condition) == 1)
            return record + 1;
    }
    return 0;
}

void CFindCommand::RememberFoundPosition(CTable& table) const
{
    const SearchState& search = Search();
    // Copies the hit into the run context's entries for this table; a page search stores record 0
    // and marks no record as saved.
    for (CRunContext::CommandFile& node : RunContext()->OpenedReports().Files()) {
        if (node.table != &table)
            continue;
        node.positionSaved = 1;
        node.recordSaved = search.kind == SearchState::kRecordSearch ? 1 : 0;
        node.page = search.pagePosition;
        node.record = search.kind == SearchState::kRecordSearch ? search.recordPosition : 0;
    }
}

int CFindCommand::CmdSkip()
{
    CTable* table = m_interpreter.GetCurrentTable();
    if (!table)
        return m_interpreter.Engine().ShowRunError(ERR_NO_TABLE);
    if (!IsInDataState(table))
        return -1;
    return SkipPages(ParseSkipCount());
}

int CFindCommand::ParseSkipCount()
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    int sign = 1;
    // The sign is a token of its own, so it is peeked at and consumed before the number is read;
    // "skip -3" gives -3.
    const int next = compiler.PeekTokenKind();
    if (next == TK_MINUS || next == TK_PLUS) {
        sign = next == TK_MINUS ? -1 : 1;
        compiler.NextToken();
    }
    const int count = compiler.ReadIntOperand(1);
    compiler.RequireToken(TK_END_STATEMENT);
    return sign * count;
}

int CFindCommand::SkipPages(int count)
{
    CTable* table = m_interpreter.GetCurrentTable();
    SearchState& search = Search();
    const int pageCount = int(table->GetPageCount());
    // Added in 64 bits so that a huge count cannot overflow before the range is checked.
    const qint64 target = qint64(table->GetCurrentPage()) + count;
    int page = int(target);
    // The page shown is clamped, but the search position goes just outside the report. With 10
    // pages, skipping 5 from page 8 shows page 10 and stores 11, so a continued page search
    // reports the end; skipping back 5 from page 2 shows page 1 and stores 0, so page 1 is tested
    // too.
    if (target <= 0) {
        page = 1;
        search.pagePosition = 0;
    } else if (target > pageCount) {
        page = pageCount;
        search.pagePosition = pageCount + 1;
    } else {
        search.pagePosition = page;
    }
    ThrowIfFailed(table->GoToPage(quint32(std::max(page, 0))));
    return 0;
}
