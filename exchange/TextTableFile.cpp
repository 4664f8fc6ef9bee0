/*
 * Moves comma-separated text into and out of a table store. On the way in, Decode turns bytes into
 * text, Parse splits the text into lines of values, and ReadInto makes the first line a table
 * definition and the others its records. On the way out, Write formats each value with FieldText,
 * which quotes where Parse would otherwise split or misread it. The methods keep no state between
 * calls, so each step can be used separately.
 */
#include "exchange/TextTableFile.h"

#include "exchange/NumberText.h"
#include "exchange/StoreError.h"
#include "exchange/TableStore.h"
#include "model/A1Reference.h"
#include "model/CodePageConverter.h"

#include <QIODevice>
#include <QLocale>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

const QByteArray kUtf16Mark("\xFF\xFE", 2);
const QByteArray kUtf8Mark("\xEF\xBB\xBF", 3);

bool IsNumberText(const QString& text, double* value = nullptr)
{
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (ok && value)
        *value = number;
    return ok;
}

} // namespace

std::optional<QString> CTextTableFile::Decode(const QByteArray& bytes, Encodings encodings)
{
    if (bytes.startsWith(kUtf16Mark)) {
        // UTF-16 units take two bytes, so an odd remainder means a cut file: 7 bytes are the mark
        // and 5 more, which is refused.
        if ((bytes.size() - kUtf16Mark.size()) % 2 != 0)
            return std::nullopt;
        QStringDecoder utf16(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless);
        return QString(utf16(bytes.mid(kUtf16Mark.size())));
    }
    const QByteArray body = bytes.startsWith(kUtf8Mark) ? bytes.mid(kUtf8Mark.size()) : bytes;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder converts only when its result is turned into a QString, so that has to happen
    // before hasError() is asked; holding the result with auto would test too early.
    QString text = utf8(body);
    if (!utf8.hasError())
        return text;
    if (encodings == Encodings::UnicodeOrAnsi)
        return CCodePageConverter::AnsiToWide(body, body.size());
    return std::nullopt;
}

// Walks the text once, with quoted deciding whether commas and line breaks are content or
// separators. The input x,"a,""b""" gives two values: x and a,"b". A quote that is never closed
// takes in the rest of the text.
QList<QStringList> CTextTableFile::Parse(const QString& text)
{
    QList<QStringList> lines;
    QStringList line;
    QString value;
    bool quoted = false;   // inside a quoted value
    bool lineOpen = false; // something of the current line was read
    auto endValue = [&] {
        line << value;
        value.clear();
    };
    auto endLine = [&] {
        endValue();
        lines << line;
        line.clear();
        lineOpen = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                value += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                value += c;
            }
            continue;
        }
        // A quote opens a quoted value only while nothing of the value has been read; in 5" it is
        // an ordinary character.
        if (c == u'"' && value.isEmpty()) {
            quoted = true;
            lineOpen = true;
        } else if (c == u',') {
            endValue();
            lineOpen = true;
        } else if (c == u'\r' || c == u'\n') {
            // CR LF counts as one line break, so it does not add an empty line; a CR or LF alone
            // ends a line as well.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            endLine();
        } else {
            value += c;
            lineOpen = true;
        }
    }
    // Adds a last line that has no line break. A text ending in "a," still yields a second, empty
    // value because the comma set lineOpen, while a text ending in a line break adds nothing.
    if (lineOpen || !value.isEmpty())
        endLine();
    return lines;
}

// Types are settled over all lines before AddTable, because the store creates its columns from
// them. Without usable field names the table is still added, but AppendRecord then stores no
// records.
int CTextTableFile::ReadInto(CTableStore& store, const QString& tableName, const QList<QStringList>& lines,
                             bool typedColumns)
{
    StoreTable table;
    table.name = tableName;
    if (!lines.isEmpty())
        for (const QString& name : lines.first()) {
            // A header a,b,,d therefore gives two fields, and the values under d are dropped.
            if (name.isEmpty())
                break;
            table.fields.append({name, CTableStore::kText, 255, CTableStore::kUpdatableField});
        }
    const qsizetype fieldCount = table.fields.size();
    if (typedColumns)
        for (qsizetype field = 0; field < fieldCount; ++field) {
            // A column with a header but no records stays text. One whose values are all empty
            // passes the test and becomes a Double field holding only Null.
            bool numbers = lines.size() > 1;
            for (qsizetype row = 1; row < lines.size() && numbers; ++row) {
                const QString text = field < lines[row].size() ? lines[row][field] : QString();
                numbers = text.trimmed().isEmpty() || IsNumberText(text);
            }
            if (numbers) {
                table.fields[field].type = CTableStore::kDouble;
                table.fields[field].size = 8;
            }
        }
    const int index = store.AddTable(table);
    QVariantList record;
    for (qsizetype row = 1; row < lines.size(); ++row) {
        record.clear();
        for (qsizetype field = 0; field < fieldCount; ++field) {
            const QString text = field < lines[row].size() ? lines[row][field] : QString();
            double number = 0;
            if (table.fields[field].type == CTableStore::kDouble)
                record << (IsNumberText(text, &number) ? QVariant(number) : QVariant());
            else
                record << text;
        }
        store.AppendRecord(index, record);
    }
    return index;
}

// Puts quotes around only those texts that need them, in the form Parse undoes: 5", red becomes
// "5"", red".
QString CTextTableFile::Quoted(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString doubled = text;
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

QString CTextTableFile::FieldText(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return NumberText(value.toDouble());
    // Booleans are written as 1 or 0, since toString() would give "true" or "false".
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return Quoted(value.toString());
    }
}

// The whole text is built in memory and written in one call, so an error while reading records is
// thrown before the device has received a byte. The header holds letters rather than the stored
// field names, and records of later tables follow without a header of their own, even if their
// field count differs.
bool CTextTableFile::Write(const CTableStore& store, QIODevice& device)
{
    const QList<int> tables = store.UserTables();
    if (tables.isEmpty())
        return false;
    QString text;
    QStringList header;
    for (int field = 0; field < store.Tables()[tables.first()].fields.size(); ++field)
        header << ColumnLetters(field + 1);
    text += header.join(u',') + QStringLiteral("\r\n");
    QStringList values;
    for (int table : tables)
        store.ForEachRecord(table, [&](const QVariantList& record) {
            values.clear();
            for (const QVariant& value : record)
                values << FieldText(value);
            text += values.join(u',') + QStringLiteral("\r\n");
            return true;
        });
    QStringEncoder utf16(QStringEncoder::Utf16LE);
    // QStringEncoder writes no byte-order mark unless told to, so the mark Decode looks for is put
    // in front here.
    const QByteArray bytes = kUtf16Mark + QByteArray(utf16(text));
    if (device.write(bytes) != bytes.size())
        throw CStoreError(QStringLiteral("the text table could not be written: %1").arg(device.errorString()));
    return true;
}
