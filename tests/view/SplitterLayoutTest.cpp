/*
 * Checks the pixel arithmetic of the report window's lower and right edges on plain rectangles,
 * without creating a widget. The splitter layout divides a client area into panes, bars, split
 * boxes and the strip; the page tab layout divides the strip into buttons, tabs and a sizing box,
 * and maps an x position back to one of them. Hit tests take the geometry that Compute returned,
 * so both must come from the same input state.
 */
#include "view/PageTabLayout.h"
#include "view/SplitterLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(SplitterLayoutTest, TheTabAreaFollowsPaneColumnZeroAndNeverGetsNarrowerThanSeven)
{
    const CSplitterLayout layout;
    // The width keeps its share of the pane column: 230 * 1035 / 690 = 345.
    EXPECT_EQ(layout.ScaleTabArea(230, 690, 1035), 345);
    EXPECT_EQ(layout.ScaleTabArea(345, 1035, 690), 230);
    // In proportion this would be 3. The cap of 10 - 9 - 7 is even negative, so the minimum of 7
    // has to win over the cap.
    EXPECT_EQ(layout.ScaleTabArea(230, 690, 10), 7);
    EXPECT_EQ(layout.ScaleTabArea(8, 690, 100), 7);
    // Capped so the splitter bar, the border and the sizing box still fit.
    EXPECT_EQ(layout.ScaleTabArea(690, 700, 700), 700 - 9 - 7);
    // A minimised window keeps the width: no division by zero.
    EXPECT_EQ(layout.ScaleTabArea(230, 0, 500), 230);
    EXPECT_EQ(layout.ScaleTabArea(230, 690, 0), 230);
    EXPECT_EQ(layout.ScaleTabArea(230, 690, -5), 230);
}

TEST(SplitterLayoutTest, OnePaneWithBothSplitBoxesAndTheStripUnderTheFirstBar)
{
    const CSplitterLayout layout;
    SplitterLayoutInput input;
    // Bars are 17 thick, which leaves 690 x 400 inside.
    input.client = QSize(707, 417);
    input.tabAreaWidth = 230;
    input.stripExpanded = true;
    const SplitterGeometry geometry = layout.Compute(input);
    EXPECT_EQ(geometry.inside, QRect(0, 0, 690, 400));
    EXPECT_EQ(geometry.panes[0][0], QRect(0, 0, 690, 400));
    // The bar gives up room at both ends, 230 for the tabs and 7 for the split box, so it runs
    // from 230 to 683.
    EXPECT_EQ(geometry.horizontalBars[0], QRect(230, 400, 690 - 230 - 7, 17));
    EXPECT_EQ(geometry.columnSplitBox, QRect(683, 400, 7, 17));
    EXPECT_EQ(geometry.rowSplitBox, QRect(690, 0, 17, 7));
    EXPECT_EQ(geometry.verticalBars[0], QRect(690, 7, 17, 393));
    EXPECT_EQ(geometry.sizeBox, QRect(690, 400, 17, 17));
    // Reaches beneath the first scroll bar instead of ending at the tab area; only the last 9
    // pixels are left out.
    EXPECT_EQ(geometry.tabStrip, QRect(0, 400, 690 - 9, 17));
    EXPECT_EQ(geometry.tabAreaWidth, 230);
    // Collapsed, the first bar starts after the state button (the default row header).
    input.stripExpanded = false;
    input.tabAreaWidth = 42;
    EXPECT_EQ(layout.Compute(input).horizontalBars[0].left(), 42);
}

TEST(SplitterLayoutTest, FourPanesShareBarsPerColumnAndRow)
{
    const CSplitterLayout layout;
    SplitterLayoutInput input;
    input.client = QSize(707, 417);
    input.paneRows = 2;
    input.paneColumns = 2;
    // The splitter bar takes 7 pixels after the first pane: the second row starts at 107 and keeps
    // 400 - 107 = 293, the second column starts at 307 and keeps 383.
    input.row0Height = 100;
    input.column0Width = 300;
    input.tabAreaWidth = 120;
    input.stripExpanded = true;
    const SplitterGeometry geometry = layout.Compute(input);
    EXPECT_EQ(geometry.panes[0][0], QRect(0, 0, 300, 100));
    EXPECT_EQ(geometry.panes[0][1], QRect(307, 0, 383, 100));
    EXPECT_EQ(geometry.panes[1][0], QRect(0, 107, 300, 293));
    EXPECT_EQ(geometry.panes[1][1], QRect(307, 107, 383, 293));
    // The tab area shortens only the bar of column 0. No split box is taken off here, since both
    // directions are already split.
    EXPECT_EQ(geometry.horizontalBars[0], QRect(120, 400, 180, 17));
    EXPECT_EQ(geometry.horizontalBars[1], QRect(307, 400, 383, 17));
    EXPECT_EQ(geometry.verticalBars[0], QRect(690, 0, 17, 100));
    EXPECT_EQ(geometry.verticalBars[1], QRect(690, 107, 17, 293));
    EXPECT_TRUE(geometry.rowSplitBox.isNull());
    EXPECT_TRUE(geometry.columnSplitBox.isNull());
    EXPECT_EQ(geometry.columnSplitterBar, QRect(300, 0, 7, 400));
    EXPECT_EQ(geometry.rowSplitterBar, QRect(0, 100, 690, 7));
}

