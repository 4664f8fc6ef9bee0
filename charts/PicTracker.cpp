/*
 * Wraps the item tracker's drag steps so that after a change the rectangle is normalised, clamped
 * and reported through `sizeChanged`.
 */
#include "charts/PicTracker.h"

#include <algorithm>

void CPicTracker::UseStyle(bool inReportView)
{
    if (inReportView) {
        style = kSolidLine | kHatchedBorder | kResizeOutside;
        handleSize = kDefaultHandleSize;
    } else {
        style = kResizeOutside;
        handleSize = kFrameHandleSize;
    }
    minSize = QSize(kMinSide, kMinSide);
}

// Hides the base method, which is not virtual: a call through a CItemTracker reference would skip
// the limits and the report.
bool CPicTracker::TrackTo(QPoint point)
{
    const bool changed = CItemTracker::TrackTo(point);
    if (changed)
        Adjust();
    return changed;
}

bool CPicTracker::EndTrack(QPoint point)
{
    const bool changed = CItemTracker::EndTrack(point);
    if (changed)
        Adjust();
    return changed;
}

void CPicTracker::Adjust()
{
    const GdiRect normal = rect.Normalized();
    const int width = std::clamp(normal.Width(), kMinSide, kMaxSide);
    const int height = std::clamp(normal.Height(), kMinSide, kMaxSide);
    // The top left corner stays and the right and bottom edges give way: a side of 30 becomes 50.
    rect = GdiRect{normal.left, normal.top, normal.left + width, normal.top + height};
    if (sizeChanged)
        sizeChanged(QSize(width + handleSize, height + handleSize));
}
