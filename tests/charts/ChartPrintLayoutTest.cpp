// The chart frame's printing: pages too small are refused, the chart is cut into as many pages across and
// down as it needs, and each page shows its tile.
#include "charts/ChartPrintLayout.h"

#include <gtest/gtest.h>

namespace {

// A page of 1440 x 2016 twips holds 100.8 x 141.12 sheet pixels at a print scale of 1.
constexpr QSize kPage(1440, 2016);

TEST(ChartPrintLayoutTest, PagesUnder1200By600TwipsAreRefused)
{
    const QRect chart(0, 0, 50, 50);
    EXPECT_FALSE(ChartPrintLayout::Make(QSize(1199, 2000), chart, 1.0).has_value());
    EXPECT_FALSE(ChartPrintLayout::Make(QSize(2000, 599), chart, 1.0).has_value());
    EXPECT_TRUE(ChartPrintLayout::Make(QSize(1200, 600), chart, 1.0).has_value());
}

TEST(ChartPrintLayoutTest, AChartTakesAsManyPagesAsItNeedsEachWay)
{
    struct Case
    {
        QRect chart;
        double scale;
        int columns;
        int rows;
    };
    // 1.5 pages wide is 151.2 pixels; a page wide is 100.8 (1440 twips exactly at 100.8 x 14.2857...).
    const Case cases[] = {
        {QRect(30, 40, 152, 70), 1.0, 2, 1},
        {QRect(30, 40, 100, 70), 1.0, 1, 1},
        {QRect(0, 0, 303, 283), 1.0, 4, 3},
        {QRect(0, 0, 152, 70), 0.5, 1, 1},
    };
    for (const Case& c : cases) {
        const auto layout = ChartPrintLayout::Make(kPage, c.chart, c.scale);
        ASSERT_TRUE(layout.has_value());
        EXPECT_EQ(layout->Columns(), c.columns) << c.chart.width();
        EXPECT_EQ(layout->Rows(), c.rows) << c.chart.height();
        EXPECT_EQ(layout->PageCount(), c.columns * c.rows);
    }
}

TEST(ChartPrintLayoutTest, EachPageShowsItsTileLeftToRightThenDown)
{
    const auto layout = ChartPrintLayout::Make(kPage, QRect(0, 0, 210, 200), 1.0);
    ASSERT_TRUE(layout.has_value());
    ASSERT_EQ(layout->Columns(), 3);
    ASSERT_EQ(layout->Rows(), 2);
    const QSize chart(int(210 * ChartPrintLayout::kTwipsPerPixel), int(200 * ChartPrintLayout::kTwipsPerPixel));
    EXPECT_EQ(layout->ChartOnPage(1), QRect(QPoint(0, 0), chart));
    EXPECT_EQ(layout->ChartOnPage(3), QRect(QPoint(-2880, 0), chart));
    EXPECT_EQ(layout->ChartOnPage(5), QRect(QPoint(-1440, -2016), chart));
    EXPECT_FALSE(layout->ChartOnPage(0).has_value());
    EXPECT_FALSE(layout->ChartOnPage(7).has_value());
}

} // namespace
