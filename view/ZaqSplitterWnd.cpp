/*
 * Arranges up to four report panes with their shared scroll bars, the page tab strip and the split
 * lines, and turns mouse input into splits. Create makes pane (0, 0) and the strip; later splits
 * and removals go through the pane factory and finish in RecalcLayout, which refreshes m_geometry.
 * Hit tests, size limits, painting and snapping read that stored geometry, so they match the
 * latest layout. A drag runs from the press through ShowTracker to FinishTracking. A new pane gets
 * its first lines only when it paints and calls AlignPane, which reads the remembered split lines
 * and the drag and double-click flags.
 */
#include "view/ZaqSplitterWnd.h"

#include "model/GlobalServices.h"
#include "view/ViewUnits.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace {

const QColor kButtonFace(212, 208, 200);
const QColor kTracker(64, 64, 64);
constexpr int kTrackerWidth = 3;

// An empty rect, such as that of a box the layout leaves out, draws nothing. For a rect of 10 x 10
// at (0, 0) the edge lines run from 0 to 8, inside the filled area.
void DrawRaised(QPainter& painter, const QRect& rect)
{
    if (rect.isEmpty())
        return;
    painter.fillRect(rect, kButtonFace);
    const QRect edge = rect.adjusted(0, 0, -1, -1);
    painter.setPen(Qt::white);
    painter.drawLine(edge.topLeft(), edge.topRight());
    painter.drawLine(edge.topLeft(), edge.bottomLeft());
    // The grey edges come last, so they own the two corner pixels they share with the white ones.
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(edge.bottomLeft(), edge.bottomRight());
    painter.drawLine(edge.topRight(), edge.bottomRight());
}

// Gives both kinds of bar the style's scroll bar thickness, or 16 pixels without a style. The
// other metrics, splitterGap among them, keep the defaults of SplitterMetrics.
SplitterMetrics MetricsOf(const QStyle* style)
{
    SplitterMetrics metrics;
    const int extent = style ? style->pixelMetric(QStyle::PM_ScrollBarExtent) : 16;
    metrics.verticalBarWidth = extent;
    metrics.horizontalBarHeight = extent;
    return metrics;
}

} // namespace

