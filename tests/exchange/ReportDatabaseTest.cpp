/*
 * Moves report pages into an intermediate database file, the hub, and on into text, dBASE or a new
 * report, then compares what arrives. A round trip fills one hub from the report and another from
 * the converted file, and a test deletes a hub once it is done with it. Other tests skip the
 * report and fill the hub through CTableStore, which has to be committed before a conversion opens
 * it. Conversions return 1 when they worked and 0 when they refused, and the refusal tests also
 * look at what is left on disk. The path and sheet name helpers are tested last, without any
 * files.
 */
#include "exchange/DataExchange.h"
#include "exchange/DatabaseFiles.h"
#include "exchange/ExchangePaths.h"
#include "exchange/TableStore.h"
#include "exchange/TextTableFile.h"
#include "model/AreaPropertyOp.h"
#include "model/ReportFileLayout.h"
#include "model/TableStatus.h"
#include "tests/exchange/ExchangeTestSupport.h"
#include "tests/model/OpenedTable.h"

#include <QFile>

namespace {

namespace Kind = ReportLayout::KeywordKind;

class ReportDatabaseTest : public ExchangeTest
{
protected:
    // Two pages of 3 rows and 3 columns: A numbers, B texts (B2 with a comma and a quote), C numbers; the year
    // keyword placed at C3 (a keyword field follows the cell fields).
    std::unique_ptr<CTable> TwoPageReport(const QString& name)
    {
        std::unique_ptr<CTable> table = NewReport(name, 3, 3, 2, 2);
        // The keyword is placed while the table is in format state, and the page values are filled
        // in after leaving it.
        EXPECT_EQ(table->EnterFormatState(), TableStatus::kOk);
        int row = 3;
        int column = 3;
        EXPECT_EQ(table->AccessKeywordCell(1, Kind::kYear, row, column), TableStatus::kOk);
        EXPECT_EQ(table->LeaveFormatState(0), TableStatus::kOk);
        for (quint32 page = 1; page <= 2; ++page) {
            // The values depend on the page, so a mix-up shows: A1 is 10.5 on page 1 and 21 on
            // page 2, and the years are 2021 and 2022.
            SetNumber(*table, 1, 1, page, 10.5 * page);
            SetText(*table, 1, 2, page, QStringLiteral("资产%1").arg(page));
            SetText(*table, 2, 2, page, QStringLiteral("a,\"b\""));
            SetNumber(*table, 2, 1, page, -3);
            // A zero that was really entered. It has to arrive as 0 and not as an empty field,
            // unlike the cells of row 3, which are left unset.
            SetNumber(*table, 1, 3, page, 0);
            EXPECT_EQ(table->SetPageKeyword(Kind::kYear, CellValue::OfNumber(2020 + page), page, false),
                      TableStatus::kOk);
        }
        return table;
    }

