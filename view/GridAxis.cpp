/*
 * Maps between lines, pixels and format indexes along one axis in which a variable area is
 * expanded into its repeats. The hidden repeats form one block at the end of the area, from
 * HiddenFirst() up to but not including HiddenEnd(), and Next and Previous jump it in one step.
 * The pixel walks are built on these steps and on Pixels, so painting and hit testing agree as
 * long as both use the same axis.
 */
#include "view/GridAxis.h"

#include "view/ViewUnits.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

CGridAxis::CGridAxis(const AxisLines& lines, float factor, LineSize lineSize)
    : m_lines(lines)
    , m_fFactor(factor)
    , m_lineSize(std::move(lineSize))
{
    if (m_lines.hasArea && m_lines.areaRepeats < 1)
        m_lines.hasArea = false;
    // Keeps the hidden block within the area: -1 hides every repeat, and areaRepeats - 1 makes the
    // block empty.
    if (m_lines.hasArea)
        m_lines.lastShown = std::clamp(m_lines.lastShown, -1, m_lines.areaRepeats - 1);
}

int CGridAxis::ExpandedCount() const
{
    return m_lines.hasArea ? m_lines.formatCount + m_lines.areaRepeats - 1 : m_lines.formatCount;
}

int CGridAxis::FormatIndexOf(int index) const
{
    if (!m_lines.hasArea || index < m_lines.areaStart)
        return index;
    if (index < HiddenEnd())
        return m_lines.areaStart;
    return index - (m_lines.areaRepeats - 1);
}

bool CGridAxis::IsHidden(int index) const
{
    return m_lines.hasArea && index >= HiddenFirst() && index < HiddenEnd();
}

int CGridAxis::Next(int index) const
{
    const int next = index + 1;
    // In the example of 8 lines, Next(3) is 6. When the area ends the table, the result lies past
    // LastIndex(), so callers must test it.
    return IsHidden(next) ? HiddenEnd() : next;
}

int CGridAxis::Previous(int index) const
{
    const int previous = index - 1;
    return IsHidden(previous) ? HiddenFirst() - 1 : previous;
}

int CGridAxis::FirstShownFrom(int index) const
{
    return IsHidden(index) ? HiddenEnd() : index;
}

int CGridAxis::LastShownUpTo(int index) const
{
    return IsHidden(index) ? HiddenFirst() - 1 : index;
}

int CGridAxis::Pixels(int index) const
{
    if (IsHidden(index) || !m_lineSize)
        return 0;
    return ViewUnits::ScaleToPixels(m_lineSize(index), m_fFactor);
}

int CGridAxis::Offset(int from, int to) const
{
    if (from > to)
        return -Offset(to, from);
    // `from` is counted and `to` is not, so equal lines give 0.
    int sum = 0;
    for (int index = FirstShownFrom(from); index < to; index = Next(index))
        sum += Pixels(index);
    return sum;
}

int CGridAxis::ScrollLimit() const
{
    int limit = m_lines.formatCount - 2;
    // In the same example: 5 - 2 + 4 - 1 = 6, one line before the last index, 7.
    if (m_lines.hasArea)
        limit += m_lines.areaRepeats - m_lines.lastShown;
    return std::clamp(limit, 0, std::max(LastIndex(), 0));
}

int CGridAxis::ScrollByPixels(int line, int pixels) const
{
    if (pixels > 0) {
        const int limit = ScrollLimit();
        int sum = 0;
        for (int index = line;; index = Next(index)) {
            sum += Pixels(index);
            if (sum >= pixels)
                return index;
            if (index >= limit || Next(index) > limit)
                return std::max(limit, line);
        }
    }
    if (pixels < 0) {
        const int wanted = -pixels;
        int sum = 0;
        for (int index = line; index > 0;) {
            index = Previous(index);
            if (index < 0)
                return 0;
            sum += Pixels(index);
            if (sum >= wanted)
                return index;
        }
        return 0;
    }
    return line;
}

CGridAxis::Span CGridAxis::SpanOf(int index, int firstVisible, int headerEdge) const
{
    Span span;
    if (index < firstVisible) {
        int sum = 0;
        // The limit bounds the walk in long tables; a line further off gets a start beyond the
        // limit, not its exact place.
        for (int walk = FirstShownFrom(index); walk < firstVisible && sum < kWalkLimit; walk = Next(walk))
            sum += Pixels(walk);
        span.start = headerEdge - sum;
    } else {
        int edge = headerEdge;
        for (int walk = FirstShownFrom(firstVisible); walk < index && edge < kWalkLimit; walk = Next(walk))
            edge += Pixels(walk);
        span.start = std::min(edge, kWalkLimit);
    }
    // A hidden repeat has 0 pixels, so its span is empty.
    span.end = span.start + Pixels(index);
    return span;
}

CGridAxis::Hit CGridAxis::HitTest(int coordinate, int firstVisible, int headerEdge) const
{
    Hit hit;
    const int last = LastIndex();
    const int first = FirstShownFrom(firstVisible);
    if (coordinate <= headerEdge) {
        if (first <= last) {
            hit.index = first;
            hit.span = {headerEdge, headerEdge + Pixels(first)};
        }
        return hit;
    }
    const int lastShown = LastShownUpTo(last);
    int edge = headerEdge;
    int previous = 0;
    for (int index = first; index <= last && edge < kWalkLimit; index = Next(index)) {
        const int end = edge + Pixels(index);
        const int slack = index == lastShown ? kLastLineSlack : 0;
        // The far edge belongs to the line: with the header edge at 30 and lines of 20, 50 hits
        // the first line and 51 the second. The slack widens only the test, not the returned span.
        if (coordinate > edge && coordinate <= end + slack) {
            hit.index = index;
            hit.previous = previous;
            hit.span = {edge, end};
            return hit;
        }
        previous = index;
        edge = end;
    }
    return hit;
}
