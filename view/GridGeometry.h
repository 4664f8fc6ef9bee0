#pragma once
// The geometry of the report view: both axes of its index space, and the cell rectangles and hit test on the
// screen, where the first visible row and column sit right of the row header and below the column header.
#include "view/GridAxis.h"

#include <QRect>

// A rectangle by its edges, as the grid draws them: the right and bottom edges are the grid lines of the
// cell, which the cell's hit test includes (left < x <= right).
struct EdgeRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    // The pixels inside the grid lines.
    QRect Interior() const { return QRect(left + 1, top + 1, right - left - 1, bottom - top - 1); }
    // The pixels from the near to the far edge, both included.
    QRect Framed() const { return QRect(QPoint(left, top), QPoint(right, bottom)); }
    EdgeRect Adjusted(int dl, int dt, int dr, int db) const { return {left + dl, top + dt, right + dr, bottom + db}; }
    friend bool operator==(const EdgeRect&, const EdgeRect&) = default;
};

// Where the grid starts: the first visible lines and the header sizes of a pane.
struct GridOrigin
{
    int firstRow = 0;
    int firstColumn = 0;
    int rowHeaderWidth = 0;
    int columnHeaderHeight = 0;
};

class CGridGeometry
{
public:
    CGridGeometry() = default;
    CGridGeometry(CGridAxis rows, CGridAxis columns);

    const CGridAxis& Rows() const { return m_rows; }
    const CGridAxis& Columns() const { return m_columns; }

    // The rectangle of one cell in client coordinates; a hidden repeat gives an empty one at the walk's edge.
    EdgeRect CellRect(int row, int column, const GridOrigin& origin) const;
    // The rectangle of a range, from its first cell's near edges to its last cell's far edges.
    EdgeRect RangeRect(int firstRow, int firstColumn, int lastRow, int lastColumn, const GridOrigin& origin) const;

    struct CellHit
    {
        bool found = false;
        int row = -1;
        int column = -1;
        int previousRow = 0;    // the row walked over just before the hit one (0 when none)
        int previousColumn = 0; // the column likewise
        EdgeRect rect;
    };
    CellHit HitTestCell(int x, int y, const GridOrigin& origin) const;

    // The table's extent in pixels: the offsets from line 0 to the expanded counts.
    int TotalWidth() const { return m_columns.Offset(0, m_columns.ExpandedCount()); }
    int TotalHeight() const { return m_rows.Offset(0, m_rows.ExpandedCount()); }

private:
    CGridAxis m_rows;
    CGridAxis m_columns;
};
