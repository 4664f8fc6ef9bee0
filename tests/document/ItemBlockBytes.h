#pragma once
// Items as the document's stream frames them, for tests of the item list: a frame, and another program's object.
#include "document/ComItem.h"
#include "model/LittleEndian.h"

#include <QByteArray>

namespace ItemBlockBytes {

inline QByteArray Frame(quint32 kind, const QByteArray& bytes)
{
    QByteArray frame(8, '\0');
    LittleEndian::Put<quint32>(frame.data(), 0, kind);
    LittleEndian::Put<qint32>(frame.data(), 4, qint32(bytes.size()));
    return frame + bytes;
}

// Another program's object as our stream frames it: some bytes of its own, then its common part.
inline QByteArray ForeignObject(int page, QPoint position, QSize extent)
{
    CComItem placement(CComItem::OleObject);
    placement.page = page;
    placement.position = position;
    placement.extent = extent;
    return Frame(CComItem::OleObject, QByteArray(37, '\x5A') + placement.StoreCommonPart());
}

} // namespace ItemBlockBytes
