/*
 * Answers sheet queries by asking the table afresh on each call, so nothing is cached and an
 * answer holds only until the table changes. Table ranges count rows and columns from 1 and the
 * sheet from 0, so results are shifted down on the way out and lookups up on the way in, while
 * page numbers pass unshifted.
 */
#include "command/TableSheet.h"

#include "model/Table.h"
#include "model/TablePage.h"

namespace {

// A 1-based range of the table as the sheet's 0-based rectangle.
SheetRect RectOf(const CellRange& range)
{
    return {range.first.row - 1, range.first.col - 1, range.last.row - 1, range.last.col - 1};
}

} // namespace

bool CTableSheet::FormatSize(int& rows, int& columns) const
{
    rows = m_table.File().GetRowCount();
    columns = m_table.File().GetColumnCount();
    return rows > 0 && columns > 0;
}

int CTableSheet::VarAreaKind() const
{
    return m_table.File().GetVarAreaKind();
}

int CTableSheet::VarAreaStart() const
{
    return m_table.File().GetVarAreaStart() - 1; // stored 1-based
}

int CTableSheet::VarAreaLength() const
{
    return m_table.File().GetVarAreaCapacity();
}

int CTableSheet::UsedRecords(int page) const
{
    // The page is cast to unsigned below, where -1 would turn into 4294967295, so pages below 1
    // are answered first.
    if (page < 1)
        return 0;
    return ReadUsedVarLines(m_table.File(), quint32(page));
}

int CTableSheet::PageCount() const
{
    return int(m_table.GetPageCount());
}

int CTableSheet::CurrentPage() const
{
    return int(m_table.GetCurrentPage());
}

bool CTableSheet::IsInFormatState() const
{
    return m_table.IsInFormatState();
}

CellValue CTableSheet::CellAt(int row, int column, int page) const
{
    CellValue value;
    // On a nonzero result the value may be half filled, so a fresh one is returned instead.
    if (m_table.ReadCellForCalc(row, column, quint32(page), value) != 0)
        return CellValue();
    return value;
}

int CTableSheet::CellType(int row, int column) const
{
    int storedRow = 0;
    int storedColumn = 0;
    // The sheet's (0, 0) is looked up as (1, 1). A position that maps to no stored cell counts as
    // empty.
    if (m_table.File().MapToStoredCell(row + 1, column + 1, storedRow, storedColumn) == 0)
        return CellValue::Empty;
    int type = 0;
    m_table.File().GetCellType(storedRow, storedColumn, type);
    return type;
}

std::optional<SheetRect> CTableSheet::TickLineArea(int page) const
{
    CellRange area;
    // A successful call can still leave first.row at 0, which means no area; RectOf would turn
    // that into row -1.
    if (page < 1 || m_table.AccessPageTickLines(0, area, quint32(page)) != 0 || area.first.row == 0)
        return std::nullopt;
    return RectOf(area);
}

std::optional<SheetRect> CTableSheet::CombinedCellAt(int row, int column) const
{
    // The range covers just the one cell asked about. Its fields are 16 bits wide, so row + 1 and
    // column + 1 must not exceed 32767.
    const CellRange cell{{0, qint16(row + 1), qint16(column + 1)}, {0, qint16(row + 1), qint16(column + 1)}};
    CellRange combined;
    if (m_table.GetCombinedArea(cell, combined) != 1)
        return std::nullopt;
    return RectOf(combined);
}
