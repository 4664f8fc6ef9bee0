/*
 * Shows one scrollable pane of a report: it paints the grid, keeps the first and last visible
 * lines, and serves the document's requests for updates, cell moves, zoom and page counts. Size
 * and view state come from the model, and Geometry() turns them into line positions at the pane's
 * zoom. Before painting, the pane lets its host align it; painting then reports back which lines
 * it showed, and scrolling and the host's split logic use these. Scroll requests go through the
 * host so that neighbouring panes move too. The host and pane position must be set before
 * OnInitialUpdate for the shared bars to be set up.
 */
#include "view/ZaqsView.h"

#include "document/IMainFrameHost.h"
#include "model/A1Reference.h"
#include "model/GlobalServices.h"
#include "view/CellEdit.h"
#include "view/ReportPrintJob.h"
#include "view/ViewChartEdit.h"
#include "view/ViewClipboard.h"
#include "view/ViewUnits.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPaintEvent>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace {

// Describes one axis for CGridAxis. The repeating area counts only on the axis it belongs to: with
// an area of rows, the column axis gets hasArea = false. The used line count applies in the data
// state alone; otherwise lastShown is 0.
AxisLines LinesOf(int formatCount, const VarAreaInfo& area, VarAreaInfo::Kind kind, bool dataState)
{
    AxisLines lines;
    lines.formatCount = formatCount;
    lines.hasArea = area.kind == kind && area.repeatCount > 0;
    lines.areaStart = area.firstLine;
    lines.areaRepeats = area.repeatCount;
    lines.lastShown = dataState ? area.usedMinusOne : 0;
    return lines;
}

} // namespace