    // googletest builds a new fixture for every test, so no state of the exchange carries over
    // from one test to the next.
    CDataExchange m_exchange;
};

TEST_F(ReportDatabaseTest, PagesBecomeOneTableEachWithTheirKeywords)
{
    std::unique_ptr<CTable> table = TwoPageReport(QStringLiteral("two.rep"));
    // The export goes through all pages, so the table is put on page 2 first to show that it is
    // back there afterwards.
    ASSERT_EQ(table->SetCurrentPage(2), TableStatus::kOk);
    const QString hub = HubPath();
    ASSERT_EQ(m_exchange.ExportPagesToMdb(table.get(), hub), 1);
    EXPECT_EQ(table->GetCurrentPage(), 2u);

    std::unique_ptr<CTableStore> store = DatabaseFiles::OpenForReading(hub);
    ASSERT_EQ(store->UserTables().size(), 2);
    // Tables are counted from zero and pages from one: index 1 is page 2. The same index goes to
    // ForEachRecord below.
    const StoreTable& sheet = store->Tables()[1];
    EXPECT_EQ(sheet.name, QStringLiteral("Sheet2"));
    // Three columns plus the year keyword.
    ASSERT_EQ(sheet.fields.size(), 4);
    EXPECT_EQ(sheet.fields[0].type, CTableStore::kDouble);
    EXPECT_EQ(sheet.fields[1].type, CTableStore::kText);
    EXPECT_EQ(sheet.fields[3].name, QStringLiteral("年"));
    QList<QVariantList> records;
    // Returning true asks for the next record, so this collects the whole table.
    store->ForEachRecord(1, [&](const QVariantList& record) {
        records << record;
        return true;
    });
    ASSERT_EQ(records.size(), 3);
    EXPECT_DOUBLE_EQ(records[0][0].toDouble(), 21);
    EXPECT_EQ(records[0][1].toString(), QStringLiteral("资产2"));
    EXPECT_DOUBLE_EQ(records[0][2].toDouble(), 0); // a numeric cell holding 0
    EXPECT_EQ(records[0][3].toInt(), 2022);         // keywords in the first record only
    EXPECT_TRUE(records[1][3].isNull());
    QFile::remove(hub);
}

TEST_F(ReportDatabaseTest, ATwoPageReportSavedAsTextOpensBackWithItsValues)
{
    std::unique_ptr<CTable> table = TwoPageReport(QStringLiteral("text.rep"));
    const QString hub = HubPath();
    const QString text = TempPath(QStringLiteral("saved.txt"));
    ASSERT_EQ(m_exchange.ExportPagesToMdb(table.get(), hub), 1);
    ASSERT_EQ(m_exchange.ConvertMdbToText(hub, text), 1);
    QFile::remove(hub);
    const QString written = *CTextTableFile::Decode(ReadFile(text), CTextTableFile::Encodings::Unicode);
    // The heading has plain column letters, so the year field is called D here and not 年. A text
    // with a comma or quote is quoted and its inner quotes doubled: a,"b" is written as "a,""b""".
    // The second record ends in two commas because C2 is empty and the year stands in the first
    // record.
    EXPECT_TRUE(written.startsWith(QStringLiteral("A,B,C,D\r\n10.5,资产1,0,2021\r\n-3,\"a,\"\"b\"\"\",,\r\n")));

    const QString back = HubPath();
    ASSERT_EQ(m_exchange.ConvertTextToMdb(text, back, JetTableNameFromPath(text)), 1);
    const QString report = TempPath(QStringLiteral("opened.rep"));
    ASSERT_EQ(m_exchange.ConvertMdbToReportFile(back, report), 1);
    QFile::remove(back);
    auto opened = OpenedTable(report);
    // One text table: the records of both pages follow each other on one page.
    EXPECT_EQ(opened->GetPageCount(), 1u);
    // Text carries no cell types, so the number comes back as the characters 10.5. The dBASE test
    // below gets a real number in the same place.
    EXPECT_EQ(Cell(*opened, 1, 1, 1).text, QStringLiteral("10.5"));
    EXPECT_EQ(Cell(*opened, 1, 2, 1).text, QStringLiteral("资产1"));
    EXPECT_EQ(Cell(*opened, 2, 2, 1).text, QStringLiteral("a,\"b\""));
    // Page 1 fills rows 1 to 3, so the first row of page 2 lands in row 4.
    EXPECT_EQ(Cell(*opened, 4, 2, 1).text, QStringLiteral("资产2"));
    EXPECT_EQ(Cell(*opened, 4, 1, 1).text, QStringLiteral("21"));
}

TEST_F(ReportDatabaseTest, ATwoPageReportSavedAsDbaseOpensBackWithItsValues)
{
    std::unique_ptr<CTable> table = TwoPageReport(QStringLiteral("dbf.rep"));
    const QString hub = HubPath();
    const QString dbf = TempPath(QStringLiteral("saved.dbf"));
    ASSERT_EQ(m_exchange.ExportPagesToMdb(table.get(), hub), 1);
    ASSERT_EQ(m_exchange.ConvertMdbToDbf(hub, dbf), 1);
    QFile::remove(hub);

    const QString back = HubPath();
    ASSERT_EQ(m_exchange.ConvertDbfToMdb(dbf, back, QStringLiteral("1")), 1);
    const QString report = TempPath(QStringLiteral("opened.rep"));
    ASSERT_EQ(m_exchange.ConvertMdbToReportFile(back, report), 1);
    QFile::remove(back);
    auto opened = OpenedTable(report);
    // dBASE fields have types, so the value is still a number after two conversions and can be
    // compared as one.
    const CellValue number = Cell(*opened, 1, 1, 1);
    EXPECT_EQ(number.type, CellValue::Number);
    EXPECT_DOUBLE_EQ(number.number, 10.5);
    EXPECT_EQ(Cell(*opened, 1, 2, 1).text, QStringLiteral("资产1"));
    EXPECT_EQ(Cell(*opened, 2, 2, 1).text, QStringLiteral("a,\"b\""));
    EXPECT_DOUBLE_EQ(Cell(*opened, 4, 1, 1).number, 21);
    // The year does not become a keyword again: it arrives as an ordinary fourth column, with 2021
    // in the first row.
    EXPECT_DOUBLE_EQ(Cell(*opened, 1, 4, 1).number, 2021);
}

TEST_F(ReportDatabaseTest, AnAccessTargetIsRefusedAndNothingIsWritten)
{
    std::unique_ptr<CTable> table = TwoPageReport(QStringLiteral("mdb.rep"));
    const QString target = TempPath(QStringLiteral("x.mdb"));
    // Both ways of exporting, all pages and a single page, have to turn down the .mdb target
    // before a file is created.
    EXPECT_EQ(m_exchange.ExportPagesToMdb(table.get(), target), 0);
    EXPECT_EQ(m_exchange.ExportPageToMdb(table.get(), target, 1), 0);
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(StatusTexts().last(), QStringLiteral("文件格式不支持!"));
}

TEST_F(ReportDatabaseTest, ATableInFormatStateWithoutPagesGetsOneAndGoesBackToFormatState)
{
    auto table = OpenedTable(TempPath(QStringLiteral("empty.rep")));
    // The test needs format state as its starting point, whichever state the opened table is in.
    if (!table->IsInFormatState()) {
        ASSERT_EQ(table->EnterFormatState(), TableStatus::kOk);
    }
    ASSERT_EQ(table->GetPageCount(), 0u);
    const QString hub = HubPath();
    // Page 1 is asked for while the table has none. The export adds the page, which stays in the
    // table, and returns to format state afterwards.
    ASSERT_EQ(m_exchange.ExportPageToMdb(table.get(), hub, 1), 1);
    EXPECT_TRUE(table->IsInFormatState());
    EXPECT_EQ(table->GetPageCount(), 1u);
    // A single exported page is named SHEET, without the number that the export of all pages adds.
    EXPECT_EQ(DatabaseFiles::OpenForReading(hub)->Tables().first().name, QStringLiteral("SHEET"));
    QFile::remove(hub);
}

TEST_F(ReportDatabaseTest, EmptyDatabasesAndBadTextFilesLeaveTheTargetsAlone)
{
    const QString report = TempPath(QStringLiteral("kept.rep"));
    // The target already has content, so a conversion that opened it for writing before looking at
    // the database would show up as a changed file.
    WriteFile(report, "earlier");
    const QString hub = HubPath();
    {
        std::unique_ptr<CTableStore> store = DatabaseFiles::CreateIntermediate(hub);
        // The table has a field but no records, and that is enough for the database to count as
        // empty.
        store->AddTable({QStringLiteral("T"), 0, {{QStringLiteral("A"), CTableStore::kText, 255, 32}}});
        store->Commit();
    }
    EXPECT_EQ(m_exchange.ConvertMdbToReportFile(hub, report), 0);
    EXPECT_EQ(ReadFile(report), QByteArray("earlier"));
    EXPECT_EQ(m_exchange.ConvertMdbToText(hub, QStringLiteral("relative.txt")), 0);
    // A relative name would end up in the working directory, outside the test's temporary folder.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("relative.txt")));
    QFile::remove(hub);

    const QString ansi = TempPath(QStringLiteral("ansi.txt"));
    // After 0xC3 UTF-8 requires a byte from 0x80 to 0xBF, so 0xFB makes this invalid UTF-8, and
    // there is no byte order mark either. The comma also ends the hex escape, which would
    // otherwise swallow further hex digits.
    WriteFile(ansi, QByteArray("A,B\r\n\xC3\xFB,1\r\n"));
    const QString refused = HubPath();
    EXPECT_EQ(m_exchange.ConvertTextToMdb(ansi, refused, QStringLiteral("1")), 0);
    EXPECT_EQ(Messages().last(), QStringLiteral("生成文件错！"));
    // A refused text file must not leave a half-made hub behind.
    EXPECT_FALSE(QFileInfo::exists(refused));
}

TEST_F(ReportDatabaseTest, ACharacterCellMakesItsColumnTextAndAnUntypedCellHoldingZeroIsEmpty)
{
    // A1 is a character cell in a numeric column, A3 has no type; the unit name is longer than its field.
    std::unique_ptr<CTable> table = NewReport(QStringLiteral("mixed.rep"), 3, 3, 1);
    ASSERT_EQ(table->EnterFormatState(), TableStatus::kOk);
    for (const auto& [row, type] : {std::pair{1, 2}, std::pair{3, 0}}) {
        int cellType = type;
        // Both corners are the same cell, so the type changes for one cell of column A and not for
        // the whole column.
        const CellRange cell{{0, qint16(row), 1}, {0, qint16(row), 1}};
        ASSERT_EQ(AreaPropertyOp(*table, 1, AreaProperty::kDataType, cellType, cell), TableStatus::kOk);
    }
    for (const auto& [kind, row] : {std::pair{Kind::kUnitName, 2}, std::pair{Kind::kDate, 3}}) {
        int keywordRow = row;
        int keywordColumn = 3;
        ASSERT_EQ(table->AccessKeywordCell(1, kind, keywordRow, keywordColumn), TableStatus::kOk);
    }
    ASSERT_EQ(table->LeaveFormatState(0), TableStatus::kOk);
    SetText(*table, 1, 1, 1, QStringLiteral("x"));
    SetNumber(*table, 2, 1, 1, -2500000);
    // B1 is a numeric cell with 0 in it, the counterpart of the untyped A3: the first must give 0
    // and the second null.
    SetNumber(*table, 1, 2, 1, 0);
    // 40 characters against a field of 32, so the stored name has to be the first 32.
    const QString unitName = QString(40, QChar(u'单'));
    ASSERT_EQ(table->SetPageKeyword(Kind::kUnitName, CellValue::OfText(unitName), 1, false), TableStatus::kOk);

    const QString hub = HubPath();
    ASSERT_EQ(m_exchange.ExportPagesToMdb(table.get(), hub), 1);
    std::unique_ptr<CTableStore> store = DatabaseFiles::OpenForReading(hub);
    const StoreTable& sheet = store->Tables().first();
    // The date keyword has no field.
    ASSERT_EQ(sheet.fields.size(), 4);
    // The single character cell A1 decides for the whole column. As a number field, the column
    // could not take the x.
    EXPECT_EQ(sheet.fields[0].type, CTableStore::kText);
    EXPECT_EQ(sheet.fields[1].type, CTableStore::kDouble);
    EXPECT_EQ(sheet.fields[3].name, QStringLiteral("单位名称"));
    QList<QVariantList> records;
    store->ForEachRecord(0, [&](const QVariantList& record) {
        records << record;
        return true;
    });
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0][0].toString(), QStringLiteral("x"));
    // All digits are written out; a short general number format would have given -2.5e+06.
    EXPECT_EQ(records[1][0].toString(), QStringLiteral("-2500000")); // a number in the text field
    EXPECT_TRUE(records[2][0].isNull());                          // no type and 0
    EXPECT_DOUBLE_EQ(records[0][1].toDouble(), 0);
    EXPECT_FALSE(records[0][1].isNull());
    EXPECT_EQ(records[0][3].toString(), unitName.left(32));
    QFile::remove(hub);
}

