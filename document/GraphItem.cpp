#include "document/GraphItem.h"

#include "model/LongStrings.h"
#include "model/Table.h"

#include <algorithm>

void CGraphItem::SetExtent(const QSize& size)
{
    extent = QSize(std::min(size.width(), kMaxExtent), std::min(size.height(), kMaxExtent));
}

QByteArray CGraphItem::Store() const
{
    return settings.Bytes() + StoreCommonPart();
}

bool CGraphItem::Load(const QByteArray& bytes)
{
    if (bytes.size() != kStoredSize)
        return false;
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
    if (!CLongStrings::HasMarker(reference))
        reference.clear();
    table.InsertVersionMarker(cut, reference);
    if (reference.size() <= ChartSettings::kTextUnits)
        settings.SetText(ChartSettings::kName, reference);
    else
        settings.SetText(ChartSettings::kName, cut.left(kInlineNameLength));
}
