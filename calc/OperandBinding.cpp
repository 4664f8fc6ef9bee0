/*
 * Ties the symbolic references of a compiled expression to real cells, pages and records of a
 * table, and reads or checks them there. A reference first gets its table from TableOfOperand,
 * then ResolveOperandArea turns its markers into absolute numbers, on which ReadReferenceValue and
 * the bounds test of ValidateArea rely. BindPageAndRecord, SetReferencePages and the clamping
 * methods rewrite the expression itself instead, so their changes last into later evaluations. The
 * current table is asked of the interpreter at each call, while other reports are opened through
 * the run context.
 */
#include "calc/OperandBinding.h"

#include "calc/ExpressionWalk.h"
#include "calc/RunContext.h"
#include "model/IShlInterpreter.h"
#include "model/MessageIds.h"
#include "model/ReportFileLayout.h"
#include "model/Table.h"
#include "model/TablePage.h"
#include "model/TableWriteCheck.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPageBeyondCountText = 61902; // "指定页面大于总页数"
constexpr int kMissingFileText = 62427;      // "文件%s不存在！"
// Class of the function that yields the 1-based number of the record being worked on.
constexpr int kRecordOrdinalClass = 13;

// A variable-area reference uses its kind for kWholeRecordsKind rather than for a keyword, so it
// is ruled out before the keyword range is compared.
bool IsKeywordReference(const AreaDescriptor& area)
{
    return !area.IsVariableArea() && area.Kind() >= AreaDescriptor::KW_UNIT_NAME
           && area.Kind() <= AreaDescriptor::KW_CUSTOM;
}

// The colon counts as well, so "C:a.rep" passes as having a path and CompareFileNames does not put
// the current directory before it.
bool HasPath(const QString& path)
{
    return path.contains(u':') || path.contains(u'\\') || path.contains(u'/');
}

QString Slashed(QString path)
{
    return path.replace(u'\\', u'/');
}

// The report path with anything after its first ".rep" cut off.
QString ReportPathOf(QString path)
{
    // The search ignores case and 4 is the length of ".rep": "D:/a.REP#2" becomes "D:/a.REP",
    // while a name without the extension comes back whole.
    const qsizetype rep = path.indexOf(u".rep", 0, Qt::CaseInsensitive);
    if (rep >= 0)
        path.truncate(rep + 4);
    return path;
}

} // namespace

// Expanded coordinates give each repeat of the variable area a row or column of its own. A file of
// 10 rows whose row-wise area has capacity 20 yields 10 + 19 = 29 rows, since one of the 20 is
// already in the file's count.
TableShape TableShape::Of(const CTable& table)
{
    const CTableFile& file = table.File();
    TableShape shape;
    shape.rows = file.GetRowCount();
    shape.columns = file.GetColumnCount();
    shape.varAreaKind = file.GetVarAreaKind();
    // The file counts this start from 1 and references count from 0, so a stored 5 becomes 4; a
    // stored 0 stays 0 instead of turning negative.
    shape.varAreaStart = std::max(file.GetVarAreaStart() - 1, 0);
    shape.varAreaCapacity = file.GetVarAreaCapacity();
    const int repeated = std::max(shape.varAreaCapacity - 1, 0);
    if (shape.varAreaKind == ReportLayout::VarArea::kRows)
        shape.rows += repeated;
    else if (shape.varAreaKind == ReportLayout::VarArea::kColumns)
        shape.columns += repeated;
    return shape;
}

COperandBinding::COperandBinding(IShlInterpreter& interpreter, CRunContext& context)
    : m_interpreter(interpreter), m_context(context)
{
}

// A bare name is completed with the current directory only when the other name has a path; two
// bare names are compared as they stand. With D:/Work as the current directory, "a.rep" therefore
// equals "D:\Work\A.REP". The result gives no ordering: -1 just means different.
int COperandBinding::CompareFileNames(const QString& first, const QString& second)
{
    QString a = Slashed(first);
    QString b = Slashed(second);
    if (!HasPath(a) && HasPath(b))
        a = QDir::current().absoluteFilePath(a);
    else if (!HasPath(b) && HasPath(a))
        b = QDir::current().absoluteFilePath(b);
    return QDir::cleanPath(a).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0 ? 0 : -1;
}