// The bars and trackers exist from here on, since a resize may run ApplyLayout before Create has
// been called and the bars are used there without a null check. The panes and the strip may still
// be missing at that point, and the layout code tests for them.
CZaqSplitterWnd::CZaqSplitterWnd(IReportViewModel& model, IPaneFactory& factory, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_factory(factory)
    , m_layout(MetricsOf(style()))
{
    // Without mouse tracking, moves would arrive only while a button is down, and the cursor would
    // not change over the split boxes and bars.
    setMouseTracking(true);
    for (int index = 0; index < 2; ++index) {
        m_horizontalBars[index] = MakeBar(Qt::Horizontal, index);
        m_verticalBars[index] = MakeBar(Qt::Vertical, index);
    }
    // The trackers are child widgets because anything this window paints itself would be covered
    // by the panes lying on top of it.
    for (QWidget** tracker : {&m_pRowTracker, &m_pColumnTracker}) {
        *tracker = new QWidget(this);
        (*tracker)->setAutoFillBackground(true);
        QPalette palette = (*tracker)->palette();
        palette.setColor(QPalette::Window, kTracker);
        (*tracker)->setPalette(palette);
        (*tracker)->hide();
    }
}

CZaqSplitterWnd::~CZaqSplitterWnd()
{
    // The panes go back through the factory before the QWidget base deletes the remaining
    // children; otherwise they would be deleted as plain children, without DestroyPane being told.
    for (auto& row : m_panes)
        for (CZaqsView*& pane : row)
            if (pane) {
                m_factory.DestroyPane(pane);
                pane = nullptr;
            }
}

QScrollBar* CZaqSplitterWnd::MakeBar(Qt::Orientation orientation, int index)
{
    auto* bar = new QScrollBar(orientation, this);
    // Only the released thumb scrolls: dragging it moves the thumb alone.
    bar->setTracking(false);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->hide();
    // The connection is to actionTriggered rather than valueChanged, so the handler learns the
    // kind of step and can correct the slider position before it becomes the bar's value.
    connect(bar, &QAbstractSlider::actionTriggered, this,
            [this, orientation, index](int action) { OnBarAction(orientation, index, action); });
    return bar;
}

bool CZaqSplitterWnd::Create()
{
    // On failure the strip is not made and m_pPageCtrl stays null, so PageCtrl() may be used only
    // after Create has returned true.
    if (!MakePane(0, 0))
        return false;
    m_pPageCtrl = new CPageCtrl(m_model, *this, this);
    m_pPageCtrl->show();
    if (!m_pPageCtrl->IsExpanded())
        m_nTabAreaWidth = CPageCtrl::kTabAreaDefault;
    RecalcLayout();
    return true;
}

// Returns null when the factory makes no pane, leaving the slot as it was. The caller raises
// m_nRows or m_nColumns first, so that Pane() can find the new slot.
CZaqsView* CZaqSplitterWnd::MakePane(int row, int column)
{
    if (CZaqsView* active = ActivePane())
        active->LeaveChartEdit();
    CZaqsView* pane = m_factory.CreatePane(this);
    if (!pane)
        return nullptr;
    m_panes[row][column] = pane;
    // The host and the position must be set before OnInitialUpdate: the pane then sets up the
    // shared bars, which it reaches through its host and which are picked by its row and column.
    pane->SetPaneHost(this);
    pane->SetSplitPane(row, column);
    pane->OnInitialUpdate();
    pane->show();
    return pane;
}

// The limits are the current counts, not the array size, so in an unsplit window a request for row
// or column 1 gives null.
CZaqsView* CZaqSplitterWnd::Pane(int row, int column) const
{
    if (row < 0 || row >= m_nRows || column < 0 || column >= m_nColumns)
        return nullptr;
    return m_panes[row][column];
}

CZaqsView* CZaqSplitterWnd::ActivePane() const
{
    return Pane(m_nActiveRow, m_nActiveColumn);
}

void CZaqSplitterWnd::SetActivePane(int row, int column)
{
    if (!Pane(row, column))
        return;
    m_nActiveRow = row;
    m_nActiveColumn = column;
}

// --- layout ----------------------------------------------------------------------------------------------------

SplitterLayoutInput CZaqSplitterWnd::LayoutInput() const
{
    SplitterLayoutInput input;
    input.client = size();
    input.paneRows = m_nRows;
    input.paneColumns = m_nColumns;
    input.row0Height = m_nRow0Height;
    input.column0Width = m_nColumn0Width;
    input.tabAreaWidth = m_nTabAreaWidth;
    input.stripExpanded = m_pPageCtrl && m_pPageCtrl->IsExpanded();
    input.defaultRowHeaderWidth = ViewUnits::DefaultRowHeaderWidth();
    return input;
}

// Lets the tab area follow a change in the width of pane column 0, then places everything. Splits,
// removals, resizes and finished drags of a splitter bar come through here.
void CZaqSplitterWnd::RecalcLayout()
{
    const int column0 = m_layout.Column0Width(LayoutInput());
    // The first run has no earlier width, so old and new are made equal and there is no change to
    // scale by.
    if (m_nPreviousColumn0Width <= 0)
        m_nPreviousColumn0Width = column0;
    m_nTabAreaWidth = m_layout.ScaleTabArea(m_nTabAreaWidth, m_nPreviousColumn0Width, column0);
    // A width of 0, as in a window not yet sized, is not stored, so the next scaling still has a
    // usable earlier width.
    if (column0 > 0)
        m_nPreviousColumn0Width = column0;
    ApplyLayout();
}

// Computes m_geometry afresh and moves the children to it, leaving the tab area width as it
// stands.
void CZaqSplitterWnd::ApplyLayout()
{
    m_geometry = m_layout.Compute(LayoutInput());
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            CZaqsView* pane = Pane(row, column);
            if (!pane)
                continue;
            // A pane may have changed places: after DeleteRow(0) the former lower pane sits in row
            // 0 and must read its column header height again, which was 0 while it was below.
            pane->SetSplitPane(row, column);
            pane->setGeometry(m_geometry.panes[row][column]);
        }
    }
    for (int index = 0; index < 2; ++index) {
        m_horizontalBars[index]->setVisible(index < m_nColumns);
        m_horizontalBars[index]->setGeometry(m_geometry.horizontalBars[index]);
        m_verticalBars[index]->setVisible(index < m_nRows);
        m_verticalBars[index]->setGeometry(m_geometry.verticalBars[index]);
    }
    if (m_pPageCtrl) {
        m_pPageCtrl->setGeometry(m_geometry.tabStrip);
        m_pPageCtrl->SetTabAreaRight(m_geometry.tabAreaWidth);
        // The strip goes to the bottom of the stacking order, so panes and bars cover it where
        // they overlap.
        m_pPageCtrl->lower();
        m_pPageCtrl->show();
    }
    update();
}

