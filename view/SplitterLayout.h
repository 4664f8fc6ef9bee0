#pragma once
// The layout of the report splitter: at most 2 x 2 panes, one shared horizontal scroll bar under each pane
// column and one vertical bar right of each pane row, the split boxes (the one that splits off a second pane
// row at the top of the vertical bar, the one that splits off a second pane column at the right end of the
// horizontal bar row, because the page tabs take its left end), the splitter bars between panes, the size
// box, and the page tab strip at the bottom left, under the start of the first horizontal bar.
#include <QRect>
#include <QSize>

struct SplitterMetrics
{
    int verticalBarWidth = 17;   // the system's vertical scroll-bar width
    int horizontalBarHeight = 17; // the system's horizontal scroll-bar height
    int splitterGap = 7;          // width of a splitter bar and of a split box
    int border = 2;               // the system border
};

struct SplitterLayoutInput
{
    QSize client;
    int paneRows = 1;     // 1 or 2
    int paneColumns = 1;  // 1 or 2
    int row0Height = 0;   // height of pane row 0 when there are two
    int column0Width = 0; // width of pane column 0 when there are two
    int tabAreaWidth = 230;
    bool stripExpanded = false;
    int defaultRowHeaderWidth = 42;
};

struct SplitterGeometry
{
    QRect inside;            // the panes' area, without the scroll bars
    QRect panes[2][2];       // [pane row][pane column]; empty where there is no pane
    QRect horizontalBars[2]; // per pane column
    QRect verticalBars[2];   // per pane row
    QRect rowSplitBox;       // splits off a second pane row (empty with two rows)
    QRect columnSplitBox;    // splits off a second pane column (empty with two columns)
    QRect rowSplitterBar;    // between the pane rows
    QRect columnSplitterBar; // between the pane columns
    QRect sizeBox;
    QRect tabStrip;
    int tabAreaWidth = 0;    // handed to the strip: the right edge of its tab area
};

class CSplitterLayout
{
public:
    static constexpr int kMinTabArea = 7;

    explicit CSplitterLayout(const SplitterMetrics& metrics = {});

    const SplitterMetrics& Metrics() const { return m_metrics; }

    SplitterGeometry Compute(const SplitterLayoutInput& input) const;

    // The width of pane column 0 in a layout (the whole inside width with one column).
    int Column0Width(const SplitterLayoutInput& input) const;
    // The height of pane row 0 likewise.
    int Row0Height(const SplitterLayoutInput& input) const;

    // The tab area follows the width of pane column 0 in proportion, at least kMinTabArea and leaving room for
    // a splitter bar, the border and the sizing box. While either width is 0 or less (a minimised window) the
    // width stays as it is.
    int ScaleTabArea(int tabAreaWidth, int previousColumn0Width, int column0Width) const;

private:
    QRect InsideRect(const QSize& client) const;

    SplitterMetrics m_metrics;
};
