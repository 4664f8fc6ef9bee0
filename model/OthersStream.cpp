#include "model/OthersStream.h"

#include "model/LittleEndian.h"
#include "model/PasswordScrambler.h"
#include "model/ReadOnlyOperations.h"
#include "model/ReportFileLayout.h"
#include "model/Table.h"
#include "platform/CompoundStorage.h"

namespace Fields = ReportLayout::OthersFields;

namespace {

QString OthersName()
{
    return QString::fromUtf16(ReportLayout::kOthersStream);
}

QByteArray FreePageBreaks()
{
    QByteArray breaks(Fields::kPageBreakCount * Fields::kPageBreakSize, '\0');
    for (int i = 0; i < Fields::kPageBreakCount; ++i)
    {
        LittleEndian::Put<qint16>(breaks.data(), i * Fields::kPageBreakSize + 2, -1);
        LittleEndian::Put<qint16>(breaks.data(), i * Fields::kPageBreakSize + 4, -1);
    }
    return breaks;
}

// Reads the counted fields of the protection block; every read checks that the stream holds it,
// so a damaged count never reaches past the end.
class CBlockReader
{
public:
    CBlockReader(const QByteArray& bytes, qsizetype position) : m_Bytes(bytes), m_nPosition(position) {}

    bool Has(qint64 size) const { return size >= 0 && m_nPosition + size <= m_Bytes.size(); }
    qsizetype Position() const { return m_nPosition; }

    bool ReadInt(qint32& value)
    {
        if (!Has(4))
            return false;
        value = LittleEndian::Get<qint32>(m_Bytes.constData(), m_nPosition);
        m_nPosition += 4;
        return true;
    }

    bool ReadText(QString& text)
    {
        qint32 units = 0;
        if (!ReadInt(units) || !Has(2 * qint64(units)))
            return false;
        text = QString();
        text.reserve(units);
        for (qint32 i = 0; i < units; ++i)
            text.append(QChar(LittleEndian::Get<quint16>(m_Bytes.constData(), m_nPosition + 2 * i)));
        m_nPosition += 2 * qsizetype(units);
        return true;
    }

private:
    const QByteArray& m_Bytes;
    qsizetype m_nPosition;
};

// Reads the protection block; `end` becomes the position after the last field read (the stream's length
// when a field was cut short: what is left of it is no field).
ReadOnlyProtectionRecord ParseProtection(const QByteArray& bytes, qint32& mark, qsizetype& end)
{
    ReadOnlyProtectionRecord record;
    CBlockReader reader(bytes, Fields::kProtectionPresent);
    end = bytes.size();
    if (!reader.ReadInt(mark))
        return record;
    end = reader.Position();
    if (mark != 1)
        return record;
    record.present = true;
    end = bytes.size();
    qint32 flag = 1;
    if (!reader.ReadInt(flag) || !reader.ReadText(record.password))
        return record;
    record.formatPassword = flag != 0;
    qint32 count = 0;
    if (!reader.ReadInt(count) || count < 0)
        return record;
    // The count is bounded by what the stream holds: a damaged one reads no further than its end.
    for (qint32 key = 0; key < count; ++key)
    {
        qint32 locked = 0;
        if (!reader.ReadInt(locked))
            return record;
        if (key < Fields::kWrittenOperationCount)
            record.lockedFlags.push_back(locked);
        else
            record.extraFlags.push_back(locked);
    }
    QString cells;
    if (reader.ReadText(cells)) {
        record.cellList = cells;
        end = reader.Position();
    }
    return record;
}

void AppendInt(QByteArray& bytes, qint32 value)
{
    char field[4];
    LittleEndian::Put<qint32>(field, 0, value);
    bytes.append(field, 4);
}

void AppendText(QByteArray& bytes, const QString& text)
{
    AppendInt(bytes, qint32(text.size()));
    for (const QChar unit : text)
    {
        char field[2];
        LittleEndian::Put<quint16>(field, 0, unit.unicode());
        bytes.append(field, 2);
    }
}

QByteArray ReadWholeStream(CCompoundStream& stream)
{
    QByteArray bytes(stream.Size(), '\0');
    if (stream.ReadAt(0, bytes.data(), bytes.size()) != bytes.size())
        return QByteArray();
    return bytes;
}

} // namespace

OthersBlock::OthersBlock() : printSettings(Fields::kPrintSettingsSize, '\0'), pageBreaks(FreePageBreaks()) {}

OthersBlock COthersStream::Parse(const QByteArray& bytes, bool currentVersion)
{
    OthersBlock block;
    const qsizetype length = bytes.size();
    if (length >= Fields::kFilePasswordSize)
        block.filePassword =
            CPasswordScrambler::ScrambledFromField(bytes.left(Fields::kFilePasswordSize), !currentVersion);
    if (length >= Fields::kPageBreaks)
        block.printSettings = bytes.mid(Fields::kPrintSettings, Fields::kPrintSettingsSize);
    if (length >= Fields::kReportKind)
        block.pageBreaks = bytes.mid(Fields::kPageBreaks, Fields::kPageBreakCount * Fields::kPageBreakSize);
    if (length >= Fields::kTableValue)
        block.reportKind = LittleEndian::Get<qint32>(bytes.constData(), Fields::kReportKind);
    if (length >= Fields::kProtectionPresent)
        block.tableValue = LittleEndian::Get<qint16>(bytes.constData(), Fields::kTableValue);
    qsizetype end = length;
    block.protection = ParseProtection(bytes, block.protectionMark, end);
    if (end < length)
        block.tail = bytes.mid(end);
    return block;
}