void CZaqSplitterWnd::resizeEvent(QResizeEvent*)
{
    RecalcLayout();
}

// Skips RecalcLayout on purpose: the width given is final and must not be scaled with pane column
// 0.
void CZaqSplitterWnd::SetTabAreaWidth(int width)
{
    m_nTabAreaWidth = width;
    ApplyLayout();
}

int CZaqSplitterWnd::FirstPaneClientWidth() const
{
    const CZaqsView* pane = Pane(0, 0);
    return pane ? pane->width() : 0;
}

// The least height of a pane row: 2 pixels, plus the column header for row 0. With a header of 20
// pixels, row 0 needs 22 and row 1 needs 2.
int CZaqSplitterWnd::RowMinimum(int row) const
{
    const CZaqsView* pane = Pane(0, 0);
    return (row == 0 && pane ? pane->ColumnHeaderHeight() : 0) + 2;
}

int CZaqSplitterWnd::ColumnMinimum(int column) const
{
    const CZaqsView* pane = Pane(0, 0);
    return (column == 0 && pane ? pane->RowHeaderWidth() : 0) + 2;
}

// --- splitting -------------------------------------------------------------------------------------------------

bool CZaqSplitterWnd::SplitRow(int height)
{
    // With an inside height of 400, a gap of 5 and a header of 20, heights from 22 to 393 are
    // accepted: 400 - 393 - 5 leaves just the 2 pixels row 1 needs.
    const int inside = m_geometry.inside.height();
    if (m_nRows > 1 || height < RowMinimum(0) || inside - height - m_layout.Metrics().splitterGap < RowMinimum(1))
        return false;
    m_nRows = 2;
    m_nRow0Height = height;
    // Splitting a window that already has two columns makes two new panes, one below each column.
    for (int column = 0; column < m_nColumns; ++column)
        MakePane(1, column);
    RecalcLayout();
    return true;
}

bool CZaqSplitterWnd::SplitColumn(int width)
{
    const int inside = m_geometry.inside.width();
    if (m_nColumns > 1 || width < ColumnMinimum(0) ||
        inside - width - m_layout.Metrics().splitterGap < ColumnMinimum(1))
        return false;
    m_nColumns = 2;
    m_nColumn0Width = width;
    for (int row = 0; row < m_nRows; ++row)
        MakePane(row, 1);
    RecalcLayout();
    return true;
}

