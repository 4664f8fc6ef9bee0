#include "view/ViewUnits.h"

#include "model/GlobalServices.h"

#include <cmath>

namespace ViewUnits {

int ScaleToPixels(int size, float factor)
{
    const float scaled = float(size) * factor + 0.5f;
    return int(scaled);
}

int ScaleDown(int size, float factor)
{
    const float scaled = float(size) * factor;
    return int(scaled);
}

bool IsOpenZoomValid(float zoom)
{
    return !std::isnan(zoom) && zoom >= kMinOpenZoom && zoom <= kMaxOpenZoom;
}

bool IsSetZoomValid(float zoom)
{
    return !std::isnan(zoom) && zoom >= kMinSetZoom;
}

HeaderBases ScreenHeaderBases()
{
    const CGlobalServices& services = GlobalServices();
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
    return RowHeaderWidth(kDefaultZoom);
}

} // namespace ViewUnits
