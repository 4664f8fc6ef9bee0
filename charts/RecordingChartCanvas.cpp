/*
 * Turns each drawing call into a ChartPrimitive appended to one list, so the list order is the
 * drawing order. Every call starts from Begin, which stamps the canvas state of that moment, and
 * then fills only the fields its kind uses. Texts and OfKind filter the list afterwards and return
 * copies.
 */
#include "charts/RecordingChartCanvas.h"

ChartPrimitive RecordingChartCanvas::Begin(ChartPrimitive::Kind kind) const
{
    // Pen, brush and XOR mode are copied by value, so a later change on the canvas does not alter
    // what is already recorded. Fields a kind does not set keep their defaults.
    ChartPrimitive primitive;
    primitive.kind = kind;
    primitive.pen = Pen();
    primitive.brush = Brush();
    primitive.xorMode = Xor();
    return primitive;
}

void RecordingChartCanvas::Rectangle(const GdiRect& rect)
{
    ChartPrimitive primitive = Begin(ChartPrimitive::Rectangle);
    primitive.rect = rect;
    m_primitives.push_back(primitive);
}

void RecordingChartCanvas::Line(QPoint from, QPoint to)
{
    ChartPrimitive primitive = Begin(ChartPrimitive::Line);
    primitive.points = QPolygon({from, to});
    m_primitives.push_back(primitive);
}

void RecordingChartCanvas::Polyline(const QPolygon& points)
{
    ChartPrimitive primitive = Begin(ChartPrimitive::Polyline);
    primitive.points = points;
    m_primitives.push_back(primitive);
}

void RecordingChartCanvas::Polygon(const QPolygon& points)
{
    ChartPrimitive primitive = Begin(ChartPrimitive::Polygon);
    primitive.points = points;
    m_primitives.push_back(primitive);
}

void RecordingChartCanvas::Pie(const GdiRect& box, QPoint start, QPoint end)
{
    ChartPrimitive primitive = Begin(ChartPrimitive::Pie);
    primitive.rect = box;
    // The order matters to readers of the record: point 0 is the start, point 1 the end.
    primitive.points = QPolygon({start, end});
    m_primitives.push_back(primitive);
}

void RecordingChartCanvas::Ellipse(const GdiRect& box)
{
    ChartPrimitive primitive = Begin(ChartPrimitive::Ellipse);
    primitive.rect = box;
    m_primitives.push_back(primitive);
}

void RecordingChartCanvas::Text(QPoint at, const QString& text, const GdiRect* clip)
{
    ChartPrimitive primitive = Begin(ChartPrimitive::Text);
    primitive.points = QPolygon({at});
    primitive.text = text;
    // Measured now, while the font that applies to this text is still in force on the canvas.
    primitive.textSize = TextSize(text);
    primitive.vertical = VerticalText();
    // The flag tells a text without a clip from one clipped to an empty rectangle, as both would
    // leave the same default box. The rectangle itself is copied, so the caller's pointer is not
    // kept.
    primitive.clipped = clip != nullptr;
    if (clip)
        primitive.clip = *clip;
    m_primitives.push_back(primitive);
}

QStringList RecordingChartCanvas::Texts() const
{
    QStringList texts;
    for (const ChartPrimitive& primitive : m_primitives)
        if (primitive.kind == ChartPrimitive::Text)
            texts << primitive.text;
    return texts;
}

std::vector<ChartPrimitive> RecordingChartCanvas::OfKind(ChartPrimitive::Kind kind) const
{
    // Copies in drawing order; they stay valid when more primitives are recorded, unlike
    // references into the growing vector.
    std::vector<ChartPrimitive> found;
    for (const ChartPrimitive& primitive : m_primitives)
        if (primitive.kind == kind)
            found.push_back(primitive);
    return found;
}
