// The item tracker: where its handles sit, what a point hits, how it hatches, and how a drag follows the mouse
// within the minimum and maximum sizes.
#include "charts/ItemTracker.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The size limits keep their defaults here, and the drag cases below depend on them.
CItemTracker Tracker(GdiRect rect, int style)
{
    CItemTracker tracker;
    tracker.rect = rect;
    tracker.style = style;
    return tracker;
}

TEST(ItemTrackerTest, HandlesAreCentredOnCornersAndSides)
{
    // Handles are 7 pixels wide and start 4 before their point: the corner at 100 gives 96 to 103,
    // the middle of the top side at 150 gives 146 to 153. Numbers 0 to 3 go clockwise from the top
    // left corner, 4 to 7 clockwise from the top side.
    const CItemTracker tracker = Tracker({100, 100, 200, 150}, CItemTracker::kResizeInside);
    EXPECT_EQ(tracker.GetHandleRect(0), (GdiRect{96, 96, 103, 103}));
    EXPECT_EQ(tracker.GetHandleRect(2), (GdiRect{196, 146, 203, 153}));
    EXPECT_EQ(tracker.GetHandleRect(4), (GdiRect{146, 96, 153, 103}));
    EXPECT_EQ(tracker.GetHandleRect(5), (GdiRect{196, 121, 203, 128}));
    EXPECT_EQ(tracker.GetHandleMask(), 0xFF);
    // A solid line moves the handles out with the line.
    EXPECT_EQ(Tracker({100, 100, 200, 150}, CItemTracker::kResizeInside | CItemTracker::kSolidLine).GetHandleRect(0),
              (GdiRect{95, 95, 102, 102}));
}

TEST(ItemTrackerTest, ShortSidesShowNoMiddleHandles)
{
    struct Case
    {
        GdiRect rect;
        int mask;
    };
    // Bit n of the mask stands for handle n. A width of 25 clears bits 4 and 6, the top and bottom
    // middles, which leaves 0xAF; a height of 25 clears 5 and 7, which leaves 0x5F. From 26 pixels
    // on the middle handles are back.
    const Case cases[] = {
        {{0, 0, 25, 100}, 0xAF},
        {{0, 0, 26, 100}, 0xFF},
        {{0, 0, 100, 25}, 0x5F},
        {{0, 0, 100, 26}, 0xFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tracker(c.rect, CItemTracker::kResizeInside).GetHandleMask(), c.mask) << c.rect.right;
    // Handles of a small item shrink to half its smaller side.
    EXPECT_EQ(Tracker({0, 0, 10, 40}, CItemTracker::kResizeInside).GetHandleSize(), 5);
    // Outside handles keep the full 7 pixels, whereas the inside ones above shrink to 10 / 2 = 5.
    EXPECT_EQ(Tracker({0, 0, 10, 40}, CItemTracker::kResizeOutside).GetHandleSize(), 7);
}

TEST(ItemTrackerTest, PointsHitHandlesTheInsideOrNothing)
{
    const CItemTracker tracker = Tracker({100, 100, 200, 150}, CItemTracker::kResizeInside | CItemTracker::kSolidLine);
    // Handles are tried before the inside: (199, 100) lies in the item but hits handle 1. 8 means
    // inside and -1 nothing. (120, 98) is level with the top handles but between two of them and
    // outside the item, so it hits nothing.
    const std::pair<QPoint, int> cases[] = {
        {{96, 96}, 0},   {{199, 100}, 1}, {{200, 150}, 2}, {{100, 150}, 3}, {{150, 99}, 4},
        {{150, 125}, 8}, {{300, 300}, -1}, {{120, 98}, -1}, {{120, 100}, 8},
    };
    for (const auto& [point, hit] : cases)
        EXPECT_EQ(tracker.HitTest(point), hit) << point.x() << "," << point.y();
    // y = 96 is 4 pixels above the item, in the hatched band, and away from the handles.
    const CItemTracker hatched = Tracker({100, 100, 200, 150}, CItemTracker::kResizeOutside | CItemTracker::kHatchedBorder);
    EXPECT_EQ(hatched.CursorIndex(QPoint(120, 96)), CItemTracker::kCursorBorder);
    // Without handles the true rectangle is what counts.
    EXPECT_EQ(Tracker({100, 100, 200, 150}, CItemTracker::kSolidLine).HitTest(QPoint(100, 100)), 8);
}

TEST(ItemTrackerTest, AnInvertedRectangleMirrorsItsHandles)
{
    // Left is greater than right and top greater than bottom, so both axes are mirrored: corner 0
    // becomes the opposite corner 2, right becomes left and top becomes bottom. The inside, 8, has
    // no mirror image.
    const CItemTracker tracker = Tracker({200, 150, 100, 100}, CItemTracker::kResizeInside);
    EXPECT_EQ(tracker.NormalizeHit(0), 2);
    EXPECT_EQ(tracker.NormalizeHit(5), 7);
    EXPECT_EQ(tracker.NormalizeHit(4), 6);
    EXPECT_EQ(tracker.NormalizeHit(8), 8);
}

TEST(ItemTrackerTest, TheHatchIsBlackWhereXPlusYModFourIsThree)
{
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The block ends the painter, so drawing is finished before the pixels are read.
        QPainter painter(&image);
        Tracker({10, 10, 50, 50}, CItemTracker::kHatchInside).Draw(painter);
        Tracker({10, 10, 50, 50}, CItemTracker::kHatchedBorder | CItemTracker::kResizeOutside).Draw(painter);
    }
    // The loop stays 2 pixels within the item's edges. At (12, 12) the sum 24 leaves 0, so white;
    // at (12, 15) the sum 27 leaves 3, so black. The four border points further down are
    // neighbours and span one whole period of the pattern, with (21, 6) as its black pixel.
    for (int y = 12; y < 48; ++y)
        for (int x = 12; x < 48; ++x)
            ASSERT_EQ(image.pixelColor(x, y), (x + y) % 4 == 3 ? QColor(Qt::black) : QColor(Qt::white)) << x << "," << y;
    // The border band between the item and its handles, away from them.
    for (const QPoint point : {QPoint(20, 6), QPoint(21, 6), QPoint(22, 6), QPoint(23, 6)})
        EXPECT_EQ(image.pixelColor(point), (point.x() + point.y()) % 4 == 3 ? QColor(Qt::black) : QColor(Qt::white));
}

