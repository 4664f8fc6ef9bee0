// Row and column structure edits of the table format, and the combined-cell codes of its cells.
#include "model/CombinedCellCode.h"
#include "model/TableFile.h"
#include "model/TableStatus.h"

#include <algorithm>
#include <new>

using namespace ReportLayout;

namespace {

// Where a line lands when `count` lines are inserted before `start`.
int AfterInsert(int line, int start, int count)
{
    return line >= start ? line + count : line;
}

// Where a line lands when the lines start..start + count - 1 are deleted: a point on them is
// gone; an area's corner on them moves to the nearest line that stays inside the area.
int AfterDelete(int line, int start, int count, bool areaFirst, bool areaLast)
{
    if (line < start)
        return line;
    if (line >= start + count)
        return line - count;
    if (areaFirst)
        return start;
    if (areaLast)
        return start - 1;
    return 0;
}

int AfterSwap(int line, int a, int b)
{
    return line == a ? b : line == b ? a : line;
}

// Runs an edit that allocates; a failed allocation is 1040 and leaves what was done before.
template <typename Edit>
int Allocating(Edit edit)
{
    try {
        edit();
    } catch (const std::bad_alloc&) {
        // Only a failed allocation becomes a status code; another exception from the edit passes
        // on to the caller.
        return TableStatus::kNoMemory;
    }
    return TableStatus::kOk;
}

} // namespace

// --- following a structure edit ------------------------------------------------------------------

void CTableFile::FollowLineMove(bool rows, const LineMove& moved, int newCount)
{
    // Formula areas are kept in expanded coordinates: they move as stored ranges, taken with the
    // layout before the edit and given back with the layout after it.
    std::vector<std::pair<quint32, CellRange>> formulas;
    // This pass must come before SetVarArea and SetLineCount below, which change the layout the
    // mapping depends on.
    m_Format.formulas.ForEach([&](quint32 key, const CellFormulaRecord& formula) {
        CellRange stored;
        if (!MapToStoredRange(formula.area, stored))
            stored = CellRange{}; // an area outside the table goes
        // The ranges are collected in a separate list because the later loop removes records,
        // which must not happen while the map is being walked.
        formulas.emplace_back(key, stored);
    });

    auto& lines = rows ? m_Format.keywordRow : m_Format.keywordCol;
    for (size_t kind = 0; kind < lines.size(); ++kind) {
        // Each kind has a position made of a row and a column, and a 0 in either means it is not
        // set.
        if (m_Format.keywordRow[kind] == 0 || m_Format.keywordCol[kind] == 0)
            continue;
        // If the line holding the position is gone, moved returns 0 and both halves are cleared,
        // since a row without its column would be no position.
        const int line = moved(lines[kind], LinePart::Point);
        lines[kind] = qint16(line);
        if (line == 0)
            m_Format.keywordRow[kind] = m_Format.keywordCol[kind] = 0;
    }

    // A variable area of rows is not affected by an edit of columns, and the other way round.
    const int areaKind = rows ? VarArea::kRows : VarArea::kColumns;
    if (GetVarAreaKind() == areaKind) {
        const int start = moved(GetVarAreaStart(), LinePart::Point);
        // DeleteRows and DeleteColumns refuse to delete the start line, but SetRowCount and
        // SetColumnCount do not: cutting a table to 5 rows with the area starting at row 8 gives 0
        // here and removes the area.
        if (start == 0)
            SetVarArea(VarArea::kNone, 0, 0);
        else
            SetHeaderValue<qint16>(Header::kVarAreaStart, qint16(start));
    }
    // The new count is written after the old stored ranges were taken and before they are mapped
    // back to display coordinates.
    SetLineCount(rows, newCount);

    // Both corners follow; an area whose lines are all gone goes with them.
    auto moveArea = [&](CellRange& area) {
        // A first row of 0 marks the empty range put in above for an area that could not be
        // mapped. The row is tested for column edits too, as both corners are empty then.
        if (area.first.row == 0)
            return false;
        // The references let one lambda serve rows and columns and change the area in place. The
        // result is false when a corner is gone or the corners have crossed, and the caller then
        // drops the area.
        qint16& first = rows ? area.first.row : area.first.col;
        qint16& last = rows ? area.last.row : area.last.col;
        const int newFirst = moved(first, LinePart::First);
        const int newLast = moved(last, LinePart::Last);
        first = qint16(newFirst);
        last = qint16(newLast);
        return newFirst != 0 && newLast != 0 && newFirst <= newLast;
    };

    for (auto& [key, stored] : formulas) {
        if (!moveArea(stored)) {
            m_Format.formulas.Remove(key);
            continue;
        }
        CellFormulaRecord* formula = m_Format.formulas.Find(key);
        // The record keeps its key and only its area is rewritten.
        MapToDisplayRange(stored, formula->area);
        // The origin cell carries the key; after a deletion the origin may be a cell that was
        // inside the area before.
        Cell(stored.first.row, stored.first.col).SetId(key);
    }
    if (!formulas.empty())
        m_bFormulaBlockChanged = 1;

    // The predicate does two jobs: moveArea writes the new corners into the lines that stay, and
    // its false result removes the others.
    std::erase_if(m_Format.diagonalLines, [&](DiagonalLine& line) { return !moveArea(line.area); });
    SetHeaderValue<qint32>(Header::kDiagonalLineCount, qint32(m_Format.diagonalLines.size()));
    m_bHeaderSync = 1;
}

