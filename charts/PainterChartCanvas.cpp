/*
 * Turns chart drawing calls into QPainter calls that cover the pixels the GDI would. Rectangle,
 * Polygon, Pie and Ellipse share one pattern: reject empty input, call Begin, lay the brush with
 * FillWithBrush, draw the outline with QtPen, call End. Begin saves the painter and End restores
 * it, so after a true Begin a method must reach End on its way out, and after a false one it must
 * not. Lines are plotted point by point from LinePoints instead of being stroked.
 */
#include "charts/PainterChartCanvas.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdlib>

namespace {

Qt::BrushStyle QtHatch(ChartHatch hatch)
{
    switch (hatch) {
    case ChartHatch::Horizontal:
        return Qt::HorPattern;
    case ChartHatch::Vertical:
        return Qt::VerPattern;
    case ChartHatch::Cross:
        return Qt::CrossPattern;
    case ChartHatch::BackwardDiagonal:
        return Qt::BDiagPattern;
    case ChartHatch::ForwardDiagonal:
        return Qt::FDiagPattern;
    case ChartHatch::DiagonalCross:
        return Qt::DiagCrossPattern;
    }
    // Reached only for a value outside the enumerators, which then hatches horizontally.
    return Qt::HorPattern;
}

// The angle of the ray from the centre through `point`, in degrees counter-clockwise from the x axis.
double RayAngle(QPointF centre, QPoint point)
{
    constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;
    // Screen y grows downwards, so the y difference is taken as centre minus point to make angles
    // grow counter-clockwise. The result lies between -180 and 180; a point straight above the
    // centre gives 90.
    return std::atan2(centre.y() - point.y(), point.x() - centre.x()) * kDegreesPerRadian;
}

// The box of an ellipse whose outline covers left .. right - 1.
QRect OutlineBox(const GdiRect& box)
{
    const GdiRect normal = box.Normalized();
    // Qt's outline reaches one pixel past a QRect's width, hence the minus one. A box one pixel
    // wide or high comes out empty, and the callers then draw nothing.
    return QRect(normal.left, normal.top, std::max(normal.Width() - 1, 0), std::max(normal.Height() - 1, 0));
}

} // namespace

PainterChartCanvas::PainterChartCanvas(QPainter& painter) : m_painter(painter)
{
    // Set on the caller's painter outside any save, so both hints stay off after the canvas is
    // gone.
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, false);
}

bool PainterChartCanvas::Begin()
{
    // XOR needs a raster paint engine. The refusal comes before save(), so a false return leaves
    // nothing to restore.
    const bool raster = m_painter.paintEngine() && m_painter.paintEngine()->type() == QPaintEngine::Raster;
    if (Xor() && !raster)
        return false;
    m_painter.save();
    if (Xor())
        m_painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    return true;
}

void PainterChartCanvas::End()
{
    m_painter.restore();
}

QPen PainterChartCanvas::QtPen() const
{
    switch (Pen().style) {
    case ChartPen::None:
        return QPen(Qt::NoPen);
    case ChartPen::Dotted: {
        // Width 0 makes a cosmetic pen: one device pixel wide whatever scale the painter has.
        QPen pen(Pen().color, 0, Qt::CustomDashLine);
        pen.setDashPattern({1, 1});
        return pen;
    }
    case ChartPen::Solid:
        break;
    }
    return QPen(Pen().color, 0);
}

template <typename Fill>
void PainterChartCanvas::FillWithBrush(Fill fill)
{
    const ChartBrush& brush = Brush();
    if (brush.style == ChartBrush::None)
        return;
    m_painter.setPen(Qt::NoPen);
    if (brush.style == ChartBrush::Hatched) {
        // An opaque hatch needs two passes, since Qt's pattern brush leaves the gaps between its
        // lines untouched: first the background colour, then the lines. `fill` therefore runs
        // twice and must draw the same shape each time.
        if (!Transparent()) {
            m_painter.setBrush(Background());
            fill();
        }
        m_painter.setBrush(QBrush(brush.color, QtHatch(brush.hatch)));
    } else {
        m_painter.setBrush(brush.color);
    }
    fill();
}

void PainterChartCanvas::Rectangle(const GdiRect& rect)
{
    const GdiRect normal = rect.Normalized();
    // The size test stands before Begin so that an empty rectangle never leaves a saved painter
    // state behind.
    if (normal.Width() <= 0 || normal.Height() <= 0 || !Begin())
        return;
    const bool outlined = Pen().style != ChartPen::None;
    // Without a pen the GDI fills one pixel short on the right and bottom.
    const QRect fillRect = outlined ? QRect(normal.left, normal.top, normal.Width(), normal.Height())
                                    : QRect(normal.left, normal.top, normal.Width() - 1, normal.Height() - 1);
    FillWithBrush([&] { m_painter.drawRect(fillRect); });
    if (outlined) {
        m_painter.setPen(QtPen());
        m_painter.setBrush(Qt::NoBrush);
        // With a pen, drawRect covers one pixel more than the given width and height. For a
        // rectangle from 0 to 10 it gets width 9, and the frame lies on pixels 0 to 9, the same
        // ones the fill covered.
        m_painter.drawRect(QRect(normal.left, normal.top, normal.Width() - 1, normal.Height() - 1));
    }
    End();
}

