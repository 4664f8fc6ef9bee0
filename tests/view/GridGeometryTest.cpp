/*
 * Checks how the sizes of rows and columns in points become pixel positions, and how a pixel finds
 * its way back to a cell, without a view or a model. NewReport builds one axis for the rows and
 * one for the columns, both with constant sizes, and joins them in a geometry; a GridOrigin adds
 * the first visible cell and the header edges. RowArea makes one format row stand for several
 * expanded rows, some of them hidden. At zoom 1.4 a row is 21 pixels and a column 101, and most
 * expected values are sums of these.
 */
#include "view/GridGeometry.h"
#include "view/ViewUnits.h"

#include <gtest/gtest.h>

namespace {

constexpr int kRowPoints = 15;
constexpr int kColumnPoints = 72;

// A new report of `rows` x `columns` at a zoom, with an optional row variable area.
CGridGeometry NewReport(int rows, int columns, float zoom, AxisLines rowLines = {})
{
    // The count is set here, over whatever the caller passed, so RowArea can leave it out.
    rowLines.formatCount = rows;
    AxisLines columnLines;
    columnLines.formatCount = columns;
    return CGridGeometry(CGridAxis(rowLines, zoom, [](int) { return kRowPoints; }),
                         CGridAxis(columnLines, zoom, [](int) { return kColumnPoints; }));
}

GridOrigin OriginAt(float zoom)
{
    return GridOrigin{0, 0, ViewUnits::RowHeaderWidth(zoom), ViewUnits::ColumnHeaderHeight(zoom)};
}

// `lastShown` is the zero-based index of the last repeat on show: 0 shows one, 2 shows three and
// -1 shows none.
AxisLines RowArea(int start, int repeats, int lastShown)
{
    AxisLines lines;
    lines.hasArea = true;
    lines.areaStart = start;
    lines.areaRepeats = repeats;
    lines.lastShown = lastShown;
    return lines;
}

TEST(ViewUnitsTest, PixelsAreTakenInFloatAndHeadersGrowFromTheScreenBases)
{
    struct Case
    {
        int size;
        float zoom;
        int pixels;
    };
    // Products are rounded to the nearest pixel: 72 x 1.4 = 100.8 gives 101. 15 x 2.1 would be
    // exactly 31.5, but the float 2.1f lies slightly below 2.1, so the result is 31; the same sum
    // in double would give 32.
    const Case cases[] = {
        {15, 1.4f, 21}, {72, 1.4f, 101}, {30, 1.4f, 42}, {15, 2.1f, 31}, {72, 2.1f, 151}, {30, 2.1f, 63},
        {0, 1.4f, 0},   {15, 1.0f, 15},  {10, 0.05f, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ViewUnits::ScaleToPixels(c.size, c.zoom), c.pixels) << c.size << " at " << c.zoom;
    EXPECT_EQ(ViewUnits::RowHeaderWidth(1.4f), 42);
    EXPECT_EQ(ViewUnits::ColumnHeaderHeight(1.4f), 21);
    EXPECT_EQ(ViewUnits::RowHeaderWidth(2.1f), 63);
    EXPECT_EQ(ViewUnits::ColumnHeaderHeight(2.1f), 31);
    // ScaleDown cuts the fraction off instead: 12 x 1.4 = 16.8 gives 16.
    EXPECT_EQ(ViewUnits::ScaleDown(12, 1.4f), 16);
}

TEST(ViewUnitsTest, ZoomRangesOfOpeningAndOfTheZoomCommand)
{
    EXPECT_TRUE(ViewUnits::IsOpenZoomValid(1.4f));
    EXPECT_TRUE(ViewUnits::IsOpenZoomValid(0.1f));
    EXPECT_TRUE(ViewUnits::IsOpenZoomValid(13.0f));
    EXPECT_FALSE(ViewUnits::IsOpenZoomValid(0.05f));
    EXPECT_FALSE(ViewUnits::IsOpenZoomValid(20.0f));
    // Comparisons with NaN are false, so a check that only rejects values below or above the range
    // would let it through.
    EXPECT_FALSE(ViewUnits::IsOpenZoomValid(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(ViewUnits::IsSetZoomValid(0.4f));
    // The command's range starts higher than the one for opening: a report may open at 0.1
    // although the command refuses 0.39.
    EXPECT_FALSE(ViewUnits::IsSetZoomValid(0.39f));
}

TEST(GridGeometryTest, NewReportAtTheDefaultZoom)
{
    const CGridGeometry grid = NewReport(50, 7, 1.4f);
    EXPECT_EQ(grid.Rows().Pixels(0), 21);
    EXPECT_EQ(grid.Columns().Pixels(6), 101);
    EXPECT_EQ(grid.TotalWidth(), 707);
    EXPECT_EQ(grid.TotalHeight(), 1050);
    const GridOrigin origin = OriginAt(1.4f);
    // Edges are left, top, right, bottom, and neighbours share an edge: column A ends at 42 + 101
    // = 143, where column B begins.
    EXPECT_EQ(grid.CellRect(0, 0, origin), (EdgeRect{42, 21, 143, 42}));
    EXPECT_EQ(grid.CellRect(2, 1, origin), (EdgeRect{143, 63, 244, 84}));
}

TEST(GridGeometryTest, NewReportAt150Percent)
{
    const CGridGeometry grid = NewReport(50, 7, 2.1f);
    EXPECT_EQ(grid.Rows().Pixels(0), 31);
    EXPECT_EQ(grid.Columns().Pixels(0), 151);
    // The total adds widths already rounded, 1057, where scaling all 504 points at once would give
    // 1058.
    EXPECT_EQ(grid.TotalWidth(), 7 * 151);
}

TEST(GridGeometryTest, HitTestTakesTheFarEdgeAndFourPixelsPastTheLastColumn)
{
    const CGridGeometry grid = NewReport(50, 7, 1.4f);
    const GridOrigin origin = OriginAt(1.4f);
    struct Case
    {
        int x;
        int y;
        bool found;
        int row;
        int column;
    };
    const Case cases[] = {
        {753, 30, true, 0, 6},  // 4 pixels past G's right edge (749)
        {752, 30, true, 0, 6},
        {754, 30, false, 0, -1},
        {100, 42, true, 0, 0},  // the bottom edge belongs to row 0
        {100, 43, true, 1, 0},
        {143, 43, true, 1, 0},
        {144, 43, true, 1, 1},
        {10, 10, true, 0, 0},   // on the headers: the first visible cell
    };
    for (const Case& c : cases) {
        const CGridGeometry::CellHit hit = grid.HitTestCell(c.x, c.y, origin);
        EXPECT_EQ(hit.found, c.found) << c.x << "," << c.y;
        EXPECT_EQ(hit.column, c.column) << c.x << "," << c.y;
        // On a miss only the column, -1, is defined by these cases; the row is left unchecked.
        if (c.found) {
            EXPECT_EQ(hit.row, c.row) << c.x << "," << c.y;
        }
    }
    const CGridGeometry::CellHit hit = grid.HitTestCell(200, 100, origin);
    EXPECT_EQ(hit.previousColumn, 0);
    EXPECT_EQ(hit.previousRow, 2);
    EXPECT_EQ(hit.rect, (EdgeRect{143, 84, 244, 105}));
}

TEST(GridGeometryTest, HitTestAndRectanglesFollowTheFirstVisibleCell)
{
    const CGridGeometry grid = NewReport(50, 7, 1.4f);
    GridOrigin origin = OriginAt(1.4f);
    origin.firstRow = 10;
    origin.firstColumn = 2;
    const CGridGeometry::CellHit hit = grid.HitTestCell(50, 25, origin);
    EXPECT_EQ(hit.row, 10);
    EXPECT_EQ(hit.column, 2);
    // A row above the first visible one lies above the header edge.
    EXPECT_EQ(grid.CellRect(8, 2, origin), (EdgeRect{42, 21 - 42, 143, 21 - 21}));
}

TEST(GridGeometryTest, FormatStateShowsOnlyTheFirstRepeat)
{
    const CGridGeometry grid = NewReport(50, 7, 1.4f, RowArea(10, 5, 0));
    const CGridAxis& rows = grid.Rows();
    EXPECT_EQ(rows.ExpandedCount(), 54);
    // Rows 11 to 14 are hidden repeats without height, so both distances are 11 rows of 21 pixels.
    EXPECT_EQ(rows.Offset(0, 15), rows.Offset(0, 11));
    EXPECT_EQ(rows.Next(10), 15);
    EXPECT_EQ(rows.Previous(15), 10);
    EXPECT_TRUE(rows.IsHidden(11));
    EXPECT_FALSE(rows.IsHidden(10));
    EXPECT_EQ(rows.FormatIndexOf(13), 10);
    // Past the area an expanded index is 4 ahead of its format index, as five repeats stand for
    // one row: 15 - 4 = 11.
    EXPECT_EQ(rows.FormatIndexOf(15), 11);
    EXPECT_EQ(grid.TotalHeight(), 50 * 21);
}

TEST(GridGeometryTest, DataStateShowsTheUsedRepeats)
{
    const CGridGeometry grid = NewReport(50, 7, 1.4f, RowArea(10, 5, 2));
    const CGridAxis& rows = grid.Rows();
    // Rows 0 to 12 are shown, 13 x 21 = 273; hidden rows 13 and 14 add nothing. Walking backwards
    // gives the same distance with a minus sign.
    EXPECT_EQ(rows.Offset(0, 15), 273);
    EXPECT_EQ(rows.Offset(15, 0), -273);
    EXPECT_EQ(rows.Next(11), 12);
    EXPECT_EQ(rows.Next(12), 15);
    EXPECT_EQ(rows.Previous(15), 12);
    EXPECT_EQ(rows.Pixels(13), 0);
    const GridOrigin origin = OriginAt(1.4f);
    // A hidden repeat is an empty rectangle where the next shown row begins.
    const EdgeRect hidden = grid.CellRect(13, 0, origin);
    EXPECT_EQ(hidden.top, 21 + 273);
    EXPECT_EQ(hidden.Height(), 0);
    EXPECT_EQ(grid.CellRect(15, 0, origin).top, 21 + 273);
    // y just below row 12 hits row 15.
    EXPECT_EQ(grid.HitTestCell(60, 21 + 273 + 1, origin).row, 15);
}

TEST(GridGeometryTest, DataStateWithNoRepeatUsedShowsNone)
{
    const CGridGeometry grid = NewReport(50, 7, 1.4f, RowArea(10, 5, -1));
    const CGridAxis& rows = grid.Rows();
    EXPECT_TRUE(rows.IsHidden(10));
    EXPECT_EQ(rows.Next(9), 15);
    EXPECT_EQ(rows.Previous(15), 9);
    EXPECT_EQ(rows.Offset(0, 15), 210);
}

TEST(GridGeometryTest, ScrollByPixelsWalksVisibleRowsUpToTheLimit)
{
    const CGridGeometry plain = NewReport(50, 7, 1.4f);
    const CGridAxis& rows = plain.Rows();
    EXPECT_EQ(rows.ScrollByPixels(0, 579), 27);  // 28 rows of 21 reach 588
    // A distance that ends exactly on a row's far edge stays in that row, as in the hit test; one
    // pixel more moves on.
    EXPECT_EQ(rows.ScrollByPixels(0, 21), 0);
    EXPECT_EQ(rows.ScrollByPixels(0, 22), 1);
    EXPECT_EQ(rows.ScrollByPixels(45, 10000), 48); // the limit: row count - 2
    EXPECT_EQ(rows.ScrollByPixels(20, -42), 18);
    EXPECT_EQ(rows.ScrollByPixels(1, -10000), 0);
    EXPECT_EQ(rows.ScrollByPixels(7, 0), 7);

    const CGridGeometry area = NewReport(50, 7, 1.4f, RowArea(10, 5, 2));
    EXPECT_EQ(area.Rows().ScrollLimit(), 50 - 2 + 5 - 2);
    EXPECT_EQ(area.Rows().ScrollByPixels(11, 43), 15); // 11, 12, then past the hidden repeats
    // Going back from 16, row 15 covers 21 pixels and row 12 covers 42, since 13 and 14 are
    // hidden. One more pixel needs row 11.
    EXPECT_EQ(area.Rows().ScrollByPixels(16, -42), 12);
    EXPECT_EQ(area.Rows().ScrollByPixels(16, -43), 11);
}

TEST(GridGeometryTest, WalksStopAtTheEightThousandPixelLimit)
{
    const CGridGeometry grid = NewReport(9999, 7, 1.4f);
    const GridOrigin origin = OriginAt(1.4f);
    // Row 9000 would really start near 189000 pixels; the walk gives up and reports the limit.
    // Likewise, a row does exist at y = 8100, but the hit test does not look that far.
    EXPECT_EQ(grid.CellRect(9000, 0, origin).top, CGridAxis::kWalkLimit);
    EXPECT_FALSE(grid.HitTestCell(60, 8100, origin).found);
}

} // namespace
