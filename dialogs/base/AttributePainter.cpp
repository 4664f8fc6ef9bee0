/*
 * Turns cell attribute codes into Qt pens, brushes and colours, and draws the small sample items
 * from them. The item functions take their pens and hatches from the code functions, so a list and
 * a preview of the same code look alike. Each item function saves the painter before it draws and
 * restores it at the end, so the caller's pen and brush survive.
 */
#include "dialogs/base/AttributePainter.h"

#include "document/CellPalette.h"
#include "document/GridPalette.h"

#include <QPainter>
#include <QRect>

namespace {

QColor FromRgb(Rgb rgb)
{
    return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

} // namespace

QColor AttributePainter::CellColor(int index, const QColor& fallback)
{
    // The range test comes before the lookup, so -1 or kPaletteSize gives `fallback` and never
    // reaches PaletteColor.
    return index >= 0 && index < kPaletteSize ? FromRgb(PaletteColor(index)) : fallback;
}

QColor AttributePainter::GridColor(int index)
{
    return FromRgb(GridPaletteColor(index));
}

QPen AttributePainter::LinePen(int code, const QColor& color)
{
    QPen pen(color);
    // Qt's default square cap would lengthen a line by half its width at both ends, which would
    // show with the wide codes 6 and 7.
    pen.setCapStyle(Qt::FlatCap);
    switch (code) {
    case 1: pen.setWidth(1); break;
    case 2: pen.setStyle(Qt::DashLine); break;
    case 3: pen.setStyle(Qt::DotLine); break;
    case 4: pen.setStyle(Qt::DashDotLine); break;
    case 5: pen.setStyle(Qt::DashDotDotLine); break;
    case 6: pen.setWidth(2); break;
    case 7: pen.setWidth(3); break;
    default: pen.setStyle(Qt::NoPen); break;
    }
    return pen;
}

QBrush AttributePainter::PatternBrush(int pattern)
{
    switch (pattern) {
    case 1: return QBrush(Qt::black, Qt::FDiagPattern);
    case 2: return QBrush(Qt::black, Qt::BDiagPattern);
    case 3: return QBrush(Qt::black, Qt::DiagCrossPattern);
    default: return QBrush(Qt::NoBrush);
    }
}

namespace {

void DrawSelectionFrame(QPainter& painter, const QRect& rect, bool selected, const QColor& frameColor = Qt::black)
{
    painter.setBrush(Qt::NoBrush);
    // An unselected item still gets a frame, in white, which vanishes against the white edge.
    painter.setPen(QPen(selected ? frameColor : QColor(Qt::white), 1));
    // A one-pixel outline covers one pixel more than its rectangle each way: an item of 20 x 10 is
    // drawn as 19 x 9 and so fills exactly 20 x 10.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

} // namespace

void AttributePainter::DrawColorItem(QPainter& painter, const QRect& rect, const QColor& color, bool selected,
                                     const QColor& frameColor)
{
    painter.save();
    painter.fillRect(rect, Qt::white);
    painter.fillRect(rect.adjusted(1, 1, -1, -1), color);
    DrawSelectionFrame(painter, rect, selected, frameColor);
    painter.restore();
}

void AttributePainter::DrawPatternItem(QPainter& painter, const QRect& rect, int pattern, bool selected)
{
    painter.save();
    painter.fillRect(rect, Qt::white);
    if (pattern >= 1 && pattern < kPatternCount)
        painter.fillRect(rect.adjusted(1, 1, -1, -1), PatternBrush(pattern));
    DrawSelectionFrame(painter, rect, selected);
    painter.restore();
}

void AttributePainter::DrawLineItem(QPainter& painter, const QRect& rect, int code, int inset, const QString& noLineText)
{
    painter.save();
    if (code == 0) {
        if (!noLineText.isEmpty()) {
            painter.setPen(Qt::black);
            painter.drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, noLineText);
        }
    } else if (code > 0 && code < kLineCodeCount) {
        painter.setPen(LinePen(code));
        const int middle = rect.top() + rect.height() / 2;
        // right() is the last pixel inside: with left 0, width 60 and inset 6 the line runs from 6
        // to 53.
        painter.drawLine(rect.left() + inset, middle, rect.right() - inset, middle);
    }
    painter.restore();
}
