#pragma once
// The layout of the page tab strip: from left to right the state button, four navigation buttons (first,
// previous, next, last), one tab per table page and the sizing box that ends the tab area. In format state
// the strip shows the state button alone. Every tab that starts inside the tab area is laid out (the last
// one may be cut at the area's end), and clicks are tested against that list.
#include <QRect>
#include <functional>
#include <vector>

struct PageTabState
{
    int pageCount = 1;
    int currentPage = 1;
    int firstVisibleTab = 1;
};

struct PageTabLayoutInput
{
    int width = 0;
    int height = 0;
    int stateButtonWidth = 42; // the default row header
    int navigationButtonWidth = 18; // the horizontal scroll bar's height + 1
    int tabAreaRight = 230;    // the right edge of the sizing box
    bool expanded = false;
    PageTabState pages;
    std::function<int(int page)> captionWidth; // width of a page's caption text
};

struct PageTab
{
    int page = 0;
    QRect rect;
};

struct PageTabGeometry
{
    PageTabState pages;           // clamped
    QRect stateButton;
    QRect navigationButtons[4];   // empty when collapsed
    QRect tabArea;                // where tabs are drawn
    QRect tabBackground;          // the light-grey band behind the tabs
    QRect sizingBox;              // the last 7 pixels of the tab area
    std::vector<PageTab> tabs;    // left to right
};

class CPageTabLayout
{
public:
    static constexpr int kSizingBoxWidth = 7;
    static constexpr int kTabGap = 4;        // between the last navigation button and the first tab
    static constexpr int kCaptionPadding = 20; // a tab is its caption's width + 20
    static constexpr int kCaptionIndent = 11;
    static constexpr int kMaxPage = 99999;

    enum class Part { None, SizingBox, StateButton, First, Previous, Next, Last, TabAreaStart, Tab };
    struct Hit
    {
        Part part = Part::None;
        int page = 0;      // the page of a tab
        int tabIndex = -1; // its place in the laid-out list
    };

    static PageTabState Clamp(const PageTabState& state);
    static PageTabGeometry Compute(const PageTabLayoutInput& input);
    // What lies under x: the sizing box first (also on a collapsed strip), then the buttons, then the tabs;
    // a tab beyond the last page is nothing.
    static Hit HitTest(const PageTabGeometry& geometry, bool expanded, int x);
};