PageTabLayoutInput StripOf(int pages, int width = 600)
{
    PageTabLayoutInput input;
    input.width = width;
    input.height = 17;
    input.stateButtonWidth = 42;
    input.navigationButtonWidth = 18;
    input.tabAreaRight = width;
    input.expanded = true;
    input.pages = {pages, 1, 1};
    // Fixed, so that positions do not depend on a font. A caption of 40 makes a tab 60 wide.
    input.captionWidth = [](int) { return 40; };
    return input;
}

TEST(PageTabLayoutTest, ButtonsThenEveryTabThatStartsInTheArea)
{
    const PageTabGeometry geometry = CPageTabLayout::Compute(StripOf(5));
    EXPECT_EQ(geometry.stateButton, QRect(0, 0, 42, 17));
    EXPECT_EQ(geometry.navigationButtons[3], QRect(42 + 54, 0, 18, 17));
    // The state button, four navigation buttons of 18 and a gap of 4 put the first tab at 118.
    EXPECT_EQ(geometry.tabArea.left(), 42 + 72 + 4);
    EXPECT_EQ(geometry.sizingBox, QRect(593, 0, 7, 17));
    ASSERT_EQ(geometry.tabs.size(), 5u);
    EXPECT_EQ(geometry.tabs[0].rect, QRect(118, 0, 60, 17));
    EXPECT_EQ(geometry.tabs[4].page, 5);

    // 60 pages: no cap of 20; the tabs stop at the first that would start past the area.
    const PageTabGeometry many = CPageTabLayout::Compute(StripOf(60, 2000));
    // Rounded up, since a tab that merely starts inside counts: 1934 / 60 gives 32. The last
    // starts at 1978, before the limit of 1993; the next would start at 2038.
    EXPECT_EQ(many.tabs.size(), size_t((2000 - 7 - 118 + 59) / 60));
    EXPECT_LT(many.tabs.back().rect.left(), 2000 - 7);
}

TEST(PageTabLayoutTest, HitTestOrderAndClamping)
{
    PageTabLayoutInput input = StripOf(5);
    const PageTabGeometry geometry = CPageTabLayout::Compute(input);
    using Part = CPageTabLayout::Part;
    EXPECT_EQ(CPageTabLayout::HitTest(geometry, true, 10).part, Part::StateButton);
    EXPECT_EQ(CPageTabLayout::HitTest(geometry, true, 50).part, Part::First);
    // The last pixel of the third button, which covers 78 to 95.
    EXPECT_EQ(CPageTabLayout::HitTest(geometry, true, 95).part, Part::Next);
    // Also inside the first tab, which begins at 118: the start of the area is tested before the
    // tabs.
    EXPECT_EQ(CPageTabLayout::HitTest(geometry, true, 120).part, Part::TabAreaStart);
    // Two tabs of 60 past 118, then 30 into the third, which is page 3.
    const CPageTabLayout::Hit third = CPageTabLayout::HitTest(geometry, true, 118 + 120 + 30);
    EXPECT_EQ(third.part, Part::Tab);
    EXPECT_EQ(third.page, 3);
    EXPECT_EQ(CPageTabLayout::HitTest(geometry, true, 595).part, Part::SizingBox);
    // Five tabs end at 418, so this is empty space before the sizing box at 593.
    EXPECT_EQ(CPageTabLayout::HitTest(geometry, true, 500).part, Part::None);

    // Collapsed: the sizing box is the last 7 pixels of the state button and comes first.
    input.expanded = false;
    input.tabAreaRight = 42;
    const PageTabGeometry collapsed = CPageTabLayout::Compute(input);
    // The box covers 35 to 41 within the button's 0 to 41, so testing the button first would make
    // it unreachable.
    EXPECT_EQ(CPageTabLayout::HitTest(collapsed, false, 36).part, Part::SizingBox);
    EXPECT_EQ(CPageTabLayout::HitTest(collapsed, false, 34).part, Part::StateButton);
    EXPECT_EQ(CPageTabLayout::HitTest(collapsed, false, 80).part, Part::None);

    EXPECT_EQ(CPageTabLayout::Clamp({3, 7, 9}).currentPage, 3);
    EXPECT_EQ(CPageTabLayout::Clamp({3, 7, 9}).firstVisibleTab, 3);
    // A count that is too large falls back to 1 page and is not cut to a maximum.
    EXPECT_EQ(CPageTabLayout::Clamp({100000, 1, 1}).pageCount, 1);
    EXPECT_EQ(CPageTabLayout::Clamp({0, 0, 0}).pageCount, 1);
}

} // namespace
