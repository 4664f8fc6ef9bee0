// The chart window's element drag without a window: picking, moving and sizing the five elements.
#include "charts/ChartElementDrag.h"

#include <gtest/gtest.h>

namespace {

const QSize kClient(400, 300);

// The title is 60 wide and 20 high, the chart area 200 by 160, and they don't overlap, so each
// press point below hits one element at most. Expected results are worked out from these numbers.
ChartSettings Layout()
{
    ChartSettings settings;
    settings.SetRect(ChartSettings::kTitleRect, GdiRect{300, 10, 360, 30}.ToStored());
    settings.SetRect(ChartSettings::kChartRect, GdiRect{50, 40, 250, 200}.ToStored());
    return settings;
}

// Converts the stored form back to the GdiRect that Layout started from, so results compare in
// client coordinates.
GdiRect RectOf(const ChartSettings& settings, ChartElement element)
{
    return GdiRect::FromStored(settings.ElementRect(element));
}

} // namespace

// The shift is measured from the press point, not from the first move: for "within", 281 - 310 =
// -29 takes the left side from 300 to 271, and 35 - 15 = 20 takes the top from 10 to 30. At an
// edge the title keeps its width of 60: it stops with its right side at 395 or its left side at 0.
TEST(ChartElementDrag, ATitleDraggedPastAnEdgeStopsInsideTheClientArea)
{
    const struct
    {
        const char* name;
        QPoint to;
        GdiRect expected;
    } cases[] = {
        {"right edge", {450, 15}, {335, 10, 395, 30}},
        {"left edge", {-200, 15}, {0, 10, 60, 30}},
        {"within", {281, 35}, {271, 30, 331, 50}},
    };
    for (const auto& c : cases) {
        ChartSettings settings = Layout();
        ChartElementDrag drag;
        ASSERT_EQ(drag.Press(settings, {310, 15}), ChartElement::Title) << c.name;
        // False means nothing to redraw yet; this move only changes the phase, so every drag here
        // needs a second one.
        EXPECT_FALSE(drag.MoveTo({311, 15}, kClient)) << "the first move only starts moving";
        EXPECT_EQ(drag.CurrentPhase(), ChartElementDrag::Phase::Moving);
        drag.MoveTo(c.to, kClient);
        ASSERT_TRUE(drag.Outline()) << c.name;
        // Release is what writes the new rectangle into the settings; afterwards the drag is idle
        // but the title stays selected.
        EXPECT_TRUE(drag.Release(c.to, kClient, settings)) << c.name;
        EXPECT_EQ(RectOf(settings, ChartElement::Title), c.expected) << c.name;
        EXPECT_EQ(drag.CurrentPhase(), ChartElementDrag::Phase::Idle);
        EXPECT_EQ(drag.Selection(), ChartElement::Title);
    }
}

TEST(ChartElementDrag, SizingTheChartAreaPastItsOppositeCornerLeavesANormalisedRectangle)
{
    ChartSettings settings = Layout();
    ChartElementDrag drag;
    ASSERT_EQ(drag.Press(settings, {100, 100}), ChartElement::ChartArea);
    // Still needed for what follows, since it selects the chart area and handles respond only on a
    // selected one.
    EXPECT_FALSE(drag.Release({100, 100}, kClient, settings)) << "a press without a move changes nothing";
    EXPECT_EQ(drag.Hover(settings, {250, 200}), ChartElementDrag::kCursorDiagonalDown);
    EXPECT_EQ(drag.HandleInUse(), 4);
    ASSERT_EQ(drag.Press(settings, {250, 200}), ChartElement::ChartArea);
    drag.MoveTo({251, 201}, kClient);
    // Handle 4 is the bottom right corner, so (50, 40) stays fixed. Dragged to (20, 20), the sides
    // would be left 50, top 40, right 20, bottom 20; they are swapped into 20, 20, 50, 40.
    drag.MoveTo({20, 20}, kClient);
    ASSERT_TRUE(drag.Release({20, 20}, kClient, settings));
    EXPECT_EQ(RectOf(settings, ChartElement::ChartArea), (GdiRect{20, 20, 50, 40}));
    EXPECT_EQ(drag.HandleInUse(), 0);
}

TEST(ChartElementDrag, HandlesShowTheirDirectionsOnlyForTheSelectedChartArea)
{
    ChartSettings settings = Layout();
    ChartElementDrag drag;
    EXPECT_EQ(drag.Hover(settings, {250, 200}), 0) << "nothing selected";
    drag.Press(settings, {100, 100});
    drag.Release({100, 100}, kClient, settings);
    // Handles 1 to 4 are the corners, 5 to 8 the middles of the top, bottom, left and right sides:
    // 150 lies halfway between 50 and 250, 120 halfway between 40 and 200. The last point is
    // inside the area but on no handle.
    const struct
    {
        QPoint at;
        int cursor;
        int handle;
    } cases[] = {
        {{50, 40}, ChartElementDrag::kCursorDiagonalDown, 1},
        {{250, 40}, ChartElementDrag::kCursorDiagonalUp, 2},
        {{50, 200}, ChartElementDrag::kCursorDiagonalUp, 3},
        {{150, 40}, ChartElementDrag::kCursorVertical, 5},
        {{150, 200}, ChartElementDrag::kCursorVertical, 6},
        {{50, 120}, ChartElementDrag::kCursorHorizontal, 7},
        {{250, 120}, ChartElementDrag::kCursorHorizontal, 8},
        {{120, 120}, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drag.Hover(settings, c.at), c.cursor) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(drag.HandleInUse(), c.handle);
    }
    // The last case left no handle in use, so the pointer goes back to the top one before the
    // press.
    drag.Hover(settings, {150, 40});
    ASSERT_EQ(drag.Press(settings, {150, 40}), ChartElement::ChartArea);
    drag.MoveTo({150, 41}, kClient);
    drag.MoveTo({150, 10}, kClient);
    ASSERT_TRUE(drag.Release({150, 10}, kClient, settings));
    EXPECT_EQ(RectOf(settings, ChartElement::ChartArea), (GdiRect{50, 10, 250, 200})) << "only the top moved";
}

TEST(ChartElementDrag, APressOnNothingLeavesNoSelection)
{
    ChartSettings settings = Layout();
    ChartElementDrag drag;
    drag.Press(settings, {310, 15});
    drag.Release({310, 15}, kClient, settings);
    // This point lies outside both rectangles, and pressing there also drops the title selected
    // just before.
    EXPECT_EQ(drag.Press(settings, {380, 280}), ChartElement::None);
    EXPECT_EQ(drag.Selection(), ChartElement::None);
    EXPECT_EQ(drag.CurrentPhase(), ChartElementDrag::Phase::Idle);
    // With no element pressed, moving and releasing both report false.
    EXPECT_FALSE(drag.MoveTo({390, 290}, kClient));
    EXPECT_FALSE(drag.Release({390, 290}, kClient, settings));
}
