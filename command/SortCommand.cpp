/*
 * Reads a `sort` or `gsort` statement, gathers one key for each chosen page or record, sorts the
 * keys, and only then moves the real pages or lines by exchanging them in pairs. Both commands
 * parse through RunSortCommand, and both workers end in SortKeyRecords followed by ApplyOrder. The
 * keys live in the run context's sort buffer, which is shared state: a SortBufferScope has to
 * surround its use, and `gsort` refills it for each page. All keys of a round are read before its
 * first exchange, because a record's number names the place it had at that time.
 */
#include "command/SortCommand.h"

#include "calc/CmdCompiler.h"
#include "calc/Conditions.h"
#include "calc/OperandBinding.h"
#include "calc/RunContext.h"
#include "command/ShlInterpreter.h"
#include "command/TableSheet.h"
#include "model/GlobalServices.h"
#include "model/MessageIds.h"
#include "model/StringTable.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "model/TableWriteCheck.h"

#include <QHash>

#include <algorithm>

namespace {

// Texts of the sort commands (string ids).
constexpr int kBadKey = 61911;             // "指定的关键字错误！"
constexpr int kOtherReport = 61895;        // "非它表操作！"
constexpr int kKeywordNotPlaced = 62972;   // "未定义此关键字单元，不能排序！"
constexpr int kCombinedCellInArea = 62653; // "区域内已存在组合单元！"

constexpr int kNoExchange = -1;         // no exchange operation has been set
constexpr int kMaxPages = 99999;

namespace Keyword = ReportLayout::KeywordKind;

CRunContext& TheRunContext()
{
    CRunContext* context = RunContext();
    if (!context)
        ThrowRunError(ERR_INTERNAL);
    return *context;
}

// The run context's sort buffer, emptied and made room for `count` records; false after the memory message
// when there is no room.
bool PrepareSortBuffer(size_t count)
{
    // The room is reserved inside AllocOrReport, so the callers' later push_backs, one for each
    // counted record, do not have to grow the buffer outside that guarded call.
    CRunContext& context = TheRunContext();
    context.FindSort().sortBuffer.clear();
    return context.AllocOrReport([&] { context.FindSort().sortBuffer.reserve(count); });
}

// The sort buffer is freed when the command ends, however it ends.
class SortBufferScope
{
public:
    SortBufferScope() : m_buffer(TheRunContext().FindSort().sortBuffer) { m_buffer.clear(); }
    // Swapping with an empty temporary gives the memory back, whereas clear() would keep the
    // capacity. The member is a reference into the run context, so the context has to outlive the
    // scope.
    ~SortBufferScope() { SortBuffer().swap(m_buffer); }
    SortBufferScope(const SortBufferScope&) = delete;
    SortBufferScope& operator=(const SortBufferScope&) = delete;

private:
    SortBuffer& m_buffer;
};

// Kind 0 means that the key names no keyword. A key that fails this test is read as a cell by
// SortPages.
bool IsKeywordKey(const AreaDescriptor& key)
{
    return key.IsSingleValue() && !key.IsVariableArea() && key.Kind() != 0;
}

// The table's keyword kind of a keyword reference; the custom keyword is read where the table's type keeps it.
int TableKeywordKind(const CTable& table, const AreaDescriptor& key)
{
    // Key kinds stand one above the table's kinds, because 0 is taken by "no keyword": key kind 1
    // becomes table kind 0. Callers therefore have to pass a key that IsKeywordKey accepts, or the
    // result is -1.
    const int kind = key.Kind() - 1;
    if (kind == Keyword::kCustom && !table.File().IsCustomKeywordNumeric())
        return Keyword::kCustomText;
    return kind;
}

// KeywordValueOfPage and SortPages both ask this function, so the form in which a key is stored
// and the way it is compared cannot drift apart.
bool KeywordComparesAsText(const CTable& table, const AreaDescriptor& key)
{
    const int kind = TableKeywordKind(table, key);
    return kind == Keyword::kUnitName || kind == Keyword::kUnitNumber || kind == Keyword::kCustomText;
}

EvalValue KeywordValueOfPage(CTable& table, const AreaDescriptor& key, int page)
{
    CellValue cell;
    ThrowIfStorageFailed(table.GetPageKeyword(TableKeywordKind(table, key), cell, quint32(page)));
    // The keyword's kind, not the stored cell, decides the form of the key. A page whose keyword
    // is unset or of the other type counts as an empty text or as 0, and so still takes part in
    // the sort.
    if (KeywordComparesAsText(table, key))
        return EvalValue::Text(cell.type == CellValue::Text ? cell.text : QString());
    return EvalValue::Number(cell.type == CellValue::Number ? cell.number : 0.0);
}

// A cell read as a formula reads it; an empty character cell is an empty text, so that a text column whose
// first chosen cell is empty still sorts as texts.
EvalValue CellValueOfPage(CTable& table, int row0, int col0, int page)
{
    CellValue cell;
    // A read that fails is treated like an empty cell, so whatever it left in `cell` is dropped
    // and the page or record keeps a place in the order.
    if (table.ReadCellForCalc(row0, col0, quint32(page), cell) != 0)
        cell = CellValue();
    if (cell.type == CellValue::Empty && CTableSheet(table).CellType(row0, col0) == CellValue::Text)
        return EvalValue::Text(QString());
    return EvalValue::FromCell(cell);
}

// The current page stays current while another page's records are exchanged.
class PageVisit
{
public:
    // The page is switched only when it differs from the current one. A failed switch throws here,
    // before a line is exchanged on the wrong page, and since construction did not finish the
    // destructor does not run.
    PageVisit(CTable& table, int page) : m_table(table), m_kept(table.GetCurrentPage())
    {
        if (quint32(page) != m_kept)
            ThrowIfFailed(m_table.SetCurrentPage(quint32(page)));
    }
    ~PageVisit()
    {
        if (m_kept != 0 && m_table.GetCurrentPage() != m_kept)
            CheckTableWrite(m_table.SetCurrentPage(m_kept));
    }
    PageVisit(const PageVisit&) = delete;
    PageVisit& operator=(const PageVisit&) = delete;

private:
    CTable& m_table;
    quint32 m_kept;
};

} // namespace