// A reference may spell out the path of the current table itself and then counts as local. With no
// current table, a named report always counts as another one.
bool COperandBinding::NamesOtherFile(const AreaDescriptor& area) const
{
    if (!area.NamesOtherReport())
        return false;
    const CTable* current = m_interpreter.GetCurrentTable();
    return current == nullptr || CompareFileNames(area.reportPath, current->GetPathName()) != 0;
}

// The two ways to get none differ: without a current table it comes back silently, even for a
// reference to another report, while a report that is missing or fails to open shows a message
// first.
CTable* COperandBinding::TableOfOperand(const AreaDescriptor& area)
{
    CTable* current = m_interpreter.GetCurrentTable();
    if (current == nullptr)
        return nullptr;
    if (!NamesOtherFile(area))
        return current;
    QString path = ReportPathOf(area.reportPath);
    // A report named in a formula is read, never made: it must exist or be open already.
    CTable* table = QFileInfo::exists(path) || CTable::FindOpenTable(path) ? m_context.OpenCommandFile(path, 0)
                                                                           : nullptr;
    if (table == nullptr)
        m_context.ShowRunErrorById(MessageId::kCannotOpenReport);
    return table;
}

// The order of the tests matters: kNoPageFound is negative too, and would be taken for the last
// page if it were not let through first. In a table of 12 pages, -2 gives 12; a page number of 15
// is returned as it is, so the caller has to check the range.
qint32 COperandBinding::AbsolutePage(const CTable& table, const AreaDescriptor& area)
{
    if (area.page == kNoPageFound)
        return area.page;
    if (area.page == AreaDescriptor::kCurrent || (area.page == 0 && !area.HasPage()))
        return qint32(table.GetCurrentPage());
    if (area.page < 0)
        return qint32(table.GetPageCount());
    return area.page;
}

// A page outside the table has no records, so kNoPageFound or a page number that has not been
// checked may be passed and gives 0.
int COperandBinding::UsedRecords(CTable& table, int page)
{
    if (page < 1 || quint32(page) > table.GetPageCount())
        return 0;
    return ReadUsedVarLines(table.File(), quint32(page));
}

// Changes the descriptor in place, and must run once per descriptor: a second pass over a
// variable-area reference would add the area's start again. The kCurrent marker of an ordinary
// cell is left alone, because the cursor is known to the interpreter and not to the table;
// ValidateArea fills it in.
void COperandBinding::ResolveOperandArea(CTable& table, AreaDescriptor& area)
{
    const TableShape shape = TableShape::Of(table);
    area.page = AbsolutePage(table, area);
    if (area.IsVariableArea()) {
        // With the area starting at row 4 and 3 records in use, kLast becomes record 2 and then
        // row 6. On a page without records it becomes -1 and then row 3, just before the area,
        // which ValidateArea refuses.
        const int lastRecord = UsedRecords(table, area.page) - 1;
        const bool rowWise = shape.varAreaKind == ReportLayout::VarArea::kRows;
        // Only the axis along which the area grows holds record indexes. A kLast on the other axis
        // is left for ValidateArea to resolve.
        qint32& first = rowWise ? area.firstRow : area.firstColumn;
        qint32& last = rowWise ? area.lastRow : area.lastColumn;
        if (first == AreaDescriptor::kLast)
            first = lastRecord;
        if (last == AreaDescriptor::kLast)
            last = lastRecord;
        first += shape.varAreaStart;
        if (!area.IsSingleValue())
            last += shape.varAreaStart;
        return;
    }
    auto lastOf = [](qint32& value, int size) {
        if (value == AreaDescriptor::kLast)
            value = size - 1;
    };
    lastOf(area.firstRow, shape.rows);
    lastOf(area.lastRow, shape.rows);
    lastOf(area.firstColumn, shape.columns);
    lastOf(area.lastColumn, shape.columns);
}

