/*
 * Runs a formula's SELECT on a connection opened for that one call and turns the records into an
 * XML result set. Run first has ResolveNames replace the bracketed names, then lets IsOneSelect
 * judge the resolved text, and only then connects, executes and hands the recordset to Collect.
 * Collect walks the records once or more per field, so it needs a recordset that can go back to
 * its start. Unknown names, refused statements and CAdoException all end as nullopt.
 */
#include "exchange/ErpRecordsQuery.h"

#include "exchange/AdoCommand.h"
#include "exchange/AdoConnection.h"
#include "exchange/AdoException.h"
#include "exchange/AdoRecordset.h"
#include "exchange/ErpDictionaryNames.h"

#include <QList>
#include <QPair>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr int kNumericCell = 1;
constexpr int kTextCell = 2;

bool IsNumber(const QVariant& value)
{
    // Booleans and strings are not in the list, so a single such value keeps HoldsNumbers from
    // calling its column numeric.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// A field whose type the driver does not know (SQLite's declared types other than its own) is numeric when
// its values are numbers.
bool HoldsNumbers(CAdoRecordset& records, int field)
{
    // Stays false for a column of nulls or a recordset without records; such a column is then
    // written as text cells.
    bool any = false;
    // This moves the caller's cursor and leaves it at the end or on the first value that is no
    // number, which is why Collect calls MoveFirst again before it writes.
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
        const QVariant value = records.GetFieldValue(field);
        if (value.isNull())
            continue;
        if (!IsNumber(value))
            return false;
        any = true;
    }
    return any;
}

bool IsWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

bool StartsWithWord(const QString& text, qsizetype at, QLatin1String word)
{
    if (text.mid(at, word.size()).compare(word, Qt::CaseInsensitive) != 0)
        return false;
    const qsizetype end = at + word.size();
    // The word must end here or be followed by something other than a letter, digit or underscore:
    // "select*" passes, "selected" does not.
    return end >= text.size() || !IsWordCharacter(text.at(end));
}

// The position after the quoted text, comment or name that begins at `at`, or `at` when none begins there;
// -1 when it does not end.
qsizetype SkipQuotedOrComment(const QString& text, qsizetype at)
{
    const QChar c = text.at(at);
    if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
        const QChar close = c == u'[' ? QChar(u']') : c;
        for (qsizetype i = at + 1; i < text.size(); ++i)
            if (text.at(i) == close) {
                // In 'it''s' the second quote is followed by another, so both are stepped over and
                // the text ends at the last quote. A "]" is taken as the end at once, without
                // looking for a doubled one.
                if (close != u']' && i + 1 < text.size() && text.at(i + 1) == close) {
                    ++i; // a doubled quote stands for one
                    continue;
                }
                return i + 1;
            }
        return -1;
    }
    if (text.mid(at, 2) == QLatin1String("--")) {
        const qsizetype end = text.indexOf(u'\n', at);
        // A line comment may end with the text itself, so a missing line break is no error here,
        // unlike a block comment or quote left open, which gives -1.
        return end < 0 ? text.size() : end + 1;
    }
    if (text.mid(at, 2) == QLatin1String("/*")) {
        const qsizetype end = text.indexOf(QLatin1String("*/"), at + 2);
        return end < 0 ? -1 : end + 2;
    }
    return at;
}

} // namespace

bool CErpRecordsQuery::IsOneSelect(const QString& statement)
{
    // Opening parentheses are passed over along with blanks, so "(select a from t) union (select b
    // from t)" is recognised by its first word.
    qsizetype first = 0;
    while (first < statement.size() && (statement.at(first).isSpace() || statement.at(first) == u'('))
        ++first;
    if (!StartsWithWord(statement, first, QLatin1String("select")) &&
        !StartsWithWord(statement, first, QLatin1String("with")))
        return false;
    // Quoted texts, names and comments are jumped over whole, so the ";" in 'a;b' does not count
    // as the end of the statement. One that never closes makes the statement refused.
    for (qsizetype i = first; i < statement.size();) {
        const qsizetype after = SkipQuotedOrComment(statement, i);
        if (after < 0)
            return false;
        if (after > i) {
            i = after;
            continue;
        }
        if (statement.at(i) == u';') {
            // Only white space may follow the first free ";". "select 1; " passes, while a second
            // statement, or even a comment after the semicolon, is refused.
            const QString rest = statement.mid(i + 1).trimmed();
            return rest.isEmpty();
        }
        ++i;
    }
    return true;
}