// Removes one pane row of a split window; an unsplit window or another index is ignored. When row
// 0 goes, the panes of row 1 move up into its slots, so the survivors are in row 0 either way.
void CZaqSplitterWnd::DeleteRow(int row)
{
    if (m_nRows < 2 || row < 0 || row > 1)
        return;
    for (int column = 0; column < m_nColumns; ++column) {
        m_factory.DestroyPane(m_panes[row][column]);
        m_panes[row][column] = nullptr;
        if (row == 0) {
            m_panes[0][column] = m_panes[1][column];
            m_panes[1][column] = nullptr;
        }
    }
    m_nRows = 1;
    // The one remaining row is row 0, so the active row must be 0 too; the active column is
    // untouched.
    m_nActiveRow = 0;
    RecalcLayout();
}

// The mirror of DeleteRow: after column 0 is removed, the panes of column 1 take its slots.
void CZaqSplitterWnd::DeleteColumn(int column)
{
    if (m_nColumns < 2 || column < 0 || column > 1)
        return;
    for (int row = 0; row < m_nRows; ++row) {
        m_factory.DestroyPane(m_panes[row][column]);
        m_panes[row][column] = nullptr;
        if (column == 0) {
            m_panes[row][0] = m_panes[row][1];
            m_panes[row][1] = nullptr;
        }
    }
    m_nColumns = 1;
    m_nActiveColumn = 0;
    RecalcLayout();
}

// Hands a collapsed strip a third of the first pane's width to remember, so 600 pixels give 200.
// An expanded strip keeps what it has.
void CZaqSplitterWnd::RememberCollapsedStripWidth()
{
    const CZaqsView* pane = Pane(0, 0);
    if (m_pPageCtrl && !m_pPageCtrl->IsExpanded() && pane)
        m_pPageCtrl->SetRememberedTabAreaWidth(pane->width() / 3);
}

int CZaqSplitterWnd::RowSplitAtSelection(const CZaqsView& pane, int gap)
{
    const int row = m_model.GetSelection().Rect().firstRow;
    // The last visible row does not count as showing here. With rows 2 to 9 visible, a selection
    // in row 4 stores m_nSplitRow = 5, the row the lower pane will start at; one in row 9 splits
    // halfway and stores 0.
    if (row >= pane.m_nFirstVisibleRow && row < pane.m_nLastVisibleRow) {
        m_nSplitRow = row + 1;
        return pane.Geometry().Rows().SpanOf(row, pane.m_nFirstVisibleRow, pane.ColumnHeaderHeight()).end + gap;
    }
    m_nSplitRow = 0;
    return m_geometry.inside.height() / 2;
}

int CZaqSplitterWnd::ColumnSplitAtSelection(const CZaqsView& pane, int gap)
{
    const int column = m_model.GetSelection().Rect().firstCol;
    if (column >= pane.m_nFirstVisibleColumn && column < pane.m_nLastVisibleColumn) {
        m_nSplitColumn = column + 1;
        return pane.Geometry().Columns().SpanOf(column, pane.m_nFirstVisibleColumn, pane.RowHeaderWidth()).end + gap;
    }
    m_nSplitColumn = 0;
    return m_geometry.inside.width() / 2;
}

void CZaqSplitterWnd::DoubleClickRowSplitBox()
{
    CZaqsView* pane = Pane(0, 0);
    if (!pane || m_nRows > 1)
        return;
    SplitRow(RowSplitAtSelection(*pane, kDoubleClickSplitGap));
    // Setting the flag after the split is early enough, because the new pane reads it in
    // AlignPane, when it paints.
    m_bDoubleClicked = 1;
    RememberCollapsedStripWidth();
}

void CZaqSplitterWnd::DoubleClickColumnSplitBox()
{
    CZaqsView* pane = Pane(0, 0);
    if (!pane || m_nColumns > 1)
        return;
    SplitColumn(ColumnSplitAtSelection(*pane, kDoubleClickSplitGap));
    m_bDoubleClicked = 1;
    RememberCollapsedStripWidth();
}

