/*
 * Reads one field of one record from a database table for a DataFileRequest. Run matches the
 * requested table and field against the names the database reports, and puts those reported names,
 * quoted by the driver, into the SQL instead of the caller's spelling. CSqlConditionParser turns
 * the condition into SQL text plus a list of values, which are bound in order after prepare.
 */
#include "exchange/ErpValueQuery.h"

#include "exchange/SqlConditionParser.h"

#include <QSqlDriver>
#include <algorithm>
#include <QSqlQuery>
#include <QSqlRecord>

CErpValueQuery::CErpValueQuery(QSqlDatabase database) : m_database(std::move(database)) {}

QString CErpValueQuery::TableNamed(const QString& name) const
{
    // Tables come before views, so a table wins when both match the name without regard to case.
    const QStringList tables = m_database.tables(QSql::Tables) + m_database.tables(QSql::Views);
    for (const QString& table : tables)
        if (table.compare(name, Qt::CaseInsensitive) == 0)
            return table;
    return QString();
}

QString CErpValueQuery::Quote(const QString& identifier) const
{
    return m_database.driver()->escapeIdentifier(identifier, QSqlDriver::FieldName);
}

bool CErpValueQuery::Run(const DataFileRequest& request, QVariant& value) const
{
    if (!m_database.isOpen() || request.recordNumber < 1)
        return false;
    const QString table = TableNamed(request.tableName.trimmed());
    if (table.isEmpty())
        return false;
    const QSqlRecord record = m_database.record(table);
    QStringList columns;
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i);
    const auto field = std::find_if(columns.cbegin(), columns.cend(), [&](const QString& name) {
        return name.compare(request.fieldName.trimmed(), Qt::CaseInsensitive) == 0;
    });
    if (field == columns.cend())
        return false;

    // The parser receives the table's real columns and the same quoting function used for the
    // selected field.
    CSqlConditionParser parser(columns, [this](const QString& name) { return Quote(name); });
    const std::optional<CSqlConditionParser::Result> condition = parser.Parse(request.condition);
    if (!condition)
        return false;

    QString sql = QStringLiteral("SELECT %1 FROM %2")
                      .arg(Quote(*field), m_database.driver()->escapeIdentifier(table, QSqlDriver::TableName));
    if (!condition->sql.isEmpty())
        sql += QStringLiteral(" WHERE ") + condition->sql;
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        return false;
    // Positional binding: the values must be added in the order in which the parser put their
    // placeholders into the text.
    for (const QVariant& bound : condition->values)
        query.addBindValue(bound);
    if (!query.exec())
        return false;
    // A record number past the last record reads the last one.
    bool found = false;
    // Steps forward until the wanted record, overwriting `value` each time. With three rows and
    // record number 5 the loop ends after the third, whose value stays; without rows `found` stays
    // false and `value` is untouched.
    for (int row = 0; row < request.recordNumber && query.next(); ++row) {
        value = query.value(0);
        found = true;
    }
    return found;
}
