// Embedded items kept inside the sheet: the rule on rectangles, and the view applying it to a report's items.
#include "tests/view/ViewTestSupport.h"
#include "view/ViewUnits.h"

namespace {

TEST(ItemClampTest, ItemsAreMovedBackInsideTheSheetAndKeepTenUnitsEachWay)
{
    const QSize sheet(500, 300);
    struct Case
    {
        const char* what;
        QRect item;
        QRect kept;
    };
    const Case cases[] = {
        {"inside", QRect(20, 30, 100, 50), QRect(20, 30, 100, 50)},
        {"touching the right and bottom edges", QRect(400, 250, 100, 50), QRect(400, 250, 100, 50)},
        {"past the right edge: shifted left", QRect(450, 30, 100, 50), QRect(400, 30, 100, 50)},
        {"past the bottom edge: shifted up", QRect(20, 290, 100, 50), QRect(20, 250, 100, 50)},
        {"far beyond both", QRect(5000, 4000, 100, 50), QRect(400, 250, 100, 50)},
        {"wider than the sheet: cut to it", QRect(100, 30, 700, 50), QRect(0, 30, 500, 50)},
        {"taller than the sheet: cut to it", QRect(20, 10, 100, 400), QRect(20, 0, 100, 300)},
        {"left of the sheet: its left edge cut to 0", QRect(-30, 30, 100, 50), QRect(0, 30, 70, 50)},
        {"above the sheet: its top edge cut to 0", QRect(20, -20, 100, 50), QRect(20, 0, 100, 30)},
        {"cut below ten units: ten", QRect(-95, -48, 100, 50), QRect(0, 0, 10, 10)},
        {"too small: ten each way", QRect(20, 30, 4, 0), QRect(20, 30, 10, 10)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ViewUnits::ClampItemRect(c.item, sheet), c.kept) << c.what;
}

class ViewItemClampTest : public ViewTest
{
};

TEST_F(ViewItemClampTest, TheViewMovesOnlyTheItemsOutsideTheTable)
{
    // 7 columns of 72 points and 50 rows of 15: 505 x 750 units (101 and 21 pixels at 100 %, zoom 1.4).
    EmbeddedItemPlacement inside;
    inside.index = 0;
    inside.rect = QRect(405, 700, 100, 50);
    EmbeddedItemPlacement outside = inside;
    outside.index = 1;
    outside.page = 2;
    outside.rect = QRect(480, 900, 100, 50);
    m_model.items = {inside, outside};
    const int marks = m_model.modifiedMarks;
    m_view->ClampItemRects();
    EXPECT_EQ(m_model.items[0].rect, inside.rect);
    EXPECT_EQ(m_model.items[1].rect, QRect(405, 700, 100, 50)) << "an item of another page too";
    EXPECT_EQ(m_model.modifiedMarks, marks + 1) << "only the item that moved is stored";
}

} // namespace