CSortCommand::CSortCommand(CShlInterpreter& interpreter) : m_interpreter(interpreter) {}

// Without an exchange function the result is kNoExchange, which is not 0, so ApplyOrder stops at
// its first move. Pages or records already in order never get here and the command succeeds.
int CSortCommand::ExchangeLines(CTable& table, int first, int second, int kind) const
{
    const SortLineExchange& exchange = m_interpreter.LineExchange();
    return exchange ? exchange(table, first, second, kind) : kNoExchange;
}

int CSortCommand::CmdSort()
{
    return RunSortCommand(true);
}

int CSortCommand::CmdGSort()
{
    return RunSortCommand(false);
}

// The steps follow the order of the statement: `on`, the key, an optional direction, the FOR
// clause, the end. The key is checked before the direction is read, and the whole statement has to
// be parsed before a worker starts, so a syntax error moves nothing.
int CSortCommand::RunSortCommand(bool forPages)
{
    CTable* table = m_interpreter.GetCurrentTable();
    if (!table)
        return m_interpreter.Engine().ShowRunErrorById(MessageId::kNoActiveReport);
    if (!m_interpreter.HasRequiredTarget() || table->IsInFormatState()) {
        ShowStatusText(LoadResString(MessageId::kUseDataState));
        return -1;
    }
    CCmdCompiler& compiler = m_interpreter.Compiler();
    compiler.AdvanceAndExpect(TK_ON);
    compiler.NextToken();
    AreaDescriptor key;
    compiler.ParseArea(key);
    if (CheckKeyArea(*table, key, forPages) == 0)
        return m_interpreter.Engine().ShowRunErrorById(kBadKey);
    bool ascending = true;
    if (compiler.TokenKind() == TK_MINUS && !ReadDirection(ascending))
        return -1;
    FilterExprs filter;
    m_interpreter.ParseForClause(filter);
    compiler.RequireToken(TK_END_STATEMENT);
    return forPages ? SortPages(key, filter, ascending) : SortRecordsOfPages(key, filter, ascending);
}

