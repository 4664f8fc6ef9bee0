// The painter canvas draws what the recording canvas records, with the GDI's pixel rules: bars in their
// series colours, shaded 3D faces, lines that leave out their end point and inverting selection handles.
#include "ChartFixture.h"
#include "charts/PainterChartCanvas.h"
#include "charts/RecordingChartCanvas.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// RGB32 on a white ground has no transparency, so the tests can compare pixel colours exactly.
QImage Paint(const ChartFixture& chart, QSize size = QSize(600, 400))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterChartCanvas canvas(painter);
    ChartRenderer(canvas).RenderChart(chart.settings, chart.data, chart.titles);
    return image;
}

// Renders the same chart as Paint, but into a recording. The tests take the position of a shape
// from here and look up its colour in the painted image, so both must be given the same fixture.
std::vector<ChartPrimitive> Record(const ChartFixture& chart, ChartPrimitive::Kind kind)
{
    RecordingChartCanvas canvas;
    ChartRenderer(canvas).RenderChart(chart.settings, chart.data, chart.titles);
    return canvas.OfKind(kind);
}

QPoint Centre(const GdiRect& rect)
{
    return QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

// The mean of the corners lies inside a convex face, away from its outline. The polygon needs at
// least one point, as the sum is divided by their number.
QPoint Centroid(const QPolygon& points)
{
    QPoint sum;
    for (const QPoint& point : points)
        sum += point;
    return sum / int(points.size());
}

TEST(PainterChartCanvasTest, BarsAreFilledWithTheirColours)
{
    const ChartFixture chart(0, {{10, 20, 30}});
    const QImage image = Paint(chart);
    const QColor expected[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
    int bar = 0;
    for (const ChartPrimitive& rect : Record(chart, ChartPrimitive::Rectangle)) {
        // Hatched, white and narrow rectangles are passed over, so that the bars remain. They are
        // matched to the expected colours by drawing order.
        if (rect.brush.style != ChartBrush::Solid || rect.brush.color == Qt::white || rect.rect.Width() <= 10)
            continue;
        // Stops the test before a fourth match could read past the end of the expected colours.
        ASSERT_LT(bar, 3);
        EXPECT_EQ(image.pixelColor(Centre(rect.rect)), expected[bar]) << bar;
        // The outline covers left .. right - 1: the pixel at right is not the bar's.
        EXPECT_EQ(image.pixelColor(rect.rect.left, Centre(rect.rect).y()), QColor(Qt::black));
        EXPECT_NE(image.pixelColor(rect.rect.right, Centre(rect.rect).y()), expected[bar]);
        ++bar;
    }
    EXPECT_EQ(bar, 3);
}

TEST(PainterChartCanvasTest, ThreeDimensionalBarsHaveDarkSidesAndHalfDarkTops)
{
    const ChartFixture chart(8, {{30, 20}});
    const QImage image = Paint(chart);
    const auto faces = Record(chart, ChartPrimitive::Polygon);
    // Two faces a bar, the side before the top. The side has a quarter of the bar's colour, 255 /
    // 4 = 63, and the top half of it, 255 / 2 = 127. The size is asserted first because the faces
    // are then taken by index.
    ASSERT_EQ(faces.size(), 4u);
    EXPECT_EQ(image.pixelColor(Centroid(faces[0].points)), QColor(63, 0, 0));
    EXPECT_EQ(image.pixelColor(Centroid(faces[1].points)), QColor(127, 0, 0));
    EXPECT_EQ(image.pixelColor(Centroid(faces[2].points)), QColor(0, 63, 0));
}

TEST(PainterChartCanvasTest, LinesLeaveOutTheirEndPoint)
{
    struct Case
    {
        QPoint from;
        QPoint to;
    };
    // A flat, an upright and a sloping line, and the sloping one again backwards, since the pixel
    // left out depends on the direction.
    const Case cases[] = {{{2, 5}, {12, 5}}, {{5, 2}, {5, 12}}, {{2, 2}, {12, 9}}, {{12, 9}, {2, 2}}};
    for (const Case& c : cases) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            PainterChartCanvas canvas(painter);
            canvas.Line(c.from, c.to);
        }
        EXPECT_EQ(image.pixelColor(c.from), QColor(Qt::black));
        EXPECT_EQ(image.pixelColor(c.to), QColor(Qt::white));
        // One point for each step along the longer axis: from (2, 2) to (12, 9) the steps are 10
        // and 7, so there are 10 points, the start included and the end left out.
        const QPolygon points = PainterChartCanvas::LinePoints(c.from, c.to);
        EXPECT_EQ(points.size(), std::max(std::abs(c.to.x() - c.from.x()), std::abs(c.to.y() - c.from.y())));
    }
}

TEST(PainterChartCanvasTest, SelectionHandlesInvertAndVanishWhenDrawnTwice)
{
    const ChartFixture chart(0, {{10, 20}});
    QImage image = Paint(chart);
    // QImage shares its data until one copy is written to, so painting on the image afterwards
    // leaves this one unchanged.
    const QImage before = image;
    {
        QPainter painter(&image);
        PainterChartCanvas canvas(painter);
        ChartRenderer(canvas).DrawSelectionHandles(chart.settings, ChartElement::Legend);
    }
    const GdiRect legend = GdiRect::FromStored(chart.settings.Rect(ChartSettings::kLegendRect));
    const GdiRect corner = ChartRenderer::GetHandleRects(legend)[0];
    EXPECT_NE(image, before);
    // The ground under this handle is white, so inverting it gives black.
    EXPECT_EQ(image.pixelColor(corner.left, corner.top + 2), QColor(Qt::black));
    {
        // Inverting the same pixels again restores them. This removes the handles without
        // rendering the chart anew, but only if both calls cover exactly the same pixels.
        QPainter painter(&image);
        PainterChartCanvas canvas(painter);
        ChartRenderer(canvas).DrawSelectionHandles(chart.settings, ChartElement::Legend);
    }
    EXPECT_EQ(image, before);
}

} // namespace
