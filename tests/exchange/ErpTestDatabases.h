#pragma once
// The ERP databases of the tests, on SQLite files, on SQLite through its ODBC driver and on a private
// PostgreSQL server: the account database (the report data dictionary, the accounts, a list of codes) named
// "TKSystem", and the account-year database "TKDATA_001_2024". A login service hands out the connection text.
#include "model/ILoginService.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

class CTestLogin : public ILoginService
{
public:
    QMap<QString, QString> properties;
    QStringList accountSets{QStringLiteral("001账套2024年度"), QStringLiteral("002账套2023年度")};

    int InitSession() override { return 1; }
    QString GetLoginProperty(const QString& name) override { return properties.value(name); }
    QStringList GetAccountSets() override { return accountSets; }
};

// A PostgreSQL server of the test's own: a cluster made by initdb in a temporary folder, listening on a Unix
// socket in that folder only, run as the postgres user when the test runs as root.
class CPrivatePostgres
{
public:
    ~CPrivatePostgres();
    // Starts the server; false with the reason in `why` when the programs are missing or fail.
    bool Start(QString& why);
    QString SocketFolder() const { return m_dir.path(); }
    static constexpr int kPort = 5432;

private:
    bool Run(const QString& program, const QStringList& arguments, QString& why) const;

    QTemporaryDir m_dir;
    QString m_strBin;
    bool m_bRunning = false;
};

namespace ErpTestDatabases {

enum class Backend
{
    Sqlite,
    OdbcSqlite,
    Postgres,
};

// The one private server of the test program, started on first use and stopped when the program ends; none
// with `why` when it cannot start.
CPrivatePostgres* SharedServer(QString& why);

// Makes and fills both databases; the connection text of the account database, or none with `why`.
std::optional<QString> Make(Backend backend, const QString& folder, CPrivatePostgres* server, QString& why);
// The number of rows of `table` in the database `catalogue` ("TKSystem" or "TKDATA_001_2024"); -1 on failure.
int RowCount(const QString& accountText, const QString& catalogue, const QString& table);

} // namespace ErpTestDatabases
