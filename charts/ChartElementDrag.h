#pragma once
// The mouse on a chart's five elements in the chart window, without the window: a press picks an element (or
// a handle of the selected chart area), the moves drag its outline, the release moves or sizes the element in
// the chart's record. Every delta is held inside the window's client area less 5 pixels on the right and
// bottom.
#include "charts/GdiRect.h"
#include "document/ChartSettings.h"

#include <QPoint>
#include <QSize>
#include <optional>

class ChartElementDrag
{
public:
    enum class Phase
    {
        Idle = 0,
        Pressed = 1,
        Moving = 2,
    };
    // The cursors over the chart area's handles and for moving it.
    static constexpr int kCursorDiagonalDown = 30983; // handles 0 and 3
    static constexpr int kCursorDiagonalUp = 30984;   // handles 1 and 2
    static constexpr int kCursorVertical = 30985;     // handles 4 and 5
    static constexpr int kCursorHorizontal = 30986;   // handles 6 and 7
    static constexpr int kCursorMove = 30987;

    // A press at `point`: the chart area when one of its handles is in use, else the first element hit. The
    // hit becomes the selection; with one, a drag of it begins. The hit (None: nothing was hit).
    ChartElement Press(const ChartSettings& settings, QPoint point);
    // The mouse moved with the button held: the first move only starts moving; later ones move the outline.
    // True when the outline moved.
    bool MoveTo(QPoint point, const QSize& client);
    // The button went up: after a move the element's rectangle in `settings` becomes the outline moved by
    // what is left of the delta, normalised when a handle sized it. True when `settings` changed.
    bool Release(QPoint point, const QSize& client, ChartSettings& settings);
    // The mouse moved without the button: over a handle of the selected chart area that handle is in use.
    // The cursor to show (0: the window's own).
    int Hover(const ChartSettings& settings, QPoint point);
    // Esc: the drag ends with nothing moved; the selection stays.
    void Cancel()
    {
        m_phase = Phase::Idle;
        m_nHandle = 0;
    }
    // Forgets the selection (another chart became current).
    void Reset() { *this = ChartElementDrag(); }

    ChartElement Selection() const { return m_selection; }
    Phase CurrentPhase() const { return m_phase; }
    // 0 moves; 1-8 the handles 0-7 of the element's selection handles.
    int HandleInUse() const { return m_nHandle; }
    // The outline while moving.
    std::optional<GdiRect> Outline() const;

    // The cursor of a handle in use (1-8).
    static int HandleCursor(int handle);

private:
    ChartElement m_selection = ChartElement::None;
    Phase m_phase = Phase::Idle;
    int m_nHandle = 0;
    QPoint m_lastPoint;
    GdiRect m_dragRect;
};
