// The mouse on the grid and the selection keys: border resizes, whole lines, the fill drag, the double-click
// and Shift with the arrows. The view is 800 x 600 at 100 %: the row header is 42 pixels wide, the column
// header 21 high, rows 21 pixels and columns 101.
#include "tests/view/ViewTestSupport.h"
#include "view/CellEdit.h"

#include <QtTest/QTest>

namespace {

constexpr int kLeft = CZaqsView::LeftButtonFlag;

// Fixture for tests that send mouse positions and keys to a rendered view and then read the
// selection, sizes and fills recorded by the model. Most mouse tests call the handlers directly,
// passing the held buttons as flags.
class GridMouseTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        m_mainFrame.activeView = m_view.get();
        Render();
    }

    // A press at `from`, a drag through `to` and the release there.
    void Drag(QPoint from, QPoint to)
    {
        // The move without a button comes first so that the view can choose its mouse mode and
        // cursor for the point, as it would under a real pointer.
        m_view->OnMouseMove(0, from);
        m_view->OnLButtonDown(kLeft, from);
        m_view->OnMouseMove(kLeft, to);
        // The flags are 0 because the button is no longer held once it has been released.
        m_view->OnLButtonUp(0, to);
    }

    static CellRect Rect(int firstRow, int firstCol, int lastRow, int lastCol)
    {
        return CellRect{firstRow, firstCol, lastRow, lastCol};
    }
};

TEST_F(GridMouseTest, BorderDragsStoreThePointsOfTheNewSizeWithinTheLimits)
{
    struct Case
    {
        const char* what;
        QPoint from;
        QPoint to;
        bool row;
        int index;
        int expected;
    };
    // Column B's right border lies at x = 42 + 101 + 101 = 244; row 1's bottom border at y = 21 + 21 = 42.
    for (const Case& c : {Case{"column B wider", {244, 10}, {400, 10}, false, 1, 183},
                          Case{"column B far right", {244, 10}, {2000, 10}, false, 1, 640},
                          Case{"column B past its left edge", {244, 10}, {100, 10}, false, 1, 0},
                          Case{"row 1 to 500 points", {20, 42}, {20, 42 - 21 + 700}, true, 0, 480},
                          Case{"row 1 past its top edge", {20, 42}, {20, 5}, true, 0, 0}}) {
        // Each case starts from default sizes, because a size left by the case before would move
        // the border away from `from`.
        m_model.rowHeights.clear();
        m_model.columnWidths.clear();
        m_model.selection = DocSelection::AtCell(0, 0);
        Render();
        Drag(c.from, c.to);
        EXPECT_EQ(c.row ? m_model.GetRowHeight(c.index) : m_model.GetColumnWidth(c.index), c.expected) << c.what;
        // The release must end the resize completely, or the next move would still be taken as
        // part of it.
        EXPECT_EQ(m_view->MouseMode(), CZaqsView::kNoMouseMode) << c.what;
        EXPECT_FALSE(m_view->IsButtonDownOnGrid()) << c.what;
    }
}

TEST_F(GridMouseTest, ABorderOfWholeSelectedRowsSizesThemAllButHidesOnlyItselfInALongSelection)
{
    m_model.rows = 250;
    MakeView();
    Render();
    DocSelection rows = DocSelection::AtCell(0, 0);
    // Rows 0 to 199 across all seven columns: 200 whole rows, with row 200 the first one outside.
    rows.end = CellPos{199, 6};
    // Row 5's bottom border lies at 21 + 5 x 21 = 126, its top at 105.
    m_model.selection = rows;
    Drag({20, 126}, {20, 105});
    // Released on its own top edge the row gets height 0. Applied to the whole selection this
    // would hide 200 rows, so only the dragged row, index 4, is hidden.
    EXPECT_EQ(m_model.GetRowHeight(4), 0);
    EXPECT_EQ(m_model.GetRowHeight(3), 15);
    EXPECT_EQ(m_model.GetRowHeight(5), 15);

    m_model.rowHeights.clear();
    m_model.selection = rows;
    Render();
    // 122 - 105 = 17 pixels, or 12 points after the fraction is cut. A height above zero goes to
    // all the selected rows, sampled below at the first, the dragged and the last one.
    Drag({20, 126}, {20, 122});
    for (int row : {0, 4, 199})
        EXPECT_EQ(m_model.GetRowHeight(row), 12) << row;
    EXPECT_EQ(m_model.GetRowHeight(200), 15);
}

