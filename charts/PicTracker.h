#pragma once
// The chart window's resize tracker: the item tracker whose rectangle keeps each side between 50 and 10000
// pixels and, as it changes, gives the chart its new size (the rectangle with the handle size added).
#include "charts/ItemTracker.h"

#include <functional>

class CPicTracker : public CItemTracker
{
public:
    static constexpr int kMinSide = 50;
    static constexpr int kMaxSide = 10000;
    // Outside a report view the handles lie outside, 10 pixels, with no hatched border.
    static constexpr int kFrameHandleSize = 10;

    // Told the chart's new size after each change of the tracked rectangle.
    std::function<void(QSize)> sizeChanged;

    // The style inside a report view (solid line, hatched border, handles outside) or elsewhere.
    void UseStyle(bool inReportView);
    // As the item tracker's, holding the sides within their limits and telling the new size.
    bool TrackTo(QPoint point);
    bool EndTrack(QPoint point);

private:
    void Adjust();
};
