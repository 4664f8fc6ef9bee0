#include "model/StoredCellMap.h"

#include "model/TableFile.h"

namespace {
bool Inside(int position, int count)
{
    return position >= 1 && position <= count;
}
}

CStoredCellMap::CStoredCellMap(const CTableFile& file)
    : m_Rows(file.GetRowCount()),
      m_Columns(file.GetColumnCount()),
      m_VarAreaKind(file.GetVarAreaKind()),
      m_VarAreaStart(file.GetVarAreaStart()),
      m_VarAreaCapacity(file.GetVarAreaCapacity())
{
}

bool CStoredCellMap::MapAlong(int position, int count, int& stored) const
{
    // Along the variable direction: positions up to the start stay, the repeated lines map to
    // the start, the rest move back by capacity - 1.
    if (position < 1 || position > count + m_VarAreaCapacity - 1)
        return false;
    stored = position <= m_VarAreaStart                       ? position
             : position < m_VarAreaStart + m_VarAreaCapacity ? m_VarAreaStart
                                                              : position - m_VarAreaCapacity + 1;
    return true;
}

bool CStoredCellMap::Map(int row, int col, int& storedRow, int& storedCol) const
{
    if (m_VarAreaKind == ReportLayout::VarArea::kRows) {
        if (!Inside(col, m_Columns) || !MapAlong(row, m_Rows, storedRow))
            return false;
        storedCol = col;
        return true;
    }
    if (m_VarAreaKind == ReportLayout::VarArea::kColumns) {
        if (!Inside(row, m_Rows) || !MapAlong(col, m_Columns, storedCol))
            return false;
        storedRow = row;
        return true;
    }
    if (!Inside(row, m_Rows) || !Inside(col, m_Columns))
        return false;
    storedRow = row;
    storedCol = col;
    return true;
}

bool CStoredCellMap::InVarAreaLines(int row, int col) const
{
    const int line = m_VarAreaKind == ReportLayout::VarArea::kRows ? row : col;
    return m_VarAreaKind != ReportLayout::VarArea::kNone && line >= m_VarAreaStart
           && line < m_VarAreaStart + m_VarAreaCapacity;
}
