// The mouse side of the report view: selecting cells and whole lines, resizing rows and columns in the
// headers, the fill drag and the double-click that opens the editor.
#include "view/ZaqsView.h"

#include "document/IMainFrameHost.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"
#include "view/CellContent.h"
#include "view/CellEdit.h"
#include "view/ViewUnits.h"

#include <QMouseEvent>
#include <algorithm>
#include <cmath>

namespace {
constexpr int kBorderGrip = 4;       // pixels either side of a header border that grip it
constexpr int kFillHandleReach = 8;  // the fill handle's square ends this far inside the selection's corner
constexpr int kEditorContentLimit = 256;
// A string table id, passed to LoadResString when a double-click meets a formula cell in the data
// state.
constexpr int kFormulaPresentText = 62990;
} // namespace

// Packs the Qt state into one int that the handlers compare as a whole. A left drag with Shift
// held therefore differs from LeftButtonFlag, and OnMouseMove treats it as hovering.
int CZaqsView::MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    int flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= LeftButtonFlag;
    if (buttons & Qt::RightButton)
        flags |= RightButtonFlag;
    if (modifiers & Qt::ShiftModifier)
        flags |= ShiftFlag;
    if (modifiers & Qt::ControlModifier)
        flags |= ControlFlag;
    if (buttons & Qt::MiddleButton)
        flags |= MiddleButtonFlag;
    return flags;
}

// The anchor for editing and for extending the selection. The range is preset to the active cell
// alone, because the call's result is ignored here and a cell outside any combined range still
// needs a one-cell rectangle.
CellRect CZaqsView::CurrentCellRange() const
{
    const CellPos cell = m_model.GetSelection().active;
    CellRect range{cell.row, cell.col, cell.row, cell.col};
    m_model.GetCombinedCellRange(cell.row, cell.col, range);
    return range;
}

// Widens a click to the whole combined range while the active cell stays where AtCell put it. With
// rows 2 to 4 and columns 1 to 2 combined, a click on row 3, column 2 gives start (2,1) and end
// (4,2).
DocSelection CZaqsView::CellSelection(int row, int column) const
{
    DocSelection selection = DocSelection::AtCell(row, column);
    CellRect combined;
    if (m_model.GetCombinedCellRange(row, column, combined)) {
        selection.start = CellPos{qint16(combined.firstRow), qint16(combined.firstCol)};
        selection.end = CellPos{qint16(combined.lastRow), qint16(combined.lastCol)};
    }
    return selection;
}

// The range must lie entirely within the visible lines. With rows 5 to 20 showing, rows 19 to 21
// do not count as visible.
bool CZaqsView::IsRangeVisible(const CellRect& range) const
{
    return range.firstRow >= m_nFirstVisibleRow && range.lastRow <= m_nLastVisibleRow &&
           range.firstCol >= m_nFirstVisibleColumn && range.lastCol <= m_nLastVisibleColumn;
}

// Keeps the kind as well as the shape, since m_cursor is state too: a press, ExtendSelection and
// the button release read FillDrag from it to recognise a fill drag. Hidden and plain resizes
// share a shape and differ just in the kind.
void CZaqsView::SetCursorKind(CursorKind kind)
{
    m_cursor = kind;
    switch (kind) {
    case CursorKind::ColumnResize:
    case CursorKind::HiddenColumnResize:
        viewport()->setCursor(Qt::SplitHCursor);
        break;
    case CursorKind::RowResize:
    case CursorKind::HiddenRowResize:
        viewport()->setCursor(Qt::SplitVCursor);
        break;
    case CursorKind::FillDrag:
        viewport()->setCursor(Qt::CrossCursor);
        break;
    case CursorKind::Arrow:
        viewport()->unsetCursor();
        break;
    }
}

// --- button down ----------------------------------------------------------------------------------------------