TEST_F(ReportDatabaseTest, ADatabaseLargerThanAReportFillsItToItsLimits)
{
    // A first table of 65536 records (the count the 16-bit number made 0) and a wider second one.
    const QString hub = HubPath();
    {
        std::unique_ptr<CTableStore> store = DatabaseFiles::CreateIntermediate(hub);
        const int first = store->AddTable({QStringLiteral("T1"), 0, {{QStringLiteral("N"), CTableStore::kDouble, 8, 32}}});
        // Each record holds its own number, so the row a value lands in shows whether any record
        // was skipped or moved.
        for (int record = 1; record <= 65536; ++record)
            store->AppendRecord(first, {double(record)});
        // AddTable returns the index that AppendRecord needs to find its table.
        const int second = store->AddTable({QStringLiteral("T2"), 0,
                                            {{QStringLiteral("N"), CTableStore::kDouble, 8, 32},
                                             {QStringLiteral("M"), CTableStore::kDouble, 8, 32}}});
        store->AppendRecord(second, {7.0, 8.0});
        // The 1 after the name marks the table as hidden; the two before it have 0 there.
        store->AddTable({QStringLiteral("Hidden"), 1, {{QStringLiteral("N"), CTableStore::kDouble, 8, 32}}});
        store->Commit();
    }
    const QString report = TempPath(QStringLiteral("large.rep"));
    ASSERT_EQ(m_exchange.ConvertMdbToReportFile(hub, report), 1);
    QFile::remove(hub);
    auto opened = OpenedTable(report);
    quint16 rows = 0;
    quint16 columns = 0;
    EXPECT_EQ(opened->AccessTableSize(0, rows, columns), TableStatus::kOk);
    // 65536 records are cut to the 9999 rows a report can have, and the conversion still succeeds.
    EXPECT_EQ(rows, 9999);
    // The first table sets the width of the report. T2 has two fields, but just its first one,
    // with the 7, has a column to go to.
    EXPECT_EQ(columns, 1);
    EXPECT_EQ(opened->GetPageCount(), 2u); // the hidden table gives no page
    EXPECT_DOUBLE_EQ(Cell(*opened, 9999, 1, 1).number, 9999);
    EXPECT_DOUBLE_EQ(Cell(*opened, 1, 1, 2).number, 7);
}

