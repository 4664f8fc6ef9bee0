/*
 * Packs an item's common part into a fixed block of bytes and unpacks it again. StoreCommonPart
 * and LoadCommonPart mirror each other, so a field's offset and width must change in both
 * together.
 */
#include "document/ComItem.h"

#include "model/LittleEndian.h"

namespace {

void PutSize(QByteArray& bytes, int offset, const QSize& size)
{
    LittleEndian::Put<qint32>(bytes.data(), offset, size.width());
    LittleEndian::Put<qint32>(bytes.data(), offset + 4, size.height());
}

QSize SizeAt(const char* base, qsizetype offset)
{
    return QSize(LittleEndian::Get<qint32>(base, offset), LittleEndian::Get<qint32>(base, offset + 4));
}

} // namespace

bool CComItem::Load(const QByteArray& bytes)
{
    // The size must match exactly: 110 bytes are refused as well as 108.
    return bytes.size() == kStoredSize && LoadCommonPart(bytes, 0);
}

QByteArray CComItem::StoreCommonPart() const
{
    QByteArray bytes(kStoredSize, '\0');
    LittleEndian::Put<qint32>(bytes.data(), kPage, page);
    LittleEndian::Put<qint32>(bytes.data(), kPositionX, position.x());
    LittleEndian::Put<qint32>(bytes.data(), kPositionY, position.y());
    PutSize(bytes, kIconExtent, iconExtent);
    PutSize(bytes, kIconBaseExtent, iconBaseExtent);
    PutSize(bytes, kExtent, extent);
    PutSize(bytes, kBaseExtent, baseExtent);
    const quint16 flags = quint16((border ? kBorderFlag : 0) | (transparent ? kTransparentFlag : 0));
    LittleEndian::Put<quint16>(bytes.data(), kFlags, flags);
    // Padding and cutting to exactly 63 bytes keeps the block at 109; a longer name would
    // otherwise lengthen it.
    bytes.replace(kName, kNameBytes, nameBytes.leftJustified(kNameBytes, '\0', true));
    return bytes;
}

bool CComItem::LoadCommonPart(const QByteArray& bytes, qsizetype offset)
{
    // Tested before the first assignment, so a refusal leaves the item unchanged. With 469 bytes,
    // offset 360 leaves exactly 109 and passes, while 361 fails.
    if (offset < 0 || bytes.size() - offset < kStoredSize)
        return false;
    const char* base = bytes.constData() + offset;
    page = LittleEndian::Get<qint32>(base, kPage);
    position = QPoint(LittleEndian::Get<qint32>(base, kPositionX), LittleEndian::Get<qint32>(base, kPositionY));
    iconExtent = SizeAt(base, kIconExtent);
    iconBaseExtent = SizeAt(base, kIconBaseExtent);
    extent = SizeAt(base, kExtent);
    baseExtent = SizeAt(base, kBaseExtent);
    const quint16 flags = LittleEndian::Get<quint16>(base, kFlags);
    // Only two bits are kept: flags of 7 are stored again as 3.
    border = (flags & kBorderFlag) != 0;
    transparent = (flags & kTransparentFlag) != 0;
    // mid works on the whole array, not on base, so the offset is added here.
    nameBytes = bytes.mid(offset + kName, kNameBytes);
    return true;
}
