#pragma once
// A rectangle as the chart's layout stores it: left, top, right, bottom, where right and bottom lie one past the
// last pixel (a rectangle of width right - left). A rectangle whose right is below its left is empty.
#include <QPoint>
#include <QRect>

struct GdiRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(QPoint point) const
    {
        return point.x() >= left && point.x() < right && point.y() >= top && point.y() < bottom;
    }
    GdiRect Normalized() const
    {
        return GdiRect{qMin(left, right), qMin(top, bottom), qMax(left, right), qMax(top, bottom)};
    }

    // The chart settings keep their rectangles as QRects of the four stored values.
    static GdiRect FromStored(const QRect& stored)
    {
        return GdiRect{stored.left(), stored.top(), stored.right(), stored.bottom()};
    }
    QRect ToStored() const { return QRect(QPoint(left, top), QPoint(right, bottom)); }

    friend bool operator==(const GdiRect&, const GdiRect&) = default;
};
