#include "document/DocumentArchive.h"

#include "document/ForeignItem.h"
#include "document/GraphItem.h"
#include "model/LittleEndian.h"
#include "platform/CompoundStorage.h"
#include "platform/CompoundStream.h"


namespace {

const QString kStreamName = QStringLiteral("ZAQ~DOC");
constexpr char kMagic[4] = {'Z', 'D', 'O', 'C'};
constexpr qint32 kCodecVersion = 1;
constexpr int kNameBlockSize = 64;

class CWriter
{
public:
    void Int(qint32 value)
    {
        char field[4];
        LittleEndian::Put<qint32>(field, 0, value);
        m_bytes.append(field, 4);
    }
    void Long(qint64 value)
    {
        char field[8];
        LittleEndian::Put<qint64>(field, 0, value);
        m_bytes.append(field, 8);
    }
    void Text(const QString& text)
    {
        Int(qint32(text.size()));
        for (const QChar unit : text) {
            char field[2];
            LittleEndian::Put<quint16>(field, 0, unit.unicode());
            m_bytes.append(field, 2);
        }
    }
    void Rect(const CellRect& rect, bool columnsFirst)
    {
        if (columnsFirst) {
            Int(rect.firstCol);
            Int(rect.firstRow);
            Int(rect.lastCol);
            Int(rect.lastRow);
        } else {
            Int(rect.firstRow);
            Int(rect.firstCol);
            Int(rect.lastRow);
            Int(rect.lastCol);
        }
    }
    void Bytes(const QByteArray& bytes) { m_bytes.append(bytes); }
    const QByteArray& Result() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Every read checks that the bytes hold the field; a failed read leaves the reader failed.
class CReader
{
public:
    explicit CReader(const QByteArray& bytes) : m_bytes(bytes) {}

    bool Ok() const { return m_bOk; }
    bool AtEnd() const { return m_nPosition >= m_bytes.size(); }
    qsizetype Left() const { return m_bytes.size() - m_nPosition; }
    qsizetype Position() const { return m_nPosition; }

    qint32 Int()
    {
        if (!Has(4))
            return 0;
        const qint32 value = LittleEndian::Get<qint32>(m_bytes.constData(), m_nPosition);
        m_nPosition += 4;
        return value;
    }
    qint64 Long()
    {
        if (!Has(8))
            return 0;
        const qint64 value = LittleEndian::Get<qint64>(m_bytes.constData(), m_nPosition);
        m_nPosition += 8;
        return value;
    }
    QString Text()
    {
        const qint32 units = Int();
        if (units < 0 || !Has(2 * qint64(units)))
            return QString();
        QString text;
        text.reserve(units);
        for (qint32 i = 0; i < units; ++i)
            text.append(QChar(LittleEndian::Get<quint16>(m_bytes.constData(), m_nPosition + 2 * i)));
        m_nPosition += 2 * qsizetype(units);
        return text;
    }
    CellRect Rect(bool columnsFirst)
    {
        CellRect rect;
        if (columnsFirst) {
            rect.firstCol = Int();
            rect.firstRow = Int();
            rect.lastCol = Int();
            rect.lastRow = Int();
        } else {
            rect.firstRow = Int();
            rect.firstCol = Int();
            rect.lastRow = Int();
            rect.lastCol = Int();
        }
        return rect;
    }
    QByteArray Bytes(qint64 size)
    {
        if (size < 0 || !Has(size))
            return QByteArray();
        const QByteArray bytes = m_bytes.mid(m_nPosition, qsizetype(size));
        m_nPosition += qsizetype(size);
        return bytes;
    }

private:
    bool Has(qint64 size)
    {
        if (m_bOk && m_nPosition + size <= m_bytes.size())
            return true;
        m_bOk = false;
        return false;
    }

