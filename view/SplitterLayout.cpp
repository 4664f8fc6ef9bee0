/*
 * Works out every rectangle of the splitter from the client size, the pane counts and the wanted
 * sizes of the first row and column, without touching a widget. Compute takes the scroll bars off
 * first, clamps the first column and row, and places panes, bars and boxes from those numbers.
 * Only the metrics are kept between calls, so equal input gives equal geometry.
 */
#include "view/SplitterLayout.h"

#include <algorithm>

CSplitterLayout::CSplitterLayout(const SplitterMetrics& metrics)
    : m_metrics(metrics)
{
}

// A client smaller than a scroll bar gives a size of 0, never a negative one.
QRect CSplitterLayout::InsideRect(const QSize& client) const
{
    const int width = std::max(client.width() - m_metrics.verticalBarWidth, 0);
    const int height = std::max(client.height() - m_metrics.horizontalBarHeight, 0);
    return QRect(0, 0, width, height);
}

int CSplitterLayout::Column0Width(const SplitterLayoutInput& input) const
{
    const int inside = InsideRect(input.client).width();
    if (input.paneColumns < 2)
        return inside;
    // Room for the splitter bar is kept: with the default metrics a client 500 wide has 483
    // inside, so a wanted width of 480 becomes 476. The inner max keeps the upper limit from
    // falling below 0, which std::clamp requires.
    return std::clamp(input.column0Width, 0, std::max(inside - m_metrics.splitterGap, 0));
}

int CSplitterLayout::Row0Height(const SplitterLayoutInput& input) const
{
    const int inside = InsideRect(input.client).height();
    if (input.paneRows < 2)
        return inside;
    return std::clamp(input.row0Height, 0, std::max(inside - m_metrics.splitterGap, 0));
}

int CSplitterLayout::ScaleTabArea(int tabAreaWidth, int previousColumn0Width, int column0Width) const
{
    if (column0Width <= 0 || previousColumn0Width <= 0)
        return tabAreaWidth;
    // A tab area of 230 in a column that shrinks from 600 to 300 becomes 115.
    const int scaled = int(double(column0Width) / double(previousColumn0Width) * double(tabAreaWidth));
    if (scaled <= kMinTabArea - 1)
        return kMinTabArea;
    const int widest = column0Width - (m_metrics.splitterGap + m_metrics.border) - kMinTabArea;
    // The minimum is applied last because the widest value can fall below it: a column of 20
    // leaves 20 - 9 - 7 = 4 with the default metrics, and the result is 7.
    return std::max(std::min(scaled, widest), kMinTabArea);
}

SplitterGeometry CSplitterLayout::Compute(const SplitterLayoutInput& input) const
{
    SplitterGeometry geometry;
    const QRect inside = InsideRect(input.client);
    geometry.inside = inside;
    const int gap = m_metrics.splitterGap;
    const int column0 = Column0Width(input);
    const int row0 = Row0Height(input);
    const bool twoColumns = input.paneColumns > 1;
    const bool twoRows = input.paneRows > 1;

    const int columnLefts[2] = {inside.left(), inside.left() + column0 + gap};
    const int columnWidths[2] = {column0, twoColumns ? std::max(inside.width() - column0 - gap, 0) : 0};
    const int rowTops[2] = {inside.top(), inside.top() + row0 + gap};
    const int rowHeights[2] = {row0, twoRows ? std::max(inside.height() - row0 - gap, 0) : 0};
    // The arrays hold two entries each way, so the pane counts must not exceed 2.
    for (int row = 0; row < input.paneRows; ++row)
        for (int column = 0; column < input.paneColumns; ++column)
            geometry.panes[row][column] = QRect(columnLefts[column], rowTops[row], columnWidths[column], rowHeights[row]);
    // Both splitter bars run the full length of the inside area, so with four panes they cross in
    // the middle.
    if (twoColumns)
        geometry.columnSplitterBar = QRect(inside.left() + column0, inside.top(), gap, inside.height());
    if (twoRows)
        geometry.rowSplitterBar = QRect(inside.left(), inside.top() + row0, inside.width(), gap);

    // Horizontal bars: bar 0 starts after the tab area; the last one leaves room for the column split box.
    const int barTop = inside.bottom() + 1;
    const int barHeight = m_metrics.horizontalBarHeight;
    // Only the first column's bar gives way to the tabs: by the tab area while the strip is
    // expanded, else by the default row header width.
    const int tabOffset = input.stripExpanded ? input.tabAreaWidth : input.defaultRowHeaderWidth;
    for (int column = 0; column < input.paneColumns; ++column) {
        int left = columnLefts[column];
        int width = columnWidths[column];
        if (column == 0) {
            left += tabOffset;
            width -= tabOffset;
        }
        if (column == input.paneColumns - 1 && !twoColumns)
            width -= gap;
        geometry.horizontalBars[column] = QRect(left, barTop, std::max(width, 0), barHeight);
    }
    // QRect::right() is the last pixel inside, hence the + 1: with 483 inside and a gap of 7, the
    // box covers 476 to 482.
    if (!twoColumns)
        geometry.columnSplitBox = QRect(inside.right() + 1 - gap, barTop, gap, barHeight);

    // Vertical bars: the first one leaves room for the row split box at its top.
    const int barLeft = inside.right() + 1;
    const int barWidth = m_metrics.verticalBarWidth;
    for (int row = 0; row < input.paneRows; ++row) {
        int top = rowTops[row];
        int height = rowHeights[row];
        if (row == 0 && !twoRows) {
            top += gap;
            height -= gap;
        }
        geometry.verticalBars[row] = QRect(barLeft, top, barWidth, std::max(height, 0));
    }
    if (!twoRows)
        geometry.rowSplitBox = QRect(barLeft, inside.top(), barWidth, gap);
    geometry.sizeBox = QRect(barLeft, barTop, barWidth, barHeight);

    geometry.tabAreaWidth = input.tabAreaWidth;
    // The strip follows the first column, not the tab area: a column of 483 gives a strip of 474
    // even when the tab area is 230.
    const int stripWidth = column0 - gap - m_metrics.border;
    geometry.tabStrip = QRect(inside.left(), barTop, std::max(stripWidth, 0), barHeight);
    return geometry;
}