std::optional<QString> CErpRecordsQuery::ResolveNames(const CErpDictionaryNames& names, const QString& statement)
{
    // Keeps each definition's answer so that a name repeated in the statement costs no second
    // dictionary query.
    QList<QPair<QString, QString>> known; // (definition, name) found in this statement
    QString currentTable;
    QString result;
    qsizetype copied = 0;
    // The next search begins at `copied`, just past the last "]" handled, so text put in from the
    // dictionary is never scanned for brackets itself.
    for (qsizetype open = statement.indexOf(u'['); open >= 0; open = statement.indexOf(u'[', copied)) {
        const qsizetype close = statement.indexOf(u']', open + 1);
        if (close < 0)
            return std::nullopt;
        const QString definition = statement.mid(open + 1, close - open - 1);
        std::optional<QString> name;
        for (const auto& [knownDefinition, knownName] : known)
            if (knownDefinition == definition)
                name = knownName;
        if (!name) {
            // A definition is tried as a table first. When it is none, it is looked up as a field
            // of the table found last, so a field's table has to come before it in the statement;
            // until one is found, FieldOf gets an empty table name.
            if ((name = names.TableOf(definition)))
                currentTable = *name;
            else
                name = names.FieldOf(currentTable, definition);
            if (!name)
                return std::nullopt;
            known.append({definition, *name});
        }
        // Appends the plain text since the last bracket and then the name. With A known as t1,
        // "from [A] x" grows to "from t1" here, and the rest " x" is added after the loop.
        result += statement.mid(copied, open - copied) + *name;
        copied = close + 1;
    }
    return result + statement.mid(copied);
}

std::optional<CErpRecordsQuery::Area> CErpRecordsQuery::ParseArea(const QString& text)
{
    QString area = text;
    area.remove(u' ');
    Area result;
    if (area.isEmpty()) {
        result.cells = {0, 0, kOpenEnd, kOpenEnd};
        // Collect turns this into `append` = 1 in the result; an area that was written out gives
        // 0.
        result.given = false;
        return result;
    }
    const qsizetype colon = area.indexOf(u':');
    if (colon > 0) {
        if (!ParseAreaName(area, result.cells))
            return std::nullopt;
        return result;
    }
    int column = 0;
    int row = 0;
    // A leading colon is dropped, so ":B2" and "B2" both mean the area from B2 to the open end.
    if (!ParseCellName(colon == 0 ? area.mid(1) : area, column, row))
        return std::nullopt;
    result.cells = {column, row, kOpenEnd, kOpenEnd};
    return result;
}

QString CErpRecordsQuery::FormatQueryValue(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::QString: return value.toString();
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Float:
    case QMetaType::Double: {
        // Fifteen digits, as the suite's numbers have; the C form always has its zero before the point.
        QString text = QString::number(value.toDouble(), 'g', 15);
        if (text.startsWith(u'.'))
            text.prepend(u'0');
        else if (text.startsWith(QLatin1String("-.")))
            text.insert(1, u'0');
        return text;
    }
    default: return value.toString();
    }
}

bool CErpRecordsQuery::IsNumericField(int fieldType)
{
    // A type outside this list is not yet text: Collect then asks HoldsNumbers to look at the
    // values themselves.
    switch (fieldType) {
    case CAdoRecordset::kSmallInt:
    case CAdoRecordset::kInteger:
    case CAdoRecordset::kSingle:
    case CAdoRecordset::kDouble:
    case CAdoRecordset::kCurrency:
    case CAdoRecordset::kTinyInt:
    case CAdoRecordset::kBigInt:
    case CAdoRecordset::kNumeric:
        return true;
    default:
        return false;
    }
}

