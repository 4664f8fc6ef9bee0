/*
 * Keeps one drag's state between mouse events. Hover records the handle under the mouse, Press the
 * selection and the starting rectangle, MoveTo shifts the outline, and Release alone writes to the
 * chart settings. The phase runs Idle, Pressed, Moving and back to Idle, and Hover works only
 * while Idle with the chart area selected.
 */
#include "charts/ChartElementDrag.h"

#include "charts/ChartLayout.h"
#include "charts/ChartRenderer.h"

#include <utility>

ChartElement ChartElementDrag::Press(const ChartSettings& settings, QPoint point)
{
    // A handle in use outranks the hit test, so the press sizes the chart area even where another
    // element lies under the point.
    const ChartElement hit = m_selection == ChartElement::ChartArea && m_nHandle != 0
                                 ? ChartElement::ChartArea
                                 : ChartRenderer::HitElement(settings, point);
    m_selection = hit;
    if (hit == ChartElement::None) {
        m_phase = Phase::Idle;
        return hit;
    }
    m_lastPoint = point;
    m_dragRect = GdiRect::FromStored(settings.ElementRect(hit));
    m_phase = Phase::Pressed;
    return hit;
}

bool ChartElementDrag::MoveTo(QPoint point, const QSize& client)
{
    // m_lastPoint stays at the press, so no distance is lost: pressed at x 10, moved to 12 and
    // then to 15, the second move has a dx of 5.
    if (m_phase == Phase::Pressed) {
        m_phase = Phase::Moving;
        return false;
    }
    if (m_phase != Phase::Moving)
        return false;
    int dx = point.x() - m_lastPoint.x();
    int dy = point.y() - m_lastPoint.y();
    const GdiRect from = m_dragRect;
    ChartLayout::MoveElementRect(m_dragRect, from, dx, dy, m_nHandle, client);
    // Advances by dx and dy as the call leaves them; whatever it held back still counts in the
    // next move.
    m_lastPoint += QPoint(dx, dy);
    return !(m_dragRect == from);
}

bool ChartElementDrag::Release(QPoint point, const QSize& client, ChartSettings& settings)
{
    const bool moved = m_phase == Phase::Moving;
    m_phase = Phase::Idle;
    const int handle = std::exchange(m_nHandle, 0);
    if (!moved || m_selection == ChartElement::None)
        return false;
    int dx = point.x() - m_lastPoint.x();
    int dy = point.y() - m_lastPoint.y();
    GdiRect rect;
    ChartLayout::MoveElementRect(rect, m_dragRect, dx, dy, handle, client);
    if (handle != 0)
        rect = rect.Normalized();
    const ChartSettings before = settings;
    settings.SetElementRect(m_selection, rect.ToStored());
    return !(settings == before);
}

int ChartElementDrag::Hover(const ChartSettings& settings, QPoint point)
{
    if (m_phase != Phase::Idle || m_selection != ChartElement::ChartArea)
        return 0;
    const auto handles = ChartRenderer::GetHandleRects(GdiRect::FromStored(settings.ElementRect(m_selection)));
    m_nHandle = 0;
    for (int i = 0; i < int(handles.size()); ++i) {
        if (handles[size_t(i)].Contains(point)) {
            // Stored from 1 because 0 means moving: handles[3] becomes 4. Where handles overlap,
            // the first wins.
            m_nHandle = i + 1;
            break;
        }
    }
    return m_nHandle == 0 ? 0 : HandleCursor(m_nHandle);
}

std::optional<GdiRect> ChartElementDrag::Outline() const
{
    if (m_phase != Phase::Moving)
        return std::nullopt;
    return m_dragRect;
}

int ChartElementDrag::HandleCursor(int handle)
{
    switch (handle) {
    case 1:
    case 4:
        return kCursorDiagonalDown;
    case 2:
    case 3:
        return kCursorDiagonalUp;
    case 5:
    case 6:
        return kCursorVertical;
    case 7:
    case 8:
        return kCursorHorizontal;
    default:
        return 0;
    }
}