QByteArray COthersStream::Serialize(const OthersBlock& block)
{
    QByteArray bytes = CPasswordScrambler::FilePasswordField(block.filePassword);
    bytes.append(block.printSettings.leftJustified(Fields::kPrintSettingsSize, '\0', true));
    bytes.append(block.pageBreaks.leftJustified(Fields::kPageBreakCount * Fields::kPageBreakSize, '\0', true));
    AppendInt(bytes, block.reportKind);
    char value[2];
    LittleEndian::Put<qint16>(value, 0, block.tableValue.value_or(0));
    bytes.append(value, 2);
    const ReadOnlyProtectionRecord& protection = block.protection;
    AppendInt(bytes, protection.present ? 1 : (block.protectionMark == 1 ? 0 : block.protectionMark));
    if (protection.present) {
        AppendInt(bytes, protection.formatPassword ? 1 : 0);
        AppendText(bytes, protection.password);
        AppendInt(bytes, qint32(protection.lockedFlags.size() + protection.extraFlags.size()));
        for (const qint32 locked : protection.lockedFlags)
            AppendInt(bytes, locked);
        for (const qint32 locked : protection.extraFlags)
            AppendInt(bytes, locked);
        AppendText(bytes, protection.cellList.value_or(QString()));
    }
    bytes.append(block.tail);
    return bytes;
}

bool COthersStream::Read(CCompoundStorage& storage, bool currentVersion, OthersBlock& block)
{
    block = OthersBlock();
    std::unique_ptr<CCompoundStream> stream = storage.OpenStream(OthersName(), StorageAccess::ReadOnly);
    if (!stream)
        return false;
    block = Parse(ReadWholeStream(*stream), currentVersion);
    return true;
}

bool COthersStream::Write(CCompoundStorage& storage, const OthersBlock& block)
{
    std::unique_ptr<CCompoundStream> stream = storage.CreateStream(OthersName());
    if (!stream)
        return false;
    const QByteArray bytes = Serialize(block);
    return stream->WriteAt(0, bytes.constData(), bytes.size());
}

bool COthersStream::WritePasswordField(CCompoundStorage& storage, const QByteArray& field)
{
    if (field.size() != Fields::kFilePasswordSize)
        return false;
    std::unique_ptr<CCompoundStream> stream = storage.OpenStream(OthersName(), StorageAccess::ReadWrite);
    if (!stream)
        stream = storage.CreateStream(OthersName());
    return stream && stream->WriteAt(Fields::kFilePassword, field.constData(), field.size());
}

void COthersStream::ApplyToTable(const OthersBlock& block, CTable& table)
{
    table.SetFilePassword(block.filePassword);
    if (block.tableValue)
        table.SetKeywordColor(*block.tableValue);
    const ReadOnlyProtectionRecord& record = block.protection;
    if (!record.present)
        return;
    CReadOnlyOperations& protection = table.GetReadOnlyOperations();
    protection.SetSettingsStored(true);
    protection.SetFormatPassword(record.formatPassword);
    protection.SetPassword(record.password);
    table.SwapReadOnlyPassword();
    for (size_t key = 0; key < record.lockedFlags.size(); ++key)
        protection.GetOperation(int(key)).SetOn(record.lockedFlags[key] != 0);
    if (record.cellList)
        protection.GetEditableCells().SetCellList(*record.cellList);
}

void COthersStream::KeepUnknownParts(OthersBlock& block, const OthersBlock& read)
{
    block.tail = read.tail;
    if (!block.protection.present) {
        if (!read.protection.present)
            block.protectionMark = read.protectionMark;
        return;
    }
    if (read.protection.present)
        block.protection.extraFlags = read.protection.extraFlags;
}

OthersBlock COthersStream::FromTable(CTable& table)
{
    OthersBlock block;
    block.filePassword = table.GetFilePassword();
    block.tableValue = table.GetKeywordColor();
    if (!table.HasReadOnlyOperations())
        return block;
    CReadOnlyOperations& protection = table.GetReadOnlyOperations();
    ReadOnlyProtectionRecord& record = block.protection;
    record.present = true;
    record.formatPassword = protection.IsFormatPassword();
    record.password = protection.GetPassword();
    for (int key = 0; key < Fields::kWrittenOperationCount; ++key)
        record.lockedFlags.push_back(protection.GetOperation(key).IsOn() ? 1 : 0);
    record.cellList = protection.GetEditableCells().GetCellList();
    return block;
}
