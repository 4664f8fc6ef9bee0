// How the report view grows and shrinks the selection (by keys and by dragging, with the fill-drag range) and
// moves the current cell to line and table ends.
#include "view/ZaqsView.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The casts do not check, so both indexes must fit in 16 bits.
CellPos Corner(int row, int column)
{
    return CellPos{qint16(row), qint16(column)};
}

} // namespace

// Only the sign of the step counts. At either end of the axis the line comes back unchanged: with
// 9 as the last index, stepping on from 9 gives 9.
int CZaqsView::StepLine(const CGridAxis& axis, int line, int step)
{
    // A step of one line crosses the hidden repeats of a variable area.
    const int next = step > 0 ? axis.Next(line) : axis.Previous(line);
    return next < 0 || next > axis.LastIndex() ? line : next;
}

// Works in two ways. A nonzero step moves one edge by a line and ignores the target, with the row
// step taking precedence; two zero steps mean a drag to the target. The active cell's range is the
// anchor, and the result goes to the selection or, during a fill drag, to m_fillDragRange.
void CZaqsView::ExtendSelection(int targetRow, int targetColumn, int rowStep, int columnStep)
{
    if (!m_model.HasTable())
        return;
    const CGridGeometry geometry = Geometry();
    const DocSelection selection = m_model.GetSelection();
    // The fill range restarts from the selection on each call, so dragging back towards the source
    // shrinks it again.
    const bool fillDrag = m_cursor == CursorKind::FillDrag;
    if (fillDrag)
        m_fillDragRange = selection.Rect();
    const CellRect old = fillDrag ? m_fillDragRange : selection.Rect();
    const CellRect current = CurrentCellRange();
    CellRect rect = old;

    // An edge beyond the anchor is pulled in before the opposite one is pushed out. With row 3
    // active and rows 3 to 6 selected, a step up gives 3 to 5; with row 3 alone it gives 2 to 3.
    if (rowStep < 0) {
        if (current.lastRow < rect.lastRow)
            rect.lastRow = StepLine(geometry.Rows(), rect.lastRow, -1);
        else if (rect.firstRow > 0)
            rect.firstRow = StepLine(geometry.Rows(), rect.firstRow, -1);
        if (rect.firstRow < m_nFirstVisibleRow)
            ScrollPaneVert(ScrollCode::LineUp);
    } else if (rowStep > 0) {
        // The mirror case: with row 3 active and rows 1 to 3 selected, a step down gives 2 to 3.
        if (rect.firstRow < current.firstRow)
            rect.firstRow = StepLine(geometry.Rows(), rect.firstRow, +1);
        else
            rect.lastRow = StepLine(geometry.Rows(), rect.lastRow, +1);
        // Reaching the last visible row is enough to scroll, unless the end of the rows is already
        // in view.
        if (rect.lastRow >= m_nLastVisibleRow && !m_bRowsEndVisible)
            ScrollPaneVert(ScrollCode::LineDown);
    } else if (columnStep < 0) {
        if (current.lastCol < rect.lastCol)
            rect.lastCol = StepLine(geometry.Columns(), rect.lastCol, -1);
        else if (rect.firstCol > 0)
            rect.firstCol = StepLine(geometry.Columns(), rect.firstCol, -1);
        if (rect.firstCol < m_nFirstVisibleColumn)
            ScrollPaneHorz(ScrollCode::LineUp);
    } else if (columnStep > 0) {
        if (rect.firstCol < current.firstCol)
            rect.firstCol = StepLine(geometry.Columns(), rect.firstCol, +1);
        else
            rect.lastCol = StepLine(geometry.Columns(), rect.lastCol, +1);
        if (rect.lastCol >= m_nLastVisibleColumn && !m_bColumnsEndVisible)
            ScrollPaneHorz(ScrollCode::LineDown);
    } else {
        // A drag: the rectangle spans the current cell's range and the target.
        rect = CellRect{std::min(current.firstRow, targetRow), std::min(current.firstCol, targetColumn),
                        std::max(current.lastRow, targetRow), std::max(current.lastCol, targetColumn)};
        // DragTo pins the target to the selection's far edge on the other axis, so starting from 0
        // keeps the lines whole.
        if (m_nMouseMode == kDragRows)
            rect.firstCol = 0;
        if (m_nMouseMode == kDragColumns)
            rect.firstRow = 0;
    }
    // Most moves stay within one cell, and they end here without scrolling or setting the
    // selection.
    if (rect == old)
        return;
    if (rowStep == 0 && columnStep == 0)
        ScrollWhileDragging(targetRow, targetColumn);

    if (fillDrag) {
        // The fill covers the selection and runs along one axis only.
        m_fillDragRange = rect;
        // The source is joined in first, so the fill cannot become smaller than the selection.
        const CellRect source = selection.Rect();
        m_fillDragRange.firstRow = std::min(m_fillDragRange.firstRow, source.firstRow);
        m_fillDragRange.firstCol = std::min(m_fillDragRange.firstCol, source.firstCol);
        m_fillDragRange.lastRow = std::max(m_fillDragRange.lastRow, source.lastRow);
        m_fillDragRange.lastCol = std::max(m_fillDragRange.lastCol, source.lastCol);
        // The direction is judged from the joined range, so this must follow the lines above. From
        // rows 1 to 2 and columns 1 to 2 to a target at row 6, column 3, a vertical fill covers
        // rows 1 to 6 and keeps columns 1 to 2.
        if (IsFillDragVertical()) {
            m_fillDragRange.firstCol = source.firstCol;
            m_fillDragRange.lastCol = source.lastCol;
        } else {
            m_fillDragRange.firstRow = source.firstRow;
            m_fillDragRange.lastRow = source.lastRow;
        }
    } else {
        // Copied so that the active cell, the anchor for the next step, stays put.
        DocSelection grown = selection;
        grown.start = Corner(rect.firstRow, rect.firstCol);
        grown.end = Corner(rect.lastRow, rect.lastCol);
        m_model.SetSelection(grown);
    }
    viewport()->update();
}

