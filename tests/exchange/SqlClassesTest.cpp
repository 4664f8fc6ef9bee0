// The SQL classes on their own: connection texts (drivers, catalogues, masked passwords, time-outs and TLS),
// the composed sources of recordsets, the connection cache and the report data dictionary on SQLite files.
#include "exchange/AdoConnection.h"
#include "exchange/AdoException.h"
#include "exchange/AdoRecordset.h"
#include "exchange/ConnectionText.h"
#include "exchange/TkDataMdb.h"
#include "exchange/ZaqDB.h"
#include "tests/exchange/ErpTestDatabases.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ConnectionTextTest, DriversCataloguesAndMaskedPasswords)
{
    // The rows show several rules. A driver is recognised in any letter case, yet the text keeps
    // its own spelling, and the driver entry moves to the front. A semicolon inside braces does
    // not end a value, so PWD={a;b} is masked as one password. In the OLE DB form, Data
    // Source=erp,1433 is taken apart into Server=erp and Port=1433.
    const struct {
        const char* text;
        const char* driver;
        const char* catalogue;
        // The expected masked text, or nullptr where it is not compared, which is so for the two
        // rows without a usable driver.
        const char* masked;
    } cases[] = {
        {"Driver=QSQLITE;Database=/data/erp/TKSystem.db", "QSQLITE", "/data/erp/TKSystem.db",
         "Driver=QSQLITE;Database=/data/erp/TKSystem.db"},
        {"Host=db.example.com;driver=qpsql;Database=TKSystem;User=zaq;Password=s3cret", "QPSQL", "TKSystem",
         "driver=qpsql;Host=db.example.com;Database=TKSystem;User=zaq;Password=******"},
        {"Driver=QODBC;DRIVER={FreeTDS};Server=erp;Database=TKSystem;UID=sa;PWD={a;b}", "QODBC", "TKSystem",
         "Driver=QODBC;DRIVER={FreeTDS};Server=erp;Database=TKSystem;UID=sa;PWD=******"},
        // The suite's OLE DB form is SQL Server through FreeTDS.
        {"Provider=SQLOLEDB.1;Data Source=erp,1433;Initial Catalog=TKSystem;User ID=sa;Password=pw", "QODBC",
         "TKSystem", "Driver=QODBC;DRIVER={FreeTDS};Server=erp;Port=1433;Database=TKSystem;UID=sa;PWD=******"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=c:\\a.mdb", "", "", nullptr},
        {"Driver=QMYSQL;Database=x", "", "x", nullptr},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.text);
        const CConnectionText text = CConnectionText::Parse(QString::fromUtf8(one.text));
        EXPECT_EQ(text.Driver(), QString::fromLatin1(one.driver));
        // A text is valid exactly when a supported driver was found. The QMYSQL row shows that the
        // catalogue is read even so: the driver is empty while the catalogue is x.
        EXPECT_EQ(text.IsValid(), one.driver[0] != 0);
        EXPECT_EQ(text.Catalogue(), QString::fromUtf8(one.catalogue));
        if (one.masked) {
            EXPECT_EQ(text.MaskedText(), QString::fromUtf8(one.masked));
        }
    }
}

