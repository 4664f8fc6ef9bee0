#include "view/LineScroller.h"

#include <gtest/gtest.h>

namespace {

CGridAxis Rows(int count, AxisLines lines = {})
{
    lines.formatCount = count;
    return CGridAxis(lines, 1.4f, [](int) { return 15; });
}

AxisLines Area(int start, int repeats, int lastShown)
{
    AxisLines lines;
    lines.hasArea = true;
    lines.areaStart = start;
    lines.areaRepeats = repeats;
    lines.lastShown = lastShown;
    return lines;
}

ScrollState StateAt(const CGridAxis& axis, int position, bool dataState = false)
{
    ScrollState state;
    state.position = position;
    state.maximum = CLineScroller::RangeMaximum(axis);
    state.visibleExtent = 579;
    state.lastVisible = axis.ScrollByPixels(position, state.visibleExtent);
    state.dataState = dataState;
    return state;
}

TEST(LineScrollerTest, LineStepsJumpOverTheHiddenRepeats)
{
    const CGridAxis rows = Rows(50, Area(10, 5, 2));
    const CLineScroller scroller(rows);
    EXPECT_EQ(scroller.NewFirstLine(ScrollCode::LineDown, StateAt(rows, 12, true)), 15);
    EXPECT_EQ(scroller.NewFirstLine(ScrollCode::LineDown, StateAt(rows, 11, true)), 12);
    EXPECT_EQ(scroller.NewFirstLine(ScrollCode::LineUp, StateAt(rows, 15, true)), 12);
    EXPECT_EQ(scroller.NewFirstLine(ScrollCode::LineUp, StateAt(rows, 0, true)), std::nullopt);
    const CGridAxis formatRows = Rows(50, Area(10, 5, 0));
    EXPECT_EQ(CLineScroller(formatRows).NewFirstLine(ScrollCode::LineDown, StateAt(formatRows, 10)), 15);
}

TEST(LineScrollerTest, PagesThumbAndEnds)
{
    const CGridAxis rows = Rows(100);
    const CLineScroller scroller(rows);
    EXPECT_EQ(rows.ScrollByPixels(0, 579), 27);
    EXPECT_EQ(scroller.NewFirstLine(ScrollCode::PageDown, StateAt(rows, 0)), 27);
    EXPECT_EQ(scroller.NewFirstLine(ScrollCode::PageUp, StateAt(rows, 27)), 0);
    EXPECT_EQ(scroller.NewFirstLine(ScrollCode::PageUp, StateAt(rows, 60)), 32);
    EXPECT_EQ(scroller.NewFirstLine(ScrollCode::Top, StateAt(rows, 60)), 0);
    EXPECT_EQ(scroller.NewFirstLine(ScrollCode::Bottom, StateAt(rows, 60)), 99);
    EXPECT_EQ(scroller.NewFirstLine(ScrollCode::Bottom, StateAt(rows, 99)), std::nullopt);
    // Only the released thumb scrolls.
    EXPECT_EQ(scroller.NewFirstLine(ScrollCode::ThumbTrack, StateAt(rows, 0), 40), std::nullopt);
    EXPECT_EQ(scroller.NewFirstLine(ScrollCode::ThumbPosition, StateAt(rows, 0), 40), 40);
    EXPECT_EQ(scroller.NewFirstLine(ScrollCode::ThumbPosition, StateAt(rows, 40), 40), std::nullopt);
    EXPECT_EQ(scroller.NewFirstLine(ScrollCode::EndScroll, StateAt(rows, 0)), std::nullopt);
}

TEST(LineScrollerTest, PageDownOnAWindowOfOneRowStillMovesOne)
{
    const CGridAxis rows = Rows(100);
    ScrollState state = StateAt(rows, 5);
    state.visibleExtent = 10;
    state.lastVisible = rows.ScrollByPixels(5, 10);
    EXPECT_EQ(state.lastVisible, 5);
    EXPECT_EQ(CLineScroller(rows).NewFirstLine(ScrollCode::PageDown, state), 6);
}

TEST(LineScrollerTest, ThumbOnAHiddenRepeatGoesPastItInTheDirectionOfTravel)
{
    const CGridAxis rows = Rows(50, Area(10, 5, 2));
    const CLineScroller scroller(rows);
    EXPECT_EQ(scroller.NewFirstLine(ScrollCode::ThumbPosition, StateAt(rows, 0, true), 13), 15);
    EXPECT_EQ(scroller.NewFirstLine(ScrollCode::ThumbPosition, StateAt(rows, 30, true), 13), 12);
}

TEST(LineScrollerTest, AnAreaOnTheLastFormatRowIsNotScrolledPast)
{
    // The area is the last of 20 format rows: data state stops at its last used repeat, format state at its
    // first.
    const CGridAxis data = Rows(20, Area(19, 5, 2));
    EXPECT_EQ(CLineScroller(data).NewFirstLine(ScrollCode::Bottom, StateAt(data, 0, true)), 21);
    EXPECT_EQ(CLineScroller(data).NewFirstLine(ScrollCode::ThumbPosition, StateAt(data, 0, true), 23), 21);
    const CGridAxis format = Rows(20, Area(19, 5, 0));
    EXPECT_EQ(CLineScroller(format).NewFirstLine(ScrollCode::Bottom, StateAt(format, 0)), 19);
}

TEST(WheelAccumulatorTest, DeltasAreSummedOneLinePerNotch)
{
    CWheelAccumulator wheel;
    EXPECT_EQ(wheel.AddVerticalDelta(120), -1);
    EXPECT_EQ(wheel.AddVerticalDelta(-120), 1);
    int lines = 0;
    for (int step = 0; step < 8; ++step)
        lines += wheel.AddVerticalDelta(-15);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(wheel.AddVerticalDelta(-60), 0);
    EXPECT_EQ(wheel.AddVerticalDelta(-60), 1);
    EXPECT_EQ(wheel.AddVerticalDelta(360), -3);
}

} // namespace
