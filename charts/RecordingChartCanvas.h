#pragma once
// A chart canvas that draws nothing and keeps what it was asked to draw, in order: each primitive with its
// integer coordinates, the pen, brush and XOR mode in force, and for texts the string and its measured size.
// It measures texts with the same fonts as the painter canvas, so a recorded layout is the drawn layout.
#include "charts/ChartCanvas.h"

#include <QStringList>
#include <vector>

struct ChartPrimitive
{
    enum Kind
    {
        Rectangle,
        Line,
        Polyline,
        Polygon,
        Pie,
        Ellipse,
        Text,
    };

    Kind kind = Rectangle;
    // Rectangle, pie and ellipse: the box.
    GdiRect rect;
    // Line: from, to; polyline and polygon: their points; pie: start, end; text: its top-left corner.
    QPolygon points;
    QString text;
    QSize textSize;
    bool vertical = false;
    bool clipped = false;
    GdiRect clip;
    ChartPen pen;
    ChartBrush brush;
    bool xorMode = false;
};

class RecordingChartCanvas : public ChartCanvas
{
public:
    void Rectangle(const GdiRect& rect) override;
    void Line(QPoint from, QPoint to) override;
    void Polyline(const QPolygon& points) override;
    void Polygon(const QPolygon& points) override;
    void Pie(const GdiRect& box, QPoint start, QPoint end) override;
    void Ellipse(const GdiRect& box) override;
    void Text(QPoint at, const QString& text, const GdiRect* clip = nullptr) override;

    const std::vector<ChartPrimitive>& Primitives() const { return m_primitives; }
    // The recorded texts in drawing order.
    QStringList Texts() const;
    // The recorded primitives of one kind.
    std::vector<ChartPrimitive> OfKind(ChartPrimitive::Kind kind) const;

private:
    ChartPrimitive Begin(ChartPrimitive::Kind kind) const;

    std::vector<ChartPrimitive> m_primitives;
};
