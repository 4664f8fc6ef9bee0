/*
 * Keeps long cell texts outside the cells: a cell holds the marker followed by an index, and the
 * text sits in a numbered slot with the page that owns it. Load and Save move the slots and a
 * second, separate list of indexed strings between memory and one stream of the compound storage.
 * Slots and owner pages are parallel lists, so index i must mean the same entry in both. Changes
 * set a flag, without which Save writes nothing.
 */
#include "model/LongStrings.h"

#include "model/ReportFileLayout.h"
#include "platform/CompoundStorage.h"

#include <QtEndian>


namespace {

// A second list of this many entries or more is taken as damage and not read.
constexpr quint32 kIndexedStringLimit = 20000;

// Walks a stream image; every read past its end fails and leaves the cursor there.
class ByteReader
{
public:
    explicit ByteReader(const QByteArray& bytes) : m_Bytes(bytes) {}
    bool AtEnd() const { return m_nPos >= m_Bytes.size(); }
    qint64 Remaining() const { return m_Bytes.size() - m_nPos; }

    bool ReadU32(quint32& value)
    {
        if (Remaining() < 4)
            return false;
        value = qFromLittleEndian<quint32>(m_Bytes.constData() + m_nPos);
        m_nPos += 4;
        return true;
    }

    bool ReadText(quint32 units, QString& text)
    {
        // Widened before doubling, so a huge length from a damaged file cannot wrap; the size
        // check then refuses it before any memory is taken for the text.
        const qint64 bytes = 2 * static_cast<qint64>(units);
        if (Remaining() < bytes)
            return false;
        text.resize(static_cast<qsizetype>(units));
        for (quint32 i = 0; i < units; ++i)
            text[i] = QChar(qFromLittleEndian<quint16>(m_Bytes.constData() + m_nPos + 2 * i));
        m_nPos += bytes;
        return true;
    }

private:
    // Only a reference: the stream image must outlive the reader.
    const QByteArray& m_Bytes;
    qint64 m_nPos = 0;
};

void AppendU32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void AppendText(QByteArray& out, const QString& text)
{
    AppendU32(out, static_cast<quint32>(text.size()));
    for (QChar unit : text)
    {
        char bytes[2];
        qToLittleEndian(unit.unicode(), bytes);
        out.append(bytes, 2);
    }
}

} // namespace

const QString CLongStrings::kMarker = QStringLiteral("#ZAQver#");

void CLongStrings::Load(CCompoundStorage& storage)
{
    m_Texts.clear();
    m_OwnerPages.clear();
    m_IndexedStrings.clear();
    m_bChanged = false;
    std::unique_ptr<CCompoundStream> stream = storage.OpenStream(QString::fromUtf16(ReportLayout::kStringExStream),
                                                                 StorageAccess::ReadOnly);
    if (!stream)
        return;
    QByteArray image(static_cast<qsizetype>(stream->Size()), '\0');
    if (stream->ReadAt(0, image.data(), image.size()) != image.size())
        return;

    ByteReader reader(image);
    quint32 count = 0;
    // A stream shorter than four bytes leaves the count at 0, so no entry is read.
    reader.ReadU32(count);
    for (quint32 i = 0; i < count; ++i)
    {
        quint32 owner = 0;
        quint32 length = 0;
        QString text;
        // Nothing is stored until owner, length and text have all been read, which keeps both
        // lists equally long.
        if (!reader.ReadU32(owner) || !reader.ReadU32(length) || !reader.ReadText(length, text))
            return; // damaged: keep the entries read in full
        m_Texts.push_back(text);
        m_OwnerPages.push_back(static_cast<qint32>(owner));
    }
    if (!m_Texts.empty())
    {
        // Entry 0 is the reserved empty one whatever the file says.
        m_Texts[0].clear();
        m_OwnerPages[0] = 0;
    }
    quint32 indexedCount = 0;
    // The second list is optional: a stream that ends after the first one loads normally and
    // leaves the indexed strings empty.
    if (reader.AtEnd() || !reader.ReadU32(indexedCount) || indexedCount == 0 ||
        indexedCount >= kIndexedStringLimit)
        return;
    for (quint32 i = 0; i < indexedCount; ++i)
    {
        quint32 length = 0;
        QString text;
        if (!reader.ReadU32(length) || !reader.ReadText(length, text))
            return;
        m_IndexedStrings.push_back(text);
    }
}