void CZaqSplitterWnd::SplitWindow()
{
    if (m_nRows > 1 || m_nColumns > 1) {
        // The row goes first and takes pane (1, 1) with it; DeleteColumn then has just row 0 to
        // handle. Either call does nothing if that direction is not split.
        DeleteRow(1);
        DeleteColumn(1);
        return;
    }
    CZaqsView* pane = Pane(0, 0);
    if (!pane)
        return;
    // Both positions are taken before either split changes the top-left pane.
    const int height = RowSplitAtSelection(*pane, kMenuSplitGap);
    const int width = ColumnSplitAtSelection(*pane, kMenuSplitGap);
    SplitRow(height);
    SplitColumn(width);
}

// Walks the rows from the top-left pane's first visible one, with `edge` as the top of the current
// row. With the inside at 0, a header of 20 and rows of 20 pixels, y = 47 passes the row at 20
// (middle 30) and stops at the row at 40 (middle 50), giving 40.
int CZaqSplitterWnd::SnapRowSplit(int y) const
{
    const CZaqsView* pane = Pane(0, 0);
    if (!pane)
        return y;
    const CGridAxis rows = pane->Geometry().Rows();
    int edge = m_geometry.inside.top() + pane->ColumnHeaderHeight();
    for (int row = rows.FirstShownFrom(pane->m_nFirstVisibleRow); row <= rows.LastIndex(); row = rows.Next(row)) {
        const int height = rows.Pixels(row);
        if (edge + height / 2 >= y || edge > m_geometry.inside.bottom())
            break;
        edge += height;
    }
    // The last row may start below the window, so the result is held to the inside's bottom line.
    return std::min(edge, m_geometry.inside.bottom());
}

// The same walk as SnapRowSplit along the columns, with x measured against the middle of each
// column.
int CZaqSplitterWnd::SnapColumnSplit(int x) const
{
    const CZaqsView* pane = Pane(0, 0);
    if (!pane)
        return x;
    const CGridAxis columns = pane->Geometry().Columns();
    int edge = m_geometry.inside.left() + ViewUnits::DefaultRowHeaderWidth();
    for (int column = columns.FirstShownFrom(pane->m_nFirstVisibleColumn); column <= columns.LastIndex();
         column = columns.Next(column)) {
        const int width = columns.Pixels(column);
        if (edge + width / 2 >= x || edge > m_geometry.inside.right())
            break;
        edge += width;
    }
    return std::min(edge, m_geometry.inside.right());
}

// --- panes: alignment and scrolling ----------------------------------------------------------------------------

void CZaqSplitterWnd::AlignPane(CZaqsView& pane)
{
    // A pane calls this before it paints. The first block runs once for a new pane and picks its
    // starting lines; the part after it runs at each paint and keeps panes that share a bar on the
    // same lines.
    const CZaqsView* topLeft = Pane(0, 0);
    if (pane.m_bPaneSyncPending && topLeft && &pane != topLeft) {
        int rows = 0;
        int columns = 0;
        m_model.GetExpandedTableSize(rows, columns);
        auto splitLine = [](int last, int tableLast, int& dragged, int doubleClicked, int remembered) {
            if (last >= tableLast)
                return last;
            if ((dragged && !doubleClicked) || remembered == 0) {
                // The drag flag counts for one alignment, so a later split is not taken for a
                // dragged one.
                dragged = 0;
                return last;
            }
            return remembered;
        };
        const int row = pane.PaneRow();
        const int column = pane.PaneColumn();
        if (row == 0 && column == 1) {
            pane.SetFirstVisibleColumn(splitLine(topLeft->m_nLastVisibleColumn, columns - 1, m_bColumnDragged,
                                                 m_bDoubleClicked, m_nSplitColumn));
            pane.SetFirstVisibleRow(topLeft->m_nFirstVisibleRow);
        } else if (row == 1 && column == 0) {
            pane.SetFirstVisibleRow(splitLine(topLeft->m_nLastVisibleRow, rows - 1, m_bRowDragged, m_bDoubleClicked,
                                              m_nSplitRow));
            pane.SetFirstVisibleColumn(topLeft->m_nFirstVisibleColumn);
        } else if (row == 1 && column == 1) {
            // The fourth pane takes its columns from the pane above it and its rows from the pane
            // to its left, falling back to the top-left one.
            const CZaqsView* right = Pane(0, 1);
            const CZaqsView* below = Pane(1, 0);
            pane.SetFirstVisibleColumn((right ? right : topLeft)->m_nFirstVisibleColumn);
            pane.SetFirstVisibleRow((below ? below : topLeft)->m_nFirstVisibleRow);
        }
    }
    pane.m_bPaneSyncPending = 0;
    const CZaqsView* active = ActivePane();
    if (!active || active == &pane)
        return;
    if (active->PaneColumn() == pane.PaneColumn()) {
        // The fields are set directly, not through SetFirstVisibleColumn, so painting one pane
        // does not move the shared bar.
        pane.m_nFirstVisibleColumn = active->m_nFirstVisibleColumn;
        pane.m_nLastVisibleColumn = active->m_nLastVisibleColumn;
    }
    if (active->PaneRow() == pane.PaneRow()) {
        pane.m_nFirstVisibleRow = active->m_nFirstVisibleRow;
        pane.m_nLastVisibleRow = active->m_nLastVisibleRow;
    }
}

