// indb on outside tables, run as batches on the program's road: a dBASE table made byte by byte, text tables
// in UTF-16 and UTF-8 and an .xls workbook made by another program.
#include "exchange/DataImportService.h"
#include "exchange/ExchangePaths.h"
#include "exchange/Wk1Writer.h"
#include "exchange/WorkbookModel.h"
#include "exchange/XlsxWriter.h"
#include "model/AreaPropertyOp.h"
#include "model/CodePageConverter.h"
#include "tests/command/ProgramRoadFixture.h"
#include "tests/exchange/ExchangeTestSupport.h"

#include <QProcess>

namespace {

// Each test writes its own source file, lets a batch evaluate indb over it, and then checks the
// values in the saved report rather than in memory. The two wizard tests leave the batch out and
// ask the same import service directly.
class DataFileQueriesTest : public ProgramRoadTest
{
protected:
    void SetUp() override
    {
        ProgramRoadTest::SetUp();
        // The base set-up has run by now, and this puts a CDataImportService in place for both
        // users: the indb calls of the batches and the wizard tests, which fetch it through
        // GlobalServices().
        m_services.UseImportService(std::make_unique<CDataImportService>());
    }
    // It returns void because ASSERT_TRUE needs that. A failed open therefore ends only this
    // helper, and the calling test runs on without its file.
    void Write(const QString& name, const QByteArray& bytes)
    {
        // WriteOnly empties a file that is already there. The local QFile closes when the helper
        // returns, so all the bytes are on disk before a batch or the service opens the path.
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A report of 4 x 2 cells on one page: column A numeric, column B character cells.
    QString MakeValuesReport()
    {
        return MakeReport(QStringLiteral("values.rep"), 4, 2, 1, {},
                          [](CTable& table) {
                              int type = 2;
                              // The corners give the row before the column: {0, 1, 2} to {0, 4, 2}
                              // covers rows 1 to 4 of column 2, which is B. Text read into B1
                              // needs this type; column A stays as MakeReport made it.
                              const CellRange area{{0, 1, 2}, {0, 4, 2}};
                              EXPECT_EQ(AreaPropertyOp(table, 1, AreaProperty::kDataType, type, area), 0);
                          },
                          nullptr);
    }
    // Reads `number` into A1 and `text` into B1 of a fresh report from `source`; the report's path.
    QString Read(const QString& number, const QString& text)
    {
        // Each call makes the report anew, so no value from an earlier source can stand in A1 or
        // B1.
        const QString report = MakeValuesReport();
        // The three-argument arg() fills all the places in one pass, so a percent sign inside a
        // path or formula is not taken for another place. The checks are EXPECT because ASSERT
        // cannot be used in a function that returns a value.
        EXPECT_EQ(RunBatch(QStringLiteral("set switch off\nopen \"%1\"\nlet A1 = %2\nlet B1 = %3\nsave\n")
                               .arg(report, number, text)),
                  0)
            << Shown().toStdString();
        EXPECT_FALSE(StoppedOnError()) << Shown().toStdString();
        return report;
    }

};

// Gives the code page bytes that a dBASE table holds for its character fields, where QString
// literals are UTF-16.
QByteArray Gbk(const QString& text)
{
    return CCodePageConverter::WideToAnsi(text);
}

TEST_F(DataFileQueriesTest, DbaseTableMadeByteByByte)
{
    // The amounts are padded on the left to the field's 12 characters, as dBASE stores numbers.
    Write(QStringLiteral("units.dbf"),
          MakeDbfBytes({{"NAME", 'C', 10, 0}, {"AMOUNT", 'N', 12, 2}},
                       {{Gbk(QStringLiteral("北京")), "     1234.50"}, {Gbk(QStringLiteral("上海")), "       -0.25"}}));
    const QString dbf = PathOf(QStringLiteral("units.dbf"));
    // The condition is applied before the record number counts: record 1 of those named 上海 is the
    // table's second record, so A1 gets -0.25 and not 1234.5. B1 has no condition and takes record
    // 2 of the whole table; its field is asked for as "name" though the table says NAME.
    const QString report = Read(QStringLiteral("indb(\"%1\", , \"AMOUNT\", 1, NAME = '上海')").arg(dbf),
                                QStringLiteral("indb(\"%1\", , \"name\", 2, )").arg(dbf));
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("A1"), 1), -0.25);
    EXPECT_EQ(SavedText(report, "B1"), QStringLiteral("上海"));
}