bool CLongStrings::Save(CCompoundStorage& storage)
{
    // A report opened read-only is never written; that is no failure.
    if (!m_bChanged || storage.IsReadOnly())
        return true;
    QByteArray image;
    AppendU32(image, static_cast<quint32>(m_Texts.size()));
    for (size_t i = 0; i < m_Texts.size(); ++i)
    {
        // Each entry is owner, length in code units, then the text. An empty entry 0 and "AB" on
        // page 3 take 4 + 8 + 12 bytes, and an empty second list adds 4 for its count.
        AppendU32(image, static_cast<quint32>(m_OwnerPages[i]));
        AppendText(image, m_Texts[i]);
    }
    AppendU32(image, static_cast<quint32>(m_IndexedStrings.size()));
    for (const QString& text : m_IndexedStrings)
        AppendText(image, text);

    const QString name = QString::fromUtf16(ReportLayout::kStringExStream);
    std::unique_ptr<CCompoundStream> stream = storage.OpenStream(name, StorageAccess::ReadWrite);
    if (!stream)
        stream = storage.CreateStream(name);
    // The stream is not shortened: what follows the second list is never read.
    if (!stream || !stream->WriteAt(0, image.constData(), image.size()))
        return false;
    // Cleared only after a full write, so a failed save is tried again by the next call.
    m_bChanged = false;
    return true;
}

bool CLongStrings::HasMarker(const QString& cellText)
{
    return cellText.startsWith(kMarker);
}

qint64 CLongStrings::MarkerIndex(const QString& cellText)
{
    if (!HasMarker(cellText))
        return -1;
    bool ok = false;
    // "#ZAQver#12" gives 12. A marker with no number after it gives -1, just like a text without
    // marker, and a negative number comes back as it is, so callers must check the range.
    const qint64 index = QStringView(cellText).mid(kMarker.size()).toLongLong(&ok);
    return ok ? index : -1;
}

int CLongStrings::TakeSlot()
{
    // An empty text marks a free slot, and the lowest one is reused: with texts "", "a", "", "b"
    // the result is 2. The search starts at 1 to spare the reserved entry. The slot stays free
    // until the caller stores a text in it.
    for (size_t i = 1; i < m_Texts.size(); ++i)
        if (m_Texts[i].isEmpty())
            return static_cast<int>(i);
    m_Texts.emplace_back();
    return static_cast<int>(m_Texts.size()) - 1;
}

void CLongStrings::InsertVersionMarker(const QString& text, QString& cellText, qint32 page)
{
    if (m_Texts.empty())
    {
        m_Texts.emplace_back();
        m_OwnerPages.assign(1, 0);
    }
    qint64 index = MarkerIndex(cellText);
    // An empty text for a cell without a valid marker needs no slot, and cellText stays as it was.
    if (index < 0 && text.isEmpty())
        return;
    // Entry 0 is reserved: a marker that names it (or nothing valid) takes a slot of its own.
    if (index <= 0 || index >= static_cast<qint64>(m_Texts.size()))
    {
        index = TakeSlot();
        cellText = kMarker + QString::number(index);
    }
    m_Texts[static_cast<size_t>(index)] = text;
    // TakeSlot may have lengthened the texts alone; the owners catch up here before they are
    // indexed.
    if (m_OwnerPages.size() < m_Texts.size())
        m_OwnerPages.resize(m_Texts.size(), kFreeOwner);
    m_OwnerPages[static_cast<size_t>(index)] = text.isEmpty() ? kFreeOwner : page;
    m_bChanged = true;
}

QString CLongStrings::StripVersionMarker(const QString& cellText) const
{
    if (!HasMarker(cellText))
        return cellText;
    // Clamped before narrowing to int, since a large index could otherwise wrap onto a real slot.
    // With 3 texts, index 4294967297 becomes 3, which Text answers with an empty string.
    return Text(static_cast<int>(qBound<qint64>(-1, MarkerIndex(cellText), m_Texts.size())));
}

void CLongStrings::ReassignPages(qint32 from, qint32 to)
{
    // Page 0 is the owner given to the reserved entry, so it is neither moved nor assigned.
    if (from == 0 || to == 0)
        return;
    m_bChanged = true;
    for (size_t i = 0; i < m_Texts.size(); ++i)
    {
        if (m_OwnerPages[i] != from)
            continue;
        m_OwnerPages[i] = to;
        // Emptying the text is what lets TakeSlot hand out the slot again.
        if (to == kFreeOwner)
            m_Texts[i].clear();
    }
}

bool CLongStrings::HasLongString(qint32 page) const
{
    for (qint32 owner : m_OwnerPages)
        if (owner == page)
            return true;
    return false;
}

void CLongStrings::SetIndexedString(const QString& text, int index)
{
    if (index < 0)
        return;
    // Setting index 5 in an empty list makes six entries, the first five empty.
    if (static_cast<size_t>(index) >= m_IndexedStrings.size())
        m_IndexedStrings.resize(static_cast<size_t>(index) + 1);
    m_IndexedStrings[static_cast<size_t>(index)] = text;
    m_bChanged = true;
}

QString CLongStrings::GetIndexedString(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_IndexedStrings.size())
        return {};
    return m_IndexedStrings[static_cast<size_t>(index)];
}

QString CLongStrings::Text(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_Texts.size())
        return {};
    return m_Texts[static_cast<size_t>(index)];
}

qint32 CLongStrings::OwnerPage(int index) const
{
    // An index outside the list reads as a free slot rather than an error.
    if (index < 0 || static_cast<size_t>(index) >= m_OwnerPages.size())
        return kFreeOwner;
    return m_OwnerPages[static_cast<size_t>(index)];
}
