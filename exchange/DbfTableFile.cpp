#include "exchange/DbfTableFile.h"

#include "exchange/ReplacementPath.h"
#include "exchange/StoreError.h"
#include "exchange/TableStore.h"
#include "model/CodePageConverter.h"

#include <QDate>
#include <QFile>
#include <QSet>
#include <QStringDecoder>

#include <shapefil.h>

#include <cmath>
#include <memory>

namespace {

// The byte layout of a dBASE header (the parts checked before shapelib reads the file).
namespace DbfHeader {
constexpr int kVersion = 0;
constexpr int kRecordCount = 4; // 32-bit little endian
constexpr int kHeaderLength = 8; // 16-bit
constexpr int kRecordLength = 10; // 16-bit
constexpr int kLanguageDriver = 29;
constexpr int kSize = 32;
} // namespace DbfHeader

const QList<quint8> kVersions{0x02, 0x03, 0x04, 0x05, 0x30, 0x31, 0x32, 0x43, 0x63, 0x83, 0x8B, 0x8E, 0xCB, 0xE5, 0xF5, 0xFB};
constexpr int kMaxNumberDecimals = 15;

struct DbfCloser
{
    void operator()(DBFInfo* handle) const { DBFClose(handle); }
};
using DbfHandle = std::unique_ptr<DBFInfo, DbfCloser>;

quint32 ReadLittleEndian(const QByteArray& bytes, int at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

enum class TextCode
{
    Cp936,
    Utf8,
    Windows1252,
};

TextCode TextCodeOf(DBFHandle handle)
{
    const char* codePage = DBFGetCodePage(handle);
    const QString name = codePage ? QString::fromLatin1(codePage).trimmed().toUpper() : QString();
    if (name == QLatin1String("UTF-8") || name == QLatin1String("UTF8") || name == QLatin1String("65001"))
        return TextCode::Utf8;
    if (name == QLatin1String("LDID/87") || name == QLatin1String("LDID/3") || name == QLatin1String("1252") ||
        name == QLatin1String("CP1252"))
        return TextCode::Windows1252;
    return TextCode::Cp936;
}

QString DecodeText(const char* bytes, TextCode code)
{
    const QByteArray raw(bytes ? bytes : "");
    switch (code) {
    case TextCode::Utf8:
        return QString::fromUtf8(raw);
    case TextCode::Windows1252: {
        QStringDecoder decoder("windows-1252");
        return decoder.isValid() ? QString(decoder(raw)) : QString::fromLatin1(raw);
    }
    case TextCode::Cp936:
        break;
    }
    return CCodePageConverter::AnsiToWide(raw, raw.size());
}

// The bytes of a text in code page 936, cut at a character boundary to at most `limit` bytes.
QByteArray AnsiBytes(const QString& text, int limit)
{
    QByteArray bytes = CCodePageConverter::WideToAnsi(text);
    if (bytes.size() <= limit)
        return bytes;
    QString cut = text;
    while (!cut.isEmpty() && bytes.size() > limit) {
        cut.chop(cut.size() >= 2 && cut.back().isLowSurrogate() ? 2 : 1);
        bytes = CCodePageConverter::WideToAnsi(cut);
    }
    return bytes;
}

StoreField StoreFieldOf(DBFHandle handle, int field, QString& name)
{
    char title[XBASE_FLDNAME_LEN_READ + 1] = {};
    int width = 0;
    int decimals = 0;
    DBFGetFieldInfo(handle, field, title, &width, &decimals);
    name = DecodeText(title, TextCodeOf(handle));
    switch (DBFGetNativeFieldType(handle, field)) {
    case 'N':
    case 'F':
        if (decimals == 0 && width < 10)
            return {name, CTableStore::kLong, 4, 0};
        return {name, CTableStore::kDouble, 8, 0};
    case 'L':
        return {name, CTableStore::kBoolean, 1, 0};
    case 'D':
        return {name, CTableStore::kDate, 8, 0};
    case 'M':
        return {name, CTableStore::kMemo, 0, 0};
    default:
        return {name, CTableStore::kText, width, 0};
    }
}

QVariant ReadValue(DBFHandle handle, int record, int field, const StoreField& type, TextCode code)
{
    if (DBFIsAttributeNULL(handle, record, field))
        return QVariant();
    const QString text = DecodeText(DBFReadStringAttribute(handle, record, field), code).trimmed();
    switch (type.type) {
    case CTableStore::kLong:
    case CTableStore::kDouble: {
        bool ok = false;
        const double number = text.toDouble(&ok);
        return ok ? QVariant(number) : QVariant();
    }
    case CTableStore::kBoolean:
        if (text.isEmpty() || text == u'?')
            return QVariant();
        return QVariant(QStringLiteral("TtYy").contains(text.front()));
    case CTableStore::kDate: {
        const QDate date = QDate::fromString(text, QStringLiteral("yyyyMMdd"));
        return date.isValid() ? QVariant(date.toString(Qt::ISODate)) : QVariant();
    }
    default:
        return text;
    }
}

// How one field of the written table looks: its dBASE type, width and decimals.
struct DbfColumn
{
    DBFFieldType type = FTString;
    int width = 1;
    int decimals = 0;
};

// The fewest decimals whose fixed form reads back as the value.
int DecimalsOf(double value)
{
    for (int decimals = 0; decimals < kMaxNumberDecimals; ++decimals)
        if (QString::number(value, 'f', decimals).toDouble() == value)
            return decimals;
    return kMaxNumberDecimals;
}

QList<DbfColumn> LayoutOf(const CTableStore& store, const QList<int>& tables)
{
    const StoreTable& layout = store.Tables()[tables.first()];
    QList<DbfColumn> columns;
    QList<int> integerDigits;
    for (const StoreField& field : layout.fields) {
        DbfColumn column;
        if (field.type == CTableStore::kBoolean)
            column = {FTLogical, 1, 0};
        else if (field.type == CTableStore::kDate)
            column = {FTDate, 8, 0};
        else if (CTableStore::IsNumericType(field.type))
            column = {FTDouble, 1, 0};
        columns << column;
        integerDigits << 1;
    }
    for (int table : tables)
        store.ForEachRecord(table, [&](const QVariantList& record) {
            for (qsizetype i = 0; i < columns.size() && i < record.size(); ++i) {
                const QVariant& value = record[i];
                if (value.isNull())
                    continue;
                DbfColumn& column = columns[i];
                if (column.type == FTDouble) {
                    const double number = value.toDouble();
                    const int digits = int(QString::number(std::trunc(std::fabs(number)), 'f', 0).size()) + (number < 0 ? 1 : 0);
                    integerDigits[i] = std::max(integerDigits[i], digits);
                    column.decimals = std::max(column.decimals, DecimalsOf(number));
                } else if (column.type == FTString) {
                    column.width = std::max<int>(column.width, int(AnsiBytes(value.toString(), CDbfTableFile::kMaxTextBytes).size()));
                }
            }
            return true;
        });
    for (qsizetype i = 0; i < columns.size(); ++i) {
        DbfColumn& column = columns[i];
        if (column.type != FTDouble)
            continue;
        if (integerDigits[i] > CDbfTableFile::kMaxNumberWidth)
            throw CStoreError(QStringLiteral("a number of field %1 is too large for dBASE").arg(i + 1));
        const int room = CDbfTableFile::kMaxNumberWidth - integerDigits[i] - 1;
        column.decimals = std::max(0, std::min(column.decimals, room));
        column.width = integerDigits[i] + (column.decimals > 0 ? column.decimals + 1 : 0);
    }
    return columns;
}

void WriteValue(DBFHandle handle, int record, int field, const DbfColumn& column, const QVariant& value)
{
    if (value.isNull() || !value.isValid()) {
        if (!DBFWriteNULLAttribute(handle, record, field))
            throw CStoreError(QStringLiteral("the dBASE record %1 could not be written").arg(record + 1));
        return;
    }
    QByteArray bytes;
    switch (column.type) {
    case FTDouble:
        // Written as text in the C form, whatever the locale of the process.
        bytes = QString::number(value.toDouble(), 'f', column.decimals).rightJustified(column.width, u' ').toLatin1();
        break;
    case FTLogical:
        bytes = value.toBool() ? "T" : "F";
        break;
    case FTDate:
        bytes = QDate::fromString(value.toString().left(10), Qt::ISODate).toString(QStringLiteral("yyyyMMdd")).toLatin1();
        break;
    default:
        bytes = AnsiBytes(value.toString(), column.width);
        break;
    }
    if (bytes.size() > column.width)
        throw CStoreError(QStringLiteral("a value does not fit field %1 of dBASE").arg(field + 1));
    if (!DBFWriteAttributeDirectly(handle, record, field, bytes.data()))
        throw CStoreError(QStringLiteral("the dBASE record %1 could not be written").arg(record + 1));
}

} // namespace

bool CDbfTableFile::HasSignature(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(DbfHeader::kSize);
    if (header.size() < DbfHeader::kSize || !kVersions.contains(quint8(header[DbfHeader::kVersion])))
        return false;
    const quint32 records = ReadLittleEndian(header, DbfHeader::kRecordCount, 4);
    const quint32 headerLength = ReadLittleEndian(header, DbfHeader::kHeaderLength, 2);
    const quint32 recordLength = ReadLittleEndian(header, DbfHeader::kRecordLength, 2);
    if (headerLength < DbfHeader::kSize + 1 || recordLength < 1)
        return false;
    return quint64(file.size()) >= quint64(headerLength) + quint64(records) * recordLength;
}

int CDbfTableFile::ReadInto(CTableStore& store, const QString& path, const QString& tableName)
{
    if (!HasSignature(path))
        throw CStoreError(QStringLiteral("%1 is no dBASE table").arg(path));
    DbfHandle handle(DBFOpen(QFile::encodeName(path).constData(), "rb"));
    if (!handle)
        throw CStoreError(QStringLiteral("the dBASE table %1 cannot be opened").arg(path));
    const TextCode code = TextCodeOf(handle.get());
    StoreTable table;
    table.name = tableName;
    const int fields = DBFGetFieldCount(handle.get());
    for (int field = 0; field < fields; ++field) {
        QString name;
        table.fields << StoreFieldOf(handle.get(), field, name);
    }
    const int index = store.AddTable(table);
    QVariantList record;
    const int records = DBFGetRecordCount(handle.get());
    for (int row = 0; row < records; ++row) {
        if (DBFIsRecordDeleted(handle.get(), row))
            continue;
        record.clear();
        for (int field = 0; field < fields; ++field)
            record << ReadValue(handle.get(), row, field, table.fields[field], code);
        store.AppendRecord(index, record);
    }
    return index;
}

QStringList CDbfTableFile::FieldNames(const QStringList& names)
{
    QStringList result;
    QSet<QString> taken;
    for (const QString& name : names) {
        QString cut = CCodePageConverter::AnsiToWide(AnsiBytes(name.isEmpty() ? QStringLiteral("F") : name, kMaxNameBytes));
        QString unique = cut;
        for (int n = 2; taken.contains(unique.toUpper()); ++n) {
            const QString tail = QStringLiteral("_%1").arg(n);
            unique = CCodePageConverter::AnsiToWide(AnsiBytes(cut, kMaxNameBytes - int(tail.size()))) + tail;
        }
        taken.insert(unique.toUpper());
        result << unique;
    }
    return result;
}

bool CDbfTableFile::Write(const CTableStore& store, const QString& path)
{
    const QList<int> tables = store.UserTables();
    if (tables.isEmpty())
        return false;
    const StoreTable& layout = store.Tables()[tables.first()];
    for (int table : tables)
        if (store.Tables()[table].fields.size() > layout.fields.size())
            throw CStoreError(QStringLiteral("the table %1 has more fields than the dBASE table").arg(store.Tables()[table].name));
    const QList<DbfColumn> columns = LayoutOf(store, tables);
    QStringList names;
    for (const StoreField& field : layout.fields)
        names << field.name;
    names = FieldNames(names);

    CReplacementPath target(path, QStringLiteral(".dbf"));
    if (target.TemporaryPath().isEmpty())
        throw CStoreError(QStringLiteral("no temporary file can be made for %1").arg(path));
    {
        const QByteArray codePage = QByteArray("LDID/") + QByteArray::number(kLanguageDriver936);
        DbfHandle handle(DBFCreateEx(QFile::encodeName(target.TemporaryPath()).constData(), codePage.constData()));
        if (!handle)
            throw CStoreError(QStringLiteral("the dBASE table %1 cannot be created").arg(path));
        for (qsizetype i = 0; i < columns.size(); ++i) {
            QByteArray name = CCodePageConverter::WideToAnsi(names[i]);
            if (DBFAddField(handle.get(), name.constData(), columns[i].type, columns[i].width, columns[i].decimals) < 0)
                throw CStoreError(QStringLiteral("the dBASE field %1 cannot be made").arg(names[i]));
        }
        const QDate today = QDate::currentDate();
        DBFSetLastModifiedDate(handle.get(), today.year() - 1900, today.month(), today.day());
        int row = 0;
        for (int table : tables)
            store.ForEachRecord(table, [&](const QVariantList& record) {
                for (qsizetype field = 0; field < columns.size(); ++field)
                    WriteValue(handle.get(), row, int(field), columns[field], field < record.size() ? record[field] : QVariant());
                ++row;
                return true;
            });
    }
    if (!target.Commit())
        throw CStoreError(QStringLiteral("the dBASE table %1 cannot be replaced").arg(path));
    return true;
}
