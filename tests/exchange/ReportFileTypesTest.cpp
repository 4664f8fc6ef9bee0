// The report file commands' roads for other file types, run as batches: a two-page report saved as a text and
// a dBASE table opens back with its values, an outside reader reads the dBASE table's Chinese texts, one page
// goes to those types alone, their files are appended as pages, and an Access target is refused without
// writing anything.
#include "exchange/DataExchange.h"
#include "model/AreaPropertyOp.h"
#include "tests/command/ProgramRoadFixture.h"
#include "tests/model/OpenedTable.h"

#include <QProcess>

namespace {

// Every test builds its report with MakeTwoPageReport, runs commands over it as a batch, then
// judges the outcome by the files left behind and the texts shown.
class ReportFileTypesTest : public ProgramRoadTest
{
protected:
    void SetUp() override
    {
        ProgramRoadTest::SetUp();
        // The conversions between file types go through the exchange object handed over here.
        // Ownership passes to the services with the pointer, so the fixture keeps no copy.
        m_services.UseDataExchange(std::make_unique<CDataExchange>());
    }
    // 3 x 2 cells on two pages: numbers in column A, texts in column B.
    QString MakeTwoPageReport()
    {
        // The first callback sets up the table as a whole; the second fills one page and is told
        // which, so it runs for page 1 and for page 2.
        return MakeReport(QStringLiteral("two.rep"), 3, 2, 2, {},
                          [](CTable& table) {
                              int type = 2;
                              // The area covers rows 1 to 3 of column 2. B3 thus belongs to the
                              // text column although no value is ever put into it, and that empty
                              // cell is what the one-page test later reads back as 0.
                              const CellRange area{{0, 1, 2}, {0, 3, 2}};
                              EXPECT_EQ(AreaPropertyOp(table, 1, AreaProperty::kDataType, type, area), 0);
                          },
                          [](CTable& table, quint32 page) {
                              // Row 1 depends on the page and row 2 does not: A1 is 10.5 on page 1
                              // and 21 on page 2. A test can therefore tell from A1 or B1 which
                              // page a record came from.
                              EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(10.5 * page), 1, 1, page, false),
                                        TableStatus::kOk);
                              const CellValue asset = CellValue::OfText(QStringLiteral("资产%1").arg(page));
                              EXPECT_EQ(table.SetCellValue(asset, 1, 2, page, false), TableStatus::kOk);
                              EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(-3), 2, 1, page, false),
                                        TableStatus::kOk);
                              // A comma and quotes in one value make the text file quote it.
                              // Written plainly, it would come back split over two fields.
                              const CellValue quoted = CellValue::OfText(QStringLiteral("a,\"b\""));
                              EXPECT_EQ(table.SetCellValue(quoted, 2, 2, page, false), TableStatus::kOk);
                          });
    }

};