// Reads just the first cell, and expects a descriptor that has been through ResolveOperandArea.
// The value is set even when the returned status reports a failure, so a caller may ignore the
// status and go on with it.
int COperandBinding::ReadReferenceValue(CTable& table, const AreaDescriptor& area, EvalValue& value)
{
    // Raising negatives to 0 keeps kNoPageFound (-3) from turning into a huge unsigned page
    // number.
    const quint32 page = quint32(std::max(area.page, 0));
    CellValue cell;
    int status = 0;
    if (IsKeywordReference(area)) {
        status = table.GetPageKeyword(area.Kind() - 1, cell, page);
        // The table's type decides, not the slot's contents: the custom keyword keeps one slot for both types.
        const int kind = area.Kind();
        const bool textKeyword = kind == AreaDescriptor::KW_UNIT_NAME || kind == AreaDescriptor::KW_UNIT_NUMBER
                                 || (kind == AreaDescriptor::KW_CUSTOM && !table.File().IsCustomKeywordNumeric());
        // A text keyword whose slot holds no text gives an empty text and not 0. Numeric keywords
        // lose their fraction towards zero, so 7.9 reads as 7 and -1.5 as -1.
        if (textKeyword)
            value = EvalValue::Text(cell.type == CellValue::Text ? cell.text : QString());
        else
            value = EvalValue::Number(std::trunc(cell.number));
        return status;
    }
    status = table.ReadCellForCalc(area.firstRow, area.firstColumn, page, cell);
    value = EvalValue::FromCell(cell);
    return status;
}

EvalValue COperandBinding::ResolveReferenceValue(const AreaDescriptor& area)
{
    CTable* table = TableOfOperand(area);
    if (table == nullptr)
        return EvalValue::Error();
    // The markers are resolved in a copy, so the expression keeps its "last" and "current" and can
    // be evaluated again on another page.
    AreaDescriptor resolved = area;
    ResolveOperandArea(*table, resolved);
    // A cell of a page that cannot be read takes part as an empty one.
    EvalValue value;
    (void)ReadReferenceValue(*table, resolved, value);
    return value;
}

// Each axis is put in order by itself, so rows 5 to 2 with columns 1 to 3 become rows 2 to 5 and
// the columns stay. The markers must be absolute by then, since kLast is negative and would sort
// before row 0.
void COperandBinding::NormalizeArea(AreaDescriptor& area)
{
    if (area.firstRow > area.lastRow)
        std::swap(area.firstRow, area.lastRow);
    if (area.firstColumn > area.lastColumn)
        std::swap(area.firstColumn, area.lastColumn);
}

// The interpreter's current row and column belong to its current table, so a "current" marker has
// no meaning in another report.
bool COperandBinding::TakesCursor(const CTable& table) const
{
    return &table == m_interpreter.GetCurrentTable();
}

// Resolves the area itself, so it must be given one that has not been resolved. When the answer is
// 0 the descriptor may be left half converted and should be dropped; CheckAreaOperand passes a
// copy for this reason.
int COperandBinding::ValidateArea(CTable& table, AreaDescriptor& area)
{
    ResolveOperandArea(table, area);
    if (area.page < 1 || quint32(area.page) > table.GetPageCount()) {
        // Only a real page number beyond the last page is reported here; page 0 and kNoPageFound
        // fail without a message.
        if (area.page > 0)
            m_context.ShowRunErrorById(kPageBeyondCountText);
        return 0;
    }
    if (IsKeywordReference(area))
        return 1;
    const TableShape shape = TableShape::Of(table);
    int rowLimit = shape.rows;
    int columnLimit = shape.columns;
    int rowStart = 0;
    int columnStart = 0;
    // With the area starting at row 4 and 3 records in use, rows 4 to 6 are valid. A reference to
    // records 0 to 9 arrives as rows 4 to 13 and is cut at 6, whereas a first record beyond row 6
    // is refused below. With no records the range is empty and nothing passes.
    if (area.IsVariableArea()) {
        // Bounded by the records of the variable area in use on the page.
        const int used = UsedRecords(table, area.page);
        if (shape.varAreaKind == ReportLayout::VarArea::kRows) {
            rowStart = shape.varAreaStart;
            rowLimit = shape.varAreaStart + used;
            if (!area.IsSingleValue())
                area.lastRow = std::min(area.lastRow, rowLimit - 1);
        } else {
            columnStart = shape.varAreaStart;
            columnLimit = shape.varAreaStart + used;
            if (!area.IsSingleValue())
                area.lastColumn = std::min(area.lastColumn, columnLimit - 1);
        }
    }
    // Makes one corner absolute and tests it against the limits. A "current" marker fails at once
    // for a table other than the current one.
    auto absolute = [&](qint32& row, qint32& column) {
        if (row == AreaDescriptor::kCurrent || column == AreaDescriptor::kCurrent) {
            if (!TakesCursor(table))
                return false;
            if (row == AreaDescriptor::kCurrent)
                m_interpreter.GetCurrentRow(row);
            if (column == AreaDescriptor::kCurrent)
                m_interpreter.GetCurrentColumn(column);
        }
        if (row == AreaDescriptor::kLast)
            row = shape.rows - 1;
        if (column == AreaDescriptor::kLast)
            column = shape.columns - 1;
        return row >= rowStart && row < rowLimit && column >= columnStart && column < columnLimit;
    };
    if (!absolute(area.firstRow, area.firstColumn))
        return 0;
    if (area.IsSingleValue()) {
        // Callers can then walk from first to last without treating a single cell apart, as its
        // last row and column need not have been set before.
        area.lastRow = area.firstRow;
        area.lastColumn = area.firstColumn;
        return 1;
    }
    if (!absolute(area.lastRow, area.lastColumn))
        return 0;
    NormalizeArea(area);
    return 1;
}

