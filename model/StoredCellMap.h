#pragma once
#include "model/CellRange.h"
#include "model/ReportFileLayout.h"

class CTableFile;

// How a table's displayed cells map to its stored cells: the format's size and variable area, read once
// from the header so that many cells can be mapped without asking the header for each of them. Valid
// while the format stays as it was read.
class CStoredCellMap
{
public:
    explicit CStoredCellMap(const CTableFile& file);

    // The stored cell of the displayed cell (1-based); false for a cell outside the table. In the header, as
    // placing a run's formulas maps every cell they read and write.
    [[nodiscard]] bool Map(int row, int col, int& storedRow, int& storedCol) const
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
    // The stored range of the displayed `range`, its corners mapped and put in order (a one-cell range mapped
    // once); false when a corner lies outside the table.
    [[nodiscard]] bool MapRange(const CellRange& range, CellRange& stored) const;
    // Whether the displayed line of `row` or `col` along the variable direction is one the variable area
    // may hold, so that whether and where it is present depends on the page.
    [[nodiscard]] bool InVarAreaLines(int row, int col) const
    {
        const int line = m_VarAreaKind == ReportLayout::VarArea::kRows ? row : col;
        return m_VarAreaKind != ReportLayout::VarArea::kNone && line >= m_VarAreaStart
               && line < m_VarAreaStart + m_VarAreaCapacity;
    }

private:
    static bool Inside(int position, int count) { return position >= 1 && position <= count; }
    [[nodiscard]] bool MapAlong(int position, int count, int& stored) const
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

    int m_Rows = 0;
    int m_Columns = 0;
    int m_VarAreaKind = 0;
    int m_VarAreaStart = 0;
    int m_VarAreaCapacity = 0;
};
