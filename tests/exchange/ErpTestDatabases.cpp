/*
 * Builds the throw-away ERP databases that the tests query and, for PostgreSQL, runs the server
 * that holds them. SharedServer starts one CPrivatePostgres on first use. Make takes that server
 * or a folder, creates both databases empty, fills them from the statement lists below and returns
 * the connection text of the account database. The year database is reached by changing the
 * catalogue in that same text, here and in RowCount. A CAdoException from opening a connection is
 * caught and becomes a failure result.
 */
#include "tests/exchange/ErpTestDatabases.h"

#include "exchange/AdoConnection.h"
#include "exchange/AdoException.h"
#include "exchange/ConnectionText.h"

#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <pwd.h>
#include <unistd.h>

namespace {

// Each table is created before its rows go in, since the list runs in order. The dictionary names
// gl_accsum, which exists only in the year database, so a reader of these definitions has to
// change catalogue to reach its data. The amounts 100.5, -0.25 and 3000 are exact in binary and
// add up to 3100.25 without rounding.
const char* const kSystemStatements[] = {
    "CREATE TABLE rpt_grpdef (systemid VARCHAR(10), systemname VARCHAR(40), tablename VARCHAR(40), "
    "tabledefine VARCHAR(40))",
    "INSERT INTO rpt_grpdef VALUES ('GL', '总账', 'gl_accsum', '科目总账')",
    "INSERT INTO rpt_grpdef VALUES ('GL', '总账', 'code_list', '科目表')",
    "CREATE TABLE rpt_itmdef (tablename VARCHAR(40), fieldname VARCHAR(40), fielddef VARCHAR(40), fieldid INTEGER)",
    "INSERT INTO rpt_itmdef VALUES ('gl_accsum', 'md', '借方金额', 1)",
    "INSERT INTO rpt_itmdef VALUES ('gl_accsum', 'ccode', '科目编码', 2)",
    "INSERT INTO rpt_itmdef VALUES ('code_list', 'cname', '科目名称', 1)",
    "CREATE TABLE ua_account (cAcc_Id VARCHAR(3), cUnitName VARCHAR(60))",
    "INSERT INTO ua_account VALUES ('001', '测试单位有限公司')",
    "INSERT INTO ua_account VALUES ('002', '第二单位')",
    "CREATE TABLE code_list (ccode VARCHAR(10), cname VARCHAR(40), amount DOUBLE PRECISION)",
    "INSERT INTO code_list VALUES ('1001', '现金', 100.5)",
    "INSERT INTO code_list VALUES ('1002', '银行存款', -0.25)",
    "INSERT INTO code_list VALUES ('1122', '应收账款', 3000)",
};

// Code 1001 has two periods, so a condition on the code alone matches two rows (10 and 20), while
// code and period together pick one.
const char* const kYearStatements[] = {
    "CREATE TABLE gl_accsum (ccode VARCHAR(10), iperiod INTEGER, md DOUBLE PRECISION)",
    "INSERT INTO gl_accsum VALUES ('1001', 1, 10)",
    "INSERT INTO gl_accsum VALUES ('1001', 2, 20)",
    "INSERT INTO gl_accsum VALUES ('1002', 1, 5.5)",
};

// Taking the array by reference lets the compiler deduce N, so a list can grow without a count to
// keep in step. The first failing statement ends the run, and the statements before it are not
// undone here.
template <size_t N>
bool Fill(const QString& text, const char* const (&statements)[N], QString& why)
{
    CAdoConnection connection;
    try {
        connection.Open(text);
    } catch (const CAdoException& error) {
        why = error.Description();
        return false;
    }
    QSqlQuery query(connection.Database());
    for (const char* statement : statements)
        if (!query.exec(QString::fromUtf8(statement))) {
            why = query.lastError().text();
            return false;
        }
    return true;
}

QString FindPostgresBin()
{
    const QDir lib(QStringLiteral("/usr/lib/postgresql"));
    QStringList versions = lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // Compares as numbers because by name "9" would come after "16". A name that is no whole
    // number, such as "9.6", counts as 0 and so sorts behind 16 and 15.
    std::sort(versions.begin(), versions.end(), [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
    for (const QString& version : versions) {
        const QString bin = lib.filePath(version + QStringLiteral("/bin"));
        if (QFileInfo(bin + QStringLiteral("/initdb")).isExecutable() && QFileInfo(bin + QStringLiteral("/pg_ctl")).isExecutable())
            return bin;
    }
    return QString();
}

} // namespace

CPrivatePostgres::~CPrivatePostgres()
{
    // Runs before the members are destroyed, so the server has stopped by the time m_dir removes
    // the folder with its data. An immediate stop skips the orderly shutdown, which costs nothing
    // for data about to be deleted.
    if (m_bRunning) {
        QString why;
        Run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), m_dir.filePath(QStringLiteral("data")), QStringLiteral("-m"),
                                       QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")},
            why);
    }
}

