/*
 * Turns settings and mouse movement into rectangles and writes no drawing. The two record
 * functions go through the same table of rectangle offsets, so a rectangle added there needs a
 * default too. MoveElementRect works on a bare rectangle and leaves the record to its caller.
 */
#include "charts/ChartLayout.h"

#include <algorithm>

namespace {

// DefaultChartLayout pairs its rectangles with these offsets by position, so the order here must
// match the order there.
constexpr int kLayoutRectOffsets[ChartSettings::kLayoutRects] = {
    ChartSettings::kChartRect,  ChartSettings::kLegendRect,  ChartSettings::kTitleRect,
    ChartSettings::kXTitleRect, ChartSettings::kYTitleRect,  ChartSettings::kSpareRect};
constexpr int kFontOffsets[] = {ChartSettings::kXTitleFont, ChartSettings::kYTitleFont, ChartSettings::kTitleFont};
constexpr int kWindowEdgeGap = 5;

int Scaled(int value, double factor)
{
    // Adding 0.5 before truncation rounds a positive half up: 5 * 0.5 = 2.5 becomes 3.
    return int(value * factor + 0.5);
}

// Cuts `delta` so that `coordinate` + delta stays within 0 .. limit.
void Clamp(int coordinate, int& delta, int limit)
{
    if (coordinate + delta < 0)
        delta = -coordinate;
    else if (coordinate + delta > limit)
        delta = limit - coordinate;
}

} // namespace

void ChartLayout::DefaultChartLayout(ChartSettings& settings, const QSize& size)
{
    const int w = size.width();
    const int h = size.height();
    // Integer division drops the remainder: 3 sixteenths of 300 is 900 / 16 = 56.
    auto at = [](int length, int sixteenths) { return length * sixteenths / 16; };
    const GdiRect rects[ChartSettings::kLayoutRects] = {
        {at(w, 3), at(h, 3), at(w, 13), at(h, 13)},  {at(w, 13), at(h, 3), at(w, 15), at(h, 13)},
        {at(w, 3), at(h, 1), at(w, 13), at(h, 3)},   {at(w, 3), at(h, 13), at(w, 13), at(h, 15)},
        {at(w, 1), at(h, 3), at(w, 3), at(h, 13)},   {at(w, 3), at(h, 14), at(w, 13), h}};
    for (int i = 0; i < ChartSettings::kLayoutRects; ++i)
        settings.SetRect(kLayoutRectOffsets[i], rects[i].ToStored());
}

void ChartLayout::ScaleChartLayout(ChartSettings& settings, double sx, double sy)
{
    for (const int offset : kLayoutRectOffsets) {
        const GdiRect rect = GdiRect::FromStored(settings.Rect(offset));
        settings.SetRect(offset, GdiRect{Scaled(rect.left, sx), Scaled(rect.top, sy), Scaled(rect.right, sx),
                                         Scaled(rect.bottom, sy)}
                                     .ToStored());
    }
    // A height scaled by 0 would collapse the fonts, so a zero factor leaves them as they are.
    const double fontFactor = sy == 0.0 ? 1.0 : sy;
    for (const int offset : kFontOffsets) {
        ChartFont font = settings.Font(offset);
        font.height = std::max(Scaled(font.height, fontFactor), 1);
        settings.SetFont(offset, font);
    }
}

void ChartLayout::MoveElementRect(GdiRect& destination, const GdiRect& source, int& dx, int& dy, int handle,
                                  const QSize& client)
{
    // A client 400 pixels wide lets edges go as far as 395.
    const int maxX = client.width() - kWindowEdgeGap;
    const int maxY = client.height() - kWindowEdgeGap;
    const bool movesLeft = handle == kMove || handle == kTopLeft || handle == kBottomLeft || handle == kLeft;
    const bool movesRight = handle == kMove || handle == kTopRight || handle == kBottomRight || handle == kRight;
    const bool movesTop = handle == kMove || handle == kTopLeft || handle == kTopRight || handle == kTop;
    const bool movesBottom = handle == kMove || handle == kBottomLeft || handle == kBottomRight || handle == kBottom;
    // When both edges move they share one delta, cut for each in turn, so the size is kept: edges
    // 10 and 110 with dx 300 and a limit of 395 give dx 285.
    if (movesLeft)
        Clamp(source.left, dx, maxX);
    if (movesRight)
        Clamp(source.right, dx, maxX);
    if (movesTop)
        Clamp(source.top, dy, maxY);
    if (movesBottom)
        Clamp(source.bottom, dy, maxY);
    // An axis the handle does not hold reports no movement to the caller.
    if (!movesLeft && !movesRight)
        dx = 0;
    if (!movesTop && !movesBottom)
        dy = 0;
    // Edges the handle does not hold keep the source's values.
    destination = source;
    if (movesLeft)
        destination.left += dx;
    if (movesRight)
        destination.right += dx;
    if (movesTop)
        destination.top += dy;
    if (movesBottom)
        destination.bottom += dy;
}