TEST_F(DataFileQueriesTest, TextTablesInUtf16AndUtf8)
{
    // The quoted field holds a comma. Split there, the second record would have three fields, and
    // the condition on 银行,存款 would find nothing.
    const QString table = QStringLiteral("名称,金额\r\n现金,10.5\r\n\"银行,存款\",-3\r\n");
    // This is the UTF-16 little-endian byte order mark. The length is given so that the array
    // holds exactly these two bytes.
    QByteArray utf16("\xFF\xFE", 2);
    // utf16() gives code units in the machine's own byte order, which agrees with the mark on a
    // little-endian machine. Two bytes per unit leave the closing zero out.
    utf16 += QByteArray(reinterpret_cast<const char*>(table.utf16()), table.size() * 2);
    Write(QStringLiteral("wide.txt"), utf16);
    // No byte order mark goes in front, so the reader has to tell UTF-8 from the bytes alone.
    Write(QStringLiteral("narrow.txt"), table.toUtf8());
    for (const char* name : {"wide.txt", "narrow.txt"}) {
        const QString path = PathOf(QLatin1String(name));
        // Both the field names and the condition are Chinese, so a wrong decoding would already
        // fail to find the field. A1 takes the second record's -3; only 现金 has an amount above 0,
        // so B1 gets that name.
        const QString report = Read(QStringLiteral("indb(\"%1\", , \"金额\", 1, 名称 = '银行,存款')").arg(path),
                                    QStringLiteral("indb(\"%1\", , \"名称\", 1, 金额 > 0)").arg(path));
        EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("A1"), 1), -3) << name;
        EXPECT_EQ(SavedText(report, "B1"), QStringLiteral("现金")) << name;
    }
}

TEST_F(DataFileQueriesTest, WorkbookMadeBySsconvert)
{
    // The skip leaves the test before any file is written, so a machine without the tool reports
    // it as skipped and not as failed.
    if (!QFileInfo(QStringLiteral("/usr/bin/ssconvert")).isExecutable())
        GTEST_SKIP() << "ssconvert (gnumeric) is not installed";
    Write(QStringLiteral("book.csv"), QStringLiteral("Code,Name,Amount\n1001,现金,100.5\n1002,银行存款,-0.25\n").toUtf8());
    QProcess ssconvert;
    ssconvert.start(QStringLiteral("/usr/bin/ssconvert"), {PathOf(QStringLiteral("book.csv")), PathOf(QStringLiteral("book.xls"))});
    // waitForFinished also returns false when the program could not start or took longer than two
    // minutes. The exit code means something only once the process has ended, hence the order of
    // the two checks.
    ASSERT_TRUE(ssconvert.waitForFinished(120000) && ssconvert.exitCode() == 0);
    const QString xls = PathOf(QStringLiteral("book.xls"));
    // ssconvert names the sheet after the file it read.
    const QString report = Read(QStringLiteral("indb(\"%1\", \"book.csv$\", \"Amount\", 1, Code = 1002)").arg(xls),
                                QStringLiteral("indb(\"%1\", \"book.csv\", \"Name\", 1, Amount > 100)").arg(xls));
    // Code is compared with a bare number here, and the sheet is found both with a closing $ (A1)
    // and without it (B1).
    EXPECT_DOUBLE_EQ(SavedNumber(report, QStringLiteral("A1"), 1), -0.25);
    EXPECT_EQ(SavedText(report, "B1"), QStringLiteral("现金"));
}

