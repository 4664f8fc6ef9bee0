/*
 * Checks one report view against a fake model. The tests set fields of m_model and then either
 * call the view and compare its scroll position, selection and texts, or paint it with Render()
 * and compare single pixels. The pixel positions follow from the default layout checked in the
 * first test: column edges at x = 42 + 101 k, row edges at y = 21 + 21 k. Changing those sizes
 * therefore moves the sample points of the painting tests as well.
 */
#include "tests/view/ViewTestSupport.h"
#include "view/CellContent.h"
#include "model/NumberDisplay.h"

#include <QApplication>
#include <QWheelEvent>
#include <cmath>

namespace {

using ZaqsViewTest = ViewTest;

TEST_F(ZaqsViewTest, ANewReportAtTheDefaultZoomAndAt150Percent)
{
    // The table is 7 * 101 = 707 wide and 50 * 21 = 1050 high. An edge pixel belongs to the cell
    // before it: row 0 ends at 21 + 21 = 42, so y = 42 still hits it and y = 43 hits row 1. The
    // last column ends at 42 + 707 = 749 but answers four pixels further, up to 753.
    EXPECT_EQ(m_view->RowHeaderWidth(), 42);
    EXPECT_EQ(m_view->ColumnHeaderHeight(), 21);
    EXPECT_EQ(m_model.tableWidth, 707);
    EXPECT_EQ(m_model.tableHeight, 1050);
    const CGridGeometry grid = m_view->Geometry();
    EXPECT_EQ(grid.Rows().Pixels(0), 21);
    EXPECT_EQ(grid.Columns().Pixels(0), 101);
    const GridOrigin origin = m_view->Origin();
    EXPECT_EQ(grid.HitTestCell(753, 30, origin).column, 6);
    EXPECT_FALSE(grid.HitTestCell(754, 30, origin).found);
    EXPECT_EQ(grid.HitTestCell(60, 42, origin).row, 0);
    EXPECT_EQ(grid.HitTestCell(60, 43, origin).row, 1);

    // 2.1 is 1.5 times the default 1.4. Sizes are cut, not rounded up: 21 * 1.5 = 31.5 gives 31
    // and 101 * 1.5 = 151.5 gives 151. The header sizes are worked out for the new zoom and go
    // into the same state, which both the model and the view receive.
    ReportViewState state = m_model.viewState;
    state.zoom = 2.1f;
    state.rowHeaderWidth = quint16(ViewUnits::RowHeaderWidth(2.1f));
    state.columnHeaderHeight = quint16(ViewUnits::ColumnHeaderHeight(2.1f));
    m_model.viewState = state;
    m_view->SetZoomFactor(state);
    EXPECT_EQ(m_view->RowHeaderWidth(), 63);
    EXPECT_EQ(m_view->ColumnHeaderHeight(), 31);
    EXPECT_EQ(m_view->Geometry().Rows().Pixels(0), 31);
    EXPECT_EQ(m_view->Geometry().Columns().Pixels(0), 151);
}

TEST_F(ZaqsViewTest, ADamagedZoomOpensAtTheDefaultAndIsWrittenBack)
{
    // One value too small, one too large and one NaN, which fails every ordered comparison and so
    // needs a range check that catches it. The wrong header sizes 7 and 3 must be replaced
    // together with the zoom. A new view is made each time because the check belongs to opening.
    for (const float zoom : {0.05f, 20.0f, std::nanf("")}) {
        m_model.viewState.zoom = zoom;
        m_model.viewState.rowHeaderWidth = 7;
        m_model.viewState.columnHeaderHeight = 3;
        MakeView();
        EXPECT_FLOAT_EQ(m_view->m_fZoom, 1.4f) << zoom;
        EXPECT_FLOAT_EQ(m_model.viewState.zoom, 1.4f) << zoom;
        EXPECT_EQ(m_model.viewState.rowHeaderWidth, 42) << zoom;
        EXPECT_EQ(m_model.viewState.columnHeaderHeight, 21) << zoom;
        EXPECT_EQ(m_view->RowHeaderWidth(), 42) << zoom;
    }
    // The counterpart: a large zoom that is still within the range must survive opening unchanged.
    m_model.viewState = NewReportViewState();
    m_model.viewState.zoom = 13.0f;
    MakeView();
    EXPECT_FLOAT_EQ(m_view->m_fZoom, 13.0f);
}

TEST_F(ZaqsViewTest, FormatStateShowsTheGridAndDataStateDoesNot)
{
    QImage image = Render();
    // y = 105 is the edge 21 + 4 * 21 below the fourth row, so it shows the grid colour, while y =
    // 100 lies inside that row. x = 780 is past the table's right edge at 749.
    EXPECT_EQ(image.pixel(200, 105), Rgb32(192, 192, 192));
    EXPECT_EQ(image.pixel(780, 300), Rgb32(192, 192, 192)); // right of the last column
    EXPECT_EQ(image.pixel(200, 100), Rgb32(255, 255, 255));
    m_model.dataState = true;
    m_model.pageCount = 1;
    m_model.currentPage = 1;
    image = Render();
    EXPECT_EQ(image.pixel(200, 105), Rgb32(255, 255, 255));
    EXPECT_EQ(image.pixel(780, 300), Rgb32(192, 192, 192));
}

TEST_F(ZaqsViewTest, TheSelectionIsTintedTheCurrentCellNotAndTheFillHandleIsBlack)
{
    QImage image = Render();
    // A1 ends at (143, 42), so its handle covers (143, 43); (92, 31) is the middle of the cell.
    EXPECT_EQ(image.pixel(143, 43), Rgb32(0, 0, 0)); // the fill handle of A1
    EXPECT_EQ(image.pixel(92, 31), Rgb32(255, 255, 255));
    // Only the range changes to A1:C3 and A1 stays the current cell, hence its white middle. The
    // handle moves to the corner of C3 at 42 + 3 * 101 = 345 and 21 + 3 * 21 = 84.
    m_model.selection.start = CellPos{0, 0};
    m_model.selection.end = CellPos{2, 2};
    image = Render();
    EXPECT_EQ(image.pixel(193, 52), Rgb32(186, 186, 200)); // B2
    EXPECT_EQ(image.pixel(92, 31), Rgb32(255, 255, 255)); // the current cell A1
    EXPECT_EQ(image.pixel(345, 84), Rgb32(0, 0, 0));       // the fill handle at C3's corner
}

TEST_F(ZaqsViewTest, ACombinedCellHidesTheGridInside)
{
    // The area is B2:C3, from (143, 42) to (345, 84). The inner edges that must vanish are y = 63
    // between its rows and x = 244 between its columns; the loops stop short of the outer edges,
    // which keep their lines.
    m_model.combined = {CellRect{1, 1, 2, 2}};
    const QImage image = Render();
    for (int x = 145; x < 344; ++x)
        ASSERT_EQ(image.pixel(x, 63), Rgb32(255, 255, 255)) << x;
    for (int y = 44; y < 83; ++y)
        ASSERT_EQ(image.pixel(244, y), Rgb32(255, 255, 255)) << y;
    // Outside it the grid stays.
    EXPECT_EQ(image.pixel(400, 63), Rgb32(192, 192, 192));
}

TEST_F(ZaqsViewTest, PageBreaksShowOnlyWhenTheDocumentShowsThem)
{
    // The break lies below row index 9, at y = 21 + 10 * 21 = 231. The grid line there is grey, so
    // counting black pixels tells the break from the grid; asking for more than 100 of the 440
    // pixels lets a line with gaps pass.
    m_model.pageBreaks.forced = {CellPos{9, -1}};
    auto blackPixelsOnTheBreak = [this] {
        const QImage image = Render();
        int black = 0;
        for (int x = 300; x < 740; ++x)
            black += image.pixel(x, 231) == Rgb32(0, 0, 0) ? 1 : 0;
        return black;
    };
    EXPECT_EQ(blackPixelsOnTheBreak(), 0);
    m_model.pageBreaks.shown = true;
    EXPECT_GT(blackPixelsOnTheBreak(), 100);
}

TEST_F(ZaqsViewTest, CellTextsByStateTypeAndFormulaState)
{
    const NumberDisplaySettings numbers;
    CFakeReportViewModel::Cell& formula = m_model.At(0, 0);
    formula.formulaState = 1;
    formula.hasNumber = true;
    formula.number = 12.5;
    CFakeReportViewModel::Cell& broken = m_model.At(0, 1);
    broken.formulaState = 2;
    CFakeReportViewModel::Cell& text = m_model.At(0, 2);
    text.type = 2;
    text.text = QStringLiteral("文字");
    CFakeReportViewModel::Cell& style = m_model.At(0, 3);
    style.type = 3;
    style.text = QStringLiteral("项目");
    m_model.At(0, 4).type = 1; // a number without a value

    // The model is captured by reference, so the same call gives the data state texts once
    // dataState is switched on below.
    auto shown = [&](int col) { return CellContent::DisplayText(m_model, 0, col, numbers).text; };
    EXPECT_EQ(shown(0), QStringLiteral("公式单元"));
    EXPECT_EQ(CellContent::DisplayText(m_model, 0, 0, numbers, true).text, QString());
    EXPECT_EQ(shown(1), QStringLiteral("#错误公式"));
    EXPECT_EQ(shown(2), QString());
    EXPECT_EQ(shown(3), QStringLiteral("项目"));
    EXPECT_EQ(shown(4), QString());

    m_model.dataState = true;
    m_model.currentPage = 1;
    m_model.pageCount = 1;
    EXPECT_EQ(shown(0), QStringLiteral("12.50"));
    EXPECT_EQ(shown(1), QStringLiteral("#错误公式"));
    EXPECT_EQ(shown(2), QStringLiteral("文字"));
    EXPECT_EQ(shown(3), QStringLiteral("项目"));
    EXPECT_EQ(shown(4), QString());
}

TEST_F(ZaqsViewTest, DataStateWithAVariableAreaScrollsPastTheHiddenRepeats)
{
    UseDataStateWithVarArea();
    m_view->OnInitialUpdate();
    // Rows 0 to 12 take 13 * 21 = 273 pixels; the hidden rows 13 and 14 add nothing. That is why
    // one line down from 12 lands on 15 and one line up returns to 12.
    EXPECT_EQ(m_view->FirstRowOffset(0, 15), 273);
    m_view->SetFirstVisibleRow(12);
    EXPECT_EQ(m_view->OnVScroll(ScrollCode::LineDown), 15);
    EXPECT_EQ(m_view->m_nFirstVisibleRow, 15);
    EXPECT_EQ(m_view->OnVScroll(ScrollCode::LineUp), 12);
    // Only the released thumb scrolls.
    EXPECT_EQ(m_view->OnVScroll(ScrollCode::ThumbTrack, 30), std::nullopt);
    EXPECT_EQ(m_view->m_nFirstVisibleRow, 12);
    EXPECT_EQ(m_view->OnVScroll(ScrollCode::ThumbPosition, 30), 30);
    // A first visible row among the hidden repeats moves past the area at the next paint.
    m_view->m_nFirstVisibleRow = 13;
    Render();
    EXPECT_EQ(m_view->m_nFirstVisibleRow, 15);
    // MoveToCell onto a hidden repeat goes to the last used one.
    m_view->MoveToCell(14, 2, -1, -1);
    EXPECT_EQ(m_model.selection.active.row, 12);
    EXPECT_EQ(m_view->m_nFirstVisibleRow, 12);
}

void SendWheel(QWidget* target, QPoint delta)
{
    // The pixel delta stays empty and `delta` is the angle delta, where 120 is one notch of a
    // usual wheel. sendEvent returns after the event is handled, so the caller can check the view
    // at once.
    QWheelEvent wheel(QPointF(100, 100), QPointF(100, 100), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

TEST_F(ZaqsViewTest, TheWheelSumsItsDeltasOneRowPerNotch)
{
    m_view->SetFirstVisibleRow(10);
    SendWheel(m_view->viewport(), QPoint(0, 120));
    EXPECT_EQ(m_view->m_nFirstVisibleRow, 9);
    // Seven steps of -15 add up to -105, short of a notch, so nothing moves; the eighth reaches
    // -120 and scrolls one row. The sideways notch after it must move neither rows nor columns.
    for (int step = 0; step < 7; ++step)
        SendWheel(m_view->viewport(), QPoint(0, -15));
    EXPECT_EQ(m_view->m_nFirstVisibleRow, 9);
    SendWheel(m_view->viewport(), QPoint(0, -15));
    EXPECT_EQ(m_view->m_nFirstVisibleRow, 10);
    SendWheel(m_view->viewport(), QPoint(120, 0));
    EXPECT_EQ(m_view->m_nFirstVisibleRow, 10);
    EXPECT_EQ(m_view->m_nFirstVisibleColumn, 0);
}

TEST_F(ZaqsViewTest, ResetScrollRangesAndTheNameBox)
{
    // With 20 rows left, a first visible row of 45 is pulled back to the last row, index 19.
    m_view->SetFirstVisibleRow(45);
    m_model.rows = 20;
    m_view->ResetScrollRanges();
    EXPECT_EQ(m_view->m_nFirstVisibleRow, 19);
    m_view->UpdateNameBox(true);
    EXPECT_EQ(m_mainFrame.nameBox, QStringLiteral("A1"));
    m_model.dataState = true;
    m_model.currentPage = 1;
    // The zero-based end (6, 3) reads as D7, and data state adds the page after the @.
    m_model.selection.end = CellPos{6, 3};
    m_view->UpdateNameBox(true);
    EXPECT_EQ(m_mainFrame.nameBox, QStringLiteral("A1:D7@1"));
    m_view->UpdateNameBox(false);
    EXPECT_EQ(m_mainFrame.nameBox, QString());
}

} // namespace

namespace {

TEST_F(ZaqsViewTest, BordersFillsAndHatches)
{
    // B2: right edge thin (style 1), bottom 3 pixels (style 7); C2: solid yellow; D2: white with a cross hatch.
    m_model.At(1, 1).borders = 1 | (7 << 8);
    // D2 spans x = 345 to 446 and E2 446 to 547. The loops below stay inside those edges so that
    // grid lines are not counted as hatch.
    m_model.At(1, 2).backgroundIndex = 9;
    m_model.At(1, 3).pattern = 3;
    m_model.At(1, 4).pattern = 7; // outside 0-3: no hatch
    // Moves the current cell and its fill handle away from the cells whose pixels are compared.
    m_model.selection = DocSelection::AtCell(20, 6);
    const QImage image = Render();
    EXPECT_EQ(image.pixel(244, 52), Rgb32(0, 0, 0)); // B2's right edge
    EXPECT_EQ(image.pixel(200, 63), Rgb32(0, 0, 0)); // its bottom edge
    EXPECT_EQ(image.pixel(200, 64), Rgb32(0, 0, 0));
    EXPECT_EQ(image.pixel(290, 52), Rgb32(255, 255, 0));
    int black = 0;
    for (int x = 347; x < 444; ++x)
        black += image.pixel(x, 52) == Rgb32(0, 0, 0) ? 1 : 0;
    EXPECT_GT(black, 4);
    for (int x = 448; x < 545; ++x)
        ASSERT_EQ(image.pixel(x, 52), Rgb32(255, 255, 255)) << x;
}

} // namespace
