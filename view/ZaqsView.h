#pragma once
// The grid view of a report window: one per pane of the report splitter, every pane showing the same
// document. It keeps the zoom, the header sizes and the visible range, reads the report through
// IReportViewModel alone, and paints into an off-screen image that it copies to the screen once. In the
// splitter its own scroll bars are off and the splitter's shared bars drive it.
#include "document/IReportView.h"
#include "document/IReportViewModel.h"
#include "view/CellFont.h"
#include "view/GridGeometry.h"
#include "view/GridPainter.h"
#include "view/LineScroller.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <optional>

class IMainFrameHost;
class CZaqsView;
class QScrollBar;

// What a pane asks of the splitter that holds it.
class IPaneHost
{
public:
    virtual ~IPaneHost() = default;
    // Aligns the pane with its neighbours before it paints.
    virtual void AlignPane(CZaqsView& pane) = 0;
    // Scrolls every pane of the pane's column (horizontal) or row (vertical) with a scroll code.
    virtual void ScrollPanes(CZaqsView& pane, Qt::Orientation orientation, ScrollCode code, int thumb) = 0;
    // The shared scroll bar of the pane's column or row.
    virtual QScrollBar* SharedScrollBar(const CZaqsView& pane, Qt::Orientation orientation) const = 0;
    // The pane got the focus: it is the splitter's active pane.
    virtual void PaneActivated(CZaqsView& pane) = 0;
};

class CZaqsView : public QAbstractScrollArea, public IReportView
{
    Q_OBJECT

public:
    CZaqsView(IReportViewModel& model, IMainFrameHost* mainFrame = nullptr, QWidget* parent = nullptr);
    ~CZaqsView() override;

    IReportViewModel& Model() const { return m_model; }
    void SetPaneHost(IPaneHost* host) { m_pPaneHost = host; }
    IPaneHost* PaneHost() const { return m_pPaneHost; }
    void SetMainFrame(IMainFrameHost* mainFrame);

    // Reads the view state (a damaged one is replaced by the defaults and written back), the table size and
    // the scroll ranges, refreshes the boxes and stores the table's extent in the document.
    void OnInitialUpdate();
    // Stores the table's total width and height in pixels at this view's zoom in the document.
    void StoreTableExtent();

    // Renders the part `rect` of the client area into `image` (made rect.size(), its (0, 0) at rect's
    // top-left), as the paint does, without a window.
    void RenderToImage(QImage& image, const QRect& rect);

    // The geometry of the current table page at the view's zoom.
    CGridGeometry Geometry() const;
    GridOrigin Origin() const;
    QSize ClientSize() const;

    // The scroll handlers: a step of the vertical (rows) or horizontal (columns) scroll position. The new first
    // line, or none when nothing scrolled.
    std::optional<int> OnVScroll(ScrollCode code, int thumb = 0);
    std::optional<int> OnHScroll(ScrollCode code, int thumb = 0);
    // Scrolls the panes of this pane's column (row) through the splitter, or this view alone.
    void ScrollPaneHorz(ScrollCode code, int thumb = 0);
    void ScrollPaneVert(ScrollCode code, int thumb = 0);

    // The pane's place in the 2 x 2 splitter: the right column shows no row header, the bottom row no column
    // header.
    void SetSplitPane(int paneRow, int paneColumn);
    int PaneRow() const { return m_nPaneRow; }
    int PaneColumn() const { return m_nPaneColumn; }

    // Sets the first visible row or column (clamped to the table, past hidden repeats) and the shared bar.
    void SetFirstVisibleRow(int row);
    void SetFirstVisibleColumn(int column);
    void SetLastVisibleRow(int row) { m_nLastVisibleRow = row; }
    void SetLastVisibleColumn(int column) { m_nLastVisibleColumn = column; }

    // IReportView
    void OnUpdate(IReportView* sender, int hint, const void* hintObject) override;
    void ResetScrollRanges() override;
    void UpdateEditBar(bool show) override;
    void UpdateNameBox(bool show) override;
    void MoveToCell(int row, int col, int lastRow, int lastCol) override;
    int Paginate() override;
    void SetZoomFactor(const ReportViewState& state) override;
    int FirstRowOffset(int from, int to) const override;
    int FirstColumnOffset(int from, int to) const override;
    int RowHeaderWidth() const override { return m_nRowHeaderWidth; }
    int ColumnHeaderHeight() const override { return m_nColumnHeaderHeight; }
    void GiveFocus() override;
    void ClampItemRects() override {}
    bool IsEditingChart() const override { return false; }
    void LeaveChartEdit() override {}

    // State the panes and the splitter read and align.
    float m_fZoom;
    Rgb m_gridColour = MakeRgb(192, 192, 192);
    int m_nViewFlags = 0;         // the view-state flag byte: 1 shows texts in their type's standard colour
    int m_nRowHeaderWidth;
    int m_nColumnHeaderHeight;
    int m_nRowCount = 0;          // the table's format size
    int m_nColumnCount = 0;
    int m_nFirstVisibleRow = 0;
    int m_nFirstVisibleColumn = 0;
    int m_nLastVisibleRow = 0;
    int m_nLastVisibleColumn = 0;
    int m_bRowsEndVisible = 0;
    int m_bColumnsEndVisible = 0;
    int m_nRightEdge = 0;         // of the drawn table at the last paint
    int m_nBottomEdge = 0;
    int m_bPaneSyncPending = 0;   // set by the initial update: the next paint aligns the pane
    int m_bActive = 0;
    int m_nResizeCode = -1;       // the border the mouse resizes (-1 none)
    int m_nResizePosition = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::optional<int> Scroll(Qt::Orientation orientation, ScrollCode code, int thumb);
    QScrollBar* ScrollBarOf(Qt::Orientation orientation) const;
    void SetScrollRange(Qt::Orientation orientation, int maximum);
    void SetScrollPosition(Qt::Orientation orientation, int position);
    void ReadHeaderSizes();
    PanePaintState PaintState() const;

    IReportViewModel& m_model;
    IMainFrameHost* m_pMainFrame = nullptr;
    IPaneHost* m_pPaneHost = nullptr;
    int m_nPaneRow = 0;
    int m_nPaneColumn = 0;
    CWheelAccumulator m_wheel;
    CCellFontCache m_fonts;
    QImage m_buffer;
};