TEST(ConnectionTextTest, AnotherCatalogueReplacesOnlyTheDatabaseName)
{
    // Where the database is a file, the name is replaced within its path: folder and ending stay,
    // so /data/erp/TKSystem.db becomes /data/erp/TKDATA_001_2024.db. The dot in /data/erp.v2
    // belongs to a folder and must not be taken for an ending. An ODBC text with the SQLite3
    // driver follows the same rule. A server's catalogue is replaced as a plain name, and a text
    // without one gets it appended.
    const struct {
        const char* text;
        const char* changed;
    } cases[] = {
        {"Driver=QSQLITE;Database=/data/erp/TKSystem.db", "Driver=QSQLITE;Database=/data/erp/TKDATA_001_2024.db"},
        {"Driver=QSQLITE;Database=/data/erp.v2/TKSystem", "Driver=QSQLITE;Database=/data/erp.v2/TKDATA_001_2024"},
        {"Driver=QPSQL;Host=/run/pg;Database=TKSystem;User=zaq",
         "Driver=QPSQL;Host=/run/pg;Database=TKDATA_001_2024;User=zaq"},
        {"Driver=QODBC;DRIVER={SQLite3};Database=/tmp/x/TKSystem.db",
         "Driver=QODBC;DRIVER={SQLite3};Database=/tmp/x/TKDATA_001_2024.db"},
        {"Driver=QPSQL;Host=/run/pg", "Driver=QPSQL;Host=/run/pg;Database=TKDATA_001_2024"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.text);
        EXPECT_EQ(CConnectionText::Parse(QString::fromUtf8(one.text)).WithCatalogue(QStringLiteral("TKDATA_001_2024")).Text(),
                  QString::fromUtf8(one.changed));
    }
}

// What a text sets up on a database of its driver: the connect options and, for ODBC, the driver's own text.
struct Configured
{
    // The result of CConnectionText::Configure; the two texts below mean something only when it is
    // true.
    bool ok = false;
    QString options;
    // The database name set on the connection, which for ODBC holds the whole driver text and not
    // a catalogue.
    QString odbcText;
};

// Applies a text to a database object that is never opened, so the settings can be examined
// without any server.
Configured Configure(const QString& text, CConnectionText::Access access)
{
    const CConnectionText parsed = CConnectionText::Parse(text);
    Configured result;
    const QString name = QStringLiteral("connection-text-test");
    {
        // The object lives in a block of its own because Qt wants no QSqlDatabase of a connection
        // left when that connection is removed; otherwise it warns that the connection is still in
        // use.
        QSqlDatabase database = QSqlDatabase::addDatabase(parsed.Driver(), name);
        result.ok = parsed.Configure(database, access, nullptr);
        result.options = database.connectOptions();
        result.odbcText = database.databaseName();
    }
    // The name is the same on each call, so the connection has to be gone before the next row adds
    // it again.
    QSqlDatabase::removeDatabase(name);
    return result;
}

TEST(ConnectionTextTest, ServersOfOtherHostsNeedTlsAndEveryConnectionTimesOut)
{
    // Without its plugin a driver gives no usable database object, so one missing driver skips all
    // rows.
    for (const char* driver : {"QPSQL", "QODBC"})
        if (!QSqlDatabase::isDriverAvailable(QString::fromLatin1(driver)))
            GTEST_SKIP() << driver << " is not installed";
    using Access = CConnectionText::Access;
    const struct {
        const char* text;
        Access access;
        std::vector<const char*> present; // in the options, or the ODBC text
        std::vector<const char*> absent;
    } cases[] = {
        {"Driver=QPSQL;Host=db.example.com;Database=TKSystem", Access::ReadWrite,
         {"connect_timeout=15", "sslmode=verify-full"}, {"read_only"}},
        {"Driver=QPSQL;Host=db.example.com;Database=TKSystem;SslMode=require", Access::ReadOnly,
         {"sslmode=require", "default_transaction_read_only=on"}, {"verify-full"}},
        {"Driver=QPSQL;Host=/run/postgresql;Database=TKSystem", Access::ReadWrite, {"connect_timeout=15"}, {"sslmode"}},
        {"Driver=QPSQL;Host=127.0.0.1;Database=TKSystem", Access::ReadWrite, {}, {"sslmode"}},
        {"Driver=QODBC;DRIVER={FreeTDS};Server=erp.example.com;Database=TKSystem", Access::ReadOnly,
         {"SQL_ATTR_LOGIN_TIMEOUT=15", "SQL_MODE_READ_ONLY", "Encryption=require"}, {}},
        {"Provider=SQLOLEDB;Data Source=erp.example.com,1433;Initial Catalog=TKSystem", Access::ReadWrite,
         {"SQL_ATTR_CONNECTION_TIMEOUT=15", "Encryption=require"}, {"READ_ONLY"}},
        {"Driver=QODBC;DRIVER={FreeTDS};Server=erp.example.com;Encryption=off", Access::ReadWrite,
         {"Encryption=off"}, {"Encryption=require"}},
        {"Driver=QODBC;DRIVER={FreeTDS};Server=localhost", Access::ReadWrite, {}, {"Encryption"}},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.text);
        const Configured configured = Configure(QString::fromLatin1(one.text), one.access);
        ASSERT_TRUE(configured.ok);
        // The settings may stand in either text, so both are searched together. The bar keeps a
        // part from matching across the seam between them.
        const QString all = configured.options + u'|' + configured.odbcText;
        for (const char* part : one.present)
            EXPECT_TRUE(all.contains(QLatin1String(part))) << part << " in " << all.toStdString();
        // Absent parts catch a default that is added beside an explicit setting, such as
        // verify-full next to sslmode=require.
        for (const char* part : one.absent)
            EXPECT_FALSE(all.contains(QLatin1String(part))) << part << " in " << all.toStdString();
    }
}

