// Structure operations of the table: the row and column counts, and inserting, deleting,
// exchanging and appending rows and columns of the format. Every check runs before anything
// changes, so a refused operation leaves the table as it was.
#include "model/TableStructure.h"

#include "model/ReadOnlyOperations.h"
#include "model/Table.h"
#include "model/TableStatus.h"
#include "model/VarAreaMap.h"

#include <algorithm>
#include <initializer_list>
#include <new>

namespace VarArea = ReportLayout::VarArea;
using namespace TableStructure;

namespace {

using Key = CReadOnlyOperations::Key;

// What differs between the row and the column forms of an operation.
struct LineAxis
{
    bool rows;
    int varAreaKind;
    int limit;
    Key addKey;
    Key deleteKey;

    static LineAxis Of(bool rows)
    {
        return rows ? LineAxis{true, VarArea::kRows, ReportLayout::kMaxRows, Key::AddRow, Key::DeleteRow}
                    : LineAxis{false, VarArea::kColumns, ReportLayout::kMaxColumns, Key::AddColumn, Key::DeleteColumn};
    }

    int Count(const CTableFile& file) const { return rows ? file.GetRowCount() : file.GetColumnCount(); }
    int Across(const CTableFile& file) const { return rows ? file.GetColumnCount() : file.GetRowCount(); }
    // Lines the variable area adds along this axis when it repeats.
    int Repeats(const CTableFile& file) const
    {
        return file.GetVarAreaKind() == varAreaKind ? std::max(file.GetVarAreaCapacity() - 1, 0) : 0;
    }
    int DisplayCount(const CTableFile& file) const { return Count(file) + Repeats(file); }
    int Low(const CellRange& range) const { return std::min(Line(range.first), Line(range.last)); }
    int High(const CellRange& range) const { return std::max(Line(range.first), Line(range.last)); }
    int Line(const CellCorner& corner) const { return rows ? corner.row : corner.col; }

    // The stored line of a displayed one; false when it lies outside the table.
    bool ToStored(const CTableFile& file, int display, int& stored) const
    {
        int row = 0, col = 0;
        if (!file.MapToStoredCell(rows ? display : 1, rows ? 1 : display, row, col))
            return false;
        stored = rows ? row : col;
        return true;
    }
    int ToDisplay(const CTableFile& file, int stored) const
    {
        int row = 0, col = 0;
        file.MapToDisplayCell(rows ? stored : 1, rows ? 1 : stored, row, col);
        return rows ? row : col;
    }
    FormulaMove Move(int position, int count, FormulaMove::Operation operation) const
    {
        return rows ? FormulaMove::OfRows(position, count, operation)
                    : FormulaMove::OfColumns(position, count, operation);
    }
};

// The stored lines low..high that the combined cells with a cell on stored line `line` cover, one
// call of `visit` per cell of the line that belongs to one.
template <typename Visit>
void ForCombinedCellsOnLine(const CTableFile& file, const LineAxis& axis, int line, Visit visit)
{
    for (int i = 1; i <= axis.Across(file); ++i) {
        const int row = axis.rows ? line : i;
        const int col = axis.rows ? i : line;
        if (file.GetCombineCode(row, col) == 0)
            continue;
        int firstRow = 0, firstCol = 0, lastRow = 0, lastCol = 0;
        file.FindCombinedOrigin(row, col, firstRow, firstCol);
        file.FindCombinedEnd(row, col, lastRow, lastCol);
        visit(axis.rows ? firstRow : firstCol, axis.rows ? lastRow : lastCol);
    }
}

// Every formula area as stored lines low..high.
template <typename Visit>
void ForFormulaAreas(const CTableFile& file, const LineAxis& axis, Visit visit)
{
    file.Formulas().ForEach([&](quint32, const CellFormulaRecord& formula) {
        CellRange stored;
        if (file.MapToStoredRange(formula.area, stored))
            visit(axis.Low(stored), axis.High(stored));
    });
}

// A combined cell or a formula area would be cut between stored lines `gap` and `gap` + 1.
bool CombinedCellCrossesGap(const CTableFile& file, const LineAxis& axis, int gap)
{
    if (gap < 1 || gap >= axis.Count(file))
        return false;
    bool crosses = false;
    ForCombinedCellsOnLine(file, axis, gap, [&](int, int high) { crosses = crosses || high > gap; });
    return crosses;
}

bool FormulaAreaCrossesGap(const CTableFile& file, const LineAxis& axis, int gap)
{
    bool crosses = false;
    ForFormulaAreas(file, axis, [&](int low, int high) { crosses = crosses || (low <= gap && high > gap); });
    return crosses;
}

// A combined cell or a formula area holds stored line `line` and another line as well: it cannot
// move with the line alone.
bool CombinedCellReachesBeyondLine(const CTableFile& file, const LineAxis& axis, int line)
{
    bool beyond = false;
    ForCombinedCellsOnLine(file, axis, line, [&](int low, int high) { beyond = beyond || low != high; });
    return beyond;
}

bool FormulaAreaReachesBeyondLine(const CTableFile& file, const LineAxis& axis, int line)
{
    bool beyond = false;
    ForFormulaAreas(file, axis,
                    [&](int low, int high) { beyond = beyond || (low <= line && line <= high && low != high); });
    return beyond;
}

// 1080 or 1230 when an edit would cut a combined cell or a formula area at one of the gaps (the gap
// after a stored line), else 0.
int CutAtGaps(const CTableFile& file, const LineAxis& axis, std::initializer_list<int> gaps)
{
    for (const int gap : gaps)
        if (CombinedCellCrossesGap(file, axis, gap))
            return kCutsCombinedCell;
    for (const int gap : gaps)
        if (FormulaAreaCrossesGap(file, axis, gap))
            return kCutsFormulaArea;
    return TableStatus::kOk;
}

// The same for an edit that moves stored lines alone.
int CutAtLines(const CTableFile& file, const LineAxis& axis, std::initializer_list<int> lines)
{
    for (const int line : lines)
        if (CombinedCellReachesBeyondLine(file, axis, line))
            return kCutsCombinedCell;
    for (const int line : lines)
        if (FormulaAreaReachesBeyondLine(file, axis, line))
            return kCutsFormulaArea;
    return TableStatus::kOk;
}

// Runs a change of the format that allocates; a failed allocation is 1040.
template <typename Change>
int Allocating(Change change)
{
    try {
        return change();
    } catch (const std::bad_alloc&) {
        return TableStatus::kNoMemory;
    }
}

} // namespace

