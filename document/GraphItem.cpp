/*
 * Keeps a chart item's size, stored bytes and name. UpdateExtent compares the last drawn size with
 * the base of the previous scaling and passes new sizes through SetExtent, which caps them. A long
 * name goes through the table and leaves a reference in the settings record, which ResolveText
 * turns back into text.
 */
#include "document/GraphItem.h"

#include "document/MulDiv.h"
#include "model/LongStrings.h"
#include "model/Table.h"

#include <algorithm>

void CGraphItem::SetExtent(const QSize& size)
{
    extent = QSize(std::min(size.width(), kMaxExtent), std::min(size.height(), kMaxExtent));
}

bool CGraphItem::UpdateExtent(bool editing)
{
    if (naturalSize.isNull())
        return false;
    needsRedraw = true;
    if (naturalSize == baseExtent)
        return false;
    // 100 pixels an inch: 10 pixels per 254 hundredths of a millimetre.
    constexpr int kPixels = 10;
    constexpr int kHimetric = 254;
    // A first natural width of 2540 gives 100 pixels; if it later becomes 5080, the width scales
    // by 5080/2540 to 200.
    if (baseExtent.isNull())
        SetExtent(QSize(MulDiv(naturalSize.width(), kPixels, kHimetric),
                        MulDiv(naturalSize.height(), kPixels, kHimetric)));
    else if (!editing)
        SetExtent(QSize(MulDiv(extent.width(), naturalSize.width(), baseExtent.width()),
                        MulDiv(extent.height(), naturalSize.height(), baseExtent.height())));
    // The base moves on even while editing, so a size change skipped then is not applied by a
    // later call.
    baseExtent = naturalSize;
    return true;
}

QByteArray CGraphItem::Store() const
{
    return settings.Bytes() + StoreCommonPart();
}

bool CGraphItem::Load(const QByteArray& bytes)
{
    if (bytes.size() != kStoredSize)
        return false;
    // Reading into a separate item leaves this one untouched on failure; on success the assignment
    // also resets fields that are not stored, such as the picture.
    CGraphItem loaded;
    if (!loaded.LoadCommonPart(bytes, ChartSettings::kSize))
        return false;
    loaded.settings = ChartSettings::FromBytes(bytes.left(ChartSettings::kSize));
    *this = loaded;
    return true;
}

QString CGraphItem::ResolveText(const ChartSettings& settings, int offset, const CTable& table)
{
    const QString stored = settings.Text(offset);
    return CLongStrings::HasMarker(stored) ? table.StripVersionMarker(stored) : stored;
}

void CGraphItem::WriteName(ChartSettings& settings, const QString& name, CTable& table)
{
    const QString cut = name.left(kMaxNameLength);
    if (cut.size() <= kInlineNameLength) {
        settings.SetText(ChartSettings::kName, cut);
        return;
    }
    QString reference = settings.Text(ChartSettings::kName);
    // Only text that carries the marker is passed on as a reference; an old inline name is dropped
    // first.
    if (!CLongStrings::HasMarker(reference))
        reference.clear();
    table.InsertVersionMarker(cut, reference);
    if (reference.size() <= ChartSettings::kTextUnits)
        settings.SetText(ChartSettings::kName, reference);
    else
        settings.SetText(ChartSettings::kName, cut.left(kInlineNameLength));
}
