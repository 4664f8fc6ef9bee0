/*
 * Places the parts of the page tab strip as rectangles and finds which part lies at a given x.
 * Compute first brings the page numbers into range, then lays the parts out; HitTest works purely
 * on that result, so the geometry must be computed again when the input changes.
 */
#include "view/PageTabLayout.h"

#include <algorithm>

// The page count is settled first because it is the upper bound of the other two, and std::clamp
// needs that bound to be at least 1. A first tab of 50 among 10 pages becomes 10, but a negative
// one or one above kMaxPage restarts at 1.
PageTabState CPageTabLayout::Clamp(const PageTabState& state)
{
    PageTabState clamped = state;
    if (clamped.pageCount < 0 || clamped.pageCount > kMaxPage)
        clamped.pageCount = 1;
    clamped.pageCount = std::max(clamped.pageCount, 1);
    clamped.currentPage = std::clamp(clamped.currentPage, 1, clamped.pageCount);
    if (clamped.firstVisibleTab < 0 || clamped.firstVisibleTab > kMaxPage)
        clamped.firstVisibleTab = 1;
    clamped.firstVisibleTab = std::clamp(clamped.firstVisibleTab, 1, clamped.pageCount);
    return clamped;
}

PageTabGeometry CPageTabLayout::Compute(const PageTabLayoutInput& input)
{
    PageTabGeometry geometry;
    geometry.pages = Clamp(input.pages);
    const int height = input.height;
    geometry.stateButton = QRect(0, 0, input.stateButtonWidth, height);
    geometry.sizingBox = QRect(input.tabAreaRight - kSizingBoxWidth, 0, kSizingBoxWidth, height);
    if (!input.expanded)
        return geometry;
    int x = input.stateButtonWidth;
    for (QRect& button : geometry.navigationButtons) {
        button = QRect(x, 0, input.navigationButtonWidth, height);
        x += input.navigationButtonWidth;
    }
    // With the default widths the buttons end at 114, and tabs start at 118 and stop at 223.
    // Captions of 30 give tabs of 50 at 118, 168 and 218; the third starts inside and is kept,
    // though it runs to 268.
    const int tabsLeft = x + kTabGap;
    const int tabsRight = input.tabAreaRight - kSizingBoxWidth;
    geometry.tabArea = QRect(tabsLeft, 0, std::max(tabsRight - tabsLeft, 0), height);
    geometry.tabBackground = QRect(tabsLeft - kTabGap, 0, std::max(tabsRight - tabsLeft + kTabGap, 0), height);
    int left = tabsLeft;
    for (int page = geometry.pages.firstVisibleTab; page <= geometry.pages.pageCount && left < tabsRight; ++page) {
        const int width = (input.captionWidth ? input.captionWidth(page) : 0) + kCaptionPadding;
        geometry.tabs.push_back({page, QRect(left, 0, width, height)});
        left += width;
    }
    return geometry;
}

CPageTabLayout::Hit CPageTabLayout::HitTest(const PageTabGeometry& geometry, bool expanded, int x)
{
    Hit hit;
    const QRect& box = geometry.sizingBox;
    // left() + width() is used because QRect::right() is one pixel less.
    if (x >= box.left() && x < box.left() + box.width()) {
        hit.part = Part::SizingBox;
        return hit;
    }
    if (x >= 0 && x < geometry.stateButton.width()) {
        hit.part = Part::StateButton;
        return hit;
    }
    if (!expanded)
        return hit;
    static constexpr Part kButtons[4] = {Part::First, Part::Previous, Part::Next, Part::Last};
    for (int button = 0; button < 4; ++button) {
        const QRect& rect = geometry.navigationButtons[button];
        if (x >= rect.left() && x < rect.left() + rect.width()) {
            hit.part = kButtons[button];
            return hit;
        }
    }
    const QRect& area = geometry.tabArea;
    if (x < area.left() || x >= area.left() + area.width())
        return hit;
    // The first seven pixels of the tab area win over the tab drawn there.
    if (x < area.left() + kSizingBoxWidth) {
        hit.part = Part::TabAreaStart;
        return hit;
    }
    for (size_t index = 0; index < geometry.tabs.size(); ++index) {
        const QRect& rect = geometry.tabs[index].rect;
        if (x >= rect.left() && x < rect.left() + rect.width()) {
            if (geometry.tabs[index].page > geometry.pages.pageCount)
                return hit;
            hit.part = Part::Tab;
            hit.page = geometry.tabs[index].page;
            hit.tabIndex = int(index);
            return hit;
        }
    }
    return hit;
}