// Both ends are included. Callers run this while the rows are still in place, because the texts
// are reached through their cells.
void CTableFile::RemoveTableStyleTextsOfRows(int first, int last)
{
    for (int row = first; row <= last; ++row)
        for (int col = 1; col <= GetColumnCount(); ++col)
            RemoveTableStyleText(row, col);
}

void CTableFile::RemoveTableStyleTextsOfColumns(int first, int last)
{
    for (int row = 1; row <= GetRowCount(); ++row)
        for (int col = first; col <= last; ++col)
            RemoveTableStyleText(row, col);
}

// Writes only the count in the header and drops the cached offsets. The cell and record vectors
// are resized by the callers before this is reached.
void CTableFile::SetLineCount(bool rows, int count)
{
    ForgetCellOffsets();
    SetHeaderValue<qint16>(rows ? Header::kRowCount : Header::kColumnCount, qint16(count));
    m_bHeaderSync = 1;
}

// --- counts ----------------------------------------------------------------------------------------

int CTableFile::SetRowCount(int count)
{
    ForgetCellOffsets();
    const int rows = GetRowCount();
    // A count of 0 or one above the maximum is refused before anything in the table changes.
    if (count < 1 || count > kMaxRows)
        return TableStatus::kRefused;
    if (count > rows)
        return AppendRows(count - rows);
    if (count == rows)
        return TableStatus::kOk;
    // The texts must go before the resize below, which destroys the cells that lead to them.
    RemoveTableStyleTextsOfRows(count + 1, rows);
    // The cell rows have one element more than the table has rows, because index 0 is not a table
    // row. The records have no such extra element.
    m_Format.cellRows.resize(size_t(count) + 1);
    m_Format.rowRecords.resize(size_t(count));
    // Cutting 10 rows to 6 keeps lines up to 6. An area 5 to 9 becomes 5 to 6, and an area 8 to 9
    // gets a first corner of 0 and is dropped. A point on row 8 is gone as well.
    FollowLineMove(true, [count](int line, LinePart part) {
        if (line <= count)
            return line;
        return part == LinePart::Last ? count : 0;
    }, count);
    return TableStatus::kOk;
}

int CTableFile::SetColumnCount(int count)
{
    ForgetCellOffsets();
    const int columns = GetColumnCount();
    if (count < 1 || count > kMaxColumns)
        return TableStatus::kRefused;
    if (count > columns)
        return AppendColumns(count - columns);
    if (count == columns)
        return TableStatus::kOk;
    RemoveTableStyleTextsOfColumns(count + 1, columns);
    // An empty row holds no cells and has to stay empty; resizing it would give it some.
    for (CellRow& row : m_Format.cellRows)
        if (!row.empty())
            row.resize(size_t(count) + 1);
    m_Format.columnRecords.resize(size_t(count));
    // The same rule as for rows: a last corner beyond the new edge moves back to it, while a first
    // corner or a point there is gone.
    FollowLineMove(false, [count](int line, LinePart part) {
        if (line <= count)
            return line;
        return part == LinePart::Last ? count : 0;
    }, count);
    return TableStatus::kOk;
}

