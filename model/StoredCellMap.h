#pragma once

class CTableFile;

// How a table's displayed cells map to its stored cells: the format's size and variable area, read once
// from the header so that many cells can be mapped without asking the header for each of them. Valid
// while the format stays as it was read.
class CStoredCellMap
{
public:
    explicit CStoredCellMap(const CTableFile& file);

    // The stored cell of the displayed cell (1-based); false for a cell outside the table.
    [[nodiscard]] bool Map(int row, int col, int& storedRow, int& storedCol) const;
    // Whether the displayed line of `row` or `col` along the variable direction is one the variable area
    // may hold, so that whether and where it is present depends on the page.
    [[nodiscard]] bool InVarAreaLines(int row, int col) const;

private:
    [[nodiscard]] bool MapAlong(int position, int count, int& stored) const;

    int m_Rows = 0;
    int m_Columns = 0;
    int m_VarAreaKind = 0;
    int m_VarAreaStart = 0;
    int m_VarAreaCapacity = 0;
};