TEST(AdoRecordsetTest, SourcesBecomeStatements)
{
    // A source that begins with a statement keyword and a blank is used as it stands; anything
    // else is taken for a table name and wrapped in SELECT * FROM. That is why select*from t, with
    // no blank after the keyword, is wrapped too. Filter and sort are appended as WHERE and ORDER
    // BY, each only when it is not empty, and a placeholder in the filter is passed on unchanged.
    const struct {
        const char* source;
        const char* filter;
        const char* sort;
        const char* composed;
    } cases[] = {
        {"select a from t", "", "", "select a from t"},
        {"Select a from t", "a > 1", "a", "Select a from t WHERE a > 1 ORDER BY a"},
        {"select*from t", "", "", "SELECT * FROM select*from t"},
        {"code_list", "ccode = ?", "cname", "SELECT * FROM code_list WHERE ccode = ? ORDER BY cname"},
        {"PARAMETERS x; select x", "", "", "PARAMETERS x; select x"},
        {"transform sum(a) select b", "", "", "transform sum(a) select b"},
        {"", "", "", "SELECT * FROM "},
    };
    for (const auto& one : cases)
        EXPECT_EQ(CAdoRecordset::ComposeSource(QString::fromLatin1(one.source), QString::fromLatin1(one.filter),
                                               QString::fromLatin1(one.sort)),
                  QString::fromLatin1(one.composed))
            << one.source;
}

// Each test gets newly made SQLite databases in a temporary folder and a read-only connection to
// them.
class SqlClassesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString why;
        // Empty when the databases could not be made, with the reason in why. The skip below then
        // keeps the test body from running on a closed connection.
        const std::optional<QString> text =
            ErpTestDatabases::Make(ErpTestDatabases::Backend::Sqlite, m_dir.path(), nullptr, why);
        if (!text)
            GTEST_SKIP() << "the databases cannot be made: " << why.toStdString();
        m_strText = *text;
        // Read-only access is what the refusal of changes is tested against, so it must not be
        // widened here.
        m_connection.Open(m_strText, CConnectionText::Access::ReadOnly);
    }

    // Members are destroyed in reverse order, so the folder stands before the connection: the
    // connection closes its file first, and the folder is removed after that.
    QTemporaryDir m_dir;
    QString m_strText;
    CAdoConnection m_connection;
};