void CZaqsView::CommitEditOnPress()
{
    // An entry can be open in the cell editor or in the main frame's edit bar, whose mode is -1
    // when it has none.
    const bool editing = m_pCellEdit->hasFocus() || (m_pMainFrame && m_pMainFrame->EditBarEntryMode() != -1);
    if (!editing)
        return;
    if (m_pMainFrame)
        m_pMainFrame->CommitEditBarText();
    // This runs before the press selects anything, so the current range is still that of the cell
    // being edited.
    if (IsRangeVisible(CurrentCellRange())) {
        m_pCellEdit->hide();
        m_pCellEdit->SetCaretMode(false);
    }
}

// Exactly one argument is -1 and names the direction to walk: a row of -1 walks down the column, a
// column of -1 walks along the row. Returns the first index outside any combined range.
int CZaqsView::FirstFreeCellInLine(int row, int column) const
{
    int rows = 0;
    int columns = 0;
    m_model.GetExpandedTableSize(rows, columns);
    const bool alongColumn = row == -1;
    const int count = alongColumn ? rows : columns;
    for (int index = 0; index < count;) {
        CellRect combined;
        const bool inCombined = alongColumn ? m_model.GetCombinedCellRange(index, column, combined)
                                            : m_model.GetCombinedCellRange(row, index, combined);
        if (!inCombined)
            return index;
        // Jumps past the combined range instead of testing its other cells. If columns 0 to 2 of a
        // row are combined, the next index tried is 3.
        index = (alongColumn ? combined.lastRow : combined.lastCol) + 1;
    }
    // The line is empty or made up of combined ranges throughout, so its first cell has to do.
    return 0;
}

void CZaqsView::SelectWholeLine(int index, bool rows)
{
    int lastRow = 0;
    int lastColumn = 0;
    // The call yields counts; the decrements below turn them into last indexes.
    m_model.GetExpandedTableSize(lastRow, lastColumn);
    --lastRow;
    --lastColumn;
    m_model.SetWholeLineMarks(rows, !rows);
    DocSelection selection;
    if (rows) {
        // The active cell avoids combined ranges because ExtendSelection joins the active cell's
        // whole range to the target. An active cell combined over rows 2 to 4 would pull all three
        // rows into a drag that began on row 2's header.
        selection.active = CellPos{qint16(index), qint16(FirstFreeCellInLine(index, -1))};
        selection.start = CellPos{qint16(index), 0};
        selection.end = CellPos{qint16(index), qint16(lastColumn)};
    } else {
        selection.active = CellPos{qint16(FirstFreeCellInLine(-1, index)), qint16(index)};
        selection.start = CellPos{0, qint16(index)};
        selection.end = CellPos{qint16(lastRow), qint16(index)};
    }
    m_model.SetSelection(selection);
    viewport()->update();
}

