// indbsql, getrecord and dwmc on the ERP databases, run as batches on the program's road over SQLite files,
// SQLite through its ODBC driver and a private PostgreSQL server; formula text never becomes SQL.
#include "exchange/DataImportService.h"
#include "exchange/ErpRecordsQuery.h"
#include "tests/command/ProgramRoadFixture.h"
#include "tests/exchange/ErpTestDatabases.h"

#include "model/AreaPropertyOp.h"

using ErpTestDatabases::Backend;

namespace {


// Runs each test once per backend. The text from ErpTestDatabases::Make describes the databases
// and is used twice: the login hands it to the formulas, and Rows uses it to count what is really
// in the tables. The parameter interface is added separately because ProgramRoadTest is already a
// test fixture.
class ErpQueriesTest : public ProgramRoadTest, public ::testing::WithParamInterface<Backend>
{
protected:
    void SetUp() override
    {
        ProgramRoadTest::SetUp();
        QString why;
        CPrivatePostgres* server = nullptr;
        // The server is asked for only when the parameter is Postgres; the other backends pass a
        // null server to Make. A skip in SetUp also keeps the test body from running.
        if (GetParam() == Backend::Postgres && (server = ErpTestDatabases::SharedServer(why)) == nullptr)
            GTEST_SKIP() << "no private PostgreSQL server: " << why.toStdString();
        const std::optional<QString> text = ErpTestDatabases::Make(GetParam(), m_dir.path(), server, why);
        // Only the ODBC and PostgreSQL roads may be skipped, as they depend on what the machine
        // has installed. If plain SQLite files cannot be made, the ASSERT below fails the test.
        if (!text && GetParam() != Backend::Sqlite)
            GTEST_SKIP() << "the databases cannot be made: " << why.toStdString();
        ASSERT_TRUE(text) << why.toStdString();
        m_strAccountText = *text;
        auto login = std::make_unique<CTestLogin>();
        // The properties are filled in before the login is moved into the services, since the
        // local pointer is empty afterwards. Account 001 and year 2024 match the source 001202401
        // used in the formulas.
        login->properties[QStringLiteral("TkDbName")] = m_strAccountText;
        login->properties[QStringLiteral("CAcc_Id")] = QStringLiteral("001");
        login->properties[QStringLiteral("CIYear")] = QStringLiteral("2024");
        m_services.UseLoginService(std::move(login));
        m_services.UseImportService(std::make_unique<CDataImportService>());
    }

    // 8 rows x 5 columns on one page: A, C and D character cells, B and E numeric.
    QString MakeErpReport()
    {
        return MakeReport(QStringLiteral("erp.rep"), 8, 5, 1, {},
                          [](CTable& table) {
                              for (int column : {1, 3, 4}) {
                                  int type = 2;
                                  // The column is a loop variable of type int, and brace
                                  // initialisation does not allow it to narrow to qint16 without
                                  // the cast. The areas run from row 1 to row 8 of columns A, C
                                  // and D.
                                  const CellRange area{{0, 1, qint16(column)}, {0, 8, qint16(column)}};
                                  EXPECT_EQ(AreaPropertyOp(table, 1, AreaProperty::kDataType, type, area), 0);
                              }
                          },
                          nullptr);
    }
    // Counts through the test databases' own helper and not through a formula, so the result does
    // not rest on the functions under test.
    int Rows(const char* catalogue, const char* table) const
    {
        return ErpTestDatabases::RowCount(m_strAccountText, QString::fromLatin1(catalogue), QString::fromLatin1(table));
    }
    // The batch saves after the statements, so the tests read from the file what each one left in
    // its cell. Both places are filled in one pass, and percent signs in the statements stay as
    // they are.
    int Run(const QString& report, const QString& statements)
    {
        return RunBatch(QStringLiteral("set switch off\nopen \"%1\"\n%2\nsave\n").arg(report, statements));
    }

