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
    EXPECT_FALSE(chart.picture.isEmpty());

    // A black block from (10, 10) to (50, 30) of a 100 x 50 picture, played at twice its size at (20, 10).
    const QByteArray picture = ChartPicture::Record(QSize(100, 50), [](ChartCanvas& canvas) {
        canvas.SetBrush(ChartBrush::Filled(Qt::black));
        canvas.Rectangle(GdiRect{10, 10, 50, 30});
    });
    QImage image(300, 150, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        ChartPicture::Play(painter, picture, QRect(20, 10, 200, 100));
    }
    const std::pair<QPoint, bool> cases[] = {
        {{42, 32}, true}, {{117, 68}, true}, {{36, 26}, false}, {{122, 72}, false}, {{60, 50}, true}};
    for (const auto& [point, black] : cases)
        EXPECT_EQ(image.pixelColor(point), black ? QColor(Qt::black) : QColor(Qt::white)) << point.x() << "," << point.y();
}

TEST(ChartPictureTest, APlayedPictureStaysInsideThePlayersClip)
{
    // A clipped text, then a red block over the whole picture; played with only its right half let through.
    for (const bool textFits : {true, false}) {
        const QByteArray picture = ChartPicture::Record(QSize(100, 50), [textFits](ChartCanvas& canvas) {
            const GdiRect clip{0, 0, textFits ? 100 : 5, 50};
            canvas.Text(QPoint(2, 2), QStringLiteral("1"), &clip);
            canvas.SetPen(ChartPen{ChartPen::None, Qt::black});
            canvas.SetBrush(ChartBrush::Filled(Qt::red));
            canvas.Rectangle(GdiRect{0, 20, 101, 51});
        });
        QImage image(100, 50, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setClipRect(QRect(50, 0, 50, 50));
            ChartPicture::Play(painter, picture, QRect(0, 0, 100, 50));
        }
        EXPECT_EQ(image.pixelColor(75, 40), QColor(Qt::red)) << textFits;
        EXPECT_EQ(image.pixelColor(25, 40), QColor(Qt::white)) << textFits;
    }
}

} // namespace
