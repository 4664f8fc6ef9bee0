#include "exchange/TableStore.h"
#include "exchange/WorkbookTables.h"
#include "tests/exchange/ExchangeTestSupport.h"

namespace {

class WorkbookTablesTest : public ExchangeTest
{
};

// A column of texts and numbers becomes a text field: its numbers keep their plain digits, and a number in the
// first row names its field the same way.
TEST_F(WorkbookTablesTest, NumbersInATextColumnKeepTheirPlainDigits)
{
    const QString path = TempPath(QStringLiteral("book.xlsx"));
    if (!MakeXlsWithSsconvert(QStringLiteral("名称,1000000\n现金,甲\n银行,2000000\n"), path))
        GTEST_SKIP() << "gnumeric's ssconvert is not installed";
    std::unique_ptr<CTableStore> store = CTableStore::CreateInMemory();
    WorkbookTables::ReadInto(*store, path);
    ASSERT_FALSE(store->Tables().isEmpty());
    const StoreTable& sheet = store->Tables().first();
    ASSERT_EQ(sheet.fields.size(), 2);
    EXPECT_EQ(sheet.fields[1].name, QStringLiteral("1000000"));
    EXPECT_EQ(sheet.fields[1].type, CTableStore::kText);
    QList<QVariantList> records;
    store->ForEachRecord(0, [&](const QVariantList& record) {
        records << record;
        return true;
    });
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[1][1].toString(), QStringLiteral("2000000"));
}

} // namespace