    const QByteArray& m_bytes;
    qsizetype m_nPosition = 0;
    bool m_bOk = true;
};

// The block of the items from `start` (the frame of the first item not understood) to the end of the list;
// false when a frame runs past the stream.
bool ReadForeignBlock(const QByteArray& bytes, CReader& reader, qsizetype start, qint32 objectsLeft,
                      QByteArray& block)
{
    for (qint32 i = 0; i < objectsLeft; ++i) {
        reader.Int();
        reader.Bytes(reader.Int());
        if (!reader.Ok())
            return false;
    }
    block = bytes.mid(start, reader.Position() - start);
    return true;
}

} // namespace

QByteArray CDocumentArchive::Serialize(const DocumentArchive& archive)
{
    CWriter writer;
    writer.Bytes(QByteArray(kMagic, 4));
    writer.Int(kCodecVersion);
    writer.Int(archive.embeddingPage);
    writer.Rect(archive.embeddedArea, true);
    writer.Rect(archive.embeddedViewArea, true);
    writer.Long(archive.creationTime.isValid() ? archive.creationTime.toMSecsSinceEpoch() : 0);
    writer.Text(archive.embeddingVersion);
    writer.Bytes(archive.nameBlock.leftJustified(kNameBlockSize, '\0', true));
    qint32 count = 0;
    for (const auto& item : archive.items) {
        if (const auto* foreign = dynamic_cast<const CForeignItem*>(item.get()))
            count += foreign->ObjectCount();
        else
            count += item->IsBlank() ? 0 : 1;
    }
    writer.Int(count);
    for (const auto& item : archive.items) {
        if (item->IsBlank())
            continue;
        if (const auto* foreign = dynamic_cast<const CForeignItem*>(item.get())) {
            writer.Bytes(foreign->Block());
            continue;
        }
        const QByteArray bytes = item->Store();
        writer.Int(qint32(item->Kind()));
        writer.Int(qint32(bytes.size()));
        writer.Bytes(bytes);
    }
    return writer.Result();
}

bool CDocumentArchive::Parse(const QByteArray& bytes, DocumentArchive& archive)
{
    archive = DocumentArchive();
    CReader reader(bytes);
    if (reader.Bytes(4) != QByteArray(kMagic, 4) || reader.Int() != kCodecVersion || !reader.Ok())
        return false;
    archive.embeddingPage = reader.Int();
    archive.embeddedArea = reader.Rect(true);
    archive.embeddedViewArea = reader.Rect(true);
    archive.creationTime = QDateTime::fromMSecsSinceEpoch(reader.Long(), Qt::UTC);
    archive.embeddingVersion = reader.Text();
    archive.nameBlock = reader.Bytes(kNameBlockSize);
    const qint32 count = reader.Int();
    if (!reader.Ok() || count < 0)
        return false;
    for (qint32 i = 0; i < count; ++i) {
        const qsizetype frameStart = reader.Position();
        const quint32 kind = quint32(reader.Int());
        const QByteArray itemBytes = reader.Bytes(reader.Int());
        if (!reader.Ok())
            return false;
        auto chart = std::make_unique<CGraphItem>();
        if (kind == CComItem::Chart && chart->Load(itemBytes)) {
            archive.items.push_back(std::move(chart));
            continue;
        }
        // From the first item not understood, the rest of the list is kept as it is.
        QByteArray block;
        CReader rest(bytes);
        rest.Bytes(frameStart);
        if (!ReadForeignBlock(bytes, rest, frameStart, count - i, block))
            return false;
        archive.items.push_back(std::make_unique<CForeignItem>(block, count - i));
        return true;
    }
    return true;
}

bool CDocumentArchive::Read(CCompoundStorage& storage, DocumentArchive& archive)
{
    archive = DocumentArchive();
    std::unique_ptr<CCompoundStream> stream = storage.OpenStream(kStreamName, StorageAccess::ReadOnly);
    if (!stream)
        return false;
    QByteArray bytes(stream->Size(), '\0');
    if (stream->ReadAt(0, bytes.data(), bytes.size()) != bytes.size())
        return false;
    DocumentArchive read;
    if (!Parse(bytes, read))
        return false;
    archive = std::move(read);
    return true;
}

bool CDocumentArchive::Write(CCompoundStorage& storage, const DocumentArchive& archive)
{
    std::unique_ptr<CCompoundStream> stream = storage.CreateStream(kStreamName);
    if (!stream)
        return false;
    const QByteArray bytes = Serialize(archive);
    return stream->WriteAt(0, bytes.constData(), bytes.size());
}