QPolygon PainterChartCanvas::LinePoints(QPoint from, QPoint to)
{
    QPolygon points;
    // `dy` is kept negative so that one error term serves both axes. From (0,0) to (4,2): dx is 4,
    // dy is -2 and the error starts at 2, which gives (0,0), (1,1), (2,1), (3,2) and stops at
    // (4,2) without adding it. Equal ends give no points.
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    QPoint at = from;
    while (at != to) {
        points << at;
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            at.rx() += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            at.ry() += stepY;
        }
    }
    return points;
}

void PainterChartCanvas::Line(QPoint from, QPoint to)
{
    if (Pen().style == ChartPen::None || !Begin())
        return;
    m_painter.setPen(QPen(Pen().color, 0));
    QPolygon points = LinePoints(from, to);
    if (Pen().style == ChartPen::Dotted) {
        QPolygon dots;
        // Dots are every second point counted from the start of the line, so the start is always
        // drawn and the pattern begins anew with each call.
        for (qsizetype i = 0; i < points.size(); i += 2)
            dots << points[i];
        points = dots;
    }
    m_painter.drawPoints(points);
    End();
}

void PainterChartCanvas::Polyline(const QPolygon& points)
{
    // Each segment leaves out its end point and the next one begins there, so a joint is plotted
    // once. Under XOR a joint plotted twice would vanish again. The last point of the whole
    // polyline stays undrawn.
    for (qsizetype i = 1; i < points.size(); ++i)
        Line(points[i - 1], points[i]);
}

void PainterChartCanvas::Polygon(const QPolygon& points)
{
    if (points.size() < 2 || !Begin())
        return;
    FillWithBrush([&] { m_painter.drawPolygon(points, Qt::OddEvenFill); });
    if (Pen().style != ChartPen::None) {
        m_painter.setPen(QtPen());
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawPolygon(points, Qt::OddEvenFill);
    }
    End();
}

void PainterChartCanvas::Pie(const GdiRect& box, QPoint start, QPoint end)
{
    const QRect outline = OutlineBox(box);
    if (outline.isEmpty() || !Begin())
        return;
    // The centre is taken from the box as given, not from the outline, which is one pixel smaller.
    const QPointF centre((box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0);
    const double from = RayAngle(centre, start);
    double span = RayAngle(centre, end) - from;
    // Brings the sweep into the positive, counter-clockwise direction. A start at 90 degrees and
    // an end at 0 give -90, which becomes 270; equal angles give 0, which becomes a full 360.
    while (span <= 0.0)
        span += 360.0;
    // Qt measures pie angles in sixteenths of a degree: 90 degrees is 1440.
    const int startSixteenths = int(std::lround(from * 16.0));
    const int spanSixteenths = int(std::lround(span * 16.0));
    FillWithBrush([&] { m_painter.drawPie(outline, startSixteenths, spanSixteenths); });
    if (Pen().style != ChartPen::None) {
        m_painter.setPen(QtPen());
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawPie(outline, startSixteenths, spanSixteenths);
    }
    End();
}

void PainterChartCanvas::Ellipse(const GdiRect& box)
{
    const QRect outline = OutlineBox(box);
    if (outline.isEmpty() || !Begin())
        return;
    FillWithBrush([&] { m_painter.drawEllipse(outline); });
    if (Pen().style != ChartPen::None) {
        m_painter.setPen(QtPen());
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawEllipse(outline);
    }
    End();
}

void PainterChartCanvas::Text(QPoint at, const QString& text, const GdiRect* clip)
{
    if (text.isEmpty() || !Begin())
        return;
    const QSize size = TextSize(text);
    const QFontMetrics metrics(Font());
    // `at` is the top left corner of unrotated text. Vertical text turns about that point and runs
    // upwards: a text of 40 by 12 at (100, 200) covers x from 100 to 112 and y from 160 to 200.
    QTransform place = QTransform::fromTranslate(at.x(), at.y());
    if (VerticalText())
        place.rotate(-90.0);
    const QRect clipRect = clip ? QRect(clip->left, clip->top, clip->Width(), clip->Height()) : QRect();
    const QRect box = place.mapRect(QRect(QPoint(0, 0), size));
    // Only text that sticks out of the clip takes the slower outline path; text wholly inside is
    // drawn as ordinary text below.
    if (clip && !clipRect.contains(box)) {
        // Cut as outlines, not with a clip of the painter's: a recorded picture played back would lose its
        // player's clip when the painter restores its own.
        QPainterPath within;
        within.addRect(clipRect);
        QPainterPath background;
        background.addRect(QRectF(QPoint(0, 0), size));
        QPainterPath glyphs;
        // Text is placed by its baseline, so it is lowered by the ascent to make its top meet the
        // top of the box.
        glyphs.addText(QPointF(0, metrics.ascent()), Font(), text);
        if (!Transparent())
            m_painter.fillPath(place.map(background).intersected(within), Background());
        m_painter.fillPath(place.map(glyphs).intersected(within), Qt::black);
        End();
        return;
    }
    m_painter.setFont(Font());
    // `true` combines the placement with the painter's present transform; replacing it would lose
    // the caller's scale and offset.
    m_painter.setTransform(place, true);
    if (!Transparent())
        m_painter.fillRect(QRect(QPoint(0, 0), size), Background());
    m_painter.setPen(Qt::black);
    m_painter.drawText(QPoint(0, metrics.ascent()), text);
    End();
}