// --- rows ------------------------------------------------------------------------------------------

int CTableFile::InsertRows(int start, int count)
{
    ForgetCellOffsets();
    const int rows = GetRowCount();
    // New rows go before an existing one, so start can be at most the last row; adding after it is
    // the task of AppendRows.
    if (count < 1 || start < 1 || start > rows || rows + count > kMaxRows)
        return TableStatus::kRefused;
    const int code = Allocating([&] {
        RowRecord record;
        MakeDefaultRowRecord(record);
        // Reserved first so that the insertion of the records, which follows that of the cell
        // rows, needs no new storage and the two do not get out of step.
        m_Format.rowRecords.reserve(size_t(rows + count) + 1);
        CellRow cells(size_t(GetColumnCount()) + 1, m_DefaultCell);
        // The cell rows are indexed by row number and the records by row number less one, hence
        // the different positions for the same row.
        m_Format.cellRows.insert(m_Format.cellRows.begin() + start, size_t(count), cells);
        m_Format.rowRecords.insert(m_Format.rowRecords.begin() + (start - 1), size_t(count), record);
    });
    if (code != TableStatus::kOk)
        return code;
    // Runs only after the vectors have grown, since it writes formula keys into cells at their new
    // places.
    FollowLineMove(true, [=](int line, LinePart) { return AfterInsert(line, start, count); }, rows + count);
    return TableStatus::kOk;
}

int CTableFile::AppendRows(int count)
{
    ForgetCellOffsets();
    const int rows = GetRowCount();
    if (count < 1 || rows + count > kMaxRows)
        return TableStatus::kRefused;
    const int code = Allocating([&] {
        RowRecord record;
        MakeDefaultRowRecord(record);
        m_Format.rowRecords.reserve(size_t(rows + count) + 1);
        m_Format.rowRecords.insert(m_Format.rowRecords.end(), size_t(count), record);
        m_Format.cellRows.insert(m_Format.cellRows.end(), size_t(count), CellRow(size_t(GetColumnCount()) + 1, m_DefaultCell));
    });
    if (code != TableStatus::kOk)
        return code;
    // Existing lines keep their numbers when rows are added at the end, so no formula, diagonal
    // line or keyword has to move and the new count is enough.
    SetLineCount(true, rows + count);
    return TableStatus::kOk;
}

int CTableFile::DeleteRows(int start, int count)
{
    ForgetCellOffsets();
    const int rows = GetRowCount();
    const int end = start + count - 1;
    if (count < 1 || start < 1 || end > rows)
        return TableStatus::kRefused;
    // Deleting the row at which the variable area starts is refused, and so is any range that
    // includes it.
    if (GetVarAreaKind() == VarArea::kRows && GetVarAreaStart() >= start && GetVarAreaStart() <= end)
        return TableStatus::kRefused;
    // A table keeps at least one row.
    if (count >= rows)
        return TableStatus::kRefused;
    RemoveTableStyleTextsOfRows(start, end);
    // The end of an erase range is exclusive. For rows 3 and 4 the cell rows 3 and 4 go, and the
    // records at 2 and 3.
    m_Format.cellRows.erase(m_Format.cellRows.begin() + start, m_Format.cellRows.begin() + end + 1);
    m_Format.rowRecords.erase(m_Format.rowRecords.begin() + (start - 1), m_Format.rowRecords.begin() + end);
    FollowLineMove(true, [=](int line, LinePart part) {
        return AfterDelete(line, start, count, part == LinePart::First, part == LinePart::Last);
    }, rows - count);
    return TableStatus::kOk;
}

