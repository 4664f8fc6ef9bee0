/*
 * Reads the whole result of a statement into memory and moves through it by position. Open
 * composes the text and makes or opens the connection where needed, then Run executes it and
 * copies the rows; CAdoCommand calls Run directly. Each move, like a finished Run, ends in
 * LoadBoundMembers, which lets a derived class refresh its members through DoFieldExchange and the
 * Exchange methods.
 */
#include "exchange/AdoRecordset.h"

#include "exchange/AdoConnection.h"
#include "exchange/AdoException.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>

namespace {

bool StartsWithWord(const QString& text, const QString& word)
{
    return text.startsWith(word, Qt::CaseInsensitive);
}

QString FieldNameWithoutBrackets(QString field)
{
    field.remove(u'[');
    field.remove(u']');
    return field;
}

} // namespace

CAdoRecordset::CAdoRecordset(CAdoConnection* connection) : m_pConnection(connection) {}

CAdoRecordset::~CAdoRecordset() = default;

QString CAdoRecordset::ComposeSource(const QString& source, const QString& filter, const QString& sort)
{
    // The clauses are appended as they stand, so a statement with its own WHERE or ORDER BY needs
    // an empty filter or sort. Table "t" with filter "a=1" and sort "b" gives SELECT * FROM t
    // WHERE a=1 ORDER BY b.
    const bool statement = StartsWithWord(source, QStringLiteral("SELECT ")) ||
                           StartsWithWord(source, QStringLiteral("PARAMETERS ")) ||
                           StartsWithWord(source, QStringLiteral("TRANSFORM "));
    QString composed = statement ? source : QStringLiteral("SELECT ") + u'*' + QStringLiteral(" FROM ") + source;
    if (!filter.isEmpty())
        composed += QStringLiteral(" WHERE ") + filter;
    if (!sort.isEmpty())
        composed += QStringLiteral(" ORDER BY ") + sort;
    return composed;
}

int CAdoRecordset::Open(int cursorType, const QString& source, int options)
{
    Q_UNUSED(cursorType);
    Q_UNUSED(options);
    if (m_bOpen)
        return 1;
    if (m_pConnection == nullptr) {
        m_pOwnConnection = std::make_unique<CAdoConnection>();
        m_pConnection = m_pOwnConnection.get();
    }
    // A connection passed in by the caller is opened here as well if it is closed, with this
    // recordset's default text.
    if (!m_pConnection->IsOpen())
        m_pConnection->Open(GetDefaultConnect());

    Run(ComposeSource(source.isEmpty() ? GetDefaultSQL() : source, m_strFilter, m_strSort));
    return 0;
}

void CAdoRecordset::Run(const QString& statement)
{
    if (m_pConnection == nullptr || !m_pConnection->IsOpen())
        throw CAdoException(QStringLiteral("the connection is not open"));
    m_strLastSource = statement;
    QSqlQuery query(m_pConnection->Database());
    // The rows are copied out in one pass, so the driver need not keep them for scrolling back.
    query.setForwardOnly(true);
    bool ok = query.prepare(m_strLastSource);
    if (ok) {
        // Values are bound by position: the first one goes to the first "?".
        for (const QVariant& value : m_parameters)
            query.addBindValue(value);
        ok = query.exec();
    }
    if (!ok)
        throw CAdoException(query.lastError().text(), m_pConnection->MaskedText());
    m_fields = query.record();
    m_rows.clear();
    while (query.next()) {
        QVariantList row;
        row.reserve(m_fields.count());
        for (int i = 0; i < m_fields.count(); ++i)
            row.append(query.value(i));
        m_rows.push_back(std::move(row));
    }
    // next() returns false at the end and on a failure alike; only the error tells them apart.
    if (query.lastError().isValid())
        throw CAdoException(query.lastError().text(), m_pConnection->MaskedText());
    m_nPosition = 0;
    // Set before the members are loaded, because IsEOF is true for a closed recordset and they
    // would be set to null.
    m_bOpen = true;
    LoadBoundMembers();
}

void CAdoRecordset::Close()
{
    // Parameters, filter and sort survive for the next Open, and bound members keep their last
    // values.
    m_rows.clear();
    m_fields.clear();
    m_nPosition = 0;
    m_bOpen = false;
}

void CAdoRecordset::MoveFirst()
{
    m_nPosition = 0;
    LoadBoundMembers();
}

void CAdoRecordset::MoveNext()
{
    // Stepping past the last record is allowed once: with two records the position goes 0, 1, 2,
    // where the members become null, and the next call throws.
    if (IsEOF())
        throw CAdoException(QStringLiteral("no current record"));
    ++m_nPosition;
    LoadBoundMembers();
}

int CAdoRecordset::GetFieldType(int index) const
{
    // The code follows the Qt type the driver reports, so unsigned types share the signed codes,
    // and kCurrency and kNumeric are not given. An index outside the fields yields kEmpty.
    switch (m_fields.field(index).metaType().id()) {
    case QMetaType::Short:
    case QMetaType::UShort:
        return kSmallInt;
    case QMetaType::Int:
    case QMetaType::UInt:
        return kInteger;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return kBigInt;
    case QMetaType::Float:
        return kSingle;
    case QMetaType::Double:
        return kDouble;
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return kTinyInt;
    case QMetaType::Bool:
        return kBoolean;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
        return kDate;
    case QMetaType::QByteArray:
        return kBinary;
    case QMetaType::UnknownType:
        return kEmpty;
    default:
        return kWideText;
    }
}

QVariant CAdoRecordset::GetFieldValue(int index) const
{
    if (IsBOF() || IsEOF())
        throw CAdoException(QStringLiteral("no current record"));
    if (index < 0 || index >= m_fields.count())
        throw CAdoException(QStringLiteral("no field %1").arg(index));
    return m_rows[size_t(m_nPosition)][index];
}

QVariant CAdoRecordset::GetFieldValue(const QString& name) const
{
    // QSqlRecord compares field names without regard to case.
    const int index = m_fields.indexOf(name);
    if (index < 0)
        throw CAdoException(QStringLiteral("no field %1").arg(name));
    return GetFieldValue(index);
}

void CAdoRecordset::LoadBoundMembers()
{
    // A derived class must set m_nFields, or its DoFieldExchange is not called.
    if (m_nFields == 0)
        return;
    DoFieldExchange(!IsEOF() && !IsBOF() ? kLoad : kSetNull);
}

void CAdoRecordset::ExchangeText(int operation, const QString& field, QString& member)
{
    if (operation == kSetNull) {
        member.clear();
        return;
    }
    const QVariant value = GetFieldValue(FieldNameWithoutBrackets(field));
    member = value.isNull() ? QString() : value.toString();
}

void CAdoRecordset::ExchangeShort(int operation, const QString& field, qint16& member)
{
    if (operation == kSetNull) {
        member = kNullShort;
        return;
    }
    const QVariant value = GetFieldValue(FieldNameWithoutBrackets(field));
    bool ok = false;
    const int number = value.toInt(&ok);
    // Null, text that is no number and values beyond 16 bits, such as 40000, all become
    // kNullShort.
    member = ok && !value.isNull() && number >= -32768 && number <= 32767 ? qint16(number) : kNullShort;
}