int COperandBinding::CheckAreaOperand(CTable& table, const AreaDescriptor& area)
{
    AreaDescriptor checked = area;
    if (ValidateArea(table, checked))
        return 0;
    m_context.ShowRunErrorById(MessageId::kInvalidArea);
    return -1;
}

// The list points into the expressions' own areas, so it is usable only while these stay
// unchanged, and a write through it alters the expression.
int COperandBinding::CollectReferences(std::span<CompiledExpr* const> expressions,
                                       std::vector<AreaDescriptor*>& list, bool all)
{
    list.clear();
    for (CompiledExpr* expression : expressions) {
        // A list that is already full ends the walk before the next expression is looked at; the
        // test after the loop catches an expression that went past the limit by itself.
        if (list.size() > size_t(CRunContext::kMaxReferences - 1)) {
            m_context.ShowRunErrorById(MessageId::kExpressionTooComplex);
            return -1;
        }
        ExpressionWalk::ForEachReference(*expression, [&](AreaDescriptor& area) {
            if (all || !NamesOtherFile(area))
                list.push_back(&area);
        });
    }
    if (list.size() > size_t(CRunContext::kMaxReferences)) {
        m_context.ShowRunErrorById(MessageId::kExpressionTooComplex);
        return -1;
    }
    return int(list.size());
}

void COperandBinding::BindPageAndRecord(CompiledExpr& expression, const QString& path, int page, int record,
                                        int mode)
{
    CTable* current = m_interpreter.GetCurrentTable();
    const bool rowWise = current && current->File().GetVarAreaKind() == ReportLayout::VarArea::kRows;
    // An empty path also accepts references that spell out the current table's own path. A given
    // path accepts only references that name a report, so those without a report name are left
    // alone.
    auto belongs = [&](const AreaDescriptor& area) {
        if (path.isEmpty())
            return !NamesOtherFile(area);
        return area.NamesOtherReport() && CompareFileNames(area.reportPath, path) == 0;
    };
    auto bind = [&](AreaDescriptor& area) {
        if (!belongs(area))
            return;
        // Page binding fills in a missing or "current" page; a page number written in the
        // reference stays, and so does the "last" marker.
        if (mode != 0) {
            if (!area.HasPage() || area.page == AreaDescriptor::kCurrent)
                area.page = page;
            return;
        }
        const bool recordReference = area.IsVariableArea() && (area.Kind() & AreaDescriptor::kWholeRecordsKind);
        // A reference fixed to another real page keeps its record. One whose page is a negative
        // marker, such as "last", is still bound.
        if (!recordReference || (area.HasPage() && area.page != page && area.page > 0))
            return;
        const bool byColumn = (area.flags & AreaDescriptor::kRecordNumbers) != 0 || !rowWise;
        (byColumn ? area.firstColumn : area.firstRow) = record;
    };
    ExpressionWalk::ForEachItem(
        expression,
        [&](CodeItem& item) {
            if (item.kind == CodeKind::Reference) {
                bind(*item.payload.area);
                return;
            }
            if (item.kind != CodeKind::FunctionCall)
                return;
            // Calls whose answer is known once the page or record is bound are replaced by that
            // answer. Record indexes count from 0 and the function from 1, so record 2 yields 3.
            const int functionClass = ExpressionWalk::ClassOf(item);
            double number = 0;
            if (mode != 0 && functionClass == FC_RECORD_NUMBER)
                number = page;
            else if (mode != 0 && functionClass == FC_SHEET_NUMBER && current)
                number = UsedRecords(*current, page);
            else if (mode == 0 && functionClass == kRecordOrdinalClass)
                number = record + 1;
            else
                return;
            // The call is gone after this, so binding the same expression again for another page
            // or record no longer reaches it; a caller that needs several bindings has to start
            // from a fresh copy.
            item.kind = CodeKind::Number;
            item.payload.number = number;
        },
        bind);
}

