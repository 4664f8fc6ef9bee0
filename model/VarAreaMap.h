#pragma once
// Where each cell of a table format has moved while the format is designed. Built over the
// expanded table (the variable area repeated to its capacity) when format state begins, told of
// every structure change, read when format state ends to carry the page data of every page from
// each cell's old position to its new one, then dropped.
//
// Entries are addressed by the cell's position when the map was built (1-based) and hold the
// cell's current position; a 0 in either half means that the cell's row or column was deleted.
// The map never changes its own dimensions: inserted rows and columns have no entries.
#include <QtGlobal>

#include <vector>

class CVarAreaMap
{
public:
    struct Entry
    {
        qint32 row = 0;
        qint32 col = 0;
    };

    // `rows` and `columns` count the stored format; `kind` (0 none, 1 rows, 2 columns), `start`
    // and `size` describe its variable area. A map that cannot get its memory has no entries.
    CVarAreaMap(int rows, int columns, int kind, int start, int size);

    int Rows() const { return m_nRows; }
    int Columns() const { return m_nCols; }
    int Kind() const { return m_nKind; }
    int Start() const { return m_nStart; }
    int Size() const { return m_nSize; }
    bool HasEntries() const { return !m_Entries.empty(); }
    // The entry of the cell that stood at (row, col) when the map was built; (0, 0) outside.
    Entry At(int row, int col) const;

    // After `count` rows (columns) were inserted before `row` (`col`).
    void ShiftRowsOnInsert(int row, int count);
    void ShiftColumnsOnInsert(int col, int count);
    // After `count` rows (columns) from `row` (`col`) on were deleted.
    void ShiftRowsOnDelete(int row, int count);
    void ShiftColumnsOnDelete(int col, int count);
    // After the row (column) count of the format was cut to `row` (`col`).
    void CutRowsAfter(int row);
    void CutColumnsAfter(int col);
    // After two rows (columns) were exchanged.
    void SwapRows(int a, int b);
    void SwapColumns(int a, int b);
    // After the variable area was defined, removed or given a new capacity.
    void DefineArea(int kind, int start, int size);
    void RemoveArea();
    void ResizeArea(int size);

private:
    // The row and column forms differ only in the half of the entry and the area kind they
    // work on; an axis names both.
    struct Axis
    {
        qint32 Entry::*coordinate;
        int areaKind;
        int extent; // lines of the map along the axis
    };
    Axis RowAxis() const;
    Axis ColumnAxis() const;

    void ShiftOnInsert(const Axis& axis, int line, int count);
    void ShiftOnDelete(const Axis& axis, int line, int count);
    void CutAfter(const Axis& axis, int line);
    void Swap(const Axis& axis, int a, int b);
    Axis AxisOfKind(int kind) const;

    std::vector<Entry> m_Entries; // m_nRows x m_nCols, row by row
    int m_nRows = 0;
    int m_nCols = 0;
    int m_nKind = 0;
    int m_nStart = 0;
    int m_nSize = 0;
};