CZaqsView::CZaqsView(IReportViewModel& model, IMainFrameHost* mainFrame, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_fZoom(ViewUnits::kDefaultZoom)
    , m_nRowHeaderWidth(ViewUnits::RowHeaderWidth(ViewUnits::kDefaultZoom))
    , m_nColumnHeaderHeight(ViewUnits::ColumnHeaderHeight(ViewUnits::kDefaultZoom))
    , m_model(model)
    , m_pMainFrame(mainFrame)
{
    setFrameShape(QFrame::NoFrame);
    // The pane's own scroll bars stay off, because the visible ones belong to the host and are
    // shared between panes.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent covers the whole exposed rect from its buffer, so erasing the background first
    // would only add flicker.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setMouseTracking(true);
    m_pCellEdit = new CCellEdit(*this, viewport());
    m_pCellEdit->SetMainFrame(mainFrame);
    InstallCommands();
    InstallChartEdit();
}

CZaqsView::~CZaqsView() = default;

void CZaqsView::SetMainFrame(IMainFrameHost* mainFrame)
{
    m_pMainFrame = mainFrame;
    m_pCellEdit->SetMainFrame(mainFrame);
}

// --- life cycle ------------------------------------------------------------------------------------------------

void CZaqsView::OnInitialUpdate()
{
    // Asks the host to choose this pane's starting lines at its next paint.
    m_bPaneSyncPending = 1;
    ReportViewState state = m_model.GetViewState();
    // The repaired state is written back to the model, so ReadHeaderSizes below and the other
    // views read valid sizes as well.
    if (!ViewUnits::IsOpenZoomValid(state.zoom)) {
        // A damaged view state: the view opens at 100 % with the default headers, and says so in the report.
        state.zoom = ViewUnits::kDefaultZoom;
        state.columnHeaderHeight = quint16(ViewUnits::ColumnHeaderHeight(ViewUnits::kDefaultZoom));
        state.rowHeaderWidth = quint16(ViewUnits::RowHeaderWidth(ViewUnits::kDefaultZoom));
        m_model.SetViewState(state);
    }
    m_fZoom = state.zoom;
    m_gridColour = state.gridColor;
    m_nViewFlags = state.flags;
    ReadHeaderSizes();
    // Without a table the view state is in place, but scroll ranges, edit bar and table extent are
    // left alone.
    if (!m_model.HasTable())
        return;
    m_model.GetTableSize(m_nRowCount, m_nColumnCount);
    ResetScrollRanges();
    UpdateEditBar(true);
    UpdateNameBox(true);
    StoreTableExtent();
}

// Stores the full width and height of the expanded table. The offsets depend on m_fZoom, so this
// must run after the zoom is set.
void CZaqsView::StoreTableExtent()
{
    int rows = 0;
    int columns = 0;
    m_model.GetExpandedTableSize(rows, columns);
    m_model.SetTableExtent(FirstColumnOffset(0, columns), FirstRowOffset(0, rows));
}

// Only panes in column 0 have row headers and only those in row 0 have column headers; the others
// get size 0, which brings their cells right up to the split line.
void CZaqsView::ReadHeaderSizes()
{
    const ReportViewState state = m_model.GetViewState();
    m_nRowHeaderWidth = m_nPaneColumn > 0 ? 0 : state.rowHeaderWidth;
    m_nColumnHeaderHeight = m_nPaneRow > 0 ? 0 : state.columnHeaderHeight;
}

void CZaqsView::SetSplitPane(int paneRow, int paneColumn)
{
    m_nPaneRow = paneRow;
    m_nPaneColumn = paneColumn;
    ReadHeaderSizes();
}

// --- geometry --------------------------------------------------------------------------------------------------

CGridGeometry CZaqsView::Geometry() const
{
    // Built anew at each call, so it follows changes to table, repeating area and zoom without a
    // cache to invalidate. The size callbacks hold a pointer to the model, so a stored result must
    // not outlive it.
    int rows = 0;
    int columns = 0;
    m_model.GetTableSize(rows, columns);
    const VarAreaInfo area = m_model.GetVarAreaInfo();
    const bool dataState = m_model.IsDataState();
    const AxisLines rowLines = LinesOf(rows, area, VarAreaInfo::Rows, dataState);
    const AxisLines columnLines = LinesOf(columns, area, VarAreaInfo::Columns, dataState);
    const IReportViewModel* model = &m_model;
    return CGridGeometry(CGridAxis(rowLines, m_fZoom, [model](int index) { return model->GetRowHeight(index); }),
                         CGridAxis(columnLines, m_fZoom, [model](int index) { return model->GetColumnWidth(index); }));
}

GridOrigin CZaqsView::Origin() const
{
    return GridOrigin{m_nFirstVisibleRow, m_nFirstVisibleColumn, m_nRowHeaderWidth, m_nColumnHeaderHeight};
}

QSize CZaqsView::ClientSize() const
{
    return contentsRect().size();
}

int CZaqsView::FirstRowOffset(int from, int to) const
{
    return Geometry().Rows().Offset(from, to);
}

int CZaqsView::FirstColumnOffset(int from, int to) const
{
    return Geometry().Columns().Offset(from, to);
}

// --- painting --------------------------------------------------------------------------------------------------

PanePaintState CZaqsView::PaintState() const
{
    PanePaintState state;
    state.origin = Origin();
    state.client = ClientSize();
    state.zoom = m_fZoom;
    state.gridColour = m_gridColour;
    state.standardColours = m_nViewFlags != 0;
    state.resizeCode = m_nResizeCode;
    state.resizePosition = m_nResizePosition;
    // Both the cursor and the mouse mode must match, so the fill range is marked during a fill
    // drag and not while the mouse merely hovers over the handle.
    state.fillDragCursor = m_cursor == CursorKind::FillDrag && m_nMouseMode == kDragCells;
    state.fillDragRange = m_fillDragRange;
    return state;
}

// Draws the part `rect` of the viewport into `image` and takes over the visible lines the painter
// found. The image is reused while size and format match, otherwise replaced.
void CZaqsView::RenderToImage(QImage& image, const QRect& rect)
{
    if (image.size() != rect.size() || image.format() != QImage::Format_RGB32)
        image = QImage(rect.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    // Drawing code works in viewport coordinates: for a rect at (30, 50), the point (30, 50) lands
    // on image pixel (0, 0).
    painter.translate(-rect.topLeft());
    if (!m_model.HasTable()) {
        painter.fillRect(rect, Qt::white);
        return;
    }
    const CGridGeometry geometry = Geometry();
    const PanePaintState state = PaintState();
    CGridPainter gridPainter(m_model, geometry, state, m_fonts);
    const PaintResult result = gridPainter.Paint(painter, rect);
    DrawItemTracker(painter);
    painter.end();
    // The painter may have started at another line than asked for. The setters are used here so
    // that the shared bar moves along.
    if (result.firstRow != m_nFirstVisibleRow)
        SetFirstVisibleRow(result.firstRow);
    if (result.firstColumn != m_nFirstVisibleColumn)
        SetFirstVisibleColumn(result.firstColumn);
    // Scroll, AlignPane and the split at the selection work with these values, so they are right
    // only once the pane has painted or scrolled.
    m_nLastVisibleRow = result.lastVisibleRow;
    m_nLastVisibleColumn = result.lastVisibleColumn;
    m_bRowsEndVisible = result.rowsEndVisible;
    m_bColumnsEndVisible = result.columnsEndVisible;
    m_nRightEdge = result.rightEdge;
    m_nBottomEdge = result.bottomEdge;
}

void CZaqsView::paintEvent(QPaintEvent* event)
{
    // Alignment comes first because it may change the first visible lines, which the rendering
    // below starts from.
    if (m_pPaneHost)
        m_pPaneHost->AlignPane(*this);
    const QRect rect = event->rect();
    RenderToImage(m_buffer, rect);
    QPainter(viewport()).drawImage(rect.topLeft(), m_buffer);
}

// --- scrolling -------------------------------------------------------------------------------------------------

QScrollBar* CZaqsView::ScrollBarOf(Qt::Orientation orientation) const
{
    // Without a host there is no bar, and the range and position setters then do nothing.
    return m_pPaneHost ? m_pPaneHost->SharedScrollBar(*this, orientation) : nullptr;
}

void CZaqsView::SetScrollRange(Qt::Orientation orientation, int maximum)
{
    if (QScrollBar* bar = ScrollBarOf(orientation)) {
        // Signals are blocked so that a change made by the code is not reported as if the user had
        // moved the bar.
        const QSignalBlocker blocker(bar);
        bar->setRange(0, std::max(maximum, 0));
    }
}

void CZaqsView::SetScrollPosition(Qt::Orientation orientation, int position)
{
    if (QScrollBar* bar = ScrollBarOf(orientation)) {
        const QSignalBlocker blocker(bar);
        bar->setValue(position);
    }
}

// Settles on a shown row: the given one or the next shown after it, else the last shown before it,
// else 0. With rows 0 to 9 and the last two hidden, a request for 8 gives 7.
void CZaqsView::SetFirstVisibleRow(int row)
{
    const CGridAxis rows = Geometry().Rows();
    row = std::clamp(row, 0, std::max(rows.LastIndex(), 0));
    m_nFirstVisibleRow = rows.FirstShownFrom(row) <= rows.LastIndex() ? rows.FirstShownFrom(row)
                                                                       : std::max(rows.LastShownUpTo(row), 0);
    SetScrollPosition(Qt::Vertical, m_nFirstVisibleRow);
}

void CZaqsView::SetFirstVisibleColumn(int column)
{
    const CGridAxis columns = Geometry().Columns();
    column = std::clamp(column, 0, std::max(columns.LastIndex(), 0));
    m_nFirstVisibleColumn = columns.FirstShownFrom(column) <= columns.LastIndex()
                                ? columns.FirstShownFrom(column)
                                : std::max(columns.LastShownUpTo(column), 0);
    SetScrollPosition(Qt::Horizontal, m_nFirstVisibleColumn);
}

// Works out and applies the new first line for one pane, and returns it, or nothing when there is
// no table or no move. It leaves the neighbours alone; ScrollPaneHorz and ScrollPaneVert reach
// them through the host.
std::optional<int> CZaqsView::Scroll(Qt::Orientation orientation, ScrollCode code, int thumb)
{
    if (!m_model.HasTable())
        return std::nullopt;
    const bool vertical = orientation == Qt::Vertical;
    const CGridGeometry geometry = Geometry();
    const CGridAxis& axis = vertical ? geometry.Rows() : geometry.Columns();
    const QSize client = ClientSize();
    ScrollState state;
    state.position = vertical ? m_nFirstVisibleRow : m_nFirstVisibleColumn;
    state.maximum = CLineScroller::RangeMaximum(axis);
    state.lastVisible = vertical ? m_nLastVisibleRow : m_nLastVisibleColumn;
    // Only the space beyond the header scrolls: a client height of 400 with a header of 20 leaves
    // 380 pixels for rows.
    state.visibleExtent = vertical ? client.height() - m_nColumnHeaderHeight : client.width() - m_nRowHeaderWidth;
    state.dataState = m_model.IsDataState();
    const std::optional<int> line = CLineScroller(axis).NewFirstLine(code, state, thumb);
    if (!line) {
        // The user may already have moved the thumb, so it is put back to the line still shown.
        SetScrollPosition(orientation, state.position);
        return std::nullopt;
    }
    // The last visible line is worked out now rather than left to the next paint, since another
    // scroll step may come before it.
    const int last = axis.ScrollByPixels(*line, state.visibleExtent);
    if (vertical) {
        m_nFirstVisibleRow = *line;
        m_nLastVisibleRow = last;
    } else {
        m_nFirstVisibleColumn = *line;
        m_nLastVisibleColumn = last;
    }
    SetScrollPosition(orientation, *line);
    viewport()->update();
    return line;
}

std::optional<int> CZaqsView::OnVScroll(ScrollCode code, int thumb)
{
    return Scroll(Qt::Vertical, code, thumb);
}

std::optional<int> CZaqsView::OnHScroll(ScrollCode code, int thumb)
{
    return Scroll(Qt::Horizontal, code, thumb);
}

void CZaqsView::ScrollPaneHorz(ScrollCode code, int thumb)
{
    if (m_pPaneHost)
        m_pPaneHost->ScrollPanes(*this, Qt::Horizontal, code, thumb);
    else
        OnHScroll(code, thumb);
}

void CZaqsView::ScrollPaneVert(ScrollCode code, int thumb)
{
    if (m_pPaneHost)
        m_pPaneHost->ScrollPanes(*this, Qt::Vertical, code, thumb);
    else
        OnVScroll(code, thumb);
}

void CZaqsView::wheelEvent(QWheelEvent* event)
{
    // Each whole line is sent as a separate step, so every pane of the row goes through the same
    // line logic as for a bar click.
    const int lines = m_wheel.AddVerticalDelta(event->angleDelta().y());
    for (int step = 0; step < std::abs(lines); ++step)
        ScrollPaneVert(lines < 0 ? ScrollCode::LineUp : ScrollCode::LineDown);
    event->accept();
}

void CZaqsView::focusInEvent(QFocusEvent* event)
{
    m_bActive = 1;
    // The host must know the active pane, since the others copy their visible lines from it in
    // AlignPane.
    if (m_pPaneHost)
        m_pPaneHost->PaneActivated(*this);
    QAbstractScrollArea::focusInEvent(event);
}

void CZaqsView::focusOutEvent(QFocusEvent* event)
{
    m_bActive = 0;
    QAbstractScrollArea::focusOutEvent(event);
}

// --- services for the document ---------------------------------------------------------------------------------

void CZaqsView::OnUpdate(IReportView* sender, int hint, const void* hintObject)
{
    (void)sender;
    (void)hint;
    (void)hintObject;
    // Passing its own position back makes the pane read the header sizes again, which another view
    // may have changed in the model.
    SetSplitPane(m_nPaneRow, m_nPaneColumn);
    // Every view of a report shows its grid colour and its text colours alike.
    const ReportViewState state = m_model.GetViewState();
    m_gridColour = state.gridColor;
    m_nViewFlags = state.flags;
    if (m_model.HasTable())
        m_model.GetTableSize(m_nRowCount, m_nColumnCount);
    viewport()->update();
}

// Fits the shared bars to the current table and pulls the first visible lines back when the table
// has shrunk: with 10 rows left, a first row of 25 becomes 9.
void CZaqsView::ResetScrollRanges()
{
    if (!m_model.HasTable())
        return;
    m_model.GetTableSize(m_nRowCount, m_nColumnCount);
    const CGridGeometry geometry = Geometry();
    const int lastRow = std::max(geometry.Rows().LastIndex(), 0);
    const int lastColumn = std::max(geometry.Columns().LastIndex(), 0);
    SetScrollRange(Qt::Vertical, lastRow);
    SetScrollRange(Qt::Horizontal, lastColumn);
    if (m_nFirstVisibleRow > lastRow)
        m_nFirstVisibleRow = lastRow;
    if (m_nFirstVisibleColumn > lastColumn)
        m_nFirstVisibleColumn = lastColumn;
    // The positions follow the ranges, because a scroll bar limits its value to the range it has
    // at that moment.
    SetScrollPosition(Qt::Vertical, m_nFirstVisibleRow);
    SetScrollPosition(Qt::Horizontal, m_nFirstVisibleColumn);
    viewport()->update();
}

void CZaqsView::UpdateNameBox(bool show)
{
    if (!m_pMainFrame)
        return;
    if (!show || !m_model.HasTable()) {
        m_pMainFrame->SetNameBoxText(QString());
        return;
    }
    const CellRect rect = m_model.GetSelection().Rect();
    QString name = AreaName(CellArea{rect.firstCol, rect.firstRow, rect.lastCol, rect.lastRow});
    // In the data state the page is added to the name: B2 on page 3 reads B2@3.
    if (m_model.IsDataState())
        name += QLatin1Char('@') + QString::number(m_model.GetCurrentPage());
    m_pMainFrame->SetNameBoxText(name);
}

int CZaqsView::ShownLine(const CGridAxis& axis, int index)
{
    // A hidden repeat moves back to the last shown line of its area.
    index = std::clamp(index, 0, std::max(axis.LastIndex(), 0));
    const int before = axis.LastShownUpTo(index);
    return before >= 0 ? before : std::min(axis.FirstShownFrom(index), std::max(axis.LastIndex(), 0));
}

// Makes the cell the top-left one of this pane and selects it, after moving hidden targets to
// shown lines. With lastRow and lastCol both -1 the selection is that one cell; otherwise they
// give its end, taken as they are.
void CZaqsView::MoveToCell(int row, int col, int lastRow, int lastCol)
{
    if (!m_model.HasTable())
        return;
    const CGridGeometry geometry = Geometry();
    row = ShownLine(geometry.Rows(), row);
    col = ShownLine(geometry.Columns(), col);
    m_nFirstVisibleRow = row;
    m_nFirstVisibleColumn = col;
    SetScrollPosition(Qt::Vertical, row);
    SetScrollPosition(Qt::Horizontal, col);
    DocSelection selection = DocSelection::AtCell(row, col);
    if (lastRow != -1 || lastCol != -1)
        selection.end = CellPos{qint16(lastRow), qint16(lastCol)};
    m_model.SetSelection(selection);
    UpdateEditBar(true);
    m_model.UpdateAllViews(nullptr);
}

// Returns the page count for the current printer's page, or -1 without a table or when the print
// job cannot be prepared.
int CZaqsView::Paginate()
{
    if (!m_model.HasTable())
        return -1;
    CReportPrintJob job(m_model, {});
    if (!job.Prepare(Printer().pageLayout().paintRectPoints())) {
        // The failure is said once; later paginations stay quiet until printing is asked for again.
        if (!m_bPaginationFailed)
            ShowMessageBox(job.ErrorText());
        m_bPaginationFailed = 1;
        return -1;
    }
    return job.Pagination()->PageCount();
}

void CZaqsView::UseDefaultPrinter(QPrinter& printer)
{
    // Without an installed printer the PDF printer is the default: A4 with layout margins 0.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                          QPageLayout::Point));
    }
}

void CZaqsView::ApplyZoomPercent(int percent)
{
    // The percentage is relative to the default zoom, so 100 gives kDefaultZoom and 150 one and a
    // half times that.
    const float zoom = float(percent) * 0.01f * ViewUnits::kDefaultZoom;
    ReportViewState state = m_model.GetViewState();
    state.zoom = zoom;
    // A header size of 0 stays 0, so zooming does not bring back a header that is switched off.
    if (state.rowHeaderWidth != 0)
        state.rowHeaderWidth = quint16(ViewUnits::RowHeaderWidth(zoom));
    if (state.columnHeaderHeight != 0)
        state.columnHeaderHeight = quint16(ViewUnits::ColumnHeaderHeight(zoom));
    // The model must have the new state before SetZoomFactor, which reads the header sizes from
    // the model and not from its argument.
    m_model.SetViewState(state);
    SetZoomFactor(state);
    StoreTableExtent();
    m_model.UpdateAllViews(nullptr);
}

void CZaqsView::SetZoomFactor(const ReportViewState& state)
{
    // An invalid zoom falls back to the default for this pane; the model is not corrected here, as
    // it is in OnInitialUpdate.
    m_fZoom = ViewUnits::IsOpenZoomValid(state.zoom) ? state.zoom : ViewUnits::kDefaultZoom;
    m_gridColour = state.gridColor;
    m_nViewFlags = state.flags;
    ReadHeaderSizes();
    viewport()->update();
}

void CZaqsView::GiveFocus()
{
    setFocus(Qt::OtherFocusReason);
}
