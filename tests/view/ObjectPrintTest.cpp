// Printing one embedded item alone: its rectangle in twips tiled over the page area, one tile a sheet.
#include "charts/ChartPicture.h"
#include "view/ReportPrintJob.h"

#include "tests/fakes/FakeReportViewModel.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

const QRectF kA4(0, 0, 595, 842);
constexpr int kTwipsPerPixel = 20; // a sheet pixel prints as a point at print scale 1

// A picture filled red, with a blue block in its right half.
QByteArray RedAndBluePicture(QSize size)
{
    return ChartPicture::Record(size, [size](ChartCanvas& canvas) {
        canvas.SetPen(ChartPen{ChartPen::None, Qt::black});
        canvas.SetBrush(ChartBrush::Filled(Qt::red));
        canvas.Rectangle(GdiRect{0, 0, size.width() + 1, size.height() + 1});
        canvas.SetBrush(ChartBrush::Filled(Qt::blue));
        canvas.Rectangle(GdiRect{size.width() / 2, 0, size.width() + 1, size.height() + 1});
    });
}

class ObjectPrintTest : public ::testing::Test
{
protected:
    ObjectPrintTest()
    {
        m_model.rows = 3;
        m_model.cols = 3;
        m_model.currentPage = 1;
        m_model.pageCount = 1;
    }

    // Item 1 (of two) sized as `pagesWide` x `pagesHigh` page areas.
    void PlaceItem(double pagesWide, double pagesHigh, bool opaque = true)
    {
        CReportPrintJob probe(m_model, {});
        ASSERT_TRUE(probe.Prepare(kA4));
        m_area = probe.Pagination()->PageArea();
        EmbeddedItemPlacement other;
        other.index = 0;
        other.rect = QRect(0, 0, 10, 10);
        EmbeddedItemPlacement item;
        item.index = 1;
        item.page = 1;
        item.opaque = opaque;
        item.rect = QRect(QPoint(300, 40), QSize(qRound(m_area.width() * pagesWide), qRound(m_area.height() * pagesHigh)));
        item.picture = RedAndBluePicture(item.rect.size());
        m_model.items = {other, item};
    }

    // Printed page `page` of the item's job at 72 dots an inch (one dot a point).
    QImage PrintedPage(int page)
    {
        PrintJobOptions options;
        options.item = 1;
        CReportPrintJob job(m_model, options);
        EXPECT_TRUE(job.Prepare(kA4));
        QImage image(595, 842, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QPainter painter(&image);
        job.PrintPage(painter, 72, page);
        return image;
    }

    CFakeReportViewModel m_model;
    QRectF m_area;
};

TEST_F(ObjectPrintTest, TheItemTakesAsManyPagesAsItsSizeNeedsEachWay)
{
    struct Case
    {
        double wide;
        double high;
        int copies;
        int sheets;
    };
    for (const Case& c : {Case{1.5, 0.5, 1, 2}, Case{1.0, 0.5, 1, 1}, Case{0.4, 2.2, 1, 3}, Case{2.5, 1.5, 1, 6},
                          Case{1.5, 0.5, 3, 6}}) {
        PlaceItem(c.wide, c.high);
        PrintJobOptions options;
        options.item = 1;
        options.copies = c.copies;
        CReportPrintJob job(m_model, options);
        ASSERT_TRUE(job.Prepare(kA4));
        EXPECT_EQ(job.SheetCount(), c.sheets) << c.wide << " x " << c.high << ", copies " << c.copies;
    }

    // A bigger print scale makes the item bigger on paper.
    PlaceItem(0.6, 0.5);
    m_model.pageSetup.printScale = 2.0f;
    PrintJobOptions options;
    options.item = 1;
    CReportPrintJob scaled(m_model, options);
    ASSERT_TRUE(scaled.Prepare(kA4));
    EXPECT_EQ(scaled.SheetCount(), 2);

    // An item that is not in the report prints nothing.
    options.item = 7;
    CReportPrintJob missing(m_model, options);
    ASSERT_TRUE(missing.Prepare(kA4));
    EXPECT_EQ(missing.SheetCount(), 0);
}

TEST_F(ObjectPrintTest, EachPageShowsItsTileOfThePictureFromThePageAreasCorner)
{
    PlaceItem(1.5, 0.5);
    const QPoint corner = m_area.topLeft().toPoint();
    const int half = qRound(m_area.width() * 0.75); // the blue half starts here on the first page
    const QImage first = PrintedPage(1);
    EXPECT_EQ(first.pixelColor(corner + QPoint(5, 5)), QColor(Qt::red));
    EXPECT_EQ(first.pixelColor(corner + QPoint(half + 5, 5)), QColor(Qt::blue));
    // The item's frame is at the corner; the margins stay unprinted.
    EXPECT_EQ(first.pixelColor(corner), QColor(Qt::black));
    EXPECT_EQ(first.pixelColor(corner - QPoint(3, 3)), QColor(Qt::gray));
    EXPECT_EQ(first.pixelColor(corner + QPoint(5, int(m_area.height() / 2) + 5)), QColor(Qt::gray));

    // The second page goes on with the blue half; its rest and the margin stay as they were.
    const QImage second = PrintedPage(2);
    const int rest = qRound(m_area.width() * 0.5);
    EXPECT_EQ(second.pixelColor(corner + QPoint(5, 5)), QColor(Qt::blue));
    EXPECT_EQ(second.pixelColor(corner + QPoint(rest + 5, 5)), QColor(Qt::gray));
    EXPECT_EQ(second.pixelColor(corner + QPoint(rest - 5, 5)), QColor(Qt::blue));
    EXPECT_EQ(second.pixelColor(corner - QPoint(5, -5)), QColor(Qt::gray)) << "the first half stays off the margin";
}

TEST_F(ObjectPrintTest, AnOpaqueItemIsWhiteUnderItsPictureAndATransparentOneIsNot)
{
    for (const bool opaque : {true, false}) {
        PlaceItem(0.5, 0.5, opaque);
        m_model.items[1].picture.clear();
        m_model.items[1].border = false;
        const QImage page = PrintedPage(1);
        const QPoint inside = m_area.topLeft().toPoint() + QPoint(20, 20);
        EXPECT_EQ(page.pixelColor(inside), opaque ? QColor(Qt::white) : QColor(Qt::gray)) << opaque;
        EXPECT_EQ(page.pixelColor(m_area.topLeft().toPoint()), opaque ? QColor(Qt::white) : QColor(Qt::gray));
    }
}

} // namespace
