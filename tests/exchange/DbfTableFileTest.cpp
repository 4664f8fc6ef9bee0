/*
 * Checks the passage of dBASE tables in both directions between files and a CTableStore. On the
 * way in, HasSignature judges the file and ReadInto adds its fields and live records to the store;
 * on the way out, Write lays the tables of a store out as one file. A written file is also given
 * to a separate Python reader, so that reader and writer cannot merely agree with each other. Bad
 * input and failed writes are expected to end in CStoreError, with any earlier file untouched.
 */
#include "exchange/DbfTableFile.h"
#include "exchange/StoreError.h"
#include "exchange/TableStore.h"
#include "model/CodePageConverter.h"
#include "tests/exchange/ExchangeTestSupport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

class DbfTableFileTest : public ExchangeTest
{
protected:
    // Character data and field names stand in a .dbf as code page bytes, so Chinese texts go
    // through this before MakeDbfBytes gets them.
    static QByteArray Gbk(const QString& text) { return CCodePageConverter::WideToAnsi(text); }
};

TEST_F(DbfTableFileTest, ATableMadeByteByByteIsReadWithItsTypesAndWithoutDeletedRecords)
{
    const QString path = TempPath(QStringLiteral("sales.dbf"));
    // The last list marks deleted records in step with the records: the second, "gone", is
    // flagged, so two of the three may reach the store.
    WriteFile(path, MakeDbfBytes({{"NAME", 'C', 10, 0}, {Gbk(QStringLiteral("金额")), 'N', 12, 2}, {"QTY", 'N', 5, 0}},
                                 {{Gbk(QStringLiteral("北京")), "1234.50", "7"},
                                  {"gone", "1.00", "1"},
                                  {"", "-0.25", ""}},
                                 {false, true, false}));
    ASSERT_TRUE(CDbfTableFile::HasSignature(path));
    std::unique_ptr<CTableStore> store = CTableStore::CreateInMemory();
    const int table = CDbfTableFile::ReadInto(*store, path, QStringLiteral("sales"));
    const StoreTable& definition = store->Tables()[table];
    ASSERT_EQ(definition.fields.size(), 3);
    EXPECT_EQ(definition.fields[1].name, QStringLiteral("金额"));
    EXPECT_EQ(definition.fields[0].type, CTableStore::kText);
    // The decimals decide the type of an N field: 金额 with 2 becomes a double, QTY with 0 and a
    // width of 5 becomes a long.
    EXPECT_EQ(definition.fields[1].type, CTableStore::kDouble);
    EXPECT_EQ(definition.fields[2].type, CTableStore::kLong);
    QList<QVariantList> records;
    // Returning true keeps the walk going to the next record.
    store->ForEachRecord(table, [&](const QVariantList& record) {
        records << record;
        return true;
    });
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0][0].toString(), QStringLiteral("北京"));
    EXPECT_DOUBLE_EQ(records[0][1].toDouble(), 1234.5);
    EXPECT_DOUBLE_EQ(records[1][1].toDouble(), -0.25);
    // A blank number is read as null and not as 0, so an empty field stays distinct from a real
    // zero.
    EXPECT_TRUE(records[1][2].isNull());
}

TEST_F(DbfTableFileTest, DamagedOrForeignFilesAreRefused)
{
    const QString text = TempPath(QStringLiteral("text.dbf"));
    WriteFile(text, "A,B\r\n1,2\r\n");
    // The content decides, not the .dbf extension.
    EXPECT_FALSE(CDbfTableFile::HasSignature(text));
    QByteArray cut = MakeDbfBytes({{"A", 'C', 4, 0}}, {{"x"}, {"y"}, {"z"}});
    // A record takes 5 bytes, the deletion mark and 4 characters, so 8 bytes cost more than one
    // whole record while the header still promises three.
    cut.chop(8); // the records run past the end of the file
    const QString truncated = TempPath(QStringLiteral("cut.dbf"));
    WriteFile(truncated, cut);
    EXPECT_FALSE(CDbfTableFile::HasSignature(truncated));
    std::unique_ptr<CTableStore> store = CTableStore::CreateInMemory();
    // ReadInto has to find the damage itself; it may not count on the caller having asked
    // HasSignature first.
    EXPECT_THROW(CDbfTableFile::ReadInto(*store, truncated, QStringLiteral("cut")), CStoreError);
}

TEST_F(DbfTableFileTest, NamesAreCutAtACharacterBoundaryAndMadeUnique)
{
    // A name may take 10 bytes, and a Chinese character takes two. 单位名称甲乙 is 12 bytes and loses
    // its last character. The second name would be cut to the same text, so it gives up one more
    // character to make room for _2: 8 + 2 bytes. "a" gets its suffix because names that differ
    // only in case count as equal.
    const QStringList names = CDbfTableFile::FieldNames(
        {QStringLiteral("单位名称甲乙"), QStringLiteral("单位名称甲丙"), QStringLiteral("A"), QStringLiteral("a"),
         QStringLiteral("abcdefghijkl")});
    EXPECT_EQ(names, (QStringList{QStringLiteral("单位名称甲"), QStringLiteral("单位名称_2"), QStringLiteral("A"),
                                  QStringLiteral("a_2"), QStringLiteral("abcdefghij")}));
    // The limit is in code page bytes; size() of the QString would count 单位名称甲 as 5.
    for (const QString& name : names)
        EXPECT_LE(CCodePageConverter::WideToAnsi(name).size(), CDbfTableFile::kMaxNameBytes);
}

