#pragma once
// Where a chart's elements go: the layout a new chart gets for its frame, the layout scaled with the chart's
// size, and an element rectangle moved or resized by the mouse inside the chart window.
#include "charts/GdiRect.h"
#include "document/ChartSettings.h"

#include <QSize>

class ChartLayout
{
public:
    // The six layout rectangles for a chart of `size`, in sixteenths of its width and height.
    static void DefaultChartLayout(ChartSettings& settings, const QSize& size);
    // Every corner point scaled by (sx, sy), halves rounded up; the three title fonts' heights by sy (by 1 when
    // sy is 0), never below 1.
    static void ScaleChartLayout(ChartSettings& settings, double sx, double sy);

    // The mouse's handle on an element: 0 moves it, 1-4 move the corners (top-left, top-right, bottom-left,
    // bottom-right), 5-8 one side (top, bottom, left, right).
    enum Handle
    {
        kMove = 0,
        kTopLeft = 1,
        kTopRight = 2,
        kBottomLeft = 3,
        kBottomRight = 4,
        kTop = 5,
        kBottom = 6,
        kLeft = 7,
        kRight = 8,
    };
    // Moves the edges of `source` that `handle` holds by (dx, dy) into `destination`. The delta is first cut
    // so that no moving edge leaves 0 .. the window's client size less 5 pixels; dx and dy return what was used.
    static void MoveElementRect(GdiRect& destination, const GdiRect& source, int& dx, int& dy, int handle,
                                const QSize& client);
};
