#include "model/StoredCellMap.h"

#include "model/TableFile.h"

#include <algorithm>

CStoredCellMap::CStoredCellMap(const CTableFile& file)
    : m_Rows(file.GetRowCount()),
      m_Columns(file.GetColumnCount()),
      m_VarAreaKind(file.GetVarAreaKind()),
      m_VarAreaStart(file.GetVarAreaStart()),
      m_VarAreaCapacity(file.GetVarAreaCapacity())
{
}

bool CStoredCellMap::MapRange(const CellRange& range, CellRange& stored) const
{
    int firstRow = 0, firstCol = 0, lastRow = 0, lastCol = 0;
    if (!Map(range.first.row, range.first.col, firstRow, firstCol))
        return false;
    if (range.last.row == range.first.row && range.last.col == range.first.col) {
        lastRow = firstRow;
        lastCol = firstCol;
    } else if (!Map(range.last.row, range.last.col, lastRow, lastCol)) {
        return false;
    }
    stored.first = {range.first.flags, qint16(std::min(firstRow, lastRow)), qint16(std::min(firstCol, lastCol))};
    stored.last = {range.last.flags, qint16(std::max(firstRow, lastRow)), qint16(std::max(firstCol, lastCol))};
    return true;
}