// Expects the "-" as the current token and looks at the raw source character after it, in either
// case. A match is stepped over by hand and NextToken then loads what follows, which
// ParseForClause needs as its current token. At the end of the source the letter is a null
// character, which is refused like any other.
bool CSortCommand::ReadDirection(bool& ascending)
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    CLexer& lexer = compiler.Lexer();
    const qsizetype at = lexer.Position();
    const QChar letter = at < lexer.Source().size() ? lexer.Source().at(at).toLower() : QChar();
    if (letter != u'a' && letter != u'd')
        return false;
    ascending = letter == u'a';
    lexer.SetPosition(lexer.Position() + 1);
    compiler.NextToken();
    return true;
}

// A key with a page of its own is refused for both commands, since the key is read anew on each
// page. Pages need a single value outside the variable area; records need a whole-record key of
// the variable area that is one line across.
int CSortCommand::CheckKeyArea(const CTable& table, AreaDescriptor& key, bool forPages)
{
    if (key.HasPage())
        return 0;
    if (forPages)
        return key.IsSingleValue() && !key.IsVariableArea() ? 1 : 0;
    const int kind = table.File().GetVarAreaKind();
    const bool wholeRecords = key.IsVariableArea() && key.Kind() == AreaDescriptor::kWholeRecordsKind;
    if (kind == ReportLayout::VarArea::kNone || !wholeRecords)
        return 0;
    // In a row area the key has to be one column that runs to the last row; in a column area, one
    // row that runs to the last column. A key two columns wide is refused, as it would give two
    // values for each record.
    const bool oneLine = kind == ReportLayout::VarArea::kRows
                             ? key.firstColumn == key.lastColumn && key.lastRow == AreaDescriptor::kLast
                             : key.firstRow == key.lastRow && key.lastColumn == AreaDescriptor::kLast;
    if (!oneLine)
        return 0;
    key.flags &= quint8(~AreaDescriptor::kWholeRecordsKind);
    return 1;
}

// A key may name a report only if that is the current one. The path is compared only when the key
// carries a name, and nullptr means that the error has already been shown, so callers just return
// -1.
CTable* CSortCommand::CurrentTableOfKey(const AreaDescriptor& key)
{
    CTable* table = m_interpreter.GetCurrentTable();
    if (key.NamesOtherReport() && COperandBinding::CompareFileNames(key.reportPath, table->GetPathName()) != 0) {
        m_interpreter.Engine().ShowRunErrorById(kOtherReport);
        return nullptr;
    }
    if (m_interpreter.CheckAreaOperand(table, key) != 0) {
        m_interpreter.Engine().ShowRunError(ERR_OPEN_FILES);
        return nullptr;
    }
    return table;
}

int CSortCommand::SortPages(const AreaDescriptor& key, const FilterExprs& filter, bool ascending)
{
    CTable* table = CurrentTableOfKey(key);
    if (!table)
        return -1;
    const bool keyword = IsKeywordKey(key);
    AreaDescriptor cell = key;
    // A keyword key needs its keyword placed in the report. A cell key is resolved on the copy
    // `cell`, because `key` is const, and the values are later read at the resolved position.
    if (keyword) {
        if (!table->KeywordCell(TableKeywordKind(*table, key))) {
            ShowStatusText(LoadResString(kKeywordNotPlaced));
            return -1;
        }
    } else if (m_interpreter.ResolveAreaReference(table, cell) != 0) {
        return m_interpreter.Engine().ShowRunError(ERR_OPEN_FILES);
    }
    const int pages = int(table->GetPageCount());
    if (pages <= 1)
        return 0;
    if (pages > kMaxPages)
        return -1;

    // The loop makes `chosen` ascending, as ApplyOrder expects of its positions. A condition that
    // always holds is not evaluated; otherwise any result but 1 leaves the page out of the sort
    // and in its place.
    std::vector<int> chosen;
    for (int page = 1; page <= pages; ++page)
        if (CConditions::AlwaysHolds(&filter.pageCondition) ||
            m_interpreter.Engine().TestPageCondition(table, page, filter.pageCondition) == 1)
            chosen.push_back(page);
    if (chosen.size() <= 1)
        return 0;

    const SortBufferScope scope;
    if (!PrepareSortBuffer(chosen.size()))
        return -1;
    SortBuffer& records = TheRunContext().FindSort().sortBuffer;
    for (int page : chosen)
        records.push_back({page, keyword ? KeywordValueOfPage(*table, key, page)
                                         : CellValueOfPage(*table, cell.firstRow, cell.firstColumn, page)});
    // One comparison serves the whole sort. A keyword fixes it by its kind; for a cell the first
    // chosen page decides, which is safe to ask because at least two pages were chosen.
    const bool asText = keyword ? KeywordComparesAsText(*table, key) : records.front().key.isText == EvalValue::kText;
    SortKeyRecords(records, asText, ascending);
    // What the report binds to its pages may keep the sort from starting; then nothing moves.
    std::vector<quint32> moving;
    // With pages 2, 5 and 7 chosen and a sorted order of 5, 2, 7, only 2 and 5 are listed, as page
    // 7 keeps its place. The check comes before the first exchange, so a refusal leaves the report
    // as it was.
    for (size_t i = 0; i < chosen.size(); ++i)
        if (records[i].number != chosen[i])
            moving.push_back(quint32(chosen[i]));
    if (!table->MayMovePages(moving))
        return -1;
    const int code = ApplyOrder(chosen, records, [this, table](int first, int second) {
        return ExchangeLines(*table, first, second, kPages);
    });
    return code == 0 ? 0 : ReportExchangeFailure(code, true);
}