// --- seams and sizes -------------------------------------------------------------------------------

void CTable::GetDisplaySize(int& rows, int& columns) const
{
    rows = LineAxis::Of(true).DisplayCount(m_File);
    columns = LineAxis::Of(false).DisplayCount(m_File);
}

void CTable::RewriteFormulasAfterMove(const FormulaMove& move)
{
    // Without the calculation layer the formula areas have followed their cells (the table file
    // moves them); their texts stay as they were written.
    if (Services().rewriteFormulasAfterMove)
        Services().rewriteFormulasAfterMove(*this, move);
}

void CTable::EndFormatStructureChange(const FormulaMove* move)
{
    m_pFormulaSet.reset();
    if (move != nullptr)
        RewriteFormulasAfterMove(*move);
    m_bStructureChanged = 1;
}

void CTable::FollowVarAreaChange(int kind, int start, int oldCapacity, int newCapacity)
{
    if (newCapacity == oldCapacity || (kind != VarArea::kRows && kind != VarArea::kColumns))
        return;
    const LineAxis axis = LineAxis::Of(kind == VarArea::kRows);
    const FormulaMove move = newCapacity > oldCapacity
                                 ? axis.Move(start + oldCapacity, newCapacity - oldCapacity, FormulaMove::Insert)
                                 : axis.Move(start + newCapacity, oldCapacity - newCapacity, FormulaMove::Delete);
    RewriteFormulasAfterMove(move);
}

CTable::FormatSize CTable::TableSize() const
{
    return {m_File.GetRowCount(), m_File.GetColumnCount()};
}

int CTable::AccessTableSize(int set, quint16& rows, quint16& columns)
{
    if (set == 0) {
        const FormatSize size = TableSize();
        rows = quint16(size.rows);
        columns = quint16(size.columns);
        return TableStatus::kOk;
    }
    if (rows == 0 || columns == 0 || !IsInFormatState())
        return TableStatus::kRefused;
    if (columns > ReportLayout::kMaxColumns || rows > ReportLayout::kMaxRows)
        return kCountOutOfRange;
    // The dimension that shrinks more goes first.
    const bool columnsFirst = m_File.GetColumnCount() - columns > m_File.GetRowCount() - rows;
    int code = columnsFirst ? ResizeColumns(columns) : ResizeRows(rows);
    if (code == TableStatus::kOk)
        code = columnsFirst ? ResizeRows(rows) : ResizeColumns(columns);
    return code;
}

