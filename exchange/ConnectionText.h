#pragma once
// A connection text names its driver and its database, as key=value pairs joined by ";":
//   "Driver=QSQLITE;Database=/data/erp/TKSystem.db"
//   "Driver=QPSQL;Host=db.example.com;Port=5432;Database=TKSystem;User=zaq;Password=…"
//   "Driver=QODBC;DRIVER={FreeTDS};Server=…;Port=1433;Database=…;UID=…;PWD=…"
// The suite's OLE DB form ("Provider=SQLOLEDB;Data Source=host,port;Initial Catalog=…;User ID=…;Password=…")
// is read as SQL Server through FreeTDS over ODBC.
//
// Every connection made from a text times out after 15 seconds; one to another computer requires TLS with
// certificate checks unless the text itself lowers that (SslMode=… for PostgreSQL, Encryption=… for FreeTDS).
// Texts made for people (logs, messages) show every password as "******".
#include <QList>
#include <QPair>
#include <QString>

class QSqlDatabase;

class CConnectionText
{
public:
    static constexpr int kTimeoutSeconds = 15;
    static const QString kMaskedPassword;

    enum class Access
    {
        ReadWrite,
        ReadOnly,
    };

    CConnectionText() = default;
    static CConnectionText Parse(const QString& text);

    // "QSQLITE", "QPSQL" or "QODBC"; empty when the text names no driver this program has.
    QString Driver() const { return m_driver; }
    bool IsValid() const { return !m_driver.isEmpty(); }

    // The database the text names: a file (SQLite, SQLite through ODBC) or a catalogue of a server.
    QString Catalogue() const;
    // The same text with another catalogue: a file keeps its folder and extension and takes `name` as its base
    // name; a server's catalogue becomes `name`.
    CConnectionText WithCatalogue(const QString& name) const;

    // The value of `key` (compared without regard to case); empty when the text has none.
    QString Value(const QString& key) const;
    // True when the server is this computer (a file, a Unix socket folder, localhost or a loopback address).
    bool IsLocal() const;

    QString Text() const;
    QString MaskedText() const;
    // The ODBC driver the text names ("FreeTDS", "SQLite3"); empty when it names none.
    QString OdbcDriver() const;

    // Sets up `database` (made for Driver()) for the text: host, port, names, password and the options of
    // time-out, TLS and access. False with `error` when the text cannot be used.
    [[nodiscard]] bool Configure(QSqlDatabase& database, Access access, QString* error) const;

private:
    using Pairs = QList<QPair<QString, QString>>;

    static Pairs Split(const QString& text);
    static QString Join(const Pairs& pairs, bool masked);
    static bool IsPasswordKey(const QString& key);
    static bool IsLocalHost(const QString& host);
    void ReadOleDbForm();
    int IndexOf(const QString& key) const;
    int CatalogueIndex() const;
    QString HostName() const;
    QString OdbcText() const;
    [[nodiscard]] bool ConfigureSqlite(QSqlDatabase& database, Access access, QString* error) const;
    [[nodiscard]] bool ConfigurePostgres(QSqlDatabase& database, Access access, QString* error) const;
    [[nodiscard]] bool ConfigureOdbc(QSqlDatabase& database, Access access, QString* error) const;

    QString m_driver;
    Pairs m_pairs; // our own pairs, the driver pair first
};