// The conditions, the key's report and the combined cells are all checked before the first page is
// sorted, so a refusal there moves nothing. Pages are then handled one at a time, and a failure on
// one ends the command with the earlier pages already sorted.
int CSortCommand::SortRecordsOfPages(const AreaDescriptor& key, const FilterExprs& filter, bool ascending)
{
    const int fits = m_interpreter.CheckRecordConditionAreas(filter.recordCondition);
    if (fits == 0)
        return m_interpreter.Engine().ShowRunErrorById(MessageId::kNoVarArea);
    if (fits < 0)
        return m_interpreter.Engine().ShowRunErrorById(MessageId::kBadRecordCondition);
    CTable* table = CurrentTableOfKey(key);
    if (!table)
        return -1;
    if (CheckCombinedCellsOfRecords(*table) < 0)
        return -1;

    const SortBufferScope scope;
    // Without a page condition only the current page is sorted. This differs from SortPages, where
    // a missing condition chooses all pages.
    if (filter.pageCondition.IsEmpty())
        return SortRecordsOfPage(int(table->GetCurrentPage()), key, filter.recordCondition, ascending) < 0 ? -1 : 1;
    const int pages = int(table->GetPageCount());
    for (int page = 1; page <= pages; ++page) {
        if (!CConditions::AlwaysHolds(&filter.pageCondition) &&
            m_interpreter.Engine().TestPageCondition(table, page, filter.pageCondition) != 1)
            continue;
        if (SortRecordsOfPage(page, key, filter.recordCondition, ascending) < 0)
            return -1;
    }
    return 1;
}

int CSortCommand::SortRecordsOfPage(int page, const AreaDescriptor& key, const CompiledExpr& recordCondition,
                                    bool ascending)
{
    CTable* table = m_interpreter.GetCurrentTable();
    const bool rowArea = table->File().GetVarAreaKind() == ReportLayout::VarArea::kRows;
    const int start0 = table->File().GetVarAreaStart() - 1;
    const int used = table->GetVarAreaCount(quint32(page));
    if (used <= 1)
        return 0;

    // Records are counted from 0 inside the variable area, and only the lines in use on this page
    // are considered, so unused lines are never sorted in among them.
    std::vector<int> chosen;
    for (int record = 0; record < used; ++record)
        if (CConditions::AlwaysHolds(&recordCondition) ||
            m_interpreter.Engine().TestRecordCondition(table, page, record, recordCondition) == 1)
            chosen.push_back(record);
    if (chosen.empty())
        return 0;

    if (!PrepareSortBuffer(chosen.size()))
        return -1;
    SortBuffer& records = TheRunContext().FindSort().sortBuffer;
    for (int record : chosen) {
        // Reading takes 0-based positions and exchanging takes 1-based ones. If the area starts at
        // row 5, start0 is 4, and record 2 is read at row index 6 but exchanged as row 7.
        const int row0 = rowArea ? start0 + record : key.firstRow;
        const int col0 = rowArea ? key.firstColumn : start0 + record;
        records.push_back({record, CellValueOfPage(*table, row0, col0, page)});
    }
    SortKeyRecords(records, records.front().key.isText == EvalValue::kText, ascending);

    // Line exchanges work on the current page, so the page has to be visited first. The visit ends
    // with this function, after the last exchange or on a failure.
    const PageVisit visit(*table, page);
    const int lineKind = rowArea ? kRows : kColumns;
    const int code = ApplyOrder(chosen, records, [&](int first, int second) {
        return ExchangeLines(*table, start0 + first + 1, start0 + second + 1, lineKind);
    });
    return code == 0 ? 0 : ReportExchangeFailure(code, false);
}

