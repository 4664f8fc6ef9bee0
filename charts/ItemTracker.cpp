/*
 * Tracks a rectangle the user can move or resize by handles: it tells which part lies under a
 * point, paints frame and handles, and turns a drag into new edges. Handle numbers run 0 to 3
 * clockwise from the top-left corner, then 4 to 7 clockwise from the top middle, and name edges of
 * the stored rectangle, which may be inverted; NormalizeHit converts them to the side seen on
 * screen. A drag starts with BeginTrack, which records the hit, grab offset and starting
 * rectangle; TrackTo then updates the live rectangle, and EndTrack keeps the result or CancelTrack
 * restores the start.
 */
#include "charts/ItemTracker.h"

#include <QBitmap>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

// Handles are centred near the frame's edges and stick out past it, so hit testing has to reach
// half a handle further than the true rectangle.
constexpr int kHitMargin = CItemTracker::kDefaultHandleSize / 2;

enum Edge
{
    kNone,
    kLow,
    kHigh,
};

// Which x edge (left low, right high) and y edge a hit moves; a move holds both low edges.
Edge XEdge(int hit)
{
    switch (hit) {
    case 0:
    case 3:
    case 7:
    case CItemTracker::kHitMove:
        return kLow;
    case 1:
    case 2:
    case 5:
        return kHigh;
    // Handles 4 and 6 sit in the middle of the top and bottom edges and leave x alone.
    default:
        return kNone;
    }
}

Edge YEdge(int hit)
{
    switch (hit) {
    case 0:
    case 1:
    case 4:
    case CItemTracker::kHitMove:
        return kLow;
    case 2:
    case 3:
    case 6:
        return kHigh;
    default:
        return kNone;
    }
}

GdiRect Inflated(const GdiRect& rect, int by)
{
    return GdiRect{rect.left - by, rect.top - by, rect.right + by, rect.bottom + by};
}