TEST_F(DbfTableFileTest, AWrittenTableIsReadByAnOutsideReaderWithItsChineseTexts)
{
    std::unique_ptr<CTableStore> store = CTableStore::CreateInMemory();
    const int first = store->AddTable({QStringLiteral("Sheet1"), 0,
                                       {{QStringLiteral("A"), CTableStore::kText, 255, 32},
                                        {QStringLiteral("B"), CTableStore::kDouble, 8, 32},
                                        {QStringLiteral("单位名称"), CTableStore::kText, 66, 32}}});
    // The second table lacks 单位名称. The file is expected to hold the fields of both tables once
    // each, and the records of the first table before those of the second.
    const int second = store->AddTable({QStringLiteral("Sheet2"), 0,
                                        {{QStringLiteral("A"), CTableStore::kText, 255, 32},
                                         {QStringLiteral("B"), CTableStore::kDouble, 8, 32}}});
    store->AppendRecord(first, {QStringLiteral("资产总计"), 12345678.125, QStringLiteral("北京分公司")});
    store->AppendRecord(first, {QVariant(), -0.5, QVariant()});
    store->AppendRecord(second, {QStringLiteral("second"), 3.0});
    const QString path = TempPath(QStringLiteral("out.DBF"));
    ASSERT_TRUE(CDbfTableFile::Write(*store, path));
    ASSERT_TRUE(CDbfTableFile::HasSignature(path));
    // Hidden files are listed too, as a temporary file may be one. out.DBF itself does not contain
    // ".out" and so is not counted.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".out")).size(), 0);

    const QByteArray bytes = ReadFile(path);
    // Byte 29 of a dBASE header names the code page. The cast matters because char may be signed,
    // which would turn values above 127 negative.
    EXPECT_EQ(quint8(bytes[29]), CDbfTableFile::kLanguageDriver936);

    const QByteArray script = "import dbfread, json, sys\n"
                              "t = dbfread.DBF(sys.argv[1], encoding='cp936')\n"
                              "print(json.dumps({'fields': t.field_names, 'records': [dict(r) for r in t]}))\n";
    const std::optional<QByteArray> output = RunProgram(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script), path});
    if (!output)
        GTEST_SKIP() << "python3-dbfread is not installed";
    const QJsonObject result = QJsonDocument::fromJson(*output).object();
    EXPECT_EQ(result[QStringLiteral("fields")].toArray(),
              (QJsonArray{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("单位名称")}));
    const QJsonArray records = result[QStringLiteral("records")].toArray();
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0].toObject()[QStringLiteral("A")].toString(), QStringLiteral("资产总计"));
    // Three decimals must survive the writing; .125 is exact in binary, so any difference comes
    // from the digits in the file.
    EXPECT_DOUBLE_EQ(records[0].toObject()[QStringLiteral("B")].toDouble(), 12345678.125);
    EXPECT_EQ(records[0].toObject()[QStringLiteral("单位名称")].toString(), QStringLiteral("北京分公司"));
    EXPECT_DOUBLE_EQ(records[1].toObject()[QStringLiteral("B")].toDouble(), -0.5);
    EXPECT_EQ(records[2].toObject()[QStringLiteral("A")].toString(), QStringLiteral("second"));
}

TEST_F(DbfTableFileTest, AFailedWriteLeavesTheEarlierFileAndNoTemporaryFile)
{
    const QString path = TempPath(QStringLiteral("keep.dbf"));
    WriteFile(path, "the earlier file");
    std::unique_ptr<CTableStore> store = CTableStore::CreateInMemory();
    const int table = store->AddTable({QStringLiteral("Sheet1"), 0, {{QStringLiteral("A"), CTableStore::kDouble, 8, 32}}});
    store->AppendRecord(table, {1e25}); // wider than a dBASE number can be
    // Only the exception counts here, so the result is dropped on purpose.
    EXPECT_THROW((void)CDbfTableFile::Write(*store, path), CStoreError);
    EXPECT_EQ(ReadFile(path), QByteArray("the earlier file"));
    // The one file left is keep.dbf: the failed write may leave nothing beside it, hidden or not.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // Nothing to lay the table out by: nothing is written.
    std::unique_ptr<CTableStore> empty = CTableStore::CreateInMemory();
    // An empty store is answered with false, not with an exception.
    EXPECT_FALSE(CDbfTableFile::Write(*empty, TempPath(QStringLiteral("none.dbf"))));
    EXPECT_FALSE(QFileInfo::exists(TempPath(QStringLiteral("none.dbf"))));
}

} // namespace
