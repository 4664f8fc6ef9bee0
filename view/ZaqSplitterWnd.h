#pragma once
// The client of a report window: a dynamic splitter of at most 2 x 2 panes, each a CZaqsView of the same
// document. One shared horizontal scroll bar serves each pane column and one vertical bar each pane row; all
// panes of a column scroll together sideways, all panes of a row up and down. The page tab strip sits where the
// first horizontal bar begins. A split made by double-click freezes the rows (columns) above (left of) the
// current cell; a split dragged from a split box snaps to the cell edges of the top-left pane.
#include "view/PageCtrl.h"
#include "view/SplitterLayout.h"
#include "view/ZaqsView.h"

#include <QWidget>

class QScrollBar;

// Makes and frees the panes: views of the report window's document, known to the document.
class IPaneFactory
{
public:
    virtual ~IPaneFactory() = default;
    virtual CZaqsView* CreatePane(QWidget* parent) = 0;
    virtual void DestroyPane(CZaqsView* pane) = 0;
};

// What the splitter and its strip ask of the report window around them.
class IReportFrame
{
public:
    virtual ~IReportFrame() = default;
    virtual void OnFrameCommand(int command) = 0;
    virtual bool ActivationFlag() const = 0;
    virtual void ClearActivationFlag() = 0;
};

class CZaqSplitterWnd : public QWidget, public IPaneHost, public IPageCtrlHost
{
    Q_OBJECT

public:
    // Hit codes of the split boxes and splitter bars.
    enum HitCode
    {
        NoHit = 0,
        RowSplitBox = 1,      // splits off a second pane row
        ColumnSplitBox = 2,   // splits off a second pane column
        RowSplitterBar = 101,
        ColumnSplitterBar = 201,
        SplitterIntersection = 301,
    };

    CZaqSplitterWnd(IReportViewModel& model, IPaneFactory& factory, QWidget* parent = nullptr);
    ~CZaqSplitterWnd() override;

    // Makes the first pane and the page tab strip; false when the pane cannot be made.
    bool Create();
    void SetFrame(IReportFrame* frame) { m_pFrame = frame; }

    CPageCtrl& PageCtrl() { return *m_pPageCtrl; }
    int PaneRows() const { return m_nRows; }
    int PaneColumns() const { return m_nColumns; }
    CZaqsView* Pane(int row, int column) const;
    CZaqsView* ActivePane() const;
    void SetActivePane(int row, int column);
    QScrollBar* HorizontalBar(int column) const { return m_horizontalBars[column]; }
    QScrollBar* VerticalBar(int row) const { return m_verticalBars[row]; }
    const SplitterGeometry& Geometry() const { return m_geometry; }
    QRect GetClientInsideRect() const { return m_geometry.inside; }

    // Splits the pane row (column) so that row 0 is `height` (column 0 `width`) pixels; false when a pane
    // would be smaller than its headers allow. Removing a row (column) keeps the other one.
    bool SplitRow(int height);
    bool SplitColumn(int width);
    void DeleteRow(int row);
    void DeleteColumn(int column);
    // A double-click on a split box: at the current cell when it shows in the top-left pane, else halfway.
    void DoubleClickRowSplitBox();
    void DoubleClickColumnSplitBox();
    // The window menu's split: a split window loses its second pane row and column; an unsplit one is split
    // both ways, each just past the selection's first row (column) when that shows in the top-left pane, else
    // halfway.
    void SplitWindow() override;
    // Where a split line dragged to `y` (`x`) settles: the top (left) of the first row (column) of the top-left
    // pane whose middle lies at or below (right of) it.
    int SnapRowSplit(int y) const;
    int SnapColumnSplit(int x) const;

    // The framework's layout with the tab area following pane column 0.
    void RecalcLayout();
    int HitTest(QPoint point) const;
    // A shared bar's scroll action reaching the panes of its column or row.
    void OnBarAction(Qt::Orientation orientation, int index, int action);

    // IPaneHost
    void AlignPane(CZaqsView& pane) override;
    void ScrollPanes(CZaqsView& pane, Qt::Orientation orientation, ScrollCode code, int thumb) override;
    QScrollBar* SharedScrollBar(const CZaqsView& pane, Qt::Orientation orientation) const override;
    void PaneActivated(CZaqsView& pane) override;

    // IPageCtrlHost
    void SetTabAreaWidth(int width) override;
    int InsideWidth() const override { return m_geometry.inside.width(); }
    int FirstPaneClientWidth() const override;
    void SendFrameCommand(int command) override;
    bool FrameActivationFlag() const override;
    void ClearFrameActivationFlag() override;

    int m_nTabAreaWidth = CPageCtrl::kTabAreaDefault;
    int m_bColumnDragged = 0;
    int m_bDoubleClicked = 0;
    int m_nSplitColumn = 0; // the double-clicked column + 1, 0 none
    int m_nSplitRow = 0;    // the double-clicked row + 1, 0 none
    int m_bRowDragged = 0;
    int m_nPreviousColumn0Width = 0;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    enum class Tracking { None, Row, Column, Both };

    // How far past the bottom (right) edge of the selection's line the split goes.
    static constexpr int kDoubleClickSplitGap = 1;
    static constexpr int kMenuSplitGap = 3;
    // Remembers the split line at the selection's first row (column) and gives the size of pane row (column) 0
    // for a split there, `gap` pixels past its edge when it shows in `pane`, else half the inside.
    int RowSplitAtSelection(const CZaqsView& pane, int gap);
    int ColumnSplitAtSelection(const CZaqsView& pane, int gap);
    SplitterLayoutInput LayoutInput() const;
    void ApplyLayout();
    CZaqsView* MakePane(int row, int column);
    QScrollBar* MakeBar(Qt::Orientation orientation, int index);
    int RowMinimum(int row) const;
    int ColumnMinimum(int column) const;
    void RememberCollapsedStripWidth();
    void ShowTracker(Tracking tracking, QPoint point);
    void FinishTracking(QPoint point);
    static ScrollCode CodeOf(const QScrollBar& bar, int action);

    IReportViewModel& m_model;
    IPaneFactory& m_factory;
    IReportFrame* m_pFrame = nullptr;
    CSplitterLayout m_layout;
    SplitterGeometry m_geometry;
    CZaqsView* m_panes[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};
    QScrollBar* m_horizontalBars[2] = {nullptr, nullptr};
    QScrollBar* m_verticalBars[2] = {nullptr, nullptr};
    CPageCtrl* m_pPageCtrl = nullptr;
    QWidget* m_pRowTracker = nullptr;
    QWidget* m_pColumnTracker = nullptr;
    int m_nRows = 1;
    int m_nColumns = 1;
    int m_nRow0Height = 0;
    int m_nColumn0Width = 0;
    int m_nActiveRow = 0;
    int m_nActiveColumn = 0;
    Tracking m_tracking = Tracking::None;
    int m_nTrackedHit = NoHit;
};