TEST_F(SqlClassesTest, TheCacheKeepsOneConnectionPerYearAndAccountText)
{
    QString text = QStringLiteral("Driver=QSQLITE;Database=%1").arg(m_dir.filePath(QStringLiteral("missing.db")));
    // The function captures the text by reference, so assigning another text below changes what
    // the same cache opens next.
    CTkDataMdb cache([&] { return text; });
    EXPECT_EQ(cache.GetConnection(QStringLiteral("001"), 2024), nullptr);
    // A failed opening leaves no entry. Otherwise the same account and year would go on giving
    // nullptr after the text has been put right.
    EXPECT_EQ(cache.Count(), 0);

    text = m_strText;
    CAdoConnection* first = cache.GetConnection(QStringLiteral("001"), 2024);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsOpen());
    // The second request for the same account and year returns the same object, not another
    // connection to the same file.
    EXPECT_EQ(cache.GetConnection(QStringLiteral("001"), 2024), first);
    EXPECT_EQ(cache.Count(), 1);
    // The name counts with its letter case, and the year too.
    EXPECT_NE(cache.GetConnection(QStringLiteral("ABC"), 2024), cache.GetConnection(QStringLiteral("abc"), 2024));
    EXPECT_NE(cache.GetConnection(QStringLiteral("001"), 2023), first);
    // The four entries are 001 of 2024, ABC of 2024, abc of 2024 and 001 of 2023; the failed first
    // attempt is not among them.
    EXPECT_EQ(cache.Count(), 4);
}

TEST_F(SqlClassesTest, AConnectionOpensOnceAndShowsNoPassword)
{
    // A second text does not replace the open connection.
    m_connection.Open(m_dir.filePath(QStringLiteral("missing.db")));
    EXPECT_TRUE(m_connection.IsOpen());
    // The text of the first opening is still reported, so the later call changed neither the
    // connection nor its description.
    EXPECT_EQ(m_connection.MaskedText(), m_strText);

    CAdoConnection missing;
    // The exception itself is examined, so a plain check that something is thrown would not do. If
    // Open returns normally, the failure after it is recorded.
    try {
        missing.Open(QStringLiteral("Driver=QSQLITE;Database=%1;Password=s3cret").arg(m_dir.filePath(QStringLiteral("none.db"))));
        ADD_FAILURE() << "a missing database file opened";
    } catch (const CAdoException& error) {
        QString message;
        EXPECT_TRUE(error.GetErrorMessage(message));
        // The source of the error quotes the connection text and may end up in front of a user or
        // in a log, so it has to carry the mask in place of the password.
        EXPECT_FALSE(error.Source().contains(QLatin1String("s3cret"))) << error.Source().toStdString();
        EXPECT_TRUE(error.Source().contains(CConnectionText::kMaskedPassword));
    }
    EXPECT_FALSE(missing.IsOpen());
    // SQLite creates a missing file when it opens one for writing. A mistyped path must end in an
    // error and not in a new, empty database.
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("none.db"))));
}

TEST_F(SqlClassesTest, AReadOnlyConnectionRefusesChanges)
{
    CAdoRecordset records(&m_connection);
    // The change is passed as command text, so it reaches the database as a statement and is not
    // wrapped as a table name.
    EXPECT_THROW((void)records.Open(CAdoRecordset::kStatic, QStringLiteral("UPDATE code_list SET amount = 0"),
                                    CAdoRecordset::kCommandText),
                 CAdoException);
    EXPECT_FALSE(records.IsOpen());
    // The three rows are counted through the connection text and not through the recordset that
    // has just failed.
    EXPECT_EQ(ErpTestDatabases::RowCount(m_strText, QStringLiteral("TKSystem"), QStringLiteral("code_list")), 3);
    // Had the update gone through, all three rows would have the amount 0 and be found here. The
    // same recordset is used again, which shows that a refused statement does not spoil it.
    EXPECT_EQ(records.Open(CAdoRecordset::kStatic, QStringLiteral("select amount from code_list where amount = 0"),
                           CAdoRecordset::kCommandText),
              0);
    EXPECT_EQ(records.GetRecordCount(), 0);
}