// Serves both the left and the right button. An item under the pointer takes the press first;
// otherwise the hover logic finds what was hit, and the resulting mouse mode decides between a
// resize, a line selection and a cell selection or fill.
void CZaqsView::OnLButtonDown(int flags, QPoint point)
{
    if (!m_model.HasTable())
        return;
    LeaveChartEdit();
    if (PressOnItem(flags, point))
        return;
    // Set before the hover pass below. Hover leaves the mode alone while this is true, which is
    // why the mode is cleared by hand first.
    m_bButtonDownOnGrid = true;
    CommitEditOnPress();
    setFocus(Qt::MouseFocusReason);
    m_pressPoint = point;
    m_lastPoint = point;
    m_nMouseMode = kNoMouseMode;
    // Flags of 0 send this through Hover, which works out the mode and cursor for the press point
    // itself rather than relying on an earlier move.
    OnMouseMove(0, point);

    const CGridGeometry geometry = Geometry();
    // The mode encodes both kind and line: column borders start at 0, row borders at kRowBorder,
    // row headers at kRowHeader and column headers at kColumnHeader, each plus the line's index.
    // Column border 7 is mode 7, row border 7 is kRowBorder + 7.
    if (m_nMouseMode >= 0 && m_nMouseMode < kRowHeader) {
        const bool row = m_nMouseMode >= kRowBorder;
        const CGridAxis& axis = row ? geometry.Rows() : geometry.Columns();
        const int index = row ? m_nMouseMode - kRowBorder : m_nMouseMode;
        const int start = axis.SpanOf(index, row ? m_nFirstVisibleRow : m_nFirstVisibleColumn,
                                      row ? m_nColumnHeaderHeight : m_nRowHeaderWidth)
                              .start;
        // The pixel where the line being resized begins, limited to the walk range in both
        // directions.
        m_nLeadingEdge = std::clamp(start, -CGridAxis::kWalkLimit, CGridAxis::kWalkLimit);
    }

    // The corner where the headers meet belongs to neither header, so the mode is still unset here
    // and moving on with the button held drags nothing.
    if (point.x() < m_nRowHeaderWidth && point.y() < m_nColumnHeaderHeight) {
        OnSelectAll();
        return;
    }
    // The highest range is tested first, so each later test needs just a lower bound. The line
    // index is taken out of the mode before the drag mode overwrites it.
    if (m_nMouseMode >= kColumnHeader) {
        SelectWholeLine(m_nMouseMode - kColumnHeader, false);
        m_nMouseMode = kDragColumns;
    } else if (m_nMouseMode >= kRowHeader) {
        SelectWholeLine(m_nMouseMode - kRowHeader, true);
        m_nMouseMode = kDragRows;
    } else if (m_nMouseMode >= 0) {
        // A border: the tracking line follows the mouse from here.
        m_nResizeCode = m_nMouseMode;
        m_nResizePosition = m_nMouseMode >= kRowBorder ? point.y() : point.x();
        viewport()->update();
    } else {
        m_model.SetWholeLineMarks(false, false);
        const CellRect selected = m_model.GetSelection().Rect();
        const CGridGeometry::CellHit hit = geometry.HitTestCell(point.x(), point.y(), Origin());
        // A right press inside the selection leaves it alone so that the context menu applies to
        // all of it. A right press on a cell outside selects that cell first.
        const bool keepForMenu = flags == RightButtonFlag && hit.found && selected.Contains(hit.row, hit.column);
        if (!keepForMenu && hit.found) {
            // The hover pass above set the cursor. On the fill handle the selection must stay as
            // it is, being the source of the fill, and the fill range starts out equal to it.
            if (m_cursor == CursorKind::FillDrag) {
                m_fillDragRange = selected;
            } else {
                m_model.SetSelection(CellSelection(hit.row, hit.column));
            }
            m_nMouseMode = kDragCells;
            viewport()->update();
        }
    }
    UpdateNameBox(true);
}

// --- move -----------------------------------------------------------------------------------------------------

void CZaqsView::OnMouseMove(int flags, QPoint point)
{
    // A move with just the right button down is dropped, so it neither extends the selection nor
    // changes the mode or cursor.
    if (!m_model.HasTable() || flags == RightButtonFlag)
        return;
    m_lastMousePosition = point;
    if (IsTrackingItem()) {
        TrackItemTo(point);
        return;
    }
    // Moves without a button, and those with a modifier or second button, end here and extend
    // nothing.
    if (flags != LeftButtonFlag) {
        Hover(point);
        return;
    }
    m_dragPoint = point;
    if (m_nMouseMode != kNoMouseMode)
        m_bMovedWhilePressed = true;
    // A resize only shifts the tracking line while the mouse moves. The size is applied once, in
    // FinishBorderResize.
    if (m_nMouseMode >= 0 && m_nMouseMode < kRowHeader) {
        m_nResizePosition = m_nMouseMode >= kRowBorder ? point.y() : point.x();
        viewport()->update();
    } else if (m_nMouseMode == kDragCells || m_nMouseMode == kDragRows || m_nMouseMode == kDragColumns) {
        DragTo(point);
    }
    m_lastPoint = point;
}

