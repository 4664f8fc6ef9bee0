/*
 * Turns .xls files into tables of an in-memory store and checks what arrives there. HasSignature
 * judges a file by its content, and ReadInto fills the store, whose tables, fields and records are
 * then inspected. The first test needs gnumeric's ssconvert to make its workbook and is skipped
 * without it.
 */
#include "exchange/TableStore.h"
#include "exchange/XlsFileReader.h"
#include "exchange/StoreError.h"
#include "tests/exchange/ExchangeTestSupport.h"

namespace {

class XlsFileReaderTest : public ExchangeTest
{
};

TEST_F(XlsFileReaderTest, AWorkbookMadeByAnotherProgramGivesItsValues)
{
    const QString path = TempPath(QStringLiteral("book.xls"));
    if (!MakeXlsWithSsconvert(QStringLiteral("名称,金额,备注\n现金,1234.5,甲\n银行存款,-20,\n,,2000000\n"), path))
        GTEST_SKIP() << "gnumeric's ssconvert is not installed";
    ASSERT_TRUE(CXlsFileReader::HasSignature(path));
    std::unique_ptr<CTableStore> store = CTableStore::CreateInMemory();
    CXlsFileReader::ReadInto(*store, path);
    ASSERT_EQ(store->Tables().size(), 1);
    const StoreTable& sheet = store->Tables().first();
    EXPECT_TRUE(sheet.name.endsWith(u'$'));
    ASSERT_EQ(sheet.fields.size(), 3);
    EXPECT_EQ(sheet.fields[0].name, QStringLiteral("名称"));
    EXPECT_EQ(sheet.fields[1].type, CTableStore::kDouble);
    EXPECT_EQ(sheet.fields[2].type, CTableStore::kText); // a text and a number: the number becomes text
    QList<QVariantList> records;
    store->ForEachRecord(0, [&](const QVariantList& record) {
        records << record;
        return true;
    });
    // Four lines went in and three records come out, since the first line names the fields.
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0][0].toString(), QStringLiteral("现金"));
    EXPECT_DOUBLE_EQ(records[0][1].toDouble(), 1234.5);
    EXPECT_DOUBLE_EQ(records[1][1].toDouble(), -20);
    EXPECT_EQ(records[2][2].toString(), QStringLiteral("2000000"));
}

TEST_F(XlsFileReaderTest, OtherFilesAreRefused)
{
    const QString path = TempPath(QStringLiteral("fake.xls"));
    // These are the first bytes of a ZIP archive, as an .xlsx file has them. The .xls extension
    // doesn't help: HasSignature says no, and ReadInto, called all the same, throws.
    WriteFile(path, "PK\x03\x04 not a compound file");
    EXPECT_FALSE(CXlsFileReader::HasSignature(path));
    std::unique_ptr<CTableStore> store = CTableStore::CreateInMemory();
    EXPECT_THROW(CXlsFileReader::ReadInto(*store, path), CStoreError);
}

} // namespace