TEST(ItemTrackerTest, ADragFollowsTheMouseWithinItsLimits)
{
    struct Case
    {
        const char* what;
        QPoint press;
        QPoint release;
        GdiRect result;
    };
    // The default limits show in the results: 1500 pixels at most in width and height, 14 at
    // least. A release at (102, 102) would leave 2 by 2, so the moving corner stops at 100 + 14 =
    // 114. Dragging the left side takes x from the mouse and ignores its y of 300.
    const Case cases[] = {
        {"move", {150, 125}, {170, 135}, {120, 110, 220, 160}},
        {"bottom-right", {200, 150}, {250, 180}, {100, 100, 250, 180}},
        {"wider than the limit", {200, 150}, {1590, 150}, {100, 100, 1600, 150}},
        {"higher than the limit", {150, 150}, {150, 1700}, {100, 100, 200, 1600}},
        {"below the minimum", {200, 150}, {102, 102}, {100, 100, 114, 114}},
        {"left side", {100, 125}, {80, 300}, {80, 100, 200, 150}},
    };
    for (const Case& c : cases) {
        CItemTracker tracker = Tracker({100, 100, 200, 150}, CItemTracker::kResizeInside);
        ASSERT_TRUE(tracker.BeginTrack(c.press, false)) << c.what;
        // The stop halfway shows that the result depends on the press and release points and does
        // not add up the steps between them.
        tracker.TrackTo((c.press + c.release) / 2);
        EXPECT_TRUE(tracker.EndTrack(c.release)) << c.what;
        EXPECT_EQ(tracker.rect, c.result) << c.what;
        EXPECT_FALSE(tracker.IsTracking());
    }
}

TEST(ItemTrackerTest, ACancelledOrMissedDragChangesNothing)
{
    CItemTracker tracker = Tracker({100, 100, 200, 150}, CItemTracker::kResizeInside);
    EXPECT_FALSE(tracker.BeginTrack(QPoint(400, 400), false));
    ASSERT_TRUE(tracker.BeginTrack(QPoint(150, 125), false));
    // TrackTo reports a change here, and CancelTrack must still leave the rectangle as it was
    // before the press.
    EXPECT_TRUE(tracker.TrackTo(QPoint(300, 300)));
    tracker.CancelTrack();
    EXPECT_EQ(tracker.rect, (GdiRect{100, 100, 200, 150}));
    ASSERT_TRUE(tracker.BeginTrack(QPoint(150, 125), false));
    // Releasing at the press point returns false, so a caller can tell a plain click from a drag
    // that changed the item.
    EXPECT_FALSE(tracker.EndTrack(QPoint(150, 125)));
}

TEST(ItemTrackerTest, AnInvertingDragCrossesOverKeepingTheMinimum)
{
    CItemTracker tracker = Tracker({100, 100, 200, 150}, CItemTracker::kResizeInside);
    tracker.minSize = QSize(8, 8);
    // The second argument allows the dragged corner to cross the fixed one. The rectangle then
    // stays inverted, with right 50 below left 100, while DragRect gives the same area in normal
    // order.
    ASSERT_TRUE(tracker.BeginTrack(QPoint(200, 150), true));
    tracker.EndTrack(QPoint(50, 60));
    EXPECT_EQ(tracker.rect, (GdiRect{100, 100, 50, 60}));
    EXPECT_EQ(tracker.DragRect(), (GdiRect{50, 60, 100, 100}));
    ASSERT_TRUE(tracker.BeginTrack(QPoint(50, 60), true));
    // The release leaves 3 by 4 pixels on the inverted side. The minimum of 8 is kept on that
    // side, so the corner goes to 100 - 8 = 92 and does not jump across to 108.
    tracker.EndTrack(QPoint(97, 96));
    EXPECT_EQ(tracker.rect, (GdiRect{100, 100, 92, 92}));
}

} // namespace
