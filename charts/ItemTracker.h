#pragma once
// The rectangle tracker of the report view: it draws an item's frame, hatching and resize handles, tells which
// handle a point is on, and follows the mouse while an item is moved or resized. The mouse drive is
// event-driven: the view passes the press, each move and the release (or a cancel) and draws the outline that
// `DragRect` gives.
//
// Hit codes: -1 nothing; 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left, 4 top, 5 right, 6 bottom,
// 7 left handle; 8 inside. Cursor indices add 9 for the hatched border between the handles.
#include "charts/GdiRect.h"

#include <QPoint>
#include <QSize>
#include <array>

class QPainter;

class CItemTracker
{
public:
    enum Style : int
    {
        kSolidLine = 1,
        kDottedLine = 2,
        kHatchedBorder = 4,
        kResizeInside = 8,
        kResizeOutside = 16,
        kHatchInside = 32,
    };
    enum Hit : int
    {
        kHitNothing = -1,
        kHitMove = 8,
        kCursorBorder = 9,
    };
    static constexpr int kDefaultHandleSize = 7;
    // Neither side of a tracked item grows beyond this (less the two handles).
    static constexpr int kMaxTrackedSize = 1500;

    int style = 0;
    // View client pixels; inverted while an inverting drag runs.
    GdiRect rect;
    QSize minSize{2 * kDefaultHandleSize, 2 * kDefaultHandleSize};
    int handleSize = kDefaultHandleSize;

    // The handle size for `of` (default the tracker's rectangle): halved when two handles do not fit inside.
    int GetHandleSize() const { return GetHandleSize(rect); }
    int GetHandleSize(const GdiRect& of) const;
    // Bits 0-7 for the handles shown: corners always, the side middles when the sides are long enough.
    int GetHandleMask() const;
    // The rectangle with its line, handles and hatched border.
    GdiRect GetTrueRect() const;
    GdiRect GetHandleRect(int handle) const;
    int NormalizeHit(int hit) const;
    int HitTestHandles(QPoint point) const;
    int HitTest(QPoint point) const;
    // The cursor index for the point, or -1 when the tracker has none there.
    int CursorIndex(QPoint point) const;
    // Holds the moving edges of `moved` at least the minimum size from the opposite ones.
    void AdjustRect(int hit, GdiRect& moved) const;

    // Draws frame, hatching and handles in the painter's coordinates (hatching on raster images only).
    void Draw(QPainter& painter) const;

    // A press at `point` starts a drag when it hits the tracker; false (nothing started) otherwise.
    bool BeginTrack(QPoint point, bool allowInvert);
    // The mouse moved: the rectangle follows; true when it changed.
    bool TrackTo(QPoint point);
    // The button went up at `point`: the drag ends; true when the rectangle differs from the one it began with.
    bool EndTrack(QPoint point);
    // Esc or the right button: the rectangle goes back to the one the drag began with.
    void CancelTrack();
    bool IsTracking() const { return m_nTrackHit != kHitNothing; }
    bool IsMoving() const { return m_nTrackHit == kHitMove; }
    // The outline the view draws while tracking.
    GdiRect DragRect() const { return rect.Normalized(); }

private:
    bool HasLine() const { return (style & (kSolidLine | kDottedLine)) != 0; }
    bool HasHandles() const { return (style & (kResizeInside | kResizeOutside)) != 0; }

    int m_nTrackHit = kHitNothing;
    bool m_bAllowInvert = false;
    GdiRect m_startRect;
    QPoint m_offset;
};