std::optional<GetRecordResult> CErpRecordsQuery::Run(const CErpDictionaryNames& names, const QString& connectionText,
                                                     const QString& statement, const Area& area, int count,
                                                     const QString& orientation, int page)
{
    // Names are replaced before the check, so IsOneSelect judges the very text that is executed,
    // including whatever the dictionary put into it.
    const std::optional<QString> resolved = ResolveNames(names, statement);
    if (!resolved || !IsOneSelect(*resolved))
        return std::nullopt;
    try {
        CAdoConnection connection;
        connection.Open(connectionText, CConnectionText::Access::ReadOnly);
        CAdoCommand command(connection);
        command.Create(*resolved);
        command.Execute();
        // Collect copies every value into its own document, so the result does not depend on the
        // command and connection that end with this block.
        return Collect(command.Result(), area, count, orientation, page);
    } catch (const CAdoException&) {
        return std::nullopt;
    }
}

GetRecordResult CErpRecordsQuery::Collect(CAdoRecordset& records, const Area& area, int count,
                                          const QString& orientation, int page)
{
    GetRecordResult result;
    result.firstColumn = area.cells.firstCol;
    result.firstRow = area.cells.firstRow;
    result.lastColumn = area.cells.lastCol;
    result.lastRow = area.cells.lastRow;
    result.orientation = orientation;
    result.page = page;
    result.append = area.given ? 0 : 1;

    const bool fieldsAcross = orientation == QLatin1String("1");
    // These four are references into `result`, so trimming the field or record range below changes
    // the area that is returned. Orientation "1" puts fields in columns and records in rows; any
    // other text swaps the two.
    qint32& fieldFirst = fieldsAcross ? result.firstColumn : result.firstRow;
    qint32& fieldLast = fieldsAcross ? result.lastColumn : result.lastRow;
    qint32& recordFirst = fieldsAcross ? result.firstRow : result.firstColumn;
    qint32& recordLast = fieldsAcross ? result.lastRow : result.lastColumn;
    int fields = records.GetFieldCount();
    // The area and the query limit each other: with fields 2 to 3 of the area and five in the
    // query, two are written; with one in the query, the area's last field shrinks to 2.
    if (fields > fieldLast - fieldFirst + 1)
        fields = fieldLast - fieldFirst + 1;
    else
        fieldLast = fieldFirst + fields - 1;
    // The smaller of the area's length and the caller's count wins. An open area from 0 has room
    // for 10001 records, so there `count` usually decides.
    const int limit = std::min(recordLast - recordFirst + 1, count);

    auto document = std::make_shared<pugi::xml_document>();
    pugi::xml_node root = document->append_child("rep");
    int written = 0;
    for (int field = 0; field < fields; ++field) {
        // The values are scanned only when the declared type is not numeric. The answer holds for
        // the whole field, so all its cells get the same kind.
        const bool numeric = IsNumericField(records.GetFieldType(field)) || HoldsNumbers(records, field);
        written = 0;
        // Each field goes through the records from the start again, which gives the cell order of
        // fields first, then records.
        for (records.MoveFirst(); !records.IsEOF() && written < limit; records.MoveNext(), ++written) {
            pugi::xml_node cell = root.append_child("cell");
            cell.append_attribute("CellPropertiy") = numeric ? kNumericCell : kTextCell;
            // Row is the record and Col the field, both from 0, whatever the orientation; the
            // orientation affects only the area and travels in the result.
            cell.append_attribute("Row") = written;
            cell.append_attribute("Col") = field;
            cell.append_child("Values").text().set(FormatQueryValue(records.GetFieldValue(field)).toUtf8().constData());
        }
    }
    // `written` is the count from the last field, and each field writes the same number. Without
    // records it is 0, and the area ends one before its start, which marks it empty.
    recordLast = recordFirst + written - 1;
    result.document = std::move(document);
    return result;
}