// Turns the pointer into a target cell and hands it to ExtendSelection with zero steps, which
// marks a drag. The target may lie one line before the visible ones: with row 5 at the top, a
// pointer up on the column header aims at the row before it, and that makes the view scroll up.
void CZaqsView::DragTo(QPoint point)
{
    const CGridGeometry::CellHit hit = Geometry().HitTestCell(point.x(), point.y(), Origin());
    if (!hit.found)
        return;
    int row = hit.row;
    int column = hit.column;
    // A point on a header beyond the first visible line reaches for the line before it.
    if (m_nMouseMode != kDragColumns && row == m_nFirstVisibleRow && point.y() <= m_nColumnHeaderHeight &&
        m_nFirstVisibleRow > 0)
        row = std::max(Geometry().Rows().Previous(row), 0);
    if (m_nMouseMode != kDragRows && column == m_nFirstVisibleColumn && point.x() <= m_nRowHeaderWidth &&
        m_nFirstVisibleColumn > 0)
        column = std::max(Geometry().Columns().Previous(column), 0);
    // A header drag changes one axis only, so the other is pinned to the selection's far edge.
    // Moving sideways during a row drag then has no effect.
    const CellRect selected = m_model.GetSelection().Rect();
    if (m_nMouseMode == kDragRows)
        column = selected.lastCol;
    else if (m_nMouseMode == kDragColumns)
        row = selected.lastRow;
    ExtendSelection(row, column, 0, 0);
}

void CZaqsView::Hover(QPoint point)
{
    // An idle pointer forgets the header line it was over; during a press the mode has to survive
    // until the release.
    if (m_bButtonDownOnGrid == false)
        m_nMouseMode = kNoMouseMode;
    CursorKind cursor = CursorKind::Arrow;
    const CGridGeometry geometry = Geometry();
    // In the splitter only the left panes hover their row header and only the top panes their column header.
    if (m_nPaneColumn == 0 && point.x() <= m_nRowHeaderWidth && point.y() >= m_nColumnHeaderHeight)
        cursor = HoverHeader(point.y(), geometry.Rows(), m_nFirstVisibleRow, m_nColumnHeaderHeight, true);
    else if (m_nPaneRow == 0 && point.x() >= m_nRowHeaderWidth && point.y() <= m_nColumnHeaderHeight)
        cursor = HoverHeader(point.x(), geometry.Columns(), m_nFirstVisibleColumn, m_nRowHeaderWidth, false);
    else if (IsOnFillHandle(point, geometry))
        cursor = CursorKind::FillDrag;
    SetCursorKind(cursor);
}

// Returns the cursor and, as a side effect, stores the header line or border in m_nMouseMode,
// where OnLButtonDown picks it up. Where nothing can be gripped the mode is left as it was.
CZaqsView::CursorKind CZaqsView::HoverHeader(int coordinate, const CGridAxis& axis, int firstVisible, int headerEdge,
                                             bool rows)
{
    const int borderBase = rows ? kRowBorder : 0;
    const CursorKind resize = rows ? CursorKind::RowResize : CursorKind::ColumnResize;
    const CursorKind hiddenResize = rows ? CursorKind::HiddenRowResize : CursorKind::HiddenColumnResize;
    // A point on the header edge itself is tested one pixel further in, so that it counts towards
    // the first visible line.
    const CGridAxis::Hit hit = axis.HitTest(std::max(coordinate, headerEdge + 1), firstVisible, headerEdge);
    if (hit.index < 0)
        return CursorKind::Arrow;
    const int near = hit.span.start;
    const int far = hit.span.end;
    // Dragging a border resizes the line in front of it, so the index is that of the line which
    // ends there. A line of zero pixels gets the hidden kind of cursor.
    const auto border = [&](int index) {
        m_nMouseMode = borderBase + index;
        return axis.Pixels(index) == 0 ? hiddenResize : resize;
    };
    // For a span from 100 to 160, pixels 105 to 155 are the header itself, up to 104 the previous
    // line's border and from 156 the line's own. A span under ten pixels has no middle, so such a
    // line can be resized here but not selected.
    if (coordinate > near + kBorderGrip && coordinate < far - kBorderGrip) {
        m_nMouseMode = (rows ? kRowHeader : kColumnHeader) + hit.index;
        return CursorKind::Arrow;
    }
    if (coordinate <= near + kBorderGrip) {
        if (near != headerEdge)
            return border(hit.previous);
        // At the first visible line only a hidden line before it can be pulled open.
        const int before = hit.index - 1;
        // A line that IsHidden reports stays closed. One that merely has zero pixels can be
        // dragged open, and the index check covers the first line of the table.
        if (before >= 0 && !axis.IsHidden(before) && axis.Pixels(before) == 0)
            return border(before);
        return CursorKind::Arrow;
    }
    return border(hit.index);
}

