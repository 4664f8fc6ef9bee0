// A chart item's extent: capped at 1500 pixels, matched to the natural size the chart was last drawn at, and
// the MulDiv rounding it is computed with.
#include "document/GraphItem.h"
#include "document/MulDiv.h"

#include <gtest/gtest.h>

namespace {

// Checks the rounding helper by itself, then a chart's size through its setters and through
// UpdateExtent. The last test fills the chart's fields directly, so no drawing is needed.
// UpdateExtent compares the natural size with the base stored earlier, scales the extent by their
// ratio and reports whether the base moved.
TEST(GraphItemExtentTest, MulDivRoundsHalvesAwayFromZero)
{
    struct Case
    {
        int number, numerator, denominator, result;
    };
    // A zero denominator and a result too large for int both give -1, which is also a genuine
    // result in the last row (-0.5 rounds to -1). INT_MAX * 2 / 2 survives because only the final
    // result has to fit.
    const Case cases[] = {
        {5, 1, 2, 3},    {-5, 1, 2, -3},  {5, -1, 2, -3},  {4, 1, 3, 1},       {2540, 10, 254, 100},
        {7, 3, 0, -1},   {INT_MAX, 4, 2, -1},               {INT_MAX, 2, 2, INT_MAX}, {1, 1, -2, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.result)
            << c.number << " " << c.numerator << " " << c.denominator;
}

TEST(GraphItemExtentTest, TheExtentIsCappedAt1500)
{
    CGraphItem chart;
    chart.SetExtent(QSize(2000, 800));
    EXPECT_EQ(chart.GetExtent(), QSize(1500, 800));
    chart.SetRect(QRect(10, 20, 1600, 100));
    EXPECT_EQ(chart.GetRect(), QRect(10, 20, 1500, 100));
}

TEST(GraphItemExtentTest, TheNaturalSizeSetsOrScalesTheExtent)
{
    struct Case
    {
        const char* what;
        QSize base;
        QSize extent;
        QSize natural;
        bool editing;
        QSize result;
        bool changed;
    };
    // Without a base, 2540 becomes 100 pixels, a division by 25.4. With one, the extent scales:
    // 120 * 5080 / 2540 = 240. During editing the extent stays, yet the result is true because the
    // base still moves.
    const Case cases[] = {
        {"first drawing", {0, 0}, {0, 0}, {2540, 1270}, false, {100, 50}, true},
        {"unchanged", {2540, 1270}, {120, 60}, {2540, 1270}, false, {120, 60}, false},
        {"doubled", {2540, 1270}, {120, 60}, {5080, 2540}, false, {240, 120}, true},
        {"doubled while edited", {2540, 1270}, {120, 60}, {5080, 2540}, true, {120, 60}, true},
        {"never drawn", {2540, 1270}, {120, 60}, {0, 0}, false, {120, 60}, false},
    };
    for (const Case& c : cases) {
        CGraphItem chart;
        chart.baseExtent = c.base;
        chart.extent = c.extent;
        chart.naturalSize = c.natural;
        EXPECT_EQ(chart.UpdateExtent(c.editing), c.changed) << c.what;
        EXPECT_EQ(chart.GetExtent(), c.result) << c.what;
        if (c.changed) {
            EXPECT_EQ(chart.baseExtent, c.natural) << c.what;
        }
    }
}

} // namespace