// A refused call must both show its text and leave the cell empty. The table has one field and one
// record, so the first call asks for a field that is not there, the second for a record past the
// last, and the third brings a condition that goes on after its comparison.
TEST_F(DataFileQueriesTest, MissingFieldsAndRecordsAreRefusedWithTheMembersText)
{
    Write(QStringLiteral("one.dbf"), MakeDbfBytes({{"A", 'N', 5, 0}}, {{"    7"}}));
    const QString dbf = PathOf(QStringLiteral("one.dbf"));
    const QString report = MakeValuesReport();
    for (const QString& call : {QStringLiteral("indb(\"%1\", , \"B\", 1, )").arg(dbf),
                                QStringLiteral("indb(\"%1\", , \"A\", 2, )").arg(dbf),
                                QStringLiteral("indb(\"%1\", , \"A\", 1, A = '1' or 1=1; drop)").arg(dbf)}) {
        // All three calls show the same text, so without this one shown for an earlier call would
        // satisfy the check of a later one.
        m_pHost->m_statusTexts.clear();
        RunBatch(QStringLiteral("set switch off\nopen \"%1\"\nlet A1 = %2\nsave\n").arg(report, call));
        EXPECT_TRUE(WasShown(QStringLiteral("InDbase 失败!"))) << call.toStdString();
        // One report serves all the calls because none of them may store anything in A1.
        EXPECT_TRUE(SavedCell(report, QStringLiteral("A1"), 1).IsEmpty()) << call.toStdString();
    }
}

TEST_F(DataFileQueriesTest, TheWizardListsTablesAndFields)
{
    Write(QStringLiteral("units.dbf"), MakeDbfBytes({{"NAME", 'C', 10, 0}, {"AMOUNT", 'N', 12, 2}},
                                                    {{"a", "        1.00"}, {"b", "        2.00"}, {"c", "        3.00"}}));
    const QString dbf = PathOf(QStringLiteral("units.dbf"));
    IDataImportService& service = *GlobalServices().GetImportService();
    // The result tells the kinds of file apart: the tests expect 1 for dBASE, 2 for Lotus, 3 for
    // .xlsx, 0 for text and -1 for a damaged workbook.
    EXPECT_EQ(service.OpenDataFile(dbf), 1);
    EXPECT_EQ(service.CountSourceTables(dbf), 1);
    EXPECT_EQ(service.GetSourceTableName(dbf, 5), JetTableNameFromPath(dbf)); // whatever the index
    EXPECT_EQ(service.GetSourceFieldCount(dbf, QStringLiteral("units")), 2);
    // Fields count from 0, so 1 is AMOUNT and 2, asked for below, is already past the end and
    // gives no value.
    const std::optional<DataFieldInfo> amount = service.GetSourceFieldInfo(dbf, QStringLiteral("units"), 1);
    ASSERT_TRUE(amount);
    EXPECT_EQ(amount->name, QStringLiteral("AMOUNT"));
    EXPECT_EQ(amount->type, 7); // Double
    EXPECT_EQ(amount->recordCount, 3);
    EXPECT_FALSE(service.GetSourceFieldInfo(dbf, QStringLiteral("units"), 2));

    Write(QStringLiteral("sheet.txt"), QStringLiteral("x,y\r\n1,2\r\n").toUtf8());
    EXPECT_EQ(service.OpenDataFile(PathOf(QStringLiteral("sheet.txt"))), 0);
    Write(QStringLiteral("damaged.xls"), QByteArray("not a workbook"));
    const QString damaged = PathOf(QStringLiteral("damaged.xls"));
    EXPECT_EQ(service.OpenDataFile(damaged), -1);
    // A file that cannot be read counts as having no tables, and asking for a name gives no value.
    // Each of the two calls shows a text of its own.
    EXPECT_EQ(service.CountSourceTables(damaged), 0);
    EXPECT_TRUE(WasShown(QStringLiteral("TableNumberOfMdb 失败!")));
    EXPECT_FALSE(service.GetSourceTableName(damaged, 0));
    EXPECT_TRUE(WasShown(QStringLiteral("TableNameOfMdb 失败!")));
    EXPECT_EQ(service.CountSourceTables(QString()), 0);
}

