#include "tests/view/ReportWindowTestSupport.h"

#include <QScrollBar>

namespace {

class ZaqSplitterWndTest : public ReportWindowTest
{
protected:
    void MakeSplitter(QSize size = QSize(800, 600))
    {
        m_splitter = std::make_unique<CZaqSplitterWnd>(m_model, m_panes);
        m_splitter->SetFrame(&m_frame);
        ASSERT_TRUE(m_splitter->Create());
        m_splitter->resize(size);
        m_splitter->show();
        Paint();
    }

    // Paints every pane as the screen would: each aligns with its neighbours first.
    void Paint() { (void)m_splitter->grab(); }

    // The inside width for a wanted width of pane column 0 (one pane column).
    int ClientWidthFor(int insideWidth) const
    {
        return insideWidth + m_splitter->Geometry().verticalBars[0].width();
    }

    CRecordingReportFrame m_frame;
    std::unique_ptr<CZaqSplitterWnd> m_splitter;
};

TEST_F(ZaqSplitterWndTest, TheTabAreaWidensWithTheWindowInProportionAndNeverGetsNarrowerThanSeven)
{
    UseFivePagesInDataState();
    MakeSplitter();
    m_splitter->PageCtrl().SetPageTabs(5, 1, true);
    m_splitter->resize(ClientWidthFor(690), 600);
    m_splitter->SetTabAreaWidth(230);
    m_splitter->resize(ClientWidthFor(1035), 600);
    EXPECT_EQ(m_splitter->m_nTabAreaWidth, 345);
    EXPECT_EQ(m_splitter->PageCtrl().TabAreaRight(), 345);
    EXPECT_EQ(m_splitter->HorizontalBar(0)->geometry().left(), 345);
    m_splitter->resize(ClientWidthFor(20), 600);
    EXPECT_EQ(m_splitter->m_nTabAreaWidth, 7);
    // A minimised window keeps the width.
    m_splitter->resize(0, 0);
    EXPECT_EQ(m_splitter->m_nTabAreaWidth, 7);
}

TEST_F(ZaqSplitterWndTest, ADoubleClickSplitFreezesTheRowsAboveTheCurrentCell)
{
    // The current cell in the fifth visible row (header "5"): rows 0 to 4 stay above.
    m_model.selection = DocSelection::AtCell(4, 0);
    MakeSplitter();
    m_splitter->DoubleClickRowSplitBox();
    ASSERT_EQ(m_splitter->PaneRows(), 2);
    EXPECT_EQ(m_splitter->m_nSplitRow, 5);
    // Down to row 4's bottom edge (which belongs to row 4).
    EXPECT_EQ(m_splitter->Pane(0, 0)->height(), 21 + 5 * 21 + 1);
    Paint();
    EXPECT_EQ(m_splitter->Pane(0, 0)->m_nFirstVisibleRow, 0);
    EXPECT_EQ(m_splitter->Pane(0, 0)->m_nLastVisibleRow, 5);
    EXPECT_EQ(m_splitter->Pane(1, 0)->m_nFirstVisibleRow, 5);
    EXPECT_EQ(m_splitter->Pane(1, 0)->ColumnHeaderHeight(), 0);
    EXPECT_EQ(m_splitter->m_bDoubleClicked, 1);

    // Double-clicking the splitter bar removes the split again.
    m_splitter->DeleteRow(1);
    EXPECT_EQ(m_splitter->PaneRows(), 1);
}

TEST_F(ZaqSplitterWndTest, ADoubleClickWithTheCurrentCellOutOfViewSplitsHalfway)
{
    m_model.selection = DocSelection::AtCell(45, 5);
    MakeSplitter();
    const int inside = m_splitter->Geometry().inside.height();
    m_splitter->DoubleClickRowSplitBox();
    ASSERT_EQ(m_splitter->PaneRows(), 2);
    EXPECT_EQ(m_splitter->m_nSplitRow, 0);
    EXPECT_EQ(m_splitter->Pane(0, 0)->height(), inside / 2);
    m_splitter->DoubleClickColumnSplitBox();
    ASSERT_EQ(m_splitter->PaneColumns(), 2);
    EXPECT_EQ(m_splitter->m_nSplitColumn, 6);
    EXPECT_EQ(m_splitter->Pane(0, 1)->RowHeaderWidth(), 0);
}

TEST_F(ZaqSplitterWndTest, TheWindowMenuSplitsBothWaysAtTheSelectionAndTakesTheSplitAway)
{
    m_model.selection = DocSelection::AtCell(4, 2);
    MakeSplitter();
    const CZaqsView& topLeft = *m_splitter->Pane(0, 0);
    const int width = topLeft.Geometry().Columns().SpanOf(2, 0, topLeft.RowHeaderWidth()).end + 3;
    m_splitter->SplitWindow();
    ASSERT_EQ(m_splitter->PaneRows(), 2);
    ASSERT_EQ(m_splitter->PaneColumns(), 2);
    EXPECT_EQ(m_splitter->m_nSplitRow, 5);
    EXPECT_EQ(m_splitter->m_nSplitColumn, 3);
    // Three pixels past the bottom of row 4 and the right of column 2.
    EXPECT_EQ(m_splitter->Pane(0, 0)->height(), 21 + 5 * 21 + 3);
    EXPECT_EQ(m_splitter->Pane(0, 0)->width(), width);
    EXPECT_EQ(m_splitter->m_bDoubleClicked, 0);
    Paint();
    EXPECT_EQ(m_splitter->Pane(1, 0)->m_nFirstVisibleRow, 5);
    EXPECT_EQ(m_splitter->Pane(0, 1)->m_nFirstVisibleColumn, 3);

    m_splitter->SplitWindow();
    EXPECT_EQ(m_splitter->PaneRows(), 1);
    EXPECT_EQ(m_splitter->PaneColumns(), 1);
    EXPECT_NE(m_splitter->Pane(0, 0), nullptr);
}

TEST_F(ZaqSplitterWndTest, TheWindowMenuSplitsHalfwayWhereTheSelectionIsOutOfView)
{
    m_model.cols = 40;
    m_model.selection = DocSelection::AtCell(45, 30);
    MakeSplitter();
    const QRect inside = m_splitter->Geometry().inside;
    m_splitter->SplitWindow();
    ASSERT_EQ(m_splitter->PaneRows(), 2);
    ASSERT_EQ(m_splitter->PaneColumns(), 2);
    EXPECT_EQ(m_splitter->m_nSplitRow, 0);
    EXPECT_EQ(m_splitter->m_nSplitColumn, 0);
    EXPECT_EQ(m_splitter->Pane(0, 0)->height(), inside.height() / 2);
    EXPECT_EQ(m_splitter->Pane(0, 0)->width(), inside.width() / 2);
}

TEST_F(ZaqSplitterWndTest, ScrollingAPaneMovesThePanesOfItsColumnOrRow)
{
    MakeSplitter();
    ASSERT_TRUE(m_splitter->SplitRow(200));
    ASSERT_TRUE(m_splitter->SplitColumn(300));
    Paint();
    CZaqsView* topLeft = m_splitter->Pane(0, 0);
    CZaqsView* topRight = m_splitter->Pane(0, 1);
    CZaqsView* bottomLeft = m_splitter->Pane(1, 0);
    CZaqsView* bottomRight = m_splitter->Pane(1, 1);
    const int topRow = topLeft->m_nFirstVisibleRow;
    const int bottomRow = bottomLeft->m_nFirstVisibleRow;
    const int leftColumn = topLeft->m_nFirstVisibleColumn;
    const int rightColumn = topRight->m_nFirstVisibleColumn;

    // Bottom-left sideways: the top-left pane follows, the right column stays.
    bottomLeft->ScrollPaneHorz(ScrollCode::LineDown);
    EXPECT_EQ(bottomLeft->m_nFirstVisibleColumn, leftColumn + 1);
    EXPECT_EQ(topLeft->m_nFirstVisibleColumn, leftColumn + 1);
    EXPECT_EQ(topRight->m_nFirstVisibleColumn, rightColumn);

    // Top-right up and down: the top-left pane follows, the bottom row stays.
    topRight->ScrollPaneVert(ScrollCode::LineDown);
    EXPECT_EQ(topRight->m_nFirstVisibleRow, topRow + 1);
    EXPECT_EQ(topLeft->m_nFirstVisibleRow, topRow + 1);
    EXPECT_EQ(bottomLeft->m_nFirstVisibleRow, bottomRow);
    EXPECT_EQ(bottomRight->m_nFirstVisibleRow, bottomRow);

    // The shared bar of a pane row drives both of its panes.
    m_splitter->OnBarAction(Qt::Vertical, 1, QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bottomLeft->m_nFirstVisibleRow, bottomRow + 1);
    EXPECT_EQ(bottomRight->m_nFirstVisibleRow, bottomRow + 1);
    EXPECT_EQ(topLeft->m_nFirstVisibleRow, topRow + 1);
    EXPECT_EQ(m_splitter->VerticalBar(1)->sliderPosition(), bottomRow + 1);
}

TEST_F(ZaqSplitterWndTest, TheThumbScrollsOnlyWhenReleased)
{
    MakeSplitter();
    QScrollBar* bar = m_splitter->VerticalBar(0);
    bar->setSliderDown(true);
    bar->setSliderPosition(20); // as a drag of the thumb moves it
    EXPECT_EQ(m_splitter->Pane(0, 0)->m_nFirstVisibleRow, 0);
    bar->setSliderDown(false);
    EXPECT_EQ(m_splitter->Pane(0, 0)->m_nFirstVisibleRow, 20);
}

TEST_F(ZaqSplitterWndTest, DraggedSplitLinesSnapToCellEdges)
{
    MakeSplitter();
    // Row edges of the top-left pane lie at 21 + 21 k; a line goes to the top of the row whose middle is at
    // or below the mouse.
    EXPECT_EQ(m_splitter->SnapRowSplit(21 + 21 * 3 + 10), 21 + 21 * 3);
    EXPECT_EQ(m_splitter->SnapRowSplit(21 + 21 * 3 + 11), 21 + 21 * 4);
    // Column edges at 42 + 101 k.
    EXPECT_EQ(m_splitter->SnapColumnSplit(42 + 101 + 50), 42 + 101);
    EXPECT_EQ(m_splitter->SnapColumnSplit(42 + 101 + 51), 42 + 202);
}

TEST_F(ZaqSplitterWndTest, HitCodesOfTheSplitBoxesAndBars)
{
    MakeSplitter();
    const SplitterGeometry& geometry = m_splitter->Geometry();
    EXPECT_EQ(m_splitter->HitTest(geometry.rowSplitBox.center()), CZaqSplitterWnd::RowSplitBox);
    EXPECT_EQ(m_splitter->HitTest(geometry.columnSplitBox.center()), CZaqSplitterWnd::ColumnSplitBox);
    // The box that splits off a second pane column ends the horizontal bar row.
    EXPECT_EQ(geometry.columnSplitBox.right(), geometry.inside.right());
    ASSERT_TRUE(m_splitter->SplitRow(200));
    ASSERT_TRUE(m_splitter->SplitColumn(300));
    EXPECT_EQ(m_splitter->HitTest(QPoint(100, 203)), CZaqSplitterWnd::RowSplitterBar);
    EXPECT_EQ(m_splitter->HitTest(QPoint(303, 100)), CZaqSplitterWnd::ColumnSplitterBar);
    EXPECT_EQ(m_splitter->HitTest(QPoint(303, 203)), CZaqSplitterWnd::SplitterIntersection);
    EXPECT_EQ(m_splitter->HitTest(QPoint(100, 100)), CZaqSplitterWnd::NoHit);
}

} // namespace
