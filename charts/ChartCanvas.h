#pragma once
// What the chart renderer draws on: a device with the drawing rules of the Windows GDI that charts were laid
// out for. A line leaves out its end point; a rectangle's outline covers left .. right - 1 and top .. bottom - 1
// and the brush fills inside it (without a pen the fill stops one pixel short on the right and bottom); a pie
// runs counter-clockwise from the ray through its start point to the ray through its end point. The device
// keeps a pen, a brush, a background (colour and whether hatches and text are laid on it opaquely), an XOR mode
// and a font, as a GDI device context does. Coordinates are integer device pixels.
#include "charts/GdiRect.h"
#include "document/ChartSettings.h"

#include <QColor>
#include <QFont>
#include <QPolygon>
#include <QSize>
#include <QString>

enum class ChartHatch
{
    Horizontal,
    Vertical,
    Cross,
    BackwardDiagonal,
    ForwardDiagonal,
    DiagonalCross,
};

struct ChartPen
{
    enum Style
    {
        None,
        Solid,
        Dotted,
    };
    Style style = Solid;
    QColor color = Qt::black;

    friend bool operator==(const ChartPen&, const ChartPen&) = default;
};

struct ChartBrush
{
    enum Style
    {
        None,
        Solid,
        Hatched,
    };
    Style style = Solid;
    QColor color = Qt::white;
    ChartHatch hatch = ChartHatch::Horizontal;

    static ChartBrush Hollow() { return ChartBrush{None, Qt::white, ChartHatch::Horizontal}; }
    static ChartBrush Filled(const QColor& color) { return ChartBrush{Solid, color, ChartHatch::Horizontal}; }
    static ChartBrush Hatch(ChartHatch hatch, const QColor& color) { return ChartBrush{Hatched, color, hatch}; }

    friend bool operator==(const ChartBrush&, const ChartBrush&) = default;
};

class ChartCanvas
{
public:
    virtual ~ChartCanvas() = default;

    void SetPen(const ChartPen& pen) { m_pen = pen; }
    const ChartPen& Pen() const { return m_pen; }
    void SetBrush(const ChartBrush& brush) { m_brush = brush; }
    const ChartBrush& Brush() const { return m_brush; }
    // Transparent: hatches and text leave the background between their strokes as it was.
    void SetTransparent(bool transparent) { m_bTransparent = transparent; }
    bool Transparent() const { return m_bTransparent; }
    void SetBackground(const QColor& color) { m_background = color; }
    const QColor& Background() const { return m_background; }
    // XOR: pen and brush colours are combined with the pixels underneath, so drawing twice erases.
    void SetXor(bool xorMode) { m_bXor = xorMode; }
    bool Xor() const { return m_bXor; }

    // The font of a chart font record; `vertical` runs the text upward (its reference point stays its top-left
    // corner before the turn).
    void SetFont(const ChartFont& font, bool vertical = false);
    const QFont& Font() const { return m_font; }
    bool VerticalText() const { return m_bVertical; }
    // The size of `text` in the current font, unturned (width along the text).
    QSize TextSize(const QString& text) const;

    virtual void Rectangle(const GdiRect& rect) = 0;
    virtual void Line(QPoint from, QPoint to) = 0;
    virtual void Polyline(const QPolygon& points) = 0;
    virtual void Polygon(const QPolygon& points) = 0;
    virtual void Pie(const GdiRect& box, QPoint start, QPoint end) = 0;
    virtual void Ellipse(const GdiRect& box) = 0;
    // The text with its top-left corner at `at`; when `clip` is given nothing falls outside it.
    virtual void Text(QPoint at, const QString& text, const GdiRect* clip = nullptr) = 0;

    // The Qt font that shows a chart font: the program's own face for the Windows faces, height as pixels.
    static QFont QtFont(const ChartFont& font);

private:
    ChartPen m_pen;
    ChartBrush m_brush;
    bool m_bTransparent = false;
    QColor m_background = Qt::white;
    bool m_bXor = false;
    QFont m_font = QtFont(ChartFont{});
    bool m_bVertical = false;
};