    QString m_strAccountText;
};

TEST_P(ErpQueriesTest, ValuesRecordSetsAndUnitNamesReachTheReport)
{
    const QString report = MakeErpReport();
    // The SQLite ODBC driver keeps only the low byte of each Chinese character, so the dictionary's definitions
    // are not found through it: the ODBC road reads the database's own names.
    const QString pastTheLast = GetParam() == Backend::OdbcSqlite
                                    ? QStringLiteral("let B2 = indbsql(\"001202401\", \"gl_accsum\", \"md\", 9, ccode = '1001')\n")
                                    : QStringLiteral("let B2 = indbsql(\"001202401\", \"[科目总账]\", \"[借方金额]\", 9, [科目编码] = '1001')\n");
    // The closing arg() belongs to the last literal alone, because a member call binds tighter
    // than +; it fills the table name of getrecord. B1 narrows account 1001 to period 2, and B3
    // gives its value in double quotes where the others use single ones.
    EXPECT_EQ(Run(report, QStringLiteral(
                              "let B1 = indbsql(\"001202401\", \"gl_accsum\", \"md\", 1, ccode = '1001' and iperiod = 2)\n") +
                              pastTheLast + QStringLiteral(
                              "let B3 = indbsql(\"001202401\", \"gl_accsum\", \"md\", 1, ccode = \"1002\")\n"
                              "let A1 = dwmc(\"001\")\n"
                              "let A2 = dwmc(\"009\")\n"
                              "let B8 = getrecord(\"select ccode, cname, amount from %1 order by ccode\", \"C2\", 1)\n")
                              .arg(GetParam() == Backend::OdbcSqlite ? QStringLiteral("code_list")
                                                                    : QStringLiteral("[科目表] where [科目名称] <> ''"))),
              0)
        << Shown().toStdString();
    EXPECT_FALSE(StoppedOnError()) << Shown().toStdString();
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("B1"), 1), 20);
    // Only record 9 of account 1001 is asked for, yet a value arrives. indb differs here: it
    // refuses a record past the last.
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("B2"), 1), 20) << "a record past the last reads the last";
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("B3"), 1), 5.5);
    if (GetParam() != Backend::OdbcSqlite) { // that driver keeps only the low byte of each Chinese character
        EXPECT_EQ(SavedText(report, "A1"), QStringLiteral("测试单位有限公司"));
    }
    // An account that is not listed gives an empty name and does not stop the batch.
    EXPECT_EQ(SavedText(report, "A2"), QString());
    // Fields across C to E, records down rows 2 to 4.
    EXPECT_EQ(SavedText(report, "C2"), QStringLiteral("1001")) << Shown().toStdString();
    if (GetParam() != Backend::OdbcSqlite) {
        EXPECT_EQ(SavedText(report, "D3"), QStringLiteral("银行存款"));
    }
    EXPECT_EQ(SavedText(report, "C4"), QStringLiteral("1122"));
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("E2"), 1), 100.5);
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("E3"), 1), -0.25);
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("E4"), 1), 3000);
    // Three records fill rows 2 to 4, so row 5 must stay as it was.
    EXPECT_TRUE(SavedCell(report, QStringLiteral("C5"), 1).IsEmpty());
}

// Formula texts carrying quotes, semicolons or whole statements must neither bring a value into
// the report nor change the number of rows in the tables. The first attempt shows why the cells
// are checked as well: if the quotes in &v ended the literal, the condition would hold for every
// row and B1 would receive an amount.
TEST_P(ErpQueriesTest, InjectionsLeaveTheDatabasesAsTheyWere)
{
    const QString report = MakeErpReport();
    // Each statement fails on its own line; the batch goes on.
    const QStringList attempts = {
        QStringLiteral("let &v = \"x' OR '1'='1\"\nlet B1 = indbsql(\"001202401\", \"gl_accsum\", \"md\", 1, ccode = &v)"),
        QStringLiteral("let B2 = indbsql(\"001202401\", \"gl_accsum; DROP TABLE gl_accsum\", \"md\", 1, )"),
        QStringLiteral("let B3 = indbsql(\"001202401\", \"gl_accsum\", \"md\", 1, ccode = '1'; DROP TABLE gl_accsum)"),
        QStringLiteral("let A3 = dwmc(\"001' OR '1'='1\")"),
    };
    for (const QString& attempt : attempts)
        Run(report, attempt);
    // The first three are not one single SELECT. The last is one, but names a table that does not
    // exist, and it must end in the same message.
    const QStringList records = {
        QStringLiteral("let B8 = getrecord(\"update code_list set amount = 0\", \"C2\", 1)"),
        QStringLiteral("let B8 = getrecord(\"select 1; DROP TABLE code_list\", \"C2\", 1)"),
        QStringLiteral("let B8 = getrecord(\"delete from code_list\", \"C2\", 1)"),
        QStringLiteral("let B8 = getrecord(\"select * from [无此表]\", \"C2\", 1)"),
    };
    for (const QString& attempt : records) {
        // Every attempt waits for the same message, so an earlier one must not remain in the list.
        m_pHost->m_messages.clear();
        Run(report, attempt);
        EXPECT_TRUE(m_pHost->m_messages.contains(QStringLiteral("请检查SQL语句"))) << attempt.toStdString();
    }
    EXPECT_TRUE(SavedCell(report, QStringLiteral("B1"), 1).IsEmpty());
    // C2 is where getrecord would have put its first field.
    EXPECT_TRUE(SavedCell(report, QStringLiteral("C2"), 1).IsEmpty());
    EXPECT_EQ(SavedText(report, "A3"), QString());
    // The three rows of code_list are the same three records that getrecord spreads over C2 to E4
    // in the test above.
    EXPECT_EQ(Rows("TKDATA_001_2024", "gl_accsum"), 3);
    EXPECT_EQ(Rows("TKSystem", "code_list"), 3);
    EXPECT_EQ(Rows("TKSystem", "ua_account"), 2);
}