TEST_F(ReportFileTypesTest, SavedAsTextAndDbaseItOpensBackWithItsValues)
{
    const QString report = MakeTwoPageReport();
    // Both saves run on the one opened report, so the first must leave it in a state from which
    // the second can still be made.
    EXPECT_EQ(RunBatch(QStringLiteral("set switch off\nopen \"%1\"\nsave as \"%2\"\nsave as \"%3\"\n")
                           .arg(report, PathOf(QStringLiteral("two.txt")), PathOf(QStringLiteral("two.dbf")))),
              0)
        << Shown().toStdString();
    // These two are assertions because the next batch opens both files; without them its failures
    // would say nothing useful.
    ASSERT_TRUE(QFileInfo::exists(PathOf(QStringLiteral("two.txt"))));
    ASSERT_TRUE(QFileInfo::exists(PathOf(QStringLiteral("two.dbf"))));

    const QString fromText = PathOf(QStringLiteral("fromtext.rep"));
    const QString fromDbase = PathOf(QStringLiteral("fromdbf.rep"));
    // Each file is opened and saved again as a report, since the cell checks below read report
    // files. The close between the two rounds keeps the text table's content apart from that of
    // the dBASE table.
    EXPECT_EQ(RunBatch(QStringLiteral("set switch off\nopen \"%1\"\nsave as \"%2\"\nclose\nopen \"%3\"\nsave as \"%4\"\nclose\n")
                           .arg(PathOf(QStringLiteral("two.txt")), fromText, PathOf(QStringLiteral("two.dbf")), fromDbase)),
              0)
        << Shown().toStdString();
    EXPECT_FALSE(StoppedOnError()) << Shown().toStdString();
    // One table: the records of page 2 follow those of page 1.
    EXPECT_EQ(SavedText(fromText, "A1"), QStringLiteral("10.5"));
    EXPECT_EQ(SavedText(fromText, "B1"), QStringLiteral("资产1"));
    EXPECT_EQ(SavedText(fromText, "B2"), QStringLiteral("a,\"b\""));
    // A page has three rows, so row 1 of page 2 lands in row 3 + 1 = 4. The same sum puts its
    // number 21 in A4.
    EXPECT_EQ(SavedText(fromText, "B4"), QStringLiteral("资产2"));
    // The dBASE table gives its numbers back as numbers, so they are compared as such, while A1
    // from the text table was compared as the string 10.5.
    EXPECT_DOUBLE_EQ(SavedNumber(fromDbase, QStringLiteral("A1"), 1), 10.5);
    EXPECT_DOUBLE_EQ(SavedNumber(fromDbase, QStringLiteral("A4"), 1), 21);
    EXPECT_EQ(SavedText(fromDbase, "B4"), QStringLiteral("资产2"));

    QProcess dbfread;
    // A reader that shares no code with the exchange shows that the file itself is right, not
    // merely that saving and opening agree with each other. It is told to decode as GBK, and it
    // prints the second field of each record, which is column B.
    dbfread.start(QStringLiteral("/usr/bin/python3"),
                  {QStringLiteral("-c"),
                   QStringLiteral("import sys, dbfread\n"
                                  "for r in dbfread.DBF(sys.argv[1], encoding='gbk'): print(list(r.values())[1])"),
                   PathOf(QStringLiteral("two.dbf"))});
    // The program's own checks have already run here, so a machine without the reader misses only
    // this last comparison. If python3 cannot start, the wait returns false; if the module is
    // missing, the exit code is not 0.
    if (!dbfread.waitForFinished(60000) || dbfread.exitCode() != 0)
        GTEST_SKIP() << "python3 with dbfread is not installed";
    const QString names = QString::fromUtf8(dbfread.readAllStandardOutput());
    // The output also holds the quoted value and the empty cell of both pages, so the two names
    // are searched for instead of comparing the whole text.
    EXPECT_TRUE(names.contains(QStringLiteral("资产1")) && names.contains(QStringLiteral("资产2"))) << names.toStdString();
}

TEST_F(ReportFileTypesTest, AnAccessTargetIsRefusedAndNothingIsWritten)
{
    const QString report = MakeTwoPageReport();
    // The whole report and a single page are saved by different commands, and both have to refuse
    // the target.
    for (const char* command : {"save as", "page save as 2"}) {
        SCOPED_TRACE(command);
        // The texts of the first round are dropped, or its message would satisfy the check of the
        // second round as well.
        m_pHost->m_statusTexts.clear();
        const QString target = PathOf(QStringLiteral("x.mdb"));
        // The batch's result is not looked at: the refusal is judged by the message shown and by
        // the absence of the target file.
        RunBatch(QStringLiteral("set switch off\nopen \"%1\"\n%2 \"%3\"\n")
                     .arg(report, QString::fromLatin1(command), target));
        EXPECT_TRUE(WasShown(QStringLiteral("文件格式不支持!"))) << Shown().toStdString();
        EXPECT_FALSE(QFileInfo::exists(target));
    }
}

TEST_F(ReportFileTypesTest, OnePageSavedAsTextOrDbaseHoldsThatPageAlone)
{
    const QString report = MakeTwoPageReport();
    // A text table gives back texts only; a dBASE table keeps the numbers of column A.
    const struct {
        const char* name;
        bool numbers;
    } cases[] = {{"page2.txt", false}, {"page2.dbf", true}};
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        const QString target = PathOf(QString::fromLatin1(one.name));
        // Both rounds use this name, so the dBASE round saves over the report that the text round
        // left.
        const QString reopened = PathOf(QStringLiteral("reopened.rep"));
        // The second placeholder occurs twice, so the file written by the page command is the very
        // one opened next. The close before it means that the values come from that file and not
        // from the report still open.
        EXPECT_EQ(RunBatch(QStringLiteral("set switch off\nopen \"%1\"\npage save as 2 \"%2\"\nclose\n"
                                          "open \"%2\"\nsave as \"%3\"\nclose\n")
                               .arg(report, target, reopened)),
                  0)
            << Shown().toStdString();
        EXPECT_FALSE(StoppedOnError()) << Shown().toStdString();
        // A1 of page 2 is 10.5 * 2 = 21. It is a number after dBASE and the text 21, without
        // decimals, after the text file.
        if (one.numbers)
            EXPECT_DOUBLE_EQ(SavedNumber(reopened, QStringLiteral("A1"), 1), 21);
        else
            EXPECT_EQ(SavedText(reopened, "A1"), QStringLiteral("21"));
        EXPECT_EQ(SavedText(reopened, "B1"), QStringLiteral("资产2"));
        EXPECT_EQ(SavedText(reopened, "B2"), QStringLiteral("a,\"b\""));
        // The three rows of page 2 and nothing of page 1; the empty cell of the text column went as 0.
        EXPECT_EQ(SavedText(reopened, "B3"), QStringLiteral("0"));
        const std::unique_ptr<CTable> table = OpenedTable(reopened);
        quint16 rows = 0;
        quint16 columns = 0;
        EXPECT_EQ(table->AccessTableSize(0, rows, columns), TableStatus::kOk);
        // One page has three rows; had page 1 been written too, its records would precede these
        // and the count would be 6.
        EXPECT_EQ(rows, 3);
        EXPECT_EQ(table->GetPageCount(), 1u);
    }
}