int COperandBinding::SetReferencePages(CTable* table, CompiledExpr& expression, int page, int statementPage)
{
    CTable* own = table ? table : m_interpreter.GetCurrentTable();
    int result = 0;
    ExpressionWalk::ForEachReference(expression, [&](AreaDescriptor& area) {
        // The walk cannot be broken off, so after a failure the remaining references are skipped
        // here. Pages set before the failure stay set.
        if (!area.NamesOtherReport() || area.HasPage() || result != 0)
            return;
        if (own && CompareFileNames(area.reportPath, own->GetPathName()) == 0) {
            area.page = page >= 1 ? page : statementPage;
            return;
        }
        // Called for its effect: it opens the report, or shows the message when that fails.
        if (TableOfOperand(area) == nullptr) {
            result = -1;
            return;
        }
        area.page = 1;
    });
    return result;
}

// Compares record indexes counted from the start of the variable area, so it has to run before
// ResolveOperandArea adds that start. With 3 records in use, records 1 to 9 become 1 to 2, and a
// first record of 3 gives 0.
int COperandBinding::ClampToUsedRecords(AreaDescriptor& area)
{
    if (!area.IsVariableArea())
        return 1;
    CTable* table = TableOfOperand(area);
    if (table == nullptr)
        return -1;
    const int used = UsedRecords(*table, AbsolutePage(*table, area));
    const bool rowWise = table->File().GetVarAreaKind() == ReportLayout::VarArea::kRows;
    qint32& first = rowWise ? area.firstRow : area.firstColumn;
    qint32& last = rowWise ? area.lastRow : area.lastColumn;
    if (used == 0 || (first != AreaDescriptor::kLast && first >= used))
        return 0;
    if (!area.IsSingleValue() && (last == AreaDescriptor::kLast || last > used - 1))
        last = used - 1;
    return 1;
}

int COperandBinding::ClampOperandsToUsedRecords(CompiledExpr& expression)
{
    int result = 1;
    ExpressionWalk::ForEachReference(expression, [&](AreaDescriptor& area) {
        if (result == -1)
            return;
        // A 0 does not end the walk: later references are still clamped, and one whose table
        // cannot be had still turns the result into -1, which then stays.
        const int clamped = ClampToUsedRecords(area);
        if (clamped <= 0)
            result = clamped;
    });
    return result;
}

int COperandBinding::OpenReferencedFiles(std::span<CompiledExpr* const> expressions)
{
    CTable* current = m_interpreter.GetCurrentTable();
    int result = 0;
    for (CompiledExpr* expression : expressions) {
        ExpressionWalk::ForEachReference(*expression, [&](AreaDescriptor& area) {
            if (result != 0 || !area.NamesOtherReport())
                return;
            CTable* table = nullptr;
            bool openedHere = false;
            if (current && CompareFileNames(area.reportPath, current->GetPathName()) == 0) {
                table = current;
            } else {
                QString path = ReportPathOf(area.reportPath);
                if (!QFileInfo::exists(path) && CTable::FindOpenTable(path) == nullptr) {
                    m_context.ShowRunErrorById(kMissingFileText, path);
                    result = -1;
                    return;
                }
                // A longer list afterwards shows that this reference opened the report. One that
                // was listed before is not closed when a check below fails.
                const int before = m_context.OpenedReports().Count();
                table = m_context.OpenCommandFile(path, 0);
                if (table == nullptr) {
                    result = -1;
                    return;
                }
                openedHere = m_context.OpenedReports().Count() > before;
                // A reference without a page reads its table's current page, so moving the report
                // to page 1 makes such references mean page 1.
                if (!CheckTableWrite(table->DiscardFormatChanges(0)) || !CheckTableWrite(table->SetCurrentPage(1))) {
                    if (openedHere)
                        m_context.CloseCommandFile(table, 0);
                    result = -1;
                    return;
                }
            }
            // The check works on a copy, so the expression keeps its markers for the evaluation.
            // Reports opened for earlier references stay open when this one fails.
            if (CheckAreaOperand(*table, area) != 0) {
                if (openedHere)
                    m_context.CloseCommandFile(table, 0);
                result = -1;
            }
        });
        if (result != 0)
            return result;
    }
    return 0;
}