// Follows a drag that has reached the edge of the visible cells. A column drag does not scroll
// vertically, nor a row drag sideways.
void CZaqsView::ScrollWhileDragging(int targetRow, int targetColumn)
{
    int lastRow = 0;
    int lastColumn = 0;
    m_model.GetExpandedTableSize(lastRow, lastColumn);
    --lastRow;
    if (m_nMouseMode != kDragColumns) {
        if (targetRow >= m_nLastVisibleRow && !m_bRowsEndVisible) {
            // Scrolling down goes two rows at a time until the end is near. With 20 as the last
            // row, a top row of 10 becomes 12, while from 18 it moves by a single line.
            if (lastRow - m_nFirstVisibleRow < 3)
                ScrollPaneVert(ScrollCode::LineDown);
            else
                ScrollPaneVert(ScrollCode::ThumbPosition, m_nFirstVisibleRow + 2);
        } else if (targetRow <= m_nFirstVisibleRow && m_nFirstVisibleRow > 0) {
            ScrollPaneVert(ScrollCode::LineUp);
        }
    }
    if (m_nMouseMode != kDragRows) {
        if (targetColumn >= m_nLastVisibleColumn && !m_bColumnsEndVisible)
            ScrollPaneHorz(ScrollCode::LineDown);
        else if (targetColumn <= m_nFirstVisibleColumn && m_nFirstVisibleColumn > 0)
            ScrollPaneHorz(ScrollCode::LineUp);
    }
}

// Compares how far the fill has moved from the source in pixels, not in cells: three rows of 20
// pixels lose to one column of 80.
bool CZaqsView::IsFillDragVertical() const
{
    const CGridGeometry geometry = Geometry();
    const GridOrigin origin = Origin();
    const CellRect source = m_model.GetSelection().Rect();
    const CellRect& fill = m_fillDragRange;
    int dx = 0;
    int dy = 0;
    // If the top left corner has moved, the distance is taken there, otherwise at the bottom
    // right.
    if (fill.firstRow != source.firstRow || fill.firstCol != source.firstCol) {
        const EdgeRect a = geometry.CellRect(fill.firstRow, fill.firstCol, origin);
        const EdgeRect b = geometry.CellRect(source.firstRow, source.firstCol, origin);
        dx = a.left - b.left;
        dy = a.top - b.top;
    } else {
        const EdgeRect a = geometry.CellRect(fill.lastRow, fill.lastCol, origin);
        const EdgeRect b = geometry.CellRect(source.lastRow, source.lastCol, origin);
        dx = a.right - b.right;
        dy = a.bottom - b.bottom;
    }
    // Equal distances count as horizontal.
    return std::abs(dx) < std::abs(dy);
}

// --- line and table ends ----------------------------------------------------------------------------------------

void CZaqsView::MoveToCellInLine(int row, int column, bool horizontal)
{
    if (!m_model.HasTable())
        return;
    const CGridGeometry geometry = Geometry();
    // ShownLine comes first, so that scrolling and selection use the same line.
    row = ShownLine(geometry.Rows(), row);
    column = ShownLine(geometry.Columns(), column);
    if (horizontal)
        SetFirstVisibleColumn(column);
    else
        SetFirstVisibleRow(row);
    m_model.SetSelection(DocSelection::AtCell(row, column));
    UpdateEditBar(true);
    m_model.UpdateAllViews(nullptr);
}

void CZaqsView::MoveToRowEnd()
{
    MoveToCellInLine(m_model.GetSelection().active.row, Geometry().Columns().LastIndex(), true);
    // Follows the move, which has already made the last column the first visible one.
    ScrollPaneHorz(ScrollCode::Bottom);
}

void CZaqsView::MoveToTableEnd()
{
    const CGridGeometry geometry = Geometry();
    // The later scrolls set the final position on both axes.
    MoveToCell(geometry.Rows().LastIndex(), geometry.Columns().LastIndex(), -1, -1);
    ScrollPaneVert(ScrollCode::Bottom);
    ScrollPaneHorz(ScrollCode::Bottom);
}

void CZaqsView::MoveOnePageUp()
{
    if (!m_model.HasTable())
        return;
    // Scrolling comes first because the new active row is whichever row is then at the top. The
    // column is kept, and a larger selection collapses to that one cell.
    ScrollPaneVert(ScrollCode::PageUp);
    const int column = m_model.GetSelection().active.col;
    m_model.SetSelection(DocSelection::AtCell(m_nFirstVisibleRow, column));
    UpdateEditBar(true);
    m_model.UpdateAllViews(nullptr);
}