void CSortCommand::SortKeyRecords(SortBuffer& records, bool asText, bool ascending)
{
    // A descending sort tests for order > 0 rather than negating the ascending test. Equal keys
    // thus compare as "not before" both ways, which stable_sort needs to keep their earlier order.
    std::stable_sort(records.begin(), records.end(), [asText, ascending](const SortRecord& a, const SortRecord& b) {
        const int order = asText ? QString::compare(a.key.text, b.key.text, Qt::CaseSensitive)
                                 : (a.key.number > b.key.number) - (a.key.number < b.key.number);
        return ascending ? order < 0 : order > 0;
    });
}

// Only the first line of the variable area is examined, cell by cell across the table. A combined
// cell that stays within that line is accepted, because it travels whole with its record.
int CSortCommand::CheckCombinedCellsOfRecords(CTable& table)
{
    // A record is one line of the variable area; a combined cell that reaches from that line into another
    // would be cut by exchanging records.
    const bool rowArea = table.File().GetVarAreaKind() == ReportLayout::VarArea::kRows;
    const int line = table.File().GetVarAreaStart();
    const int across = rowArea ? table.File().GetColumnCount() : table.File().GetRowCount();
    for (int other = 1; other <= across; ++other) {
        const qint16 row = qint16(rowArea ? line : other);
        const qint16 col = qint16(rowArea ? other : line);
        const CellRange cell{{0, row, col}, {0, row, col}};
        CellRange combined;
        if (table.GetCombinedArea(cell, combined) == 0)
            continue;
        const bool withinLine = rowArea ? combined.first.row == combined.last.row
                                        : combined.first.col == combined.last.col;
        if (!withinLine) {
            ShowStatusText(LoadResString(kCombinedCellInArea));
            return -1;
        }
    }
    return 0;
}

// For positions 1, 2, 3 and sorted numbers 3, 1, 2, the first step exchanges 1 and 3, giving 3, 2,
// 1. Number 1 now stands at position 3, so the second step exchanges 2 and 3, giving 3, 1, 2, and
// the last step finds its place filled. Each exchange settles one position for good, so n
// positions need at most n - 1 exchanges.
int CSortCommand::ApplyOrder(const std::vector<int>& positions, const SortBuffer& sorted,
                             const std::function<int(int first, int second)>& exchange)
{
    QHash<int, int> positionOf; // where each original page or record stands now
    QHash<int, int> numberAt;   // which original page or record stands at a position
    for (int position : positions) {
        positionOf.insert(position, position);
        numberAt.insert(position, position);
    }
    for (size_t i = 0; i < positions.size(); ++i) {
        const int target = positions[i];
        const int wanted = sorted[i].number;
        const int from = positionOf.value(wanted);
        if (from == target)
            continue;
        // The maps are updated only after an exchange succeeded. On a failure the sort stops at
        // once, and the exchanges made before it stay in effect.
        if (const int code = exchange(target, from); code != 0)
            return code;
        const int displaced = numberAt.value(target);
        // Both maps have to change together for both partners. If the displaced number were not
        // recorded at `from`, a later step would look for it at its old place and exchange the
        // wrong lines.
        numberAt[target] = wanted;
        numberAt[from] = displaced;
        positionOf[wanted] = target;
        positionOf[displaced] = from;
    }
    return 0;
}

int CSortCommand::ReportExchangeFailure(int code, bool pages)
{
    if (code == TableStatus::kCutsCombinedCell)
        ShowStatusText(LoadResString(kCombinedCellInArea));
    else
        ShowStatusText(LoadResString(pages ? MessageId::kPageSortFailed : MessageId::kRecordSortFailed));
    return -1;
}