TEST_F(ReportDatabaseTest, ADatabaseOfHiddenTablesWritesNoDbaseTable)
{
    const QString hub = HubPath();
    {
        std::unique_ptr<CTableStore> store = DatabaseFiles::CreateIntermediate(hub);
        const int hidden = store->AddTable({QStringLiteral("H"), 1, {{QStringLiteral("N"), CTableStore::kDouble, 8, 32}}});
        // The table does hold a record, so the refusal below comes from its being hidden and not
        // from its being empty.
        store->AppendRecord(hidden, {1.0});
        store->Commit();
    }
    const QString dbf = TempPath(QStringLiteral("hidden.dbf"));
    EXPECT_EQ(m_exchange.ConvertMdbToDbf(hub, dbf), 0);
    EXPECT_FALSE(QFileInfo::exists(dbf));
    QFile::remove(hub);
}

TEST(ExchangePathsTest, TableAndSheetNames)
{
    // The .DBF ending is dropped, in capitals too. Other endings stay, with the dots turned into
    // #, so sales.2024.txt becomes sales#2024#txt.
    EXPECT_EQ(JetTableNameFromPath(QStringLiteral("/d/sales.DBF")), QStringLiteral("sales"));
    EXPECT_EQ(JetTableNameFromPath(QStringLiteral("/d/sales.2024.txt")), QStringLiteral("sales#2024#txt"));
    // The name ends at the first $ or #, so a cell range behind the sheet name is cut off with it.
    EXPECT_EQ(TruncateSheetName(QStringLiteral("Sheet1$A1:E15")), QStringLiteral("Sheet1"));
    EXPECT_EQ(TruncateSheetName(QStringLiteral("Q#1")), QStringLiteral("Q"));
    // The closing slash stays, so a file name can be appended directly.
    EXPECT_EQ(PathDirectoryPart(QStringLiteral("/d/e/f.txt")), QStringLiteral("/d/e/"));
    // Two things happen to a bare x: it gets the default extension and is made into a full path,
    // hence the slash in the expected ending.
    EXPECT_TRUE(FullPathWithDefaultExt(QStringLiteral("x"), QStringLiteral("dbf")).endsWith(QStringLiteral("/x.dbf")));
    EXPECT_TRUE(IsFullPath(QStringLiteral("/d/x.txt")));
    EXPECT_FALSE(IsFullPath(QStringLiteral("x.txt")));
}

} // namespace