TEST_F(ReportFileTypesTest, TextAndDbaseFilesAreAppendedAsPages)
{
    const QString report = MakeTwoPageReport();
    const QString text = PathOf(QStringLiteral("page2.txt"));
    const QString dbase = PathOf(QStringLiteral("page2.dbf"));
    // Page 2 is exported to both types first, and these files are the input of the append batch,
    // hence the assertion.
    ASSERT_EQ(RunBatch(QStringLiteral("set switch off\nopen \"%1\"\npage save as 2 \"%2\"\npage save as 2 \"%3\"\n")
                           .arg(report, text, dbase)),
              0)
        << Shown().toStdString();

    const QString grown = PathOf(QStringLiteral("grown.rep"));
    // The report is opened afresh and the result saved under another name, so the two source pages
    // stay as they were made. The order of the appends decides the page numbers: text gives page
    // 3, dBASE page 4.
    EXPECT_EQ(RunBatch(QStringLiteral("set switch off\nopen \"%1\"\nappend from \"%2\"\nappend from \"%3\"\n"
                                      "save as \"%4\"\n")
                           .arg(report, text, dbase, grown)),
              0)
        << Shown().toStdString();
    EXPECT_FALSE(StoppedOnError()) << Shown().toStdString();
    const std::unique_ptr<CTable> table = OpenedTable(grown);
    // Two pages of the report plus one for each appended file make 4. The loop below reads pages 3
    // and 4, so a wrong count ends the test here.
    ASSERT_EQ(table->GetPageCount(), 4u);
    // Page 3 from the text table, whose values are all texts: the numeric cell A1 takes none of them.
    const struct {
        quint32 page;
        // The type expected in A1 of that page. For an empty cell the number is still compared,
        // and has to be 0.
        int amountType;
        double amount;
    } cases[] = {{3, CellValue::Empty, 0}, {4, CellValue::Number, 21}};
    for (const auto& one : cases) {
        SCOPED_TRACE(one.page);
        CellValue amount;
        CellValue name;
        EXPECT_EQ(table->GetCellValue(amount, 1, 1, one.page), TableStatus::kOk);
        EXPECT_EQ(table->GetCellValue(name, 1, 2, one.page), TableStatus::kOk);
        EXPECT_EQ(amount.type, one.amountType);
        EXPECT_DOUBLE_EQ(amount.number, one.amount);
        // The text is compared after StripVersionMarker, so a marker stored along with it does not
        // count as a difference. B1 arrives from both file types, unlike A1, because its column
        // takes texts.
        EXPECT_EQ(table->StripVersionMarker(name.text), QStringLiteral("资产2"));
    }
}

TEST_F(ReportFileTypesTest, AFileThatDoesNotConvertAppendsNothing)
{
    const QString report = MakeTwoPageReport();
    const QString damaged = PathOf(QStringLiteral("damaged.dbf"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The name has the dBASE ending but the bytes are no table, so the append is started and has
    // to fail on the content.
    file.write("not a dBASE table at all");
    file.close();
    const QString kept = PathOf(QStringLiteral("kept.rep"));
    RunBatch(QStringLiteral("set switch off\nopen \"%1\"\nappend from \"%2\"\nsave as \"%3\"\n")
                 .arg(report, damaged, kept));
    EXPECT_TRUE(WasShown(QStringLiteral("转换为报表格式失败！"))) << Shown().toStdString();
    EXPECT_EQ(OpenedTable(report)->GetPageCount(), 2u);
}

} // namespace
