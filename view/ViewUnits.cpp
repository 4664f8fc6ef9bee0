/*
 * Converts sizes and rectangles between sheet units and pixels, and checks zooms. Scaling to
 * pixels goes through ScaleToPixels, header sizes included, so equal inputs give equal pixels;
 * ScaleDown alone drops the fraction.
 */
#include "view/ViewUnits.h"

#include "model/GlobalServices.h"

#include <algorithm>
#include <cmath>

namespace ViewUnits {

int ScaleToPixels(int size, float factor)
{
    const float scaled = float(size) * factor + 0.5f;
    return int(scaled);
}

// 11 at 1.6 is 17.6: this gives 17, ScaleToPixels gives 18.
int ScaleDown(int size, float factor)
{
    const float scaled = float(size) * factor;
    return int(scaled);
}

QRect ItemRectToView(const QRect& item, QPoint sheetOrigin, float zoom)
{
    // Position and size are rounded separately, so moving an item does not change its pixel size.
    return QRect(sheetOrigin.x() + ScaleToPixels(item.x(), zoom), sheetOrigin.y() + ScaleToPixels(item.y(), zoom),
                 ScaleToPixels(item.width(), zoom), ScaleToPixels(item.height(), zoom));
}

QRect ViewRectToItem(const QRect& view, QPoint sheetOrigin, QSize sheetSize, float zoom)
{
    const int left = std::max(view.left() - sheetOrigin.x(), 0);
    const int top = std::max(view.top() - sheetOrigin.y(), 0);
    // QRect::right() is one less than left plus width, hence the sum. The upper bound is raised to
    // left because std::clamp needs ordered bounds: left 520 on a 500-pixel sheet gives width 0.
    const int right = std::clamp(view.left() + view.width() - sheetOrigin.x(), left, std::max(sheetSize.width(), left));
    const int bottom =
        std::clamp(view.top() + view.height() - sheetOrigin.y(), top, std::max(sheetSize.height(), top));
    const auto toItem = [zoom](int pixels) { return int(std::lround(float(pixels) / zoom)); };
    return QRect(toItem(left), toItem(top), toItem(right - left), toItem(bottom - top));
}

QRect ClampItemRect(const QRect& item, QSize sheet)
{
    int left = item.left();
    int top = item.top();
    int right = left + item.width();
    int bottom = top + item.height();
    // On a sheet 100 wide, an item at 80 with width 40 moves to 60; one at 0 with width 150 gets
    // left -50, then 0, and width 100.
    if (right > sheet.width()) {
        left -= right - sheet.width();
        right = sheet.width();
    }
    if (bottom > sheet.height()) {
        top -= bottom - sheet.height();
        bottom = sheet.height();
    }
    left = std::max(left, 0);
    top = std::max(top, 0);
    // The minimum is applied last, so it wins over the sheet's edge when the two conflict.
    return QRect(left, top, std::max(right - left, kMinItemSize), std::max(bottom - top, kMinItemSize));
}

bool IsOpenZoomValid(float zoom)
{
    return !std::isnan(zoom) && zoom >= kMinOpenZoom && zoom <= kMaxOpenZoom;
}

bool IsSetZoomValid(float zoom)
{
    // There is no upper bound here, and 0.2 may be opened but not set.
    return !std::isnan(zoom) && zoom >= kMinSetZoom;
}

HeaderBases ScreenHeaderBases()
{
    const CGlobalServices& services = GlobalServices();
    // The row header's width comes from the vertical unit and the column header's height from the
    // horizontal one.
    return HeaderBases{services.m_nDpiUnitY, services.m_nDpiUnitX};
}

int RowHeaderWidth(float zoom)
{
    return ScaleToPixels(ScreenHeaderBases().rowHeaderWidth, zoom);
}

int ColumnHeaderHeight(float zoom)
{
    return ScaleToPixels(ScreenHeaderBases().columnHeaderHeight, zoom);
}

int DefaultRowHeaderWidth()
{
    // With the base of 30 this is 42 pixels.
    return RowHeaderWidth(kDefaultZoom);
}

} // namespace ViewUnits