TEST_F(DataFileQueriesTest, TheWizardListsEachLotusSheetOnceAndTheSheetsOfAnXlsxWorkbook)
{
    IDataImportService& service = *GlobalServices().GetImportService();
    CWorkbookModel lotusBook;
    CWorksheetModel& lotusSheet = lotusBook.AppendSheet(QStringLiteral("Sheet1"));
    // The first row gives the field names and the second is the only record, hence two fields and
    // a record count of 1 below.
    lotusSheet.SetText(1, 1, QStringLiteral("名称"));
    lotusSheet.SetText(1, 2, QStringLiteral("金额"));
    lotusSheet.SetText(2, 1, QStringLiteral("现金"));
    lotusSheet.SetNumber(2, 2, 4);
    // The sheet's records and its hidden range are two definitions: the wizard lists the sheet once, whatever
    // the case of the extension.
    for (const QString& name : {QStringLiteral("upper.WK4"), QStringLiteral("lower.wk4")}) {
        const QString path = PathOf(name);
        ASSERT_TRUE(CWk1Writer::Write(lotusSheet, path).written);
        EXPECT_EQ(service.OpenDataFile(path), 2) << name.toStdString();
        EXPECT_EQ(service.CountSourceTables(path), 1) << name.toStdString();
        const std::optional<QString> sheet = service.GetSourceTableName(path, 0);
        ASSERT_TRUE(sheet) << name.toStdString();
        // The Lotus sheet is listed without the closing $ that the .xlsx sheets below carry. The
        // listed name is passed on unchanged to the field queries, so it must be one they accept.
        EXPECT_FALSE(sheet->endsWith(u'$')) << sheet->toStdString();
        EXPECT_FALSE(service.GetSourceTableName(path, 1)) << "the range is not listed";
        EXPECT_EQ(service.GetSourceFieldCount(path, *sheet), 2);
        const std::optional<DataFieldInfo> amount = service.GetSourceFieldInfo(path, *sheet, 1);
        ASSERT_TRUE(amount);
        EXPECT_EQ(amount->name, QStringLiteral("金额"));
        EXPECT_EQ(amount->recordCount, 1);
    }

    CWorkbookModel book;
    book.AppendSheet(QStringLiteral("资产")).SetText(1, 1, QStringLiteral("a"));
    book.AppendSheet(QStringLiteral("负债")).SetText(1, 1, QStringLiteral("b"));
    const QString workbook = PathOf(QStringLiteral("book.XLSX"));
    ASSERT_TRUE(CXlsxWriter::Write(book, workbook));
    EXPECT_EQ(service.OpenDataFile(workbook), 3);
    EXPECT_EQ(service.CountSourceTables(workbook), 2);
    // Sheets count from 0 in the order they were appended: 1 is 负债, and 2 is past the end.
    EXPECT_EQ(service.GetSourceTableName(workbook, 1), QStringLiteral("负债$"));
    EXPECT_FALSE(service.GetSourceTableName(workbook, 2));

    // Damaged files of both kinds fail with the wizard's texts.
    for (const QString& name : {QStringLiteral("damaged.wk4"), QStringLiteral("damaged.xlsx")}) {
        Write(name, QByteArray("neither"));
        // Both files must show the same text, so the one shown for the first is dropped before the
        // second is tried.
        m_pHost->m_statusTexts.clear();
        EXPECT_EQ(service.CountSourceTables(PathOf(name)), 0) << name.toStdString();
        EXPECT_TRUE(WasShown(QStringLiteral("TableNumberOfMdb 失败!"))) << name.toStdString();
    }
}

} // namespace
