// An item dragged over a report view: the outline kept inside the sheet, the effect the keys ask for, the
// scrolling near the edges and the place where it lands.
#include "view/ItemDropTarget.h"

#include <QDataStream>
#include <QIODevice>
#include <gtest/gtest.h>

namespace {

QByteArray Descriptor(QSize size, QPoint offset)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << qint32(size.width()) << qint32(size.height()) << qint32(offset.x()) << qint32(offset.y());
    return bytes;
}

// A view of 400 x 300 with headers 40 wide and 20 high, zoomed to twice the sheet's pixels, scrolled by
// (100, 50) sheet pixels; the sheet is 1000 x 800.
CItemDropTarget::View ZoomedView()
{
    CItemDropTarget::View view;
    view.toSheet = [](QPoint point) { return QPoint((point.x() - 40) / 2 + 100, (point.y() - 20) / 2 + 50); };
    view.toView = [](QPoint point) { return (point - QPoint(100, 50)) * 2 + QPoint(40, 20); };
    view.sheet = QSize(1000, 800);
    view.client = QSize(400, 300);
    view.rowHeaderWidth = 40;
    view.columnHeaderHeight = 20;
    return view;
}

TEST(ItemDropTargetTest, TheOutlineFollowsTheMouseLessItsOffsetAndStaysOnTheSheet)
{
    CItemDropTarget target(ZoomedView());
    target.Enter(Descriptor(QSize(60, 40), QPoint(10, 5)));
    const CItemDropTarget::Over over = target.DragOver(QPoint(140, 120), false, 0);
    // The mouse at sheet (150, 100), the item's corner 10 and 5 to its upper left.
    EXPECT_EQ(target.DropPosition(QPoint(140, 120)), QPoint(140, 95));
    ASSERT_TRUE(over.outline);
    EXPECT_EQ(*over.outline, QRect(QPoint(120, 110), QPoint(239, 189)));
    EXPECT_TRUE(over.redraw);

    // Dropped near the sheet's far corner, the item still lies wholly on it.
    EXPECT_EQ(target.DropPosition(QPoint(40 + 2 * 895, 20 + 2 * 745)), QPoint(940, 760));
    // and never left of or above its origin.
    EXPECT_EQ(target.DropPosition(QPoint(41, 21)), QPoint(90, 45));
    CItemDropTarget fromOrigin({[](QPoint p) { return p; }, [](QPoint p) { return p; }, QSize(1000, 800),
                                QSize(400, 300), 40, 20});
    fromOrigin.Enter(Descriptor(QSize(60, 40), QPoint(30, 30)));
    EXPECT_EQ(fromOrigin.DropPosition(QPoint(50, 40)), QPoint(20, 10));
    EXPECT_EQ(fromOrigin.DropPosition(QPoint(10, 10)), QPoint(0, 0));
}

TEST(ItemDropTargetTest, CtrlCopiesWithOrWithoutShiftAndNothingDropsBeyondTheSheet)
{
    struct Case
    {
        QPoint point;
        bool control;
        CItemDropTarget::Effect effect;
    };
    const CItemDropTarget::View view{[](QPoint p) { return p * 10; }, [](QPoint p) { return p / 10; },
                                     QSize(1000, 800), QSize(400, 300), 40, 20};
    for (const Case& c : {Case{{60, 50}, false, CItemDropTarget::Effect::Move},
                          Case{{60, 50}, true, CItemDropTarget::Effect::Copy},
                          Case{{100, 50}, false, CItemDropTarget::Effect::None},
                          Case{{60, 80}, true, CItemDropTarget::Effect::None}}) {
        CItemDropTarget target(view);
        target.Enter(Descriptor(QSize(60, 40), QPoint()));
        const CItemDropTarget::Over over = target.DragOver(c.point, c.control, 0);
        EXPECT_EQ(over.effect, c.effect) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(over.outline.has_value(), c.effect != CItemDropTarget::Effect::None);
    }
}

TEST(ItemDropTargetTest, TheViewScrollsNearItsEdgesAtMostEveryHundredMilliseconds)
{
    CItemDropTarget target(ZoomedView());
    target.Enter(Descriptor(QSize(10, 10), QPoint()));
    using Scroll = CItemDropTarget::Scroll;
    EXPECT_EQ(target.DragOver(QPoint(390, 150), false, 1000).scroll, (Scroll{1, 0}));
    EXPECT_EQ(target.DragOver(QPoint(390, 151), false, 1050).scroll, (Scroll{0, 0})) << "too soon";
    EXPECT_EQ(target.DragOver(QPoint(390, 152), false, 1100).scroll, (Scroll{1, 0}));
    EXPECT_EQ(target.DragOver(QPoint(30, 150), false, 1200).scroll, (Scroll{-1, 0})) << "on the row headers";
    EXPECT_EQ(target.DragOver(QPoint(200, 10), false, 1300).scroll, (Scroll{0, -1})) << "on the column headers";
    EXPECT_EQ(target.DragOver(QPoint(200, 290), false, 1400).scroll, (Scroll{0, 1}));

    // Inside, the same place draws nothing again; a new place erases and draws.
    EXPECT_TRUE(target.DragOver(QPoint(200, 150), false, 1500).redraw);
    EXPECT_FALSE(target.DragOver(QPoint(201, 151), false, 1600).redraw) << "same sheet pixel at zoom 2";
    EXPECT_TRUE(target.DragOver(QPoint(204, 150), false, 1700).redraw);
    target.Leave();
    EXPECT_FALSE(target.OutlineShown());
}

TEST(ItemDropTargetTest, ADescriptorThatIsShortOrNegativeGivesNoSizeAndNoOffset)
{
    CItemDropTarget target(ZoomedView());
    for (const QByteArray& bytes : {QByteArray(), QByteArray(7, '\1'), Descriptor(QSize(-5, 10), QPoint(1, 1))}) {
        target.Enter(bytes);
        EXPECT_EQ(target.DragSize(), QSize());
        EXPECT_EQ(target.DropPosition(QPoint(140, 120)), QPoint(150, 100));
    }
    // An offset beyond the item is held at its edge.
    target.Enter(Descriptor(QSize(20, 10), QPoint(500, 500)));
    EXPECT_EQ(target.DropPosition(QPoint(140, 120)), QPoint(130, 90));
}

} // namespace