TEST_P(ErpQueriesTest, AccountCodesWithoutAnAccountYearGiveNoValue)
{
    const QString report = MakeErpReport();
    // "002" is listed for 2023 only, and a code shorter than six characters has no key.
    for (const char* source : {"002202401", "00120"}) {
        m_pHost->m_statusTexts.clear();
        // With no condition given, any row would do, so an empty B1 can only come from the source
        // code.
        Run(report, QStringLiteral("let B1 = indbsql(\"%1\", \"gl_accsum\", \"md\", 1, )").arg(QLatin1String(source)));
        EXPECT_TRUE(SavedCell(report, QStringLiteral("B1"), 1).IsEmpty()) << source;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ErpQueriesTest,
                         ::testing::Values(Backend::Sqlite, Backend::OdbcSqlite, Backend::Postgres),
                         [](const ::testing::TestParamInfo<Backend>& info) {
                             switch (info.param) {
                             case Backend::Sqlite: return std::string("Sqlite");
                             case Backend::OdbcSqlite: return std::string("OdbcSqlite");
                             case Backend::Postgres: return std::string("Postgres");
                             }
                             // The three listed backends return inside the switch; this line gives
                             // the lambda a result on every path.
                             return std::string();
                         });

// Checks the parts of the record query and of the import service that need no database, so it runs
// once and not per backend.
TEST(ErpRecordsQueryTest, StatementsAreasAndValueTexts)
{
    EXPECT_TRUE(CErpRecordsQuery::IsOneSelect(QStringLiteral("select a from t")));
    // Surrounding spaces, either case, a leading WITH and one closing semicolon are all allowed.
    EXPECT_TRUE(CErpRecordsQuery::IsOneSelect(QStringLiteral("  WITH x AS (SELECT 1) SELECT * FROM x;  ")));
    // A semicolon separates statements only outside quoted text and comments; both of these must
    // be passed over.
    EXPECT_TRUE(CErpRecordsQuery::IsOneSelect(QStringLiteral("select ';' from t -- ; drop")));
    EXPECT_FALSE(CErpRecordsQuery::IsOneSelect(QStringLiteral("select 1; drop table t")));
    EXPECT_FALSE(CErpRecordsQuery::IsOneSelect(QStringLiteral("update t set a = 1")));
    // The keyword has to be a whole word, so a text that merely begins with "select" is refused.
    EXPECT_FALSE(CErpRecordsQuery::IsOneSelect(QStringLiteral("selection from t")));
    // A quote left open is refused, since the end of the statement cannot be told.
    EXPECT_FALSE(CErpRecordsQuery::IsOneSelect(QStringLiteral("select 'open")));

    const auto b2 = CErpRecordsQuery::ParseArea(QStringLiteral(" B2 "));
    ASSERT_TRUE(b2);
    // Cells count from 0 here, so B2 is column 1 and row 1. A single cell leaves the far side
    // open, and the records may run on as far as they go.
    EXPECT_EQ(b2->cells.firstCol, 1);
    EXPECT_EQ(b2->cells.firstRow, 1);
    EXPECT_EQ(b2->cells.lastCol, CErpRecordsQuery::kOpenEnd);
    const auto none = CErpRecordsQuery::ParseArea(QString());
    ASSERT_TRUE(none);
    // An empty area is valid input: the result exists but says that nothing was given. "B2:" below
    // is different, a range without its end, and gives no result.
    EXPECT_FALSE(none->given);
    EXPECT_EQ(none->cells.lastRow, CErpRecordsQuery::kOpenEnd);
    EXPECT_FALSE(CErpRecordsQuery::ParseArea(QStringLiteral("B2:")));

    EXPECT_EQ(CErpRecordsQuery::FormatQueryValue(QVariant(-0.25)), QStringLiteral("-0.25"));
    EXPECT_EQ(CErpRecordsQuery::FormatQueryValue(QVariant(0.5)), QStringLiteral("0.5"));
    // A boolean is written as a digit, and a null as an empty text and not as 0.
    EXPECT_EQ(CErpRecordsQuery::FormatQueryValue(QVariant(true)), QStringLiteral("1"));
    EXPECT_EQ(CErpRecordsQuery::FormatQueryValue(QVariant::fromValue(nullptr)), QString());

    // The first three characters are the account and the next four the year; the closing 01 does
    // not enter the key.
    EXPECT_EQ(CDataImportService::DatabaseKey(QStringLiteral("001202401")), QStringLiteral("001_2024"));
    EXPECT_EQ(CDataImportService::DatabaseKey(QStringLiteral("00120")), std::nullopt);
    // The account set is taken out of a readable title: the digits in front are kept as text, with
    // their leading zeros, and the year becomes a number.
    const auto accountSet = CDataImportService::AccountSetOf(QStringLiteral("001账套2024年度"));
    ASSERT_TRUE(accountSet);
    EXPECT_EQ(accountSet->first, QStringLiteral("001"));
    EXPECT_EQ(accountSet->second, 2024);
}

} // namespace
