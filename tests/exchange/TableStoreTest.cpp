/*
 * Writes table stores to files, opens them again and checks that tables, fields, attributes and
 * records come back in order. DatabaseFiles decides where a store may be created and which files
 * can be opened, and CTableStore gives access to the content. Tables are addressed by their index
 * in the store, and a new store has to be committed before it is read back.
 */
#include "exchange/DatabaseFiles.h"
#include "exchange/StoreError.h"
#include "exchange/TableStore.h"
#include "tests/exchange/ExchangeTestSupport.h"

#include <QFile>

namespace {

class TableStoreTest : public ExchangeTest
{
protected:
    static QList<QVariantList> Records(const CTableStore& store, int table)
    {
        QList<QVariantList> records;
        // The callback returns true to go on to the next record, so the whole table is collected.
        store.ForEachRecord(table, [&](const QVariantList& record) {
            records << record;
            return true;
        });
        return records;
    }
};

TEST_F(TableStoreTest, AFileKeepsTablesFieldsAttributesAndRecordsInOrder)
{
    const QString path = HubPath();
    {
        std::unique_ptr<CTableStore> store = DatabaseFiles::CreateIntermediate(path);
        // The constant does not fit a positive qint32, so the cast keeps its bits in a negative
        // value.
        store->AddTable({QStringLiteral("MSysObjects"), qint32(0x80000002u), {{QStringLiteral("Id"), CTableStore::kLong, 4, 0}}});
        const int sheet = store->AddTable({QStringLiteral("表 1; DROP"), 0,
                                           {{QStringLiteral("名称"), CTableStore::kText, 66, 32},
                                            {QStringLiteral("a b\"c"), CTableStore::kDouble, 8, 32}}});
        store->AddTable({QStringLiteral("Hidden"), 1, {}});
        // The three records have two, three and one values for two fields. The surplus value is
        // dropped, and a missing one is read back as null.
        store->AppendRecord(sheet, {QStringLiteral("甲"), 1.5});
        store->AppendRecord(sheet, {QVariant(), -2.0, QStringLiteral("dropped")});
        store->AppendRecord(sheet, {QStringLiteral("丙")});
        // The records are committed before the block ends and releases the store, so the file is
        // complete when it is opened again.
        store->Commit();
    }
    ASSERT_TRUE(CTableStore::IsStoreFile(path));
    std::unique_ptr<CTableStore> store = DatabaseFiles::OpenForReading(path);
    ASSERT_EQ(store->Tables().size(), 3);
    // Of the indexes 0 to 2 only the sheet remains: the other two tables carry attributes that
    // keep them out of the list.
    EXPECT_EQ(store->UserTables(), QList<int>{1});
    const StoreTable& sheet = store->Tables()[1];
    EXPECT_EQ(sheet.name, QStringLiteral("表 1; DROP"));
    ASSERT_EQ(sheet.fields.size(), 2);
    EXPECT_EQ(sheet.fields[0].name, QStringLiteral("名称"));
    EXPECT_EQ(sheet.fields[0].size, 66);
    EXPECT_EQ(sheet.fields[1].type, CTableStore::kDouble);
    // The search ignores letter case and also finds a table that is not a user table.
    EXPECT_EQ(store->FindTable(QStringLiteral("hidden")), 2);
    EXPECT_EQ(store->RecordCount(1), 3);
    const QList<QVariantList> records = Records(*store, 1);
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0], (QVariantList{QStringLiteral("甲"), 1.5}));
    EXPECT_TRUE(records[1][0].isNull());
    EXPECT_EQ(records[1][1].toDouble(), -2.0);
    EXPECT_TRUE(records[2][1].isNull());
    QFile::remove(path);
}

TEST_F(TableStoreTest, IntermediateDatabasesAreWrittenOnlyInThePrivateFolder)
{
    const QString userDatabase = TempPath(QStringLiteral("user.mdb"));
    // The path lies outside the private folder, so the refusal has to come before anything is
    // created there.
    EXPECT_THROW(DatabaseFiles::CreateIntermediate(userDatabase), CUnsupportedFormat);
    EXPECT_FALSE(QFileInfo::exists(userDatabase));

    // A file with foreign content is an unsupported format, while a missing one is a store error;
    // callers can tell the two apart.
    WriteFile(userDatabase, "not a database at all");
    EXPECT_THROW(DatabaseFiles::OpenForReading(userDatabase), CUnsupportedFormat);
    EXPECT_THROW(DatabaseFiles::OpenForReading(TempPath(QStringLiteral("missing.mdb"))), CStoreError);
}

TEST_F(TableStoreTest, AnAccessFixtureIsReadWhenOneIsNamed)
{
    const QString fixture = qEnvironmentVariable("ZAQ_TEST_MDB");
    if (fixture.isEmpty())
        GTEST_SKIP() << "no Access database can be made here; set ZAQ_TEST_MDB to an .mdb file to read one";
    std::unique_ptr<CTableStore> store = DatabaseFiles::OpenForReading(fixture);
    ASSERT_FALSE(store->UserTables().isEmpty());
    // The content of the file is not known here, so the checks hold for any database: each user
    // table can be counted.
    for (int table : store->UserTables())
        EXPECT_GE(store->RecordCount(table), 0);
    // The system tables of Access carry the system bit and are never user tables.
    for (int i = 0; i < store->Tables().size(); ++i)
        if (store->Tables()[i].name.startsWith(QLatin1String("MSys"))) {
            EXPECT_FALSE(store->UserTables().contains(i));
        }
}

} // namespace
