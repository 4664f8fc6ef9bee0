/*
 * Builds the SQL texts in which the supported databases differ. DialectOf tells the dialect from
 * the open connection, the object keeps it, and the table names, expressions and column types are
 * chosen by it. SchemaScript joins these pieces into the statements that create the tables.
 * Nothing is executed here; the texts go back to the caller.
 */
#include "services/ServerFileSql.h"

#include <QSqlDriver>

const QString CServerFileSql::kInfoTable = QStringLiteral("Zaq_FileOnServerInfo");
const QString CServerFileSql::kContentTable = QStringLiteral("Zaq_FileOnServerContent");

namespace {

const QString kSchema = QStringLiteral("dbo");

// Column types by dialect: text, a file's size, a point in time, the unique identifier and the bytes.
struct ColumnTypes
{
    const char* text;
    const char* size;
    const char* time;
    const char* guid;
    const char* bytes;
};

ColumnTypes TypesOf(CServerFileSql::Dialect dialect)
{
    // The switch has no default, so a compiler can point out a new dialect that lacks a case.
    // Sqlite leaves it and is served by the return below.
    switch (dialect) {
    case CServerFileSql::Dialect::Postgres:
        return {"varchar(260)", "bigint", "timestamp(0)", "uuid", "bytea"};
    case CServerFileSql::Dialect::SqlServer:
        return {"nvarchar(260)", "bigint", "datetime", "uniqueidentifier", "varbinary(max)"};
    case CServerFileSql::Dialect::Sqlite:
        break;
    }
    return {"text", "integer", "text", "text", "blob"};
}

} // namespace

CServerFileSql::CServerFileSql(Dialect dialect, const QSqlDatabase& database)
    : m_dialect(dialect), m_database(database)
{
}

CServerFileSql::Dialect CServerFileSql::DialectOf(const QSqlDatabase& database, const QString& odbcDriver)
{
    if (database.driverName() == u"QPSQL")
        return Dialect::Postgres;
    // Over ODBC the Qt driver name is the same for every database, so SQLite can be told only by
    // the name of the ODBC driver, in any case of letters.
    if (database.driverName() == u"QSQLITE" || odbcDriver.contains(u"sqlite"_qs, Qt::CaseInsensitive))
        return Dialect::Sqlite;
    // What was not recognised above is taken for SQL Server.
    return Dialect::SqlServer;
}

QString CServerFileSql::Quoted(const QString& identifier) const
{
    // Quoting also keeps the capital letters, which PostgreSQL would fold to lower case in a bare
    // name.
    return m_database.driver()->escapeIdentifier(identifier, QSqlDriver::TableName);
}

QString CServerFileSql::Table(const QString& name) const
{
    if (m_dialect == Dialect::Sqlite)
        return Quoted(name);
    // Schema and table are quoted apart with the dot outside, on PostgreSQL
    // "dbo"."Zaq_FileOnServerInfo".
    return Quoted(kSchema) + u'.' + Quoted(name);
}

QString CServerFileSql::NewGuid() const
{
    // The result is SQL to be put into a statement as it stands; bound as a value it would be
    // stored as plain text.
    switch (m_dialect) {
    case Dialect::Postgres: return QStringLiteral("gen_random_uuid()");
    case Dialect::SqlServer: return QStringLiteral("NEWID()");
    case Dialect::Sqlite: break;
    }
    // 16 random bytes in hex make 32 digits, without the hyphens a uuid is usually written with.
    return QStringLiteral("lower(hex(randomblob(16)))");
}

QString CServerFileSql::Now() const
{
    switch (m_dialect) {
    case Dialect::Postgres: return QStringLiteral("LOCALTIMESTAMP(0)");
    case Dialect::SqlServer: return QStringLiteral("GETDATE()");
    case Dialect::Sqlite: break;
    }
    return QStringLiteral("datetime('now','localtime')");
}

QStringList CServerFileSql::SchemaScript() const
{
    const ColumnTypes types = TypesOf(m_dialect);
    const QString text = QString::fromLatin1(types.text);
    QStringList script;
    // The schema must exist before the tables in it. PostgreSQL does not come with "dbo", SQL
    // Server does, and SQLite gets no schema at all.
    if (m_dialect == Dialect::Postgres)
        script << u"CREATE SCHEMA IF NOT EXISTS "_qs + Quoted(kSchema);
    // There is no IF NOT EXISTS, so the statement fails where the table already exists. One arg()
    // call fills all markers in a single pass: %3 is replaced in each text column, and a "%"
    // inside an inserted text is not taken for a marker.
    script << QStringLiteral("CREATE TABLE %1 (GUID %2 PRIMARY KEY, ZaqFileName %3 NOT NULL, FileNameOnSvr %3 NOT NULL, "
                             "FileSize %4, FLastEditTime varchar(19), SaveTime %5, SaveUserName %3, SaveUserID %3, "
                             "ClientPCName %3, FileSvrName %3 NOT NULL)")
                  .arg(Table(kInfoTable), QString::fromLatin1(types.guid), text, QString::fromLatin1(types.size),
                       QString::fromLatin1(types.time));
    // The two names form the key together, so a file name can occur once on each file server.
    script << QStringLiteral("CREATE TABLE %1 (FileSvrName %2 NOT NULL, FileNameOnSvr %2 NOT NULL, FileBytes %3 NOT NULL, "
                             "SaveTime %4, PRIMARY KEY (FileSvrName, FileNameOnSvr))")
                  .arg(Table(kContentTable), text, QString::fromLatin1(types.bytes), QString::fromLatin1(types.time));
    return script;
}