TEST_F(GridMouseTest, AHeightThatOneOfTheSelectedRowsRefusesLeavesTheRowsAfterIt)
{
    m_model.rows = 250;
    MakeView();
    DocSelection rows = DocSelection::AtCell(0, 0);
    rows.end = CellPos{199, 6};
    m_model.selection = rows;
    m_model.rowHeightRefused = 2;
    Render();
    Drag({20, 126}, {20, 122});
    // Rows are sized from the top down and the loop ends at the first refusal: rows before index 2
    // keep their new 12 points, row 2 and those after it stay at 15.
    EXPECT_EQ(m_model.GetRowHeight(1), 12);
    EXPECT_EQ(m_model.sizeRefusals, 1) << "the refusal is said once, not once per row";
    for (int row : {2, 3, 199})
        EXPECT_EQ(m_model.GetRowHeight(row), 15) << row;
}

TEST_F(GridMouseTest, HoverOverTheHeadersChoosesTheBorderOrTheLine)
{
    m_model.rowHeights = {15, 15, 0}; // row 3 hidden
    Render();
    struct Case
    {
        const char* what;
        QPoint point;
        int mode;
        CZaqsView::CursorKind cursor;
    };
    using Kind = CZaqsView::CursorKind;
    // Rows: row 1 spans y 21..42, row 2 42..63, row 3 has no height, row 4 63..84.
    for (const Case& c :
         {Case{"middle of row 2", {20, 52}, CZaqsView::kRowHeader + 1, Kind::Arrow},
          Case{"just below row 2's top", {20, 45}, CZaqsView::kRowBorder + 0, Kind::RowResize},
          Case{"just above row 2's bottom", {20, 60}, CZaqsView::kRowBorder + 1, Kind::RowResize},
          Case{"top of row 4 after the hidden row", {20, 65}, CZaqsView::kRowBorder + 2, Kind::HiddenRowResize},
          Case{"top of the first visible row", {20, 23}, CZaqsView::kNoMouseMode, Kind::Arrow},
          Case{"middle of column B", {190, 10}, CZaqsView::kColumnHeader + 1, Kind::Arrow},
          Case{"just right of column B's left", {146, 10}, 0, Kind::ColumnResize},
          Case{"the fill handle of A1", {140, 40}, CZaqsView::kNoMouseMode, Kind::FillDrag},
          Case{"inside A1", {90, 30}, CZaqsView::kNoMouseMode, Kind::Arrow}}) {
        m_view->OnMouseMove(0, c.point);
        EXPECT_EQ(m_view->MouseMode(), c.mode) << c.what;
        EXPECT_EQ(m_view->Cursor(), c.cursor) << c.what;
    }
}

TEST_F(GridMouseTest, TheFillHandleFillsAlongTheMainDirectionOfTheDrag)
{
    struct Case
    {
        const char* what;
        QPoint to;
        CellRect expected;
    };
    // A1's fill handle sits at its bottom-right corner (143, 42).
    for (const Case& c : {Case{"down to A5", {90, 42 + 3 * 21 + 10}, Rect(0, 0, 4, 0)},
                          Case{"right to C1, a little down", {300, 50}, Rect(0, 0, 0, 2)}}) {
        m_model.fills.clear();
        m_model.selection = DocSelection::AtCell(0, 0);
        Render();
        Drag({140, 40}, c.to);
        ASSERT_EQ(m_model.fills.size(), 1) << c.what;
        EXPECT_EQ(m_model.fills[0].range, c.expected) << c.what;
        // The source stays the cell selected before the drag, while the range includes it together
        // with the newly filled cells.
        EXPECT_EQ(m_model.fills[0].source, Rect(0, 0, 0, 0)) << c.what;
        EXPECT_EQ(m_model.fills[0].mode, 1) << c.what;
        EXPECT_EQ(m_model.selection.Rect(), c.expected) << c.what;
        EXPECT_EQ(m_view->Cursor(), CZaqsView::CursorKind::Arrow) << c.what;
    }
}

