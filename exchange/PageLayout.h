#pragma once
// The expanded table of one page as the exports walk it: the format with its variable area repeated, and the
// lines of the area that the page does not use, which the exports leave out.
class CTable;

struct PageLayout
{
    int kind = 0;     // 0 none, 1 rows, 2 columns
    int start = 0;    // first row or column of the variable area
    int capacity = 0; // lines the area can hold
    int used = 0;     // lines in use on the page
    int rows = 0;     // expanded row count
    int columns = 0;  // expanded column count

    // The layout of the table with `used` lines of the area in use.
    static PageLayout Of(CTable& table, int used);

    bool SkipsRow(int row) const { return kind == 1 && row >= start + used && row < start + capacity; }
    bool SkipsColumn(int col) const { return kind == 2 && col >= start + used && col < start + capacity; }
    // Rows (columns) that SkipsRow (SkipsColumn) leaves out.
    int SkippedLines() const { return kind == 0 ? 0 : capacity - used; }
};

class CTableFile;

// One attribute of a cell (AreaPropertyOp's codes), read and written.
int CellAttribute(CTable& table, unsigned type, int row, int col);
void SetCellAttribute(CTable& table, unsigned type, int value, int row, int col);

// The keyword kind whose cell is the stored cell, or -1 when none is.
int KeywordKindAt(const CTableFile& file, int storedRow, int storedCol);

// The rows and columns a combined cell spans from the stored cell where it starts, by the position codes of
// its cells; {0, 0} for a cell that another one covers.
struct CellSpan
{
    int rows = 1;
    int columns = 1;
};
CellSpan CombinedSpanAt(const CTableFile& file, int storedRow, int storedCol);