int CTable::ResizeRows(int rows)
{
    return ResizeFormatLines(true, rows);
}

int CTable::ResizeColumns(int columns)
{
    return ResizeFormatLines(false, columns);
}

// --- the operations by kind ------------------------------------------------------------------------

int CTable::InsertRowsColsPages(int position, int& count, int kind)
{
    if (count <= 0)
        return TableStatus::kRefused;
    if (kind == kPages)
        return InsertPages(position, count);
    if (kind != kRows && kind != kColumns)
        return TableStatus::kOutsideTable;
    return IsInFormatState() ? InsertFormatLines(kind == kRows, position, count)
                             : InsertVarAreaLines(kind == kRows, position, count);
}

int CTable::DeleteRowsColsPages(int position, int count, int kind)
{
    if (position <= 0 || count <= 0)
        return TableStatus::kRefused;
    if (kind == kPages)
        return IsInFormatState() ? TableStatus::kOutsideTable : DeletePages(position, count);
    if (kind != kRows && kind != kColumns)
        return TableStatus::kOutsideTable;
    return IsInFormatState() ? DeleteFormatLines(kind == kRows, position, count)
                             : DeleteVarAreaLines(kind == kRows, position, count);
}

int CTable::SwapRowsColsPages(int first, int second, int kind)
{
    if (kind == kPages)
        return IsInFormatState() ? TableStatus::kRefused : ExchangePages(first, second);
    if (kind != kRows && kind != kColumns)
        return TableStatus::kOutsideTable;
    return IsInFormatState() ? SwapFormatLines(kind == kRows, first, second)
                             : SwapVarAreaLines(kind == kRows, first, second);
}

int CTable::AppendRowsColsPages(int count, int kind)
{
    if (count <= 0)
        return TableStatus::kRefused;
    if (kind == kPages)
        return IsInFormatState() ? TableStatus::kRefused : AppendPages(count);
    if (kind != kRows && kind != kColumns)
        return kCountOutOfRange;
    return IsInFormatState() ? AppendFormatLines(kind == kRows, count) : AppendVarAreaLines(kind == kRows, count);
}

// --- lines of the format -----------------------------------------------------------------------------

int CTable::ResizeFormatLines(bool rows, int count)
{
    const LineAxis axis = LineAxis::Of(rows);
    if (!IsInFormatState())
        return TableStatus::kRefused;
    const int old = axis.Count(m_File);
    if (count != old && IsOperationLocked(count > old ? axis.addKey : axis.deleteKey, 1, 1))
        return TableStatus::kAlreadyOpen;
    if (count == old)
        return TableStatus::kOk;
    if (count <= 0 || count + axis.Repeats(m_File) > axis.limit)
        return kCountOutOfRange;
    const bool shrinking = count < old;
    if (const int cut = shrinking ? CutAtGaps(m_File, axis, {count}) : 0; cut != TableStatus::kOk)
        return cut;

    return Allocating([&] {
        // The variable area's line would go: the area goes first.
        if (shrinking && m_File.GetVarAreaKind() == axis.varAreaKind && count < m_File.GetVarAreaStart()) {
            int none = VarArea::kNone, start = 0, capacity = 0;
            if (const int removed = AccessVarArea(1, none, start, capacity); removed != TableStatus::kOk)
                return removed;
        }
        const int oldDisplay = axis.DisplayCount(m_File);
        const int code = rows ? m_File.SetRowCount(count) : m_File.SetColumnCount(count);
        if (code != TableStatus::kOk)
            return code;
        if (m_pVarAreaMap)
            rows ? m_pVarAreaMap->CutRowsAfter(count) : m_pVarAreaMap->CutColumnsAfter(count);
        const int newDisplay = axis.DisplayCount(m_File);
        const FormulaMove cut = axis.Move(newDisplay + 1, oldDisplay - newDisplay, FormulaMove::Delete);
        EndFormatStructureChange(shrinking ? &cut : nullptr);
        return int(TableStatus::kOk);
    });
}