int CTableFile::SwapRows(int a, int b)
{
    ForgetCellOffsets();
    const int rows = GetRowCount();
    if (a < 1 || a > rows || b < 1 || b > rows)
        return TableStatus::kRefused;
    if (a == b)
        return TableStatus::kOk;
    // The rows change places with all their cells, so Ids and marks travel with them.
    std::swap(m_Format.cellRows[size_t(a)], m_Format.cellRows[size_t(b)]);
    std::swap(m_Format.rowRecords[size_t(a - 1)], m_Format.rowRecords[size_t(b - 1)]);
    // The number of rows is the same, but the stored count is still passed on because
    // FollowLineMove writes it each time.
    FollowLineMove(true, [=](int line, LinePart) { return AfterSwap(line, a, b); }, rows);
    return TableStatus::kOk;
}

// --- columns ---------------------------------------------------------------------------------------

int CTableFile::InsertColumns(int start, int count)
{
    ForgetCellOffsets();
    const int columns = GetColumnCount();
    if (count < 1 || start < 1 || start > columns || columns + count > kMaxColumns)
        return TableStatus::kRefused;
    const int code = Allocating([&] {
        ColumnRecord record;
        MakeDefaultColumnRecord(record);
        m_Format.columnRecords.reserve(size_t(columns + count) + 1);
        // A row has one cell more than the table has columns, so a cell's index is its column
        // number. Rows without cells, which can stand at index 0, are passed over.
        for (CellRow& row : m_Format.cellRows)
            if (!row.empty())
                row.insert(row.begin() + start, size_t(count), m_DefaultCell);
        m_Format.columnRecords.insert(m_Format.columnRecords.begin() + (start - 1), size_t(count), record);
    });
    if (code != TableStatus::kOk)
        return code;
    FollowLineMove(false, [=](int line, LinePart) { return AfterInsert(line, start, count); }, columns + count);
    return TableStatus::kOk;
}

int CTableFile::AppendColumns(int count)
{
    ForgetCellOffsets();
    const int columns = GetColumnCount();
    if (count < 1 || columns + count > kMaxColumns)
        return TableStatus::kRefused;
    const int code = Allocating([&] {
        ColumnRecord record;
        MakeDefaultColumnRecord(record);
        m_Format.columnRecords.reserve(size_t(columns + count) + 1);
        m_Format.columnRecords.insert(m_Format.columnRecords.end(), size_t(count), record);
        for (CellRow& row : m_Format.cellRows)
            if (!row.empty())
                row.insert(row.end(), size_t(count), m_DefaultCell);
    });
    if (code != TableStatus::kOk)
        return code;
    // As in AppendRows, nothing that exists changes its column, so only the count is written.
    SetLineCount(false, columns + count);
    return TableStatus::kOk;
}

int CTableFile::DeleteColumns(int start, int count)
{
    ForgetCellOffsets();
    const int columns = GetColumnCount();
    const int end = start + count - 1;
    if (count < 1 || start < 1 || end > columns)
        return TableStatus::kRefused;
    // The counterpart of the check in DeleteRows, for a variable area made of columns.
    if (GetVarAreaKind() == VarArea::kColumns && GetVarAreaStart() >= start && GetVarAreaStart() <= end)
        return TableStatus::kRefused;
    // A table keeps at least one column.
    if (count >= columns)
        return TableStatus::kRefused;
    // Done before the cells are erased, and with the old column numbers.
    RemoveTableStyleTextsOfColumns(start, end);
    for (CellRow& row : m_Format.cellRows)
        if (!row.empty())
            row.erase(row.begin() + start, row.begin() + end + 1);
    m_Format.columnRecords.erase(m_Format.columnRecords.begin() + (start - 1), m_Format.columnRecords.begin() + end);
    FollowLineMove(false, [=](int line, LinePart part) {
        return AfterDelete(line, start, count, part == LinePart::First, part == LinePart::Last);
    }, columns - count);
    return TableStatus::kOk;
}

