#pragma once
// The document's own part of a report file: the embedding fields and the embedded items, kept in the stream
// "ZAQ~DOC" of the report's root storage. Our own codec, all integers little-endian:
//
// | bytes | content |
// |---|---|
// | 4 | "ZDOC" |
// | 4 | codec version (1) |
// | 4 | embedding page (0 shows the format) |
// | 16 | embedded area: first column, first row, last column, last row (0-based) |
// | 16 | embedded view area, the same order |
// | 8 | creation time, milliseconds since 1970-01-01 UTC |
// | 4 + 2n | embedding version text: n, then n UTF-16 units |
// | 64 | embedding name block |
// | 4 | number of items |
// | per item | 4 kind (1 chart, 2 object), 4 length L, L bytes of the item |
//
// A chart's bytes are its 360-byte settings record and the 109-byte common item part (ChartSettings.h,
// ComItem.h). From the first item that is not a whole chart (another program's object) to the end, the list is
// kept as one block of its framed bytes and written back as it was (ForeignItem.h). The reader never reads past
// the stream: a count or a length larger than what is left ends it.
#include "document/ComItem.h"
#include "document/ReportViewTypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

class CCompoundStorage;

struct DocumentArchive
{
    qint32 embeddingPage = 1;
    CellRect embeddedArea;
    CellRect embeddedViewArea;
    QDateTime creationTime;
    QString embeddingVersion = QStringLiteral("001");
    QByteArray nameBlock = QByteArray(64, '\0');
    std::vector<std::unique_ptr<CComItem>> items;
};

class CDocumentArchive
{
public:
    static QByteArray Serialize(const DocumentArchive& archive);
    // False (with `archive` holding what was read before the fault) when the bytes are not a whole archive.
    [[nodiscard]] static bool Parse(const QByteArray& bytes, DocumentArchive& archive);

    // The archive of `storage`; false (and a default archive) when it has none or it is damaged.
    [[nodiscard]] static bool Read(CCompoundStorage& storage, DocumentArchive& archive);
    [[nodiscard]] static bool Write(CCompoundStorage& storage, const DocumentArchive& archive);
};