TEST_F(SqlClassesTest, TheDictionaryFindsTablesAndFieldsByTheirDefinitions)
{
    CZaqDB dictionary(&m_connection);
    const auto tablesOf = [&](const QString& system) {
        // The Select method stores the value looked for and OpenQuery then runs the query with it,
        // so this order matters. After opening, and after each MoveNext, the members hold the
        // values of the current record.
        dictionary.SelectTablesOfSystem(system);
        dictionary.OpenQuery(CZaqDB::kTablesOfSystem);
        QStringList tables;
        for (; !dictionary.IsEOF(); dictionary.MoveNext())
            tables << dictionary.m_strTableName + u'=' + dictionary.m_strTableDefinition;
        return tables;
    };
    const QStringList expected{QStringLiteral("code_list=科目表"), QStringLiteral("gl_accsum=科目总账")};
    // A system is found by its id as well as by its name, and both give the same tables in the
    // same order.
    EXPECT_EQ(tablesOf(QStringLiteral("GL")), expected);
    EXPECT_EQ(tablesOf(QStringLiteral("总账")), expected);
    // The quotes are part of the value compared. Were the text pasted into the statement, its
    // condition would be true for every row and the list would not be empty.
    EXPECT_TRUE(tablesOf(QStringLiteral("x' OR '1'='1")).isEmpty());

    // The lookup takes two steps: the definition gives the table name, and that name with the
    // field's definition gives the field name. Both can be read straight after OpenQuery, which
    // already stands on the first record.
    dictionary.SelectTableByDefinition(QStringLiteral("科目总账"));
    dictionary.OpenQuery(CZaqDB::kTableName);
    EXPECT_EQ(dictionary.m_strTableName, QStringLiteral("gl_accsum"));
    dictionary.SelectFieldByDefinition(QStringLiteral("gl_accsum"), QStringLiteral("科目编码"));
    dictionary.OpenQuery(CZaqDB::kFieldName);
    EXPECT_EQ(dictionary.m_strFieldName, QStringLiteral("ccode"));

    dictionary.SelectFieldsOfTable(QStringLiteral("gl_accsum"));
    dictionary.OpenQuery(CZaqDB::kFieldsOfTable);
    // The count covers both fields of the table, while the members checked below belong to the
    // first of them.
    EXPECT_EQ(dictionary.GetRecordCount(), 2);
    EXPECT_EQ(dictionary.m_strFieldName, QStringLiteral("md"));
    EXPECT_EQ(dictionary.m_strFieldDefinition, QStringLiteral("借方金额"));
    EXPECT_EQ(dictionary.m_nFieldId, 1);
    EXPECT_EQ(dictionary.m_strTableDefinition, QStringLiteral("科目总账"));

    // A table without fields reads no row: the members are null, the field id 32484.
    dictionary.SelectFieldsOfTable(QStringLiteral("no_such_table"));
    dictionary.OpenQuery(CZaqDB::kFieldsOfTable);
    EXPECT_TRUE(dictionary.IsEOF());
    EXPECT_TRUE(dictionary.m_strFieldName.isEmpty());
    EXPECT_TRUE(dictionary.m_strTableName.isEmpty());
    EXPECT_EQ(dictionary.m_nFieldId, CAdoRecordset::kNullShort);
    // The number is pinned apart from the member, so changing the constant fails here even though
    // the comparison above would still hold.
    EXPECT_EQ(CAdoRecordset::kNullShort, 32484);
}

TEST_F(SqlClassesTest, TheSystemsAreListedOncePerIdAndName)
{
    CZaqDB dictionary(&m_connection);
    dictionary.OpenQuery(CZaqDB::kSystems);
    // Two tables belong to GL in these databases, yet the system appears once. The members are
    // read next, so an empty result has to stop the test.
    ASSERT_EQ(dictionary.GetRecordCount(), 1);
    EXPECT_EQ(dictionary.m_strSystemId, QStringLiteral("GL"));
    EXPECT_EQ(dictionary.m_strSystemName, QStringLiteral("总账"));
}

} // namespace
