#pragma once
// The units of the report view. Row heights and column widths are stored in points; the screen shows them at
// the view's zoom (1.4 is what the user calls 100 %) and the printer at the document's print scale. The header
// sizes are pixels, grown from two bases that the screen's resolution fixes once.
//
// The zoom is a float and every product is taken in float, as the stored zoom is: 15 points at 2.1 (150 %)
// are 31 pixels, not 32. The library is compiled with -ffp-contract=off so no fused multiply-add changes that.

#include <QPoint>
#include <QRect>

namespace ViewUnits {

inline constexpr float kDefaultZoom = 1.4f;
// A stored zoom outside these bounds (or not a number) is damaged: the view opens at the default.
inline constexpr float kMinOpenZoom = 0.1f;
inline constexpr float kMaxOpenZoom = 13.0f;
// The zoom command takes nothing smaller.
inline constexpr float kMinSetZoom = 0.4f;

// trunc(size x factor + 0.5), in float.
int ScaleToPixels(int size, float factor);
// trunc(size x factor), in float: the font heights, which are not rounded.
int ScaleDown(int size, float factor);

// An embedded item's rectangle (sheet units at 100 %) in a pane's client pixels, the sheet's top-left corner at
// `sheetOrigin`, and back (clamped to the sheet of `sheetSize` client pixels).
QRect ItemRectToView(const QRect& item, QPoint sheetOrigin, float zoom);
QRect ViewRectToItem(const QRect& view, QPoint sheetOrigin, QSize sheetSize, float zoom);

// An item keeps at least this many sheet units each way.
inline constexpr int kMinItemSize = 10;
// An item's rectangle moved back inside a sheet of `sheet` units: what sticks out past the right (bottom) edge
// shifts it left (up) and is cut there, a left or top edge before the sheet becomes 0, and a width or height
// below kMinItemSize becomes kMinItemSize.
QRect ClampItemRect(const QRect& item, QSize sheet);

// True for a zoom that a stored view state may carry.
bool IsOpenZoomValid(float zoom);
// True for a zoom that the zoom command may set.
bool IsSetZoomValid(float zoom);

// The header bases at zoom 1, from the logical resolution of the screen.
struct HeaderBases
{
    int rowHeaderWidth = 30;    // trunc(logical dpi y x 0.32)
    int columnHeaderHeight = 15; // trunc(logical dpi x x 0.164)
};

// The program's bases, measured on the screen at start-up (CGlobalServices::SetScreenMetrics; 30 and 15 until
// then: a 96-dpi screen).
HeaderBases ScreenHeaderBases();

// The header sizes at a zoom: trunc(base x zoom + 0.5).
int RowHeaderWidth(float zoom);
int ColumnHeaderHeight(float zoom);
// The row header of the default zoom: the width of the page-tab strip's state button and of the left end of
// the first horizontal scroll bar.
int DefaultRowHeaderWidth();

} // namespace ViewUnits