bool CPrivatePostgres::Run(const QString& program, const QStringList& arguments, QString& why) const
{
    QProcess process;
    QString executable = m_strBin + u'/' + program;
    QStringList all = arguments;
    if (::geteuid() == 0) {
        // PostgreSQL refuses to run as root, so runuser switches to the postgres user. The "--"
        // ends runuser's own options; without it, -D and the like would be taken as meant for
        // runuser.
        all = QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), executable} + arguments;
        executable = QStringLiteral("/usr/sbin/runuser");
    }
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(executable, all);
    // waitForFinished is also false when the program could not be started or runs longer than 60
    // seconds. With the channels merged, the message holds error output too, cut to 400
    // characters.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        why = program + QStringLiteral(" failed: ") + QString::fromUtf8(process.readAll()).left(400);
        return false;
    }
    return true;
}

bool CPrivatePostgres::Start(QString& why)
{
    m_strBin = FindPostgresBin();
    if (m_strBin.isEmpty()) {
        why = QStringLiteral("the PostgreSQL server programs are not installed");
        return false;
    }
    if (!m_dir.isValid()) {
        why = QStringLiteral("no temporary folder");
        return false;
    }
    if (::geteuid() == 0) {
        const passwd* postgres = ::getpwnam("postgres");
        if (postgres == nullptr) {
            why = QStringLiteral("there is no postgres user to run the server as");
            return false;
        }
        // initdb will run as postgres and has to create "data" inside this folder, which belongs
        // to root until now.
        if (::chown(QFile::encodeName(m_dir.path()).constData(), postgres->pw_uid, postgres->pw_gid) != 0) {
            why = QStringLiteral("the server's folder cannot be handed to the postgres user");
            return false;
        }
    }
    const QString data = m_dir.filePath(QStringLiteral("data"));
    if (!Run(QStringLiteral("initdb"), {QStringLiteral("-D"), data, QStringLiteral("-A"), QStringLiteral("trust"),
                                        QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("-E"),
                                        QStringLiteral("UTF8"), QStringLiteral("--no-sync")},
             why))
        return false;
    // An empty listen_addresses turns TCP off and -k puts the socket in the temporary folder, so
    // another server on port 5432 does not clash. Here the port only forms part of the socket's
    // file name.
    const QString options = QStringLiteral("-k %1 -c listen_addresses= -p %2 -c fsync=off").arg(m_dir.path()).arg(kPort);
    // With -w, pg_ctl returns once the server accepts connections, so a caller can connect as soon
    // as Start succeeds.
    if (!Run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), data, QStringLiteral("-o"), options, QStringLiteral("-l"),
                                        m_dir.filePath(QStringLiteral("server.log")), QStringLiteral("-w"),
                                        QStringLiteral("start")},
             why))
        return false;
    // Set only after a successful start, so that the destructor does not try to stop a server that
    // never ran.
    m_bRunning = true;
    return true;
}

