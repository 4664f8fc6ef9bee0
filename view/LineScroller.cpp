/*
 * Works out which line comes first in the pane after a scroll action, and how many lines a wheel
 * movement is worth. NewFirstLine takes the raw target from Step, holds it within the last format
 * line and the scroll range, and then moves it onto a shown line. Nothing is scrolled here: the
 * caller applies the result. Only the wheel accumulator keeps state between calls.
 */
#include "view/LineScroller.h"

#include <algorithm>

CLineScroller::CLineScroller(const CGridAxis& axis)
    : m_axis(axis)
{
}

int CLineScroller::RangeMaximum(const CGridAxis& axis)
{
    return std::max(axis.LastIndex(), 0);
}

std::optional<int> CLineScroller::NewFirstLine(ScrollCode code, const ScrollState& state, int thumbPosition) const
{
    std::optional<int> line = Step(code, state, thumbPosition);
    if (!line)
        return std::nullopt;
    // The inner max keeps the clamp's bounds in order when the range is empty or reversed.
    const int limited = std::clamp(LimitAtLastFormatLine(*line, state.dataState), state.minimum,
                                   std::max(state.minimum, state.maximum));
    // The limits can land on a hidden line, so search forward for a shown one, and backward if
    // none follows.
    return m_axis.FirstShownFrom(limited) <= m_axis.LastIndex() ? m_axis.FirstShownFrom(limited)
                                                                 : m_axis.LastShownUpTo(limited);
}

std::optional<int> CLineScroller::Step(ScrollCode code, const ScrollState& state, int thumbPosition) const
{
    const int position = state.position;
    const bool canGoUp = position > state.minimum;
    const bool canGoDown = position < state.maximum;
    switch (code) {
    case ScrollCode::LineUp: {
        if (!canGoUp)
            return std::nullopt;
        const int line = m_axis.Previous(position);
        return line >= 0 ? std::optional<int>(line) : std::nullopt;
    }
    case ScrollCode::LineDown:
        if (!canGoDown)
            return std::nullopt;
        return m_axis.Next(position);
    case ScrollCode::PageUp: {
        if (!canGoUp)
            return std::nullopt;
        int line = m_axis.ScrollByPixels(position, -state.visibleExtent);
        // A line taller than the pane could stop the page step from moving, so go back at least
        // one line.
        if (line == position)
            line = std::max(m_axis.Previous(position), 0);
        return line;
    }
    case ScrollCode::PageDown: {
        if (!canGoDown)
            return std::nullopt;
        // The partly visible last line becomes the first. If one line fills the pane, step to the
        // next instead.
        int line = state.lastVisible;
        if (line <= position)
            line = m_axis.Next(position);
        return line;
    }
    case ScrollCode::ThumbPosition: {
        if (thumbPosition == position)
            return std::nullopt;
        if (!m_axis.IsHidden(thumbPosition))
            return thumbPosition;
        // A thumb released on a hidden line moves on in the direction it was dragged.
        if (thumbPosition > position)
            return m_axis.FirstShownFrom(thumbPosition);
        const int line = m_axis.LastShownUpTo(thumbPosition);
        return line >= 0 ? line : m_axis.FirstShownFrom(thumbPosition);
    }
    case ScrollCode::Top:
        return canGoUp ? std::optional<int>(state.minimum) : std::nullopt;
    case ScrollCode::Bottom:
        return canGoDown ? std::optional<int>(state.maximum) : std::nullopt;
    case ScrollCode::ThumbTrack:
    case ScrollCode::EndScroll:
        break;
    }
    return std::nullopt;
}

int CLineScroller::LimitAtLastFormatLine(int line, bool dataState) const
{
    const AxisLines& lines = m_axis.Lines();
    // The limit applies only when the area is the last format line. With areaStart 4 and lastShown
    // 9 the last allowed line is 13 in data state and 4 in format state.
    if (!lines.hasArea || lines.areaStart + 1 != lines.formatCount)
        return line;
    const int last = dataState ? lines.areaStart + lines.lastShown : lines.areaStart;
    return std::max(std::min(line, last), 0);
}

int CWheelAccumulator::AddVerticalDelta(int delta)
{
    m_nPending += delta;
    // Division truncates toward zero, so the remainder keeps its sign. Three deltas of 50 give
    // 150: one notch, return -1, 30 left over.
    const int notches = m_nPending / kNotch;
    m_nPending -= notches * kNotch;
    return -notches;
}