int CTable::InsertFormatLines(bool rows, int position, int& count)
{
    const LineAxis axis = LineAxis::Of(rows);
    if (IsOperationLocked(axis.addKey, 1, 1))
        return TableStatus::kAlreadyOpen;
    int stored = 0;
    if (!axis.ToStored(m_File, position, stored))
        return TableStatus::kOutsideTable;
    count = std::min(count, axis.limit - axis.DisplayCount(m_File));
    if (count <= 0) {
        count = 0;
        return TableStatus::kOk;
    }
    if (const int cut = CutAtGaps(m_File, axis, {stored - 1}); cut != TableStatus::kOk)
        return cut;
    // A position inside the variable area inserts before the area.
    const int display = axis.ToDisplay(m_File, stored);
    const int code = rows ? m_File.InsertRows(stored, count) : m_File.InsertColumns(stored, count);
    if (code != TableStatus::kOk)
        return code;
    if (m_pVarAreaMap)
        rows ? m_pVarAreaMap->ShiftRowsOnInsert(display, count) : m_pVarAreaMap->ShiftColumnsOnInsert(display, count);
    const FormulaMove move = axis.Move(display, count, FormulaMove::Insert);
    EndFormatStructureChange(&move);
    return TableStatus::kOk;
}

int CTable::DeleteFormatLines(bool rows, int position, int count)
{
    const LineAxis axis = LineAxis::Of(rows);
    if (IsOperationLocked(axis.deleteKey, 1, 1))
        return TableStatus::kAlreadyOpen;
    int stored = 0;
    if (!axis.ToStored(m_File, position, stored) || stored + count - 1 > axis.Count(m_File) ||
        count >= axis.Count(m_File))
        return TableStatus::kOutsideTable;
    // Any of the variable area's displayed lines in the run refuses it.
    if (m_File.GetVarAreaKind() == axis.varAreaKind) {
        const int start = m_File.GetVarAreaStart();
        const int end = start + m_File.GetVarAreaCapacity() - 1;
        if (position <= end && position + count - 1 >= start)
            return kTouchesVarArea;
    }
    if (const int cut = CutAtGaps(m_File, axis, {stored - 1, stored + count - 1}); cut != TableStatus::kOk)
        return cut;
    const int code = rows ? m_File.DeleteRows(stored, count) : m_File.DeleteColumns(stored, count);
    if (code != TableStatus::kOk)
        return code;
    if (m_pVarAreaMap)
        rows ? m_pVarAreaMap->ShiftRowsOnDelete(position, count) : m_pVarAreaMap->ShiftColumnsOnDelete(position, count);
    const FormulaMove move = axis.Move(position, count, FormulaMove::Delete);
    EndFormatStructureChange(&move);
    return TableStatus::kOk;
}

int CTable::SwapFormatLines(bool rows, int a, int b)
{
    const LineAxis axis = LineAxis::Of(rows);
    int storedA = 0, storedB = 0;
    if (!axis.ToStored(m_File, a, storedA) || !axis.ToStored(m_File, b, storedB))
        return TableStatus::kOutsideTable;
    if (m_File.GetVarAreaKind() == axis.varAreaKind &&
        (storedA == m_File.GetVarAreaStart() || storedB == m_File.GetVarAreaStart()))
        return TableStatus::kOutsideTable;
    if (const int cut = CutAtLines(m_File, axis, {storedA, storedB}); cut != TableStatus::kOk)
        return cut;
    if (a == b)
        return TableStatus::kOk;
    const int code = rows ? m_File.SwapRows(storedA, storedB) : m_File.SwapColumns(storedA, storedB);
    if (code != TableStatus::kOk)
        return code;
    if (m_pVarAreaMap)
        rows ? m_pVarAreaMap->SwapRows(a, b) : m_pVarAreaMap->SwapColumns(a, b);
    // One rewrite with both lines: a formula on line a and one on line b change places at once.
    const FormulaMove move = axis.Move(a, b, FormulaMove::Exchange);
    EndFormatStructureChange(&move);
    return TableStatus::kOk;
}

int CTable::AppendFormatLines(bool rows, int count)
{
    const LineAxis axis = LineAxis::Of(rows);
    if (IsOperationLocked(axis.addKey, 1, 1))
        return TableStatus::kAlreadyOpen;
    count = std::min(count, axis.limit - axis.DisplayCount(m_File));
    if (count < 0)
        return TableStatus::kRefused;
    if (count == 0)
        return kCountOutOfRange;
    const int code = rows ? m_File.AppendRows(count) : m_File.AppendColumns(count);
    if (code != TableStatus::kOk)
        return code;
    // Nothing moved: the formulas stay as they are.
    EndFormatStructureChange(nullptr);
    return TableStatus::kOk;
}