// Scrolls the given pane, then the others that share its bar: a horizontal scroll goes down the
// pane column, a vertical one along the pane row. The direct OnHScroll and OnVScroll are used, as
// ScrollPaneHorz and ScrollPaneVert would come back here.
void CZaqSplitterWnd::ScrollPanes(CZaqsView& pane, Qt::Orientation orientation, ScrollCode code, int thumb)
{
    const bool horizontal = orientation == Qt::Horizontal;
    auto scroll = [&](CZaqsView& target) {
        if (horizontal)
            target.OnHScroll(code, thumb);
        else
            target.OnVScroll(code, thumb);
    };
    scroll(pane);
    const int count = horizontal ? m_nRows : m_nColumns;
    for (int other = 0; other < count; ++other) {
        CZaqsView* target = horizontal ? Pane(other, pane.PaneColumn()) : Pane(pane.PaneRow(), other);
        if (target && target != &pane)
            scroll(*target);
    }
}

ScrollCode CZaqSplitterWnd::CodeOf(const QScrollBar& bar, int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        return ScrollCode::LineDown;
    case QAbstractSlider::SliderSingleStepSub:
        return ScrollCode::LineUp;
    case QAbstractSlider::SliderPageStepAdd:
        return ScrollCode::PageDown;
    case QAbstractSlider::SliderPageStepSub:
        return ScrollCode::PageUp;
    case QAbstractSlider::SliderToMinimum:
        return ScrollCode::Top;
    case QAbstractSlider::SliderToMaximum:
        return ScrollCode::Bottom;
    case QAbstractSlider::SliderMove:
        // Tracking is off: a move arrives while the thumb is dragged, or once at its release.
        return bar.isSliderDown() ? ScrollCode::ThumbTrack : ScrollCode::ThumbPosition;
    default:
        return ScrollCode::EndScroll;
    }
}

void CZaqSplitterWnd::OnBarAction(Qt::Orientation orientation, int index, int action)
{
    const bool horizontal = orientation == Qt::Horizontal;
    QScrollBar* bar = horizontal ? m_horizontalBars[index] : m_verticalBars[index];
    const ScrollCode code = CodeOf(*bar, action);
    if (code == ScrollCode::ThumbTrack)
        return;
    CZaqsView* primary = ActivePane();
    // The active pane leads if this bar serves it; otherwise the first pane of the bar's column or
    // row does.
    if (!primary || (horizontal ? primary->PaneColumn() : primary->PaneRow()) != index)
        primary = horizontal ? Pane(0, index) : Pane(index, 0);
    if (!primary)
        return;
    ScrollPanes(*primary, orientation, code, bar->sliderPosition());
    // Qt has already moved the slider by its own step but takes over the value only after this
    // handler. Setting the position here makes the bar show the line the pane really reached, for
    // instance when hidden lines were skipped.
    bar->setSliderPosition(horizontal ? primary->m_nFirstVisibleColumn : primary->m_nFirstVisibleRow);
}

