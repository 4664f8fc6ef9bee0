#pragma once
// The chart canvas on a QPainter, without antialiasing, following the GDI's pixel rules. XOR drawing is done
// only where the painter writes into a raster image (a window's back buffer); elsewhere it is left out, as
// selection marks belong on the screen only.
#include "charts/ChartCanvas.h"

class QPainter;

class PainterChartCanvas : public ChartCanvas
{
public:
    explicit PainterChartCanvas(QPainter& painter);

    void Rectangle(const GdiRect& rect) override;
    void Line(QPoint from, QPoint to) override;
    void Polyline(const QPolygon& points) override;
    void Polygon(const QPolygon& points) override;
    void Pie(const GdiRect& box, QPoint start, QPoint end) override;
    void Ellipse(const GdiRect& box) override;
    void Text(QPoint at, const QString& text, const GdiRect* clip = nullptr) override;

    // The points of a line from `from` towards `to`, the end point left out (Bresenham's steps).
    static QPolygon LinePoints(QPoint from, QPoint to);

private:
    // False when the drawing is to be left out (XOR off a raster image).
    bool Begin();
    void End();
    QPen QtPen() const;
    // Lays the brush (over the background for an opaque hatch) into the shape that `fill` draws.
    template <typename Fill>
    void FillWithBrush(Fill fill);

    QPainter& m_painter;
};