TEST_F(GridMouseTest, HeadersSelectWholeLinesAndTheCornerTheWholeTable)
{
    m_model.combined = {Rect(0, 2, 1, 2)}; // C1:C2 combined
    Render();
    // The press on column C's header: the current cell is the first one below the combined cell.
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, {}, QPoint(300, 10));
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, {}, QPoint(300, 10));
    // The current cell need not be a corner of the selection: the column is selected from row 0,
    // but rows 0 and 1 belong to the combined cell, so row 2 becomes current.
    EXPECT_EQ(m_model.selection.active, (CellPos{2, 2}));
    EXPECT_EQ(m_model.selection.Rect(), Rect(0, 2, 49, 2));
    EXPECT_TRUE(m_model.wholeColumnsMarked);
    EXPECT_FALSE(m_model.wholeRowsMarked);
    EXPECT_EQ(m_mainFrame.nameBox, QStringLiteral("C1:C50"));

    // Dragging on to column E's header takes the columns between.
    m_view->OnMouseMove(0, {300, 10});
    m_view->OnLButtonDown(kLeft, {300, 10});
    m_view->OnMouseMove(kLeft, {500, 10});
    m_view->OnLButtonUp(0, {500, 10});
    // x = 500 lies in column E, which spans 446 to 547, so columns 2 to 4 are selected over all 50
    // rows.
    EXPECT_EQ(m_model.selection.Rect(), Rect(0, 2, 49, 4));

    m_view->OnMouseMove(0, {20, 52});
    m_view->OnLButtonDown(kLeft, {20, 52});
    m_view->OnLButtonUp(0, {20, 52});
    EXPECT_EQ(m_model.selection.Rect(), Rect(1, 0, 1, 6));
    EXPECT_TRUE(m_model.wholeRowsMarked);

    // The point lies inside both the row header's 42 pixels of width and the column header's 21 of
    // height, which makes it the corner.
    m_view->OnLButtonDown(kLeft, {10, 10});
    m_view->OnLButtonUp(0, {10, 10});
    EXPECT_EQ(m_model.selection.Rect(), Rect(0, 0, 49, 6));
    EXPECT_EQ(m_model.selection.active, (CellPos{0, 0}));
    EXPECT_TRUE(m_model.wholeRowsMarked && m_model.wholeColumnsMarked);

    // A click on a cell ends the whole-line marking.
    m_view->OnMouseMove(0, {90, 52});
    m_view->OnLButtonDown(kLeft, {90, 52});
    m_view->OnLButtonUp(0, {90, 52});
    EXPECT_EQ(m_model.selection, DocSelection::AtCell(1, 0));
    EXPECT_FALSE(m_model.wholeRowsMarked || m_model.wholeColumnsMarked);
}

TEST_F(GridMouseTest, ARightPressKeepsTheSelectionItFallsIn)
{
    DocSelection selected = DocSelection::AtCell(0, 0);
    selected.end = CellPos{2, 1};
    struct Case
    {
        QPoint point;
        DocSelection expected;
    };
    // (190, 52) is cell B2, inside the selected A1:B3, so the selection survives for a command on
    // it. (400, 200) is D9, outside it, and becomes the only selected cell.
    for (const Case& c : {Case{{190, 52}, selected}, Case{{400, 200}, DocSelection::AtCell(8, 3)}}) {
        m_model.selection = selected;
        m_view->OnLButtonDown(CZaqsView::RightButtonFlag, c.point);
        m_view->OnLButtonUp(CZaqsView::RightButtonFlag, c.point);
        EXPECT_EQ(m_model.selection, c.expected) << c.point.x();
    }
}

TEST_F(GridMouseTest, DragAcrossCellsSelectsTheRectangleFromTheCurrentCell)
{
    m_view->OnMouseMove(0, {190, 52});
    m_view->OnLButtonDown(kLeft, {190, 52}); // B2
    m_view->OnMouseMove(kLeft, {90, 100});   // A4
    // The pressed cell B2 stays fixed while the other end follows the mouse. Dragging down and to
    // the left still gives a rectangle with its smaller row and column first.
    EXPECT_EQ(m_model.selection.Rect(), Rect(1, 0, 3, 1));
    m_view->OnMouseMove(kLeft, {300, 30});   // C1
    m_view->OnLButtonUp(0, {300, 30});
    // The rectangle is rebuilt from B2 on each move, so rows 3 and 4 drop out again when the mouse
    // goes up to C1.
    EXPECT_EQ(m_model.selection.Rect(), Rect(0, 1, 1, 2));
    EXPECT_EQ(m_model.selection.active, (CellPos{1, 1}));
}

