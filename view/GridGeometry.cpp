/*
 * Turns cell indexes into client rectangles and client points back into cells by asking the row
 * axis and the column axis separately and joining the two answers. Both directions take a
 * GridOrigin, so a point leads back to the cell drawn under it when both calls get the same
 * origin.
 */
#include "view/GridGeometry.h"

#include <utility>

CGridGeometry::CGridGeometry(CGridAxis rows, CGridAxis columns)
    : m_rows(std::move(rows))
    , m_columns(std::move(columns))
{
}

EdgeRect CGridGeometry::CellRect(int row, int column, const GridOrigin& origin) const
{
    const CGridAxis::Span rows = m_rows.SpanOf(row, origin.firstRow, origin.columnHeaderHeight);
    const CGridAxis::Span columns = m_columns.SpanOf(column, origin.firstColumn, origin.rowHeaderWidth);
    return EdgeRect{columns.start, rows.start, columns.end, rows.end};
}

EdgeRect CGridGeometry::RangeRect(int firstRow, int firstColumn, int lastRow, int lastColumn,
                                  const GridOrigin& origin) const
{
    const EdgeRect first = CellRect(firstRow, firstColumn, origin);
    const EdgeRect last = CellRect(lastRow, lastColumn, origin);
    return EdgeRect{first.left, first.top, last.right, last.bottom};
}

CGridGeometry::CellHit CGridGeometry::HitTestCell(int x, int y, const GridOrigin& origin) const
{
    CellHit hit;
    const CGridAxis::Hit column = m_columns.HitTest(x, origin.firstColumn, origin.rowHeaderWidth);
    const CGridAxis::Hit row = m_rows.HitTest(y, origin.firstRow, origin.columnHeaderHeight);
    hit.row = row.index;
    hit.column = column.index;
    hit.rect = EdgeRect{column.span.start, row.span.start, column.span.end, row.span.end};
    // A miss on one axis makes the whole hit a miss, but row, column and rect are already filled,
    // so a caller can still use the axis that was hit.
    if (row.index < 0 || column.index < 0) {
        hit.previousRow = -1;
        hit.previousColumn = -1;
        return hit;
    }
    hit.found = true;
    hit.previousRow = row.previous;
    hit.previousColumn = column.previous;
    return hit;
}