QScrollBar* CZaqSplitterWnd::SharedScrollBar(const CZaqsView& pane, Qt::Orientation orientation) const
{
    return orientation == Qt::Horizontal ? m_horizontalBars[pane.PaneColumn()] : m_verticalBars[pane.PaneRow()];
}

void CZaqSplitterWnd::PaneActivated(CZaqsView& pane)
{
    SetActivePane(pane.PaneRow(), pane.PaneColumn());
}

// --- the strip's commands --------------------------------------------------------------------------------------

void CZaqSplitterWnd::SendFrameCommand(int command)
{
    if (m_pFrame)
        m_pFrame->OnFrameCommand(command);
}

bool CZaqSplitterWnd::FrameActivationFlag() const
{
    return m_pFrame && m_pFrame->ActivationFlag();
}

void CZaqSplitterWnd::ClearFrameActivationFlag()
{
    if (m_pFrame)
        m_pFrame->ClearActivationFlag();
}

// --- boxes, bars and tracking ----------------------------------------------------------------------------------

int CZaqSplitterWnd::HitTest(QPoint point) const
{
    if (m_geometry.rowSplitBox.contains(point))
        return RowSplitBox;
    if (m_geometry.columnSplitBox.contains(point))
        return ColumnSplitBox;
    // The bar rects count only while that direction is split. A point on both bars is the
    // crossing, which moves both lines at once.
    const bool onRowBar = m_nRows > 1 && m_geometry.rowSplitterBar.contains(point);
    const bool onColumnBar = m_nColumns > 1 && m_geometry.columnSplitterBar.contains(point);
    if (onRowBar && onColumnBar)
        return SplitterIntersection;
    if (onRowBar)
        return RowSplitterBar;
    if (onColumnBar)
        return ColumnSplitterBar;
    return NoHit;
}

void CZaqSplitterWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawRaised(painter, m_geometry.rowSplitBox);
    DrawRaised(painter, m_geometry.columnSplitBox);
    if (m_nRows > 1)
        DrawRaised(painter, m_geometry.rowSplitterBar);
    if (m_nColumns > 1)
        DrawRaised(painter, m_geometry.columnSplitterBar);
    painter.fillRect(m_geometry.sizeBox, kButtonFace);
}

void CZaqSplitterWnd::ShowTracker(Tracking tracking, QPoint point)
{
    const QRect& inside = m_geometry.inside;
    if (tracking == Tracking::Row || tracking == Tracking::Both) {
        // Starting one pixel before the snapped edge centres the 3-pixel line on it: an edge at 40
        // covers 39 to 41.
        m_pRowTracker->setGeometry(inside.left(), SnapRowSplit(point.y()) - 1, inside.width(), kTrackerWidth);
        m_pRowTracker->show();
        m_pRowTracker->raise();
    }
    if (tracking == Tracking::Column || tracking == Tracking::Both) {
        m_pColumnTracker->setGeometry(SnapColumnSplit(point.x()) - 1, inside.top(), kTrackerWidth, inside.height());
        m_pColumnTracker->show();
        m_pColumnTracker->raise();
    }
}

void CZaqSplitterWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    // The hit code is kept until the release, where FinishTracking must tell a split box, which
    // makes a new split, from a splitter bar, which moves or removes one.
    m_nTrackedHit = HitTest(point);
    switch (m_nTrackedHit) {
    case RowSplitBox:
    case RowSplitterBar:
        m_tracking = Tracking::Row;
        break;
    case ColumnSplitBox:
    case ColumnSplitterBar:
        m_tracking = Tracking::Column;
        break;
    case SplitterIntersection:
        m_tracking = Tracking::Both;
        break;
    default:
        m_tracking = Tracking::None;
        return;
    }
    ShowTracker(m_tracking, point);
}