// The handle exists only while the whole selection is in view. With the right edge at 200, x from
// 192 to 200 is on it, and y works the same way from the bottom edge.
bool CZaqsView::IsOnFillHandle(QPoint point, const CGridGeometry& geometry) const
{
    const CellRect selected = m_model.GetSelection().Rect();
    if (!IsRangeVisible(selected))
        return false;
    const EdgeRect rect =
        geometry.RangeRect(selected.firstRow, selected.firstCol, selected.lastRow, selected.lastCol, Origin());
    return point.x() >= rect.right - kFillHandleReach && point.x() < rect.right + 1 &&
           point.y() >= rect.bottom - kFillHandleReach && point.y() < rect.bottom + 1;
}

// --- button up ------------------------------------------------------------------------------------------------

void CZaqsView::OnLButtonUp(int flags, QPoint point)
{
    (void)flags;
    if (IsTrackingItem()) {
        FinishItemTrack(point);
        return;
    }
    m_bMovedWhilePressed = false;
    m_bButtonDownOnGrid = false;
    UpdateNameBox(true);
    // The resize reads the line from the mode, so it must run before the mode is cleared.
    if (m_nMouseMode >= 0 && m_nMouseMode < kRowHeader)
        FinishBorderResize(point);
    m_nMouseMode = kNoMouseMode;
    // Moves with the left button alone bypass Hover, so the cursor kind set at the press still
    // marks the fill drag here.
    if (m_cursor == CursorKind::FillDrag)
        FinishFillDrag();
}

void CZaqsView::OnContextMenu(QPoint point)
{
    if (AnotherViewEditsChart() || !m_pMainFrame)
        return;
    // One menu for a selected item, another for cells.
    const int menu = m_model.GetSelectedItem() >= 0 ? 102 : 115;
    m_pMainFrame->ShowContextMenu(menu, m_model.IsDataState(), viewport()->mapToGlobal(point));
    setFocus(Qt::OtherFocusReason);
}

void CZaqsView::FinishBorderResize(QPoint point)
{
    const bool row = m_nMouseMode >= kRowBorder;
    const int index = row ? m_nMouseMode - kRowBorder : m_nMouseMode;
    const CGridGeometry geometry = Geometry();
    const int pixels = row ? geometry.Rows().Pixels(index) : geometry.Columns().Pixels(index);
    // The distance counts from the press point, so it makes no difference where within the grip
    // the border was caught.
    const int moved = row ? point.y() - m_pressPoint.y() : point.x() - m_pressPoint.x();
    // Screen pixels go back to unzoomed units. A 60 pixel column dragged 30 pixels wider at zoom
    // 1.5 becomes 90 / 1.5 = 60 units. Dragging back past the line's start gives a negative
    // number, which the clamp turns into 0 and so hides the line.
    const int size = int(std::trunc(float(moved + pixels) / m_fZoom));
    ApplyHeaderResize(index, std::clamp(size, 0, row ? kMaxRowHeight : kMaxColumnWidth), row);
    m_nResizeCode = -1;
    // The extent, the item rectangles and the page breaks depend on line sizes, so they follow the
    // resize and come before the views redraw.
    StoreTableExtent();
    ClampItemRects();
    if (m_model.GetPageBreaks().shown)
        Paginate();
    m_model.UpdateAllViews(nullptr);
}