// The 8 x 8 hatch whose set pixels lie where (x + y) mod 4 is 3.
QBrush HatchBrush(const QColor& color)
{
    // The pattern repeats every 4 pixels, so the 8-pixel tile joins without a seam.
    QImage pattern(8, 8, QImage::Format_Mono);
    pattern.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    pattern.fill(0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            pattern.setPixel(x, y, (x + y) % 4 == 3 ? 1 : 0);
    QBrush brush(color);
    brush.setTexture(QBitmap::fromImage(pattern));
    return brush;
}

QRect Filled(const GdiRect& rect)
{
    // Built from width and height because QRect's two-corner constructor counts the second corner
    // as inside, which would add a pixel each way.
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

} // namespace

int CItemTracker::GetHandleSize(const GdiRect& of) const
{
    // Unless handles lie outside, two of them must fit along the shorter side: with handleSize 6,
    // a 10 x 40 rectangle gets 10 / 2 = 5.
    int size = handleSize;
    if ((style & kResizeOutside) == 0) {
        const int smaller = std::min(std::abs(of.Width()), std::abs(of.Height()));
        if (2 * size > smaller)
            size = smaller / 2;
    }
    return size;
}

int CItemTracker::GetHandleMask() const
{
    // One bit per handle. The corners (0x0F) are always present; 0x50 adds top and bottom middle,
    // 0xA0 right and left middle. A middle handle needs more than 4 pixels left after three
    // handles: at size 5 the side must be at least 20.
    int mask = 0x0F;
    const int size = GetHandleSize();
    if (std::abs(rect.Width()) - 3 * size > 4)
        mask |= 0x50;
    if (std::abs(rect.Height()) - 3 * size > 4)
        mask |= 0xA0;
    return mask;
}

GdiRect CItemTracker::GetTrueRect() const
{
    // Covers the hatched border or outside handles, plus one pixel for the line; Draw uses the
    // same rectangle as the border's outer edge.
    int by = (style & (kHatchedBorder | kResizeOutside)) != 0 ? GetHandleSize() - 1 : 0;
    if (HasLine())
        ++by;
    return Inflated(rect.Normalized(), by);
}

GdiRect CItemTracker::GetHandleRect(int handle) const
{
    GdiRect frame = rect.Normalized();
    if (HasLine())
        frame = Inflated(frame, 1);
    // The caller passes a stored-edge number, so on an inverted rectangle handle 0 must be placed
    // where its edge now appears, for example at the top right when only the width is negative.
    handle = NormalizeHit(handle);
    const int size = GetHandleSize();
    if ((style & kResizeOutside) != 0)
        frame = Inflated(frame, size - 1);
    const int width = frame.Width();
    const int height = frame.Height();
    const double half = size / 2.0;
    int left = 0;
    int top = 0;
    switch (handle) {
    case 0:
        // The conversion truncates toward zero: with size 5 and left at 10, 10 - 2.5 gives 7, and
        // the square covers pixels 7 to 11.
        left = int(frame.left - half);
        top = int(frame.top - half);
        break;
    case 1:
        left = int(frame.right - half);
        top = int(frame.top - half);
        break;
    case 2:
        left = int(frame.right - half);
        top = int(frame.bottom - half);
        break;
    case 3:
        left = int(frame.left - half);
        top = int(frame.bottom - half);
        break;
    case 4:
        left = frame.left + (width - size) / 2;
        top = int(frame.top - half);
        break;
    case 5:
        left = int(frame.right - half);
        top = frame.top + (height - size) / 2;
        break;
    case 6:
        left = frame.left + (width - size) / 2;
        top = int(frame.bottom - half);
        break;
    case 7:
        left = int(frame.left - half);
        top = frame.top + (height - size) / 2;
        break;
    default:
        break;
    }
    return GdiRect{left, top, left + size, top + size};
}

int CItemTracker::NormalizeHit(int hit) const
{
    // These two values are not handle numbers and must not index the tables below.
    if (hit == kHitNothing || hit == kHitMove)
        return hit;
    if (rect.Width() < 0) {
        constexpr int kMirrorX[8] = {1, 0, 3, 2, 4, 7, 6, 5};
        hit = kMirrorX[hit];
    }
    // Applied after the x mirror, so a rectangle inverted both ways turns 0 into 1 and then into
    // 2, the opposite corner.
    if (rect.Height() < 0) {
        constexpr int kMirrorY[8] = {3, 2, 1, 0, 6, 5, 4, 7};
        hit = kMirrorY[hit];
    }
    return hit;
}

int CItemTracker::HitTestHandles(QPoint point) const
{
    if (!Inflated(GetTrueRect(), kHitMargin).Contains(point))
        return kHitNothing;
    const int mask = GetHandleMask();
    // The lowest number wins where handles overlap, so corners take precedence over middles.
    for (int handle = 0; handle < 8; ++handle)
        if ((mask & (1 << handle)) != 0 && GetHandleRect(handle).Contains(point))
            return handle;
    // The border itself can be grabbed, so any remaining point within the outer test moves the
    // rectangle.
    if ((style & kHatchedBorder) != 0)
        return kHitMove;
    return Inflated(rect.Normalized(), 1).Contains(point) ? kHitMove : kHitNothing;
}

int CItemTracker::HitTest(QPoint point) const
{
    if (HasHandles())
        return HitTestHandles(point);
    return GetTrueRect().Contains(point) ? kHitMove : kHitNothing;
}

int CItemTracker::CursorIndex(QPoint point) const
{
    int hit = HitTestHandles(point);
    if (hit < 0)
        return kHitNothing;
    // The cursor must suit the side seen on screen, while BeginTrack keeps the unconverted hit
    // because it moves stored edges.
    hit = NormalizeHit(hit);
    if (hit == kHitMove && !rect.Normalized().Contains(point) && (style & kHatchedBorder) != 0)
        return kCursorBorder;
    return hit;
}

void CItemTracker::AdjustRect(int hit, GdiRect& moved) const
{
    if (hit == kHitMove)
        return;
    const auto hold = [this](int& movingEdge, int oppositeEdge, int length, int minimum, bool lowEdge) {
        // With inversion allowed the absolute length counts, so an edge may cross its opposite but
        // not rest closer than the minimum. With right at 50, minimum 10 and left dragged to 55,
        // the width is -5, the sign -1, and left becomes 60.
        const int measured = m_bAllowInvert ? std::abs(length) : length;
        if (measured >= minimum)
            return;
        const int sign = length < 0 ? -1 : 1;
        // The width runs from the low edge to the high one; the moving edge sits `minimum` from the other.
        movingEdge = lowEdge ? oppositeEdge - sign * minimum : oppositeEdge + sign * minimum;
    };
    if (XEdge(hit) == kLow)
        hold(moved.left, moved.right, moved.Width(), minSize.width(), true);
    else if (XEdge(hit) == kHigh)
        hold(moved.right, moved.left, moved.Width(), minSize.width(), false);
    if (YEdge(hit) == kLow)
        hold(moved.top, moved.bottom, moved.Height(), minSize.height(), true);
    else if (YEdge(hit) == kHigh)
        hold(moved.bottom, moved.top, moved.Height(), minSize.height(), false);
}

void CItemTracker::Draw(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const GdiRect frame = rect.Normalized();
    if (HasLine()) {
        QPen pen(Qt::black, 0, (style & kDottedLine) != 0 ? Qt::DotLine : Qt::SolidLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const GdiRect line = Inflated(frame, 1);
        // A one-pixel outline covers one pixel more than the QRect's size, hence the -1.
        painter.drawRect(QRect(line.left, line.top, line.Width() - 1, line.Height() - 1));
    }
    // Hatching is painted on the raster engine only; elsewhere just the line and handles appear.
    const bool raster = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
    if (raster && (style & kHatchInside) != 0)
        painter.fillRect(QRect(frame.left + 1, frame.top + 1, frame.Width() - 1, frame.Height() - 1),
                         HatchBrush(Qt::black));
    if (raster && (style & kHatchedBorder) != 0) {
        const GdiRect outer = GetTrueRect();
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        const QBrush invert = HatchBrush(Qt::white);
        // The four strips must not overlap: a pixel XORed twice would return to its old colour.
        // Top and bottom take the full width, the sides only the frame's height.
        painter.fillRect(Filled(GdiRect{outer.left, outer.top, outer.right, frame.top}), invert);
        painter.fillRect(Filled(GdiRect{outer.left, frame.bottom, outer.right, outer.bottom}), invert);
        painter.fillRect(Filled(GdiRect{outer.left, frame.top, frame.left, frame.bottom}), invert);
        painter.fillRect(Filled(GdiRect{frame.right, frame.top, outer.right, frame.bottom}), invert);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (HasHandles()) {
        const int mask = GetHandleMask();
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::white);
        for (int handle = 0; handle < 8; ++handle) {
            if ((mask & (1 << handle)) == 0)
                continue;
            const GdiRect square = GetHandleRect(handle);
            painter.drawRect(QRect(square.left, square.top, square.Width() - 1, square.Height() - 1));
        }
    }
    painter.restore();
}

bool CItemTracker::BeginTrack(QPoint point, bool allowInvert)
{
    const int hit = HitTestHandles(point);
    if (hit < 0)
        return false;
    m_nTrackHit = hit;
    m_bAllowInvert = allowInvert;
    m_startRect = rect;
    // The grab offset is measured from the edge being moved, so that edge does not jump to the
    // pointer. The midpoint stands in on an axis the hit leaves alone, where TrackTo ignores it.
    const int x = XEdge(hit) == kHigh ? rect.right : XEdge(hit) == kLow ? rect.left : (rect.left + rect.right) / 2;
    const int y = YEdge(hit) == kHigh ? rect.bottom : YEdge(hit) == kLow ? rect.top : (rect.top + rect.bottom) / 2;
    m_offset = point - QPoint(x, y);
    return true;
}

bool CItemTracker::TrackTo(QPoint point)
{
    if (!IsTracking())
        return false;
    const GdiRect before = rect;
    // Worked out from the pointer and the fixed offset rather than from the last step, so errors
    // do not build up.
    const QPoint edge = point - m_offset;
    GdiRect moved = rect;
    if (XEdge(m_nTrackHit) == kLow)
        moved.left = edge.x();
    else if (XEdge(m_nTrackHit) == kHigh)
        moved.right = edge.x();
    if (YEdge(m_nTrackHit) == kLow)
        moved.top = edge.y();
    else if (YEdge(m_nTrackHit) == kHigh)
        moved.bottom = edge.y();
    // A move has set only left and top; the far edges follow from the starting size.
    if (m_nTrackHit == kHitMove) {
        moved.right = moved.left + m_startRect.Width();
        moved.bottom = moved.top + m_startRect.Height();
    }
    AdjustRect(m_nTrackHit, moved);
    constexpr int kHandles = 2 * kDefaultHandleSize;
    if (moved.Width() + kHandles > kMaxTrackedSize)
        moved.right = moved.left + kMaxTrackedSize;
    if (moved.Height() + kHandles > kMaxTrackedSize)
        moved.bottom = moved.top + kMaxTrackedSize;
    rect = moved;
    // Reports a change since the previous step, whereas EndTrack compares with the rectangle at
    // the start of the drag.
    return !(rect == before);
}

bool CItemTracker::EndTrack(QPoint point)
{
    if (!IsTracking())
        return false;
    // The release point counts as a last step, and must be applied before the hit is cleared.
    TrackTo(point);
    m_nTrackHit = kHitNothing;
    return !(rect == m_startRect);
}

void CItemTracker::CancelTrack()
{
    if (!IsTracking())
        return;
    rect = m_startRect;
    m_nTrackHit = kHitNothing;
}
