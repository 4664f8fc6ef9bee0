#pragma once
// The statements of the server file store in the SQL of the database at hand: SQLite (also through its ODBC
// driver), PostgreSQL and SQL Server. Table names are quoted by the driver; every value is bound.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class CServerFileSql
{
public:
    enum class Dialect
    {
        Sqlite,
        Postgres,
        SqlServer,
    };

    static const QString kInfoTable;     // the bookkeeping of the copies
    static const QString kContentTable;  // the bytes of the copies

    CServerFileSql(Dialect dialect, const QSqlDatabase& database);
    // The dialect of an open database; `odbcDriver` is the ODBC driver its connection text names.
    static Dialect DialectOf(const QSqlDatabase& database, const QString& odbcDriver);

    Dialect GetDialect() const { return m_dialect; }
    // The table's name as the statements write it (schema-qualified where the dialect has one).
    QString Table(const QString& name) const;
    // An expression the database evaluates to a new unique identifier, and to its current date and time.
    QString NewGuid() const;
    QString Now() const;
    // The statements that make the two tables (and their schema), in order.
    QStringList SchemaScript() const;

private:
    QString Quoted(const QString& identifier) const;

    Dialect m_dialect;
    QSqlDatabase m_database;
};