void CZaqsView::FinishFillDrag()
{
    // A drag that filled nothing still selects the dragged range, as one that filled does.
    (void)m_model.AutoFillByDrag(m_fillDragRange, m_model.GetSelection().Rect(), 1);
    // Up to this point the selection was the fill's source, so it can be replaced only after the
    // fill. Working on a copy keeps the active cell.
    DocSelection selection = m_model.GetSelection();
    selection.start = CellPos{qint16(m_fillDragRange.firstRow), qint16(m_fillDragRange.firstCol)};
    selection.end = CellPos{qint16(m_fillDragRange.lastRow), qint16(m_fillDragRange.lastCol)};
    m_model.SetSelection(selection);
    // Without this the next button release would fill again, and extending by keys would grow the
    // fill range instead of the selection.
    SetCursorKind(CursorKind::Arrow);
    m_model.UpdateAllViews(nullptr);
}

// Resizes the dragged line, or every selected line if it is part of a selection of whole lines.
// With rows 2 to 5 wholly selected, dragging row 3 gives all four the same height, while dragging
// row 9 changes row 9 alone.
void CZaqsView::ApplyHeaderResize(int index, int size, bool row)
{
    const CellRect selected = m_model.GetSelection().Rect();
    int lastRow = 0;
    int lastColumn = 0;
    m_model.GetExpandedTableSize(lastRow, lastColumn);
    --lastRow;
    --lastColumn;
    // More than this many whole rows are not all hidden at once: the dragged row alone is.
    constexpr int kMaxRowsHiddenTogether = 101;
    if (row) {
        size = std::min(size, kMaxRowHeight);
        const bool wholeRows = selected.firstCol == 0 && selected.lastCol == lastColumn &&
                               index >= selected.firstRow && index <= selected.lastRow;
        // At size 0, 101 selected rows are hidden together; with 102 just the dragged one is.
        const int count = selected.lastRow - selected.firstRow + 1;
        // A size that cannot be set has been shown by the report; the rows after it are left as they are.
        if (!wholeRows || (count > kMaxRowsHiddenTogether && size == 0)) {
            (void)m_model.SetRowHeight(index, size);
            return;
        }
        for (int r = selected.firstRow; r <= selected.lastRow; ++r)
            if (m_model.SetRowHeight(r, size) == 0)
                return;
        return;
    }
    size = std::min(size, kMaxColumnWidth);
    // The same test for columns, which have no limit on how many are hidden at once.
    const bool wholeColumns = selected.firstRow == 0 && selected.lastRow == lastRow && index >= selected.firstCol &&
                              index <= selected.lastCol;
    if (!wholeColumns) {
        (void)m_model.SetColumnWidth(index, size);
        return;
    }
    // Stops at the first width that is refused; nothing here undoes the columns already set.
    for (int c = selected.firstCol; c <= selected.lastCol; ++c)
        if (m_model.SetColumnWidth(c, size) == 0)
            return;
}

// --- select all and double-click ------------------------------------------------------------------------------

void CZaqsView::OnSelectAll()
{
    int rows = 0;
    int columns = 0;
    m_model.GetExpandedTableSize(rows, columns);
    const CellRect whole{0, 0, rows - 1, columns - 1};
    // With everything selected already there is nothing to set or redraw.
    if (m_model.GetSelection().Rect() == whole)
        return;
    m_model.SetWholeLineMarks(true, true);
    DocSelection selection = DocSelection::AtCell(0, 0);
    selection.end = CellPos{qint16(whole.lastRow), qint16(whole.lastCol)};
    m_model.SetSelection(selection);
    viewport()->update();
}

