#pragma once
// The one painter of cell attributes in the dialogs: the pens of the line codes 0-7, the colours of the cell
// palette and of the grid palette, the brushes of the fill patterns 0-3, and the small items that show them
// in lists, combo boxes and previews.
#include <QBrush>
#include <QColor>
#include <QPen>

class QPainter;
class QRect;

namespace AttributePainter {

inline constexpr int kLineCodeCount = 8;
inline constexpr int kPatternCount = 4;

// The colour of a cell-palette index; `fallback` outside 0-15.
QColor CellColor(int index, const QColor& fallback = Qt::black);
// The colour of a grid-palette position (the display-style list); black outside 0-15.
QColor GridColor(int index);
// The pen of a line code: 0 none, 1 solid 1, 2 dashed, 3 dotted, 4 dash-dot, 5 dash-dot-dot (the dashed kinds
// thin), 6 solid 2, 7 solid 3; `color` for every code. Codes outside 0-7 draw nothing.
QPen LinePen(int code, const QColor& color = Qt::black);
// The hatch of a pattern: 0 none, 1 forward diagonal, 2 backward diagonal, 3 diagonal cross, black.
QBrush PatternBrush(int pattern);

// A colour item: white, the colour inset by one pixel, a frame in `frameColor` when selected.
void DrawColorItem(QPainter& painter, const QRect& rect, const QColor& color, bool selected,
                   const QColor& frameColor = Qt::black);
// A pattern item: white, then the hatch inset by one pixel (nothing for pattern 0), a frame when selected.
void DrawPatternItem(QPainter& painter, const QRect& rect, int pattern, bool selected);
// A line item: a horizontal line through the middle, inset by `inset` on both sides; code 0 shows `noLineText`
// at the top left corner instead (nothing when empty).
void DrawLineItem(QPainter& painter, const QRect& rect, int code, int inset, const QString& noLineText = QString());

} // namespace AttributePainter
