// The layout of a new chart, its scaling with the chart's size and the moving of an element inside the window.
#include "charts/ChartLayout.h"

#include <gtest/gtest.h>

namespace {

// The edges are cut to whole pixels, not rounded. For a width of 300, one sixteenth is 18.75 and
// gives 18, and fifteen are 281.25 and give 281. Neighbours share an edge: the Y title ends at 56
// where the chart begins, and the legend begins at 243 where it ends.
TEST(ChartLayoutTest, ANewChartIsLaidOutInSixteenthsOfItsFrame)
{
    ChartSettings settings;
    ChartLayout::DefaultChartLayout(settings, QSize(300, 200));
    EXPECT_EQ(GdiRect::FromStored(settings.Rect(ChartSettings::kChartRect)), (GdiRect{56, 37, 243, 162}));
    EXPECT_EQ(GdiRect::FromStored(settings.Rect(ChartSettings::kLegendRect)), (GdiRect{243, 37, 281, 162}));
    EXPECT_EQ(GdiRect::FromStored(settings.Rect(ChartSettings::kYTitleRect)), (GdiRect{18, 37, 56, 162}));
    EXPECT_EQ(GdiRect::FromStored(settings.Rect(ChartSettings::kSpareRect)), (GdiRect{56, 175, 243, 200}));
}

TEST(ChartLayoutTest, ScalingRoundsHalvesUpAndKeepsFontsReadable)
{
    struct Case
    {
        double sx;
        double sy;
        GdiRect chart;
        int fontHeight;
    };
    // At half height the top edge 37 becomes 18.5 and rounds to 19. At 0.01 the bottom edge 162
    // becomes 1.62 and rounds to 2, while a font is kept at a height of 1 at least. A factor of
    // zero flattens the rectangles but leaves the fonts at 10.
    const Case cases[] = {
        {2.0, 0.5, {112, 19, 486, 81}, 5},
        {1.0, 0.0, {56, 0, 243, 0}, 10},
        {1.0, 0.01, {56, 0, 243, 2}, 1},
    };
    for (const Case& c : cases) {
        ChartSettings settings;
        ChartLayout::DefaultChartLayout(settings, QSize(300, 200));
        for (const int font : {ChartSettings::kXTitleFont, ChartSettings::kYTitleFont, ChartSettings::kTitleFont})
            settings.SetFont(font, ChartFont{});
        const QByteArray before = settings.Bytes();
        ChartLayout::ScaleChartLayout(settings, c.sx, c.sy);
        EXPECT_EQ(GdiRect::FromStored(settings.Rect(ChartSettings::kChartRect)), c.chart) << c.sx << " " << c.sy;
        for (const int font : {ChartSettings::kXTitleFont, ChartSettings::kYTitleFont, ChartSettings::kTitleFont})
            EXPECT_EQ(settings.Font(font).height, c.fontHeight);
        // Nothing outside the rectangles and font heights changes.
        EXPECT_EQ(settings.Bytes().mid(96, 240 - 96), before.mid(96, 240 - 96));
    }
}

TEST(ChartLayoutTest, AnElementStopsInsideTheWindow)
{
    struct Case
    {
        int handle;
        int dx;
        int dy;
        GdiRect moved;
    };
    const GdiRect title{300, 10, 360, 30};
    // The window is 400 x 300 and an element stops five pixels short of its right and bottom
    // edges, but may touch the left and top ones. Moving by 100 would put the right edge at 460,
    // so it stops at 395 and the width of 60 is kept. A side handle ignores the other direction,
    // and the left edge may pass the right one, as 380 against 360 shows.
    const Case cases[] = {
        {ChartLayout::kMove, 100, 0, {335, 10, 395, 30}},
        {ChartLayout::kMove, -400, -50, {0, 0, 60, 20}},
        {ChartLayout::kBottomRight, 100, 500, {300, 10, 395, 295}},
        {ChartLayout::kTopLeft, -20, 5, {280, 15, 360, 30}},
        {ChartLayout::kLeft, 80, 40, {380, 10, 360, 30}},
        {ChartLayout::kBottom, 10, 40, {300, 10, 360, 70}},
    };
    for (const Case& c : cases) {
        GdiRect moved;
        int dx = c.dx;
        int dy = c.dy;
        ChartLayout::MoveElementRect(moved, title, dx, dy, c.handle, QSize(400, 300));
        EXPECT_EQ(moved, c.moved) << c.handle << " " << c.dx;
    }
}

} // namespace