namespace ErpTestDatabases {

std::optional<QString> Make(Backend backend, const QString& folder, CPrivatePostgres* server, QString& why)
{
    QString text;
    switch (backend) {
    case Backend::Sqlite:
        text = QStringLiteral("Driver=QSQLITE;Database=%1/TKSystem.db").arg(folder);
        break;
    case Backend::OdbcSqlite:
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC"))) {
            why = QStringLiteral("Qt's ODBC driver is not installed");
            return std::nullopt;
        }
        // Driver names Qt's plugin, while DRIVER={SQLite3} names the driver that ODBC itself
        // loads.
        text = QStringLiteral("Driver=QODBC;DRIVER={SQLite3};Database=%1/TKSystem.db").arg(folder);
        break;
    case Backend::Postgres: {
        if (server == nullptr)
            return std::nullopt;
        // Connects to the "postgres" database because a database cannot be dropped while a session
        // is using it.
        const QString admin = QStringLiteral("Driver=QPSQL;Host=%1;Port=%2;Database=postgres;User=postgres")
                                  .arg(server->SocketFolder())
                                  .arg(CPrivatePostgres::kPort);
        CAdoConnection connection;
        try {
            connection.Open(admin);
        } catch (const CAdoException& error) {
            why = error.Description();
            return std::nullopt;
        }
        QSqlQuery query(connection.Database());
        for (const char* name : {"TKSystem", "TKDATA_001_2024"}) {
            // The quotes keep the capitals, as PostgreSQL would fold a bare TKSystem to tksystem.
            // Dropping first lets Make run again on the shared server; if a database survives the
            // drop, the CREATE below fails and reports it.
            query.exec(QStringLiteral("DROP DATABASE IF EXISTS \"%1\"").arg(QLatin1String(name)));
            if (!query.exec(QStringLiteral("CREATE DATABASE \"%1\"").arg(QLatin1String(name)))) {
                why = query.lastError().text();
                return std::nullopt;
            }
        }
        text = QStringLiteral("Driver=QPSQL;Host=%1;Port=%2;Database=TKSystem;User=postgres")
                   .arg(server->SocketFolder())
                   .arg(CPrivatePostgres::kPort);
        break;
    }
    }
    if (backend != Backend::Postgres)
        for (const char* name : {"TKSystem.db", "TKDATA_001_2024.db"}) {
            // WriteOnly truncates, so files left by an earlier call in the same folder start empty
            // again.
            QFile file(QDir(folder).filePath(QLatin1String(name)));
            file.open(QIODevice::WriteOnly); // an empty file is an empty SQLite database
        }
    const QString yearText = CConnectionText::Parse(text).WithCatalogue(QStringLiteral("TKDATA_001_2024")).Text();
    if (!Fill(text, kSystemStatements, why) || !Fill(yearText, kYearStatements, why))
        return std::nullopt;
    return text;
}

int RowCount(const QString& accountText, const QString& catalogue, const QString& table)
{
    CAdoConnection connection;
    try {
        connection.Open(CConnectionText::Parse(accountText).WithCatalogue(catalogue).Text());
    } catch (const CAdoException&) {
        return -1;
    }
    QSqlQuery query(connection.Database());
    // The table name goes in unquoted, as in the CREATE statements above, so PostgreSQL folds both
    // to the same lower-case name.
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) || !query.next())
        return -1;
    return query.value(0).toInt();
}

} // namespace ErpTestDatabases

CPrivatePostgres* ErpTestDatabases::SharedServer(QString& why)
{
    // Declared before the server because the lambda writes to it. The lambda runs once, so a
    // failed start is not tried again: later calls return null with the same stored reason. After
    // a good start `why` is overwritten with an empty text.
    static QString failure;
    static std::unique_ptr<CPrivatePostgres> server = [] {
        auto made = std::make_unique<CPrivatePostgres>();
        if (!made->Start(failure))
            made.reset();
        return made;
    }();
    why = failure;
    return server.get();
}