// Acts on the active cell's range rather than on the point: Qt delivers an ordinary press before
// the double-click, and that press has selected the cell.
void CZaqsView::OnLButtonDblClk(int flags, QPoint point)
{
    (void)flags;
    // A selected item opens in its own way (a chart in the chart's editing), never in the cell editor.
    if (m_model.HasTable() && m_model.GetSelectedItem() >= 0) {
        OpenSelectedItem();
        return;
    }
    if (!m_model.HasTable() || point.x() <= m_nRowHeaderWidth || point.y() <= m_nColumnHeaderHeight)
        return;
    const CellRect range = CurrentCellRange();
    const int row = range.firstRow;
    const int column = range.firstCol;
    const bool dataState = m_model.IsDataState();
    // A formula cell does not open the cell editor. The data state just shows a message, the other
    // state opens the formula for editing.
    if (m_model.GetCellFormulaState(row, column) != CellContent::kNoFormula) {
        if (dataState)
            ShowMessageBox(LoadResString(kFormulaPresentText));
        else
            m_model.OnEditCellFormula();
        return;
    }
    // Outside the data state, the first line of a variable area is not edited here.
    const VarAreaInfo area = m_model.GetVarAreaInfo();
    if (!dataState && ((area.kind == VarAreaInfo::Rows && row == area.firstLine) ||
                       (area.kind == VarAreaInfo::Columns && column == area.firstLine)))
        return;
    const int type = m_model.GetCellType(row, column);
    if ((dataState && type == CellContent::kTableStyle) || (!dataState && m_model.IsOperationLocked(0)))
        return;
    OpenEditorWithContent();
}

void CZaqsView::OpenEditorWithContent()
{
    const CellRect range = CurrentCellRange();
    const EditorPlacement placement = ComputeEditorPlacement();
    // No entry mode means the cell takes no editor.
    if (placement.entryMode == -1)
        return;
    QString text =
        CellContent::DisplayText(m_model, range.firstRow, range.firstCol, CellContent::ProgramNumberDisplay()).text;
    // Limits what is loaded into the editor to 256 UTF-16 units.
    text.truncate(kEditorContentLimit);
    // The editor overlaps the cell's edges: one pixel more at the left and top, two at the right
    // and bottom, so 100 by 20 becomes 103 by 23. The placement's decimals apply to numeric entry;
    // other modes get 4.
    m_pCellEdit->ShowAt(placement.rect.adjusted(-1, -1, 2, 2), placement.entryMode, placement.font,
                        placement.entryMode == CCellEdit::NumericEntry ? placement.decimals : 4);
    m_pCellEdit->SetOpenedText(text);
    m_pCellEdit->SetCaretMode(true);
}

// --- Qt's mouse events ----------------------------------------------------------------------------------------

void CZaqsView::mousePressEvent(QMouseEvent* event)
{
    // For a right press the flags are replaced by RightButtonFlag alone, so a held modifier does
    // not defeat the comparison that keeps the selection for the menu.
    const int flags = MouseFlags(event->buttons(), event->modifiers());
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        OnLButtonDown(event->button() == Qt::RightButton ? RightButtonFlag : flags, event->position().toPoint());
    event->accept();
}

void CZaqsView::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseMove(MouseFlags(event->buttons(), event->modifiers()), event->position().toPoint());
    event->accept();
}

void CZaqsView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        OnLButtonUp(MouseFlags(event->buttons(), event->modifiers()), event->position().toPoint());
    // The menu comes after OnLButtonUp, once the press state has been reset.
    if (event->button() == Qt::RightButton)
        OnContextMenu(event->position().toPoint());
    event->accept();
}

void CZaqsView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this in place of the second press, so OnLButtonDown does not run again for it.
    if (event->button() == Qt::LeftButton)
        OnLButtonDblClk(MouseFlags(event->buttons(), event->modifiers()), event->position().toPoint());
    event->accept();
}
