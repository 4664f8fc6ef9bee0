#pragma once
// The scroll steps of the report view. The view scrolls by whole lines: the scroll position is the first
// visible row (column). A step moves it by a line, a page, to the released thumb or to an end, never onto a
// hidden repeat of the variable area.
#include "view/GridAxis.h"

#include <optional>

enum class ScrollCode { LineUp, LineDown, PageUp, PageDown, ThumbTrack, ThumbPosition, Top, Bottom, EndScroll };

// What a step reads of the pane along the axis.
struct ScrollState
{
    int position = 0;     // the scroll position, the first visible line
    int minimum = 0;      // the scroll range
    int maximum = 0;
    int lastVisible = 0;  // the last (partly) visible line
    int visibleExtent = 0; // client height less the column header (or width less the row header)
    bool dataState = false;
};

class CLineScroller
{
public:
    explicit CLineScroller(const CGridAxis& axis);

    // The new first line of a step, or none when the step does not scroll (a refused step, the thumb
    // tracked but not released, the end of a scroll).
    std::optional<int> NewFirstLine(ScrollCode code, const ScrollState& state, int thumbPosition = 0) const;

    // The scroll range of an axis: 0 .. its last expanded line.
    static int RangeMaximum(const CGridAxis& axis);

private:
    std::optional<int> Step(ScrollCode code, const ScrollState& state, int thumbPosition) const;
    int LimitAtLastFormatLine(int line, bool dataState) const;

    const CGridAxis& m_axis;
};

// The mouse wheel: deltas are summed and every 120 units (one notch) scroll one line, up for a positive sum,
// so that a touchpad's small deltas do not race. A horizontal delta never scrolls rows.
class CWheelAccumulator
{
public:
    static constexpr int kNotch = 120;

    // The lines to scroll for a vertical delta: negative up, positive down.
    int AddVerticalDelta(int delta);
    void Reset() { m_nPending = 0; }

private:
    int m_nPending = 0;
};
