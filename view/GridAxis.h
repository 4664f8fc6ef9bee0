#pragma once
// One axis of the report view's index space: its rows, or its columns. The view counts a variable area
// expanded: the area takes as many consecutive indexes as it has repeats. Which repeats show depends on the
// state: in format state the first alone, in data state the repeats in use on the current page (none when
// none is used). Every walk from one line to the next, in the geometry, the painting, the hit test, the
// scrolling and the selection, takes the same step: the next index, or past the hidden repeats.
#include <functional>

// The lines of an axis as the view sees them.
struct AxisLines
{
    int formatCount = 0;   // lines of the format, the variable area counted once
    bool hasArea = false;  // a variable area runs along this axis
    int areaStart = 0;     // its first index
    int areaRepeats = 0;   // its repeat count (record slots)
    int lastShown = 0;     // the last shown repeat as an offset from the start: 0 in format state, used - 1
                           // in data state (-1 when none is used)
};

class CGridAxis
{
public:
    // Walks on the screen stop this far from the origin (pixels): no cell of a window lies further.
    static constexpr int kWalkLimit = 8000;
    // The last line of the table also takes a point this many pixels beyond its far edge.
    static constexpr int kLastLineSlack = 4;

    // The size in points of the line at an expanded index.
    using LineSize = std::function<int(int index)>;

    CGridAxis() = default;
    CGridAxis(const AxisLines& lines, float factor, LineSize lineSize);

    const AxisLines& Lines() const { return m_lines; }
    float Factor() const { return m_fFactor; }

    // Indexes of the expanded table: 0 .. ExpandedCount() - 1.
    int ExpandedCount() const;
    int LastIndex() const { return ExpandedCount() - 1; }
    // The line of the format that an expanded index shows (every repeat shows the area's line).
    int FormatIndexOf(int index) const;
    // Whether `index` is a repeat of the variable area that the state does not show.
    bool IsHidden(int index) const;
    // The next shown index after `index` (may be past the last line).
    int Next(int index) const;
    // The shown index before `index`; -1 when there is none.
    int Previous(int index) const;
    // `index` itself when shown, else the first shown index after it.
    int FirstShownFrom(int index) const;
    // The last shown index at or before `index`; -1 when there is none.
    int LastShownUpTo(int index) const;

    // Screen pixels of a line: trunc(points x factor + 0.5), 0 for a hidden repeat.
    int Pixels(int index) const;
    // The signed pixel distance from line `from` to line `to` (the sum of the shown lines in between).
    int Offset(int from, int to) const;
    // For pixels > 0: the first line from `line` down at which the summed heights reach `pixels`, at most the
    // scroll limit; for pixels < 0 the line above `line` at which the sum reaches |pixels|, or 0.
    int ScrollByPixels(int line, int pixels) const;
    // The last line that ScrollByPixels walks to: format count - 2, plus the repeat count, minus used - 1.
    int ScrollLimit() const;

    // The near and far edge of a line on the screen, walking from the first visible line at `headerEdge`.
    struct Span
    {
        int start = 0;
        int end = 0;
    };
    Span SpanOf(int index, int firstVisible, int headerEdge) const;

    struct Hit
    {
        int index = -1;    // the line under the point, -1 none
        int previous = 0;  // the line walked over just before it, 0 when none
        Span span;
    };
    // The line under `coordinate`: the first visible line when the point lies on the header.
    Hit HitTest(int coordinate, int firstVisible, int headerEdge) const;

private:
    int HiddenFirst() const { return m_lines.areaStart + m_lines.lastShown + 1; }
    int HiddenEnd() const { return m_lines.areaStart + m_lines.areaRepeats; }

    AxisLines m_lines;
    float m_fFactor = 1.4f;
    LineSize m_lineSize;
};