TEST_F(GridMouseTest, DoubleClickOpensTheEditorWithTheCellsContentOrSaysWhyNot)
{
    const CRecordedMessages messages;
    m_model.dataState = true;
    m_model.pageCount = 1;
    m_model.currentPage = 1;
    m_mainFrame.storeInDataState = true;
    const QString longText(300, QLatin1Char('x'));
    m_model.At(1, 0).type = 2;
    m_model.At(1, 0).text = longText;
    m_model.At(2, 0).formulaState = 1;
    m_model.At(3, 0).type = 3;
    m_model.At(3, 0).text = QStringLiteral("合计");
    Render();

    // A double-click arrives after a complete press and release, so the helper sends these first.
    // The point is 10 pixels into the row, clear of its borders.
    const auto doubleClick = [this](int row) {
        const QPoint point(90, 21 + row * 21 + 10);
        m_view->OnLButtonDown(kLeft, point);
        m_view->OnLButtonUp(0, point);
        m_view->OnLButtonDblClk(kLeft, point);
    };
    doubleClick(2); // a formula in data state
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("当前单元有公式存在，请删除公式再修改")});
    EXPECT_TRUE(m_view->CellEditor().isHidden());
    doubleClick(3); // table style in data state
    // This refusal is silent: the message count is still 1 at the end of the test.
    EXPECT_TRUE(m_view->CellEditor().isHidden());

    doubleClick(1);
    ASSERT_FALSE(m_view->CellEditor().isHidden());
    // The editor takes at most 256 of the cell's 300 characters.
    EXPECT_EQ(m_view->CellEditor().text().size(), 256);
    EXPECT_TRUE(m_view->CellEditor().CaretMode());
    EXPECT_EQ(m_mainFrame.editBarMode, -1);
    // Committed unchanged, nothing is stored.
    m_mainFrame.AcceptInput();
    // Storing unchanged input would overwrite the 300 characters with the 256 that the editor
    // holds.
    EXPECT_TRUE(m_model.storedInputs.isEmpty());

    m_model.dataState = false;
    doubleClick(2); // a formula in format state: the formula dialog
    // The same cell that was refused in data state now leads to the formula dialog, and no further
    // message appears.
    EXPECT_EQ(m_model.formulaDialogs, 1);
    EXPECT_EQ(messages.Texts().size(), 1);
}