void CZaqSplitterWnd::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // While a line is dragged, the tracker follows and the cursor keeps its shape, whatever lies
    // under the mouse.
    if (m_tracking != Tracking::None) {
        ShowTracker(m_tracking, point);
        return;
    }
    switch (HitTest(point)) {
    case RowSplitBox:
    case RowSplitterBar:
        setCursor(Qt::SplitVCursor);
        break;
    case ColumnSplitBox:
    case ColumnSplitterBar:
        setCursor(Qt::SplitHCursor);
        break;
    case SplitterIntersection:
        setCursor(Qt::SizeAllCursor);
        break;
    default:
        unsetCursor();
        break;
    }
}

void CZaqSplitterWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_tracking == Tracking::None)
        return;
    FinishTracking(event->position().toPoint());
}

// Carries out the drag at the snapped position. From a split box it tries to split; from a
// splitter bar it moves the line, or removes the row or column squeezed below its minimum.
void CZaqSplitterWnd::FinishTracking(QPoint point)
{
    const Tracking tracking = m_tracking;
    m_tracking = Tracking::None;
    m_pRowTracker->hide();
    m_pColumnTracker->hide();
    const int gap = m_layout.Metrics().splitterGap;
    if (tracking == Tracking::Row || tracking == Tracking::Both) {
        // Snapping gives the column header's height at the least, 2 short of RowMinimum(0), so a
        // bar dropped on the header removes row 0. At the other end it gives the inside height
        // less 1, too much for row 1, which is then removed.
        const int height = SnapRowSplit(point.y()) - m_geometry.inside.top();
        if (m_nTrackedHit == RowSplitBox) {
            if (SplitRow(height))
                m_bRowDragged = 1;
        } else if (height < RowMinimum(0)) {
            DeleteRow(0);
        } else if (m_geometry.inside.height() - height - gap < RowMinimum(1)) {
            DeleteRow(1);
        } else {
            m_nRow0Height = height;
            RecalcLayout();
        }
    }
    if (tracking == Tracking::Column || tracking == Tracking::Both) {
        const int width = SnapColumnSplit(point.x()) - m_geometry.inside.left();
        if (m_nTrackedHit == ColumnSplitBox) {
            if (SplitColumn(width))
                m_bColumnDragged = 1;
        } else if (width < ColumnMinimum(0)) {
            DeleteColumn(0);
        } else if (m_geometry.inside.width() - width - gap < ColumnMinimum(1)) {
            DeleteColumn(1);
        } else {
            m_nColumn0Width = width;
            RecalcLayout();
        }
    }
    RememberCollapsedStripWidth();
}

void CZaqSplitterWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The press that precedes a double-click may have started a drag. Ending it here makes the
    // release that follows do nothing.
    m_tracking = Tracking::None;
    m_pRowTracker->hide();
    m_pColumnTracker->hide();
    const int hit = HitTest(event->position().toPoint());
    switch (hit) {
    case RowSplitBox:
        DoubleClickRowSplitBox();
        return;
    case ColumnSplitBox:
        DoubleClickColumnSplitBox();
        return;
    default:
        break;
    }
    // On a splitter bar the split goes; the active pane's row (column) stays.
    const bool rows = hit == RowSplitterBar || hit == SplitterIntersection;
    // Removing the row at a crossing leaves m_nActiveColumn alone, so the column choice below
    // still sees which pane was active.
    const bool columns = hit == ColumnSplitterBar || hit == SplitterIntersection;
    if (rows)
        DeleteRow(m_nActiveRow == 0 ? 1 : 0);
    if (columns)
        DeleteColumn(m_nActiveColumn == 0 ? 1 : 0);
    if (rows || columns) {
        m_bDoubleClicked = 1;
        RememberCollapsedStripWidth();
    }
}
