// A chart item's picture: recorded once, played stretched into the item's rectangle, and the natural size a
// screen drawing leaves in the item.
#include "charts/ChartPicture.h"
#include "charts/RecordingChartCanvas.h"
#include "document/GraphItem.h"
#include "document/ZaqsDoc.h"
#include "model/StringTable.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

TEST(ChartPictureTest, AScreenDrawingKeepsItsSizeInHimetric)
{
    CZaqsDoc document;
    CGraphItem chart;
    RecordingChartCanvas canvas;
    ChartPicture::DrawChart(document, chart, canvas, QSize(300, 200), QSizeF(96, 96));
    EXPECT_EQ(chart.naturalSize, QSize(7938, 5292));
    // Without a table nothing can be read: the notice is all there is.
    EXPECT_EQ(canvas.Texts(), QStringList{LoadResString(64381)});

    CGraphItem printed;
    RecordingChartCanvas other;
    ChartPicture::DrawChart(document, printed, other, QSize(300, 200));
    EXPECT_EQ(printed.naturalSize, QSize(0, 0));
}

TEST(ChartPictureTest, ThePictureIsPlayedStretchedIntoTheRectangle)
{
    CZaqsDoc document;
    CGraphItem chart;
    ChartPicture::RenderToPicture(document, chart, QSize(0, 40));
    EXPECT_TRUE(chart.picture.isEmpty());
    ChartPicture::RenderToPicture(document, chart, QSize(200, 40));
    ASSERT_FALSE(chart.picture.isEmpty());

    auto darkColumns = [](const QImage& image) {
        int right = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qGray(image.pixel(x, y)) < 128)
                    right = std::max(right, x);
        return right;
    };
    QImage natural(400, 100, QImage::Format_RGB32);
    natural.fill(Qt::white);
    QImage doubled = natural;
    {
        QPainter painter(&natural);
        ChartPicture::Play(painter, chart.picture, QRect(0, 0, 200, 40));
    }
    {
        QPainter painter(&doubled);
        ChartPicture::Play(painter, chart.picture, QRect(0, 0, 400, 80));
    }
    const int naturalRight = darkColumns(natural);
    ASSERT_GT(naturalRight, 0);
    EXPECT_NEAR(darkColumns(doubled), 2 * naturalRight, 3);
}

} // namespace
