/*
 * Runs CErpValueQuery on a four-row SQLite table in memory, built anew for each test. The Query
 * helper turns each outcome into one string, a value, "null" or "failed", so that a stored NULL
 * and a refused request stay distinct. The tests cover picking a record, text that tries to pass
 * as SQL, and unknown names.
 */
#include "exchange/ErpValueQuery.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

class ErpValueQueryTest : public ::testing::Test
{
protected:
    QSqlDatabase database;

    void SetUp() override
    {
        database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("erp-value-test"));
        database.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE gl_accsum (ccode TEXT, iperiod INTEGER, md REAL)")));
        // Insertion order matters, as the tests count records: code 1001 yields 10.5, 20 and 30 as
        // its records 1 to 3, and the whole table has four.
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO gl_accsum VALUES ('1001', 1, 10.5), ('1001', 2, 20), "
                                              "('1002', 1, NULL), ('1001', 3, 30)")));
    }
    void TearDown() override
    {
        database.close();
        // The member has to let go of the connection before removeDatabase, or Qt warns that it is
        // still in use.
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("erp-value-test"));
    }

    std::string Query(const char* table, const char* field, int record, const char* condition)
    {
        DataFileRequest request;
        request.sourcePath = QStringLiteral("UFDATA.ERP");
        request.tableName = QString::fromLatin1(table);
        request.fieldName = QString::fromLatin1(field);
        request.recordNumber = record;
        request.condition = QString::fromLatin1(condition);
        QVariant value;
        if (!CErpValueQuery(database).Run(request, value))
            return "failed";
        return value.isNull() ? "null" : value.toString().toStdString();
    }
    int RowCount()
    {
        QSqlQuery query(QStringLiteral("SELECT COUNT(*) FROM gl_accsum"), database);
        return query.next() ? query.value(0).toInt() : -1;
    }
};

TEST_F(ErpValueQueryTest, ReadsTheRecordOfTheCondition)
{
    EXPECT_EQ(Query("gl_accsum", "md", 1, "ccode = '1001' AND iperiod = 2"), "20");
    EXPECT_EQ(Query("GL_ACCSUM", "MD", 2, "ccode = \"1001\""), "20");
    EXPECT_EQ(Query("gl_accsum", "md", 3, "ccode = '1001'"), "30");
    // A matching row whose value is NULL succeeds with "null"; the last check shows that no
    // matching row at all is a failure.
    EXPECT_EQ(Query("gl_accsum", "md", 1, "ccode = '1002'"), "null");
    EXPECT_EQ(Query("gl_accsum", "ccode", 4, ""), "1001");
    EXPECT_EQ(Query("gl_accsum", "md", 4, "ccode = '1001'"), "30"); // past the last: the last
    EXPECT_EQ(Query("gl_accsum", "md", 1, "ccode = '9999'"), "failed");
}

TEST_F(ErpValueQueryTest, FormulaTextNeverBecomesSql)
{
    EXPECT_EQ(Query("gl_accsum; DROP TABLE gl_accsum", "md", 1, ""), "failed");
    EXPECT_EQ(Query("gl_accsum", "md FROM gl_accsum --", 1, ""), "failed");
    EXPECT_EQ(Query("gl_accsum", "md", 1, "ccode = '1' OR 1=1); DROP TABLE gl_accsum; --"), "failed");
    EXPECT_EQ(Query("gl_accsum", "md", 1, "ccode = '1'' OR ''1''=''1'"), "failed");
    // Putting this value between single quotes unchanged would give ccode = 'x' OR 'a'='a', true
    // for every row, and the result would be 10.5.
    EXPECT_EQ(Query("gl_accsum", "md", 1, "ccode = \"x' OR 'a'='a\""), "failed");
    EXPECT_EQ(Query("sqlite_master", "sql", 1, ""), "failed");
    // Had a DROP got through, the count would be -1 instead of 4.
    EXPECT_EQ(RowCount(), 4);
}

TEST_F(ErpValueQueryTest, RefusesUnknownTablesFieldsAndClosedDatabases)
{
    EXPECT_EQ(Query("missing", "md", 1, ""), "failed");
    EXPECT_EQ(Query("gl_accsum", "missing", 1, ""), "failed");
    EXPECT_EQ(Query("gl_accsum", "md", 1, "missing = 1"), "failed");
    // Record numbers start at 1.
    EXPECT_EQ(Query("gl_accsum", "md", 0, ""), "failed");
    // Closes the fixture's own connection, so this check has to stay last.
    database.close();
    EXPECT_EQ(Query("gl_accsum", "md", 1, ""), "failed");
}

} // namespace