int CTableFile::SwapColumns(int a, int b)
{
    ForgetCellOffsets();
    const int columns = GetColumnCount();
    if (a < 1 || a > columns || b < 1 || b > columns)
        return TableStatus::kRefused;
    if (a == b)
        return TableStatus::kOk;
    // Columns have no storage of their own for cells, so the two cells are exchanged row by row;
    // the column records follow once.
    for (CellRow& row : m_Format.cellRows)
        if (!row.empty())
            std::swap(row[size_t(a)], row[size_t(b)]);
    std::swap(m_Format.columnRecords[size_t(a - 1)], m_Format.columnRecords[size_t(b - 1)]);
    FollowLineMove(false, [=](int line, LinePart) { return AfterSwap(line, a, b); }, columns);
    return TableStatus::kOk;
}

// --- combined cells --------------------------------------------------------------------------------

int CTableFile::GetCombineCode(int row, int col) const
{
    return Cell(row, col).Get(CellFields::kCombinedCode);
}

void CTableFile::SetCombineCode(int row, int col, int code)
{
    Cell(row, col).Set(CellFields::kCombinedCode, code);
    m_bHeaderSync = 1;
}

// Finds the first cell of the combined block that holds a cell. The results start as the cell
// itself and change only when the walk has reached an origin. For a block over rows 2 to 4 and
// columns 3 to 5, cell (4, 5) goes up to row 2 and then left to column 3.
void CTableFile::FindCombinedOrigin(int row, int col, int& originRow, int& originCol) const
{
    using namespace CombinedCellCode;
    originRow = row;
    originCol = col;
    int r = row;
    int c = col;
    // Up the column to the block's top row, then along it to its first cell. A walk that leaves
    // the table or meets a cell of no block finds damaged codes: the cell stands alone then.
    while (r >= 1 && GetCombineCode(r, c) != kNone && !IsTopRowCode(GetCombineCode(r, c)))
        --r;
    // The bound is tested before the code is read, so row 0 is never looked up.
    if (r < 1 || GetCombineCode(r, c) == kNone)
        return;
    while (c >= 1 && GetCombineCode(r, c) != kNone && !IsOriginCode(GetCombineCode(r, c)))
        --c;
    if (c < 1 || !IsOriginCode(GetCombineCode(r, c)))
        return;
    originRow = r;
    originCol = c;
}

// Starts from the origin, so a call with any cell of a block gives the same end. A cell outside a
// block, or one with codes that do not close properly, gets the origin as its end in that
// direction.
void CTableFile::FindCombinedEnd(int row, int col, int& endRow, int& endCol) const
{
    using namespace CombinedCellCode;
    int originRow = row, originCol = col;
    FindCombinedOrigin(row, col, originRow, originCol);
    endRow = originRow;
    endCol = originCol;
    const int code = GetCombineCode(originRow, originCol);
    const int rows = GetRowCount();
    const int columns = GetColumnCount();
    // A block of a single row has its own codes for the left and right end, and only the column
    // has to be found.
    if (code == kRowLeftEnd) {
        int c = originCol + 1;
        // The loop stops at the last column at the latest, and the closing code is tested there.
        // With 5 columns and an origin in column 3, c goes from 4 to 5 over one inner cell. With
        // an origin in column 5, c is 6 and the bound in the test keeps it from being read.
        while (c < columns && GetCombineCode(originRow, c) == kTopInner)
            ++c;
        if (c <= columns && GetCombineCode(originRow, c) == kRowRightEnd)
            endCol = c;
        return;
    }
    if (code != kTopLeft)
        return;
    int c = originCol + 1;
    while (c < columns && GetCombineCode(originRow, c) == kTopInner)
        ++c;
    if (c <= columns && GetCombineCode(originRow, c) == kTopRight)
        endCol = c;
    // The height is found down the block's first column, independently of whether the right edge
    // was found.
    int r = originRow + 1;
    while (r < rows && GetCombineCode(r, originCol) == kLeftMiddle)
        ++r;
    // Past the last row there is no cell to read, so kNone stands in and endRow stays at the
    // origin.
    const int bottom = r <= rows ? GetCombineCode(r, originCol) : kNone;
    if (bottom == kBottom || bottom == kBottomLeft)
        endRow = r;
}

// Looks only at the cell's mark and not at the formula map, so callers that need the record must
// also get a key from FormulaKeyOfCell.
bool CTableFile::HasCellFormula(int row, int col) const
{
    return Cell(row, col).Get(CellFields::kFormulaMark) != 0;
}