TEST_F(GridMouseTest, ShiftWithArrowsGrowsAndShrinksTheSelectionAroundTheCurrentCell)
{
    m_model.selection = DocSelection::AtCell(3, 2);
    QTest::keyClick(m_view.get(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(m_view.get(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(m_model.selection.Rect(), Rect(3, 2, 5, 2));
    QTest::keyClick(m_view.get(), Qt::Key_Up, Qt::ShiftModifier);
    // Up moves the far end back from row 5 to row 4; the current cell in row 3 does not move.
    EXPECT_EQ(m_model.selection.Rect(), Rect(3, 2, 4, 2));
    QTest::keyClick(m_view.get(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(m_model.selection.Rect(), Rect(3, 1, 4, 2));
    EXPECT_EQ(m_model.selection.active, (CellPos{3, 2}));
    EXPECT_EQ(m_mainFrame.nameBox, QStringLiteral("B4:C5"));

    // Across a variable area in data state the step passes the hidden repeats.
    UseDataStateWithVarArea(); // rows 10..14, 10..12 shown
    m_model.selection = DocSelection::AtCell(12, 0);
    QTest::keyClick(m_view.get(), Qt::Key_Down, Qt::ShiftModifier);
    // Rows 13 and 14 are hidden, so one step goes from 12 to 15, and the step back must skip them
    // too.
    EXPECT_EQ(m_model.selection.Rect(), Rect(12, 0, 15, 0));
    QTest::keyClick(m_view.get(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(m_model.selection.Rect(), Rect(12, 0, 12, 0));
}

TEST_F(GridMouseTest, LineAndTableEndKeys)
{
    struct Case
    {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        CellPos expected;
    };
    for (const Case& c : {Case{"End", Qt::Key_End, {}, {5, 6}}, Case{"Home", Qt::Key_Home, {}, {5, 0}},
                          Case{"Ctrl+End", Qt::Key_End, Qt::ControlModifier, {49, 6}},
                          Case{"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, {0, 0}}}) {
        // The start is reset for each key, in the middle of a line, so that both ends of the line
        // and of the table are real moves.
        m_model.selection = DocSelection::AtCell(5, 3);
        QTest::keyClick(m_view.get(), Qt::Key(c.key), c.modifiers);
        EXPECT_EQ(m_model.selection, DocSelection::AtCell(c.expected.row, c.expected.col)) << c.what;
    }
    // Page Down: the last visible row becomes the current and the first visible row.
    m_model.selection = DocSelection::AtCell(0, 1);
    Render();
    // Read before the key is pressed, because paging changes the visible rows.
    const int lastVisible = m_view->m_nLastVisibleRow;
    QTest::keyClick(m_view.get(), Qt::Key_PageDown);
    EXPECT_EQ(m_model.selection, DocSelection::AtCell(lastVisible, 1));
    EXPECT_EQ(m_view->m_nFirstVisibleRow, lastVisible);
}

TEST_F(GridMouseTest, KeysWaitWhileTheButtonHoldsTheGrid)
{
    m_view->OnLButtonDown(kLeft, {90, 30});
    QTest::keyClick(m_view.get(), Qt::Key_Down);
    EXPECT_EQ(m_model.selection, DocSelection::AtCell(0, 0));
    m_view->OnLButtonUp(0, {90, 30});
    QTest::keyClick(m_view.get(), Qt::Key_Down);
    // One row down, not two: the key pressed while the button was held was dropped, not kept for
    // later.
    EXPECT_EQ(m_model.selection, DocSelection::AtCell(1, 0));
}

} // namespace

TEST_F(GridMouseTest, APressSelectsTheItemUnderItAndDragsMoveOrResizeIt)
{
    // An item of the format at (100, 50) of 80 x 40 in sheet units: on screen from (42 + 140, 21 + 70).
    EmbeddedItemPlacement item;
    item.index = 0;
    item.rect = QRect(100, 50, 80, 40);
    m_model.items = {item};
    // Sheet units scale by 1.4 and are then shifted by the headers: 80 x 40 becomes 112 x 56 on
    // screen.
    const QRect onScreen = m_view->ItemRectToView(item.rect);
    EXPECT_EQ(onScreen, QRect(182, 91, 112, 56));
    EXPECT_EQ(m_view->ItemAtPoint(QPoint(20, 100)), -1) << "never on the headers";

    // Dragged from its middle by (28, 14) pixels: 20 and 10 units at 100 %.
    const DocSelection cells = m_model.selection;
    Drag(onScreen.center(), onScreen.center() + QPoint(28, 14));
    EXPECT_EQ(m_model.selectedItem, 0);
    EXPECT_EQ(m_model.items[0].rect, QRect(120, 60, 80, 40));
    EXPECT_EQ(m_model.selection.Rect(), cells.Rect()) << "the cells' selection stays";
    EXPECT_FALSE(m_view->IsTrackingItem());

    // The bottom-right handle of the selected item resizes it.
    const QRect moved = m_view->ItemRectToView(m_model.items[0].rect);
    const GdiRect handle = m_view->ItemTracker().GetHandleRect(2);
    // The press aims at the middle of the handle. The drag of 14 by 28 pixels is 10 by 20 units,
    // so 80 x 40 grows to 90 x 60 while the top-left corner stays.
    const QPoint corner((handle.left + handle.right) / 2, (handle.top + handle.bottom) / 2);
    Drag(corner, corner + QPoint(14, 28));
    EXPECT_EQ(m_model.items[0].rect, QRect(120, 60, 90, 60));

    // A double-click on the item opens no cell editor; a press beside it selects cells and no item.
    m_view->OnLButtonDown(kLeft, moved.center());
    m_view->OnLButtonDblClk(kLeft, moved.center());
    m_view->OnLButtonUp(0, moved.center());
    EXPECT_FALSE(m_view->CellEditor().isVisible());
    // A drag without distance is a plain click, here on the first cell, well away from the item.
    Drag(QPoint(50, 30), QPoint(50, 30));
    EXPECT_EQ(m_model.selectedItem, -1);

    // On a data page the format's item is selected but stays where it is.
    m_model.dataState = true;
    m_model.currentPage = 1;
    m_model.pageCount = 1;
    Drag(moved.center(), moved.center() + QPoint(50, 50));
    // The click before had cleared the selected item, so index 0 shows that this press selected it
    // anew, although the 50 pixel drag was ignored.
    EXPECT_EQ(m_model.selectedItem, 0);
    EXPECT_EQ(m_model.items[0].rect, QRect(120, 60, 90, 60));
}
