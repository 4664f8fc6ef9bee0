// Batch files save reports as .xlsx workbooks and Lotus worksheets and open them again, without a window.
#include "ZaqWRunFixture.h"

namespace {

class ZaqWExchangeFilesTest : public ZaqWRunFixture
{
};

TEST_F(ZaqWExchangeFilesTest, SaveAsAndOpenOfXlsxAndWk4RunHeadless)
{
    // The two pages get different values, 10, 20.5 and 3 on the first and 1.5 and 2.25 on the
    // second, so mixed-up pages show in the checks below. The .xls name comes last, after both
    // supported formats have been written.
    WriteBatch(QStringLiteral("save.shl"), QStringLiteral("new\n"
                                                          "size 3, 2\n"
                                                          "data\n"
                                                          "append 1\n"
                                                          "let a1 = 10, a2 = 20.5, b1 = 3\n"
                                                          "setpage 2\n"
                                                          "let a1 = 1.5, b1 = 2.25\n"
                                                          "save as \"book.xlsx\"\n"
                                                          "save as \"sheet.wk4\"\n"
                                                          "save as \"old.xls\"\n"
                                                          "exit\n"));
    const ProgramRun saved = RunBatch(QStringLiteral("save.shl"));
    EXPECT_TRUE(QFileInfo::exists(PathOf(QStringLiteral("book.xlsx")))) << saved.errors.toStdString();
    EXPECT_TRUE(QFileInfo::exists(PathOf(QStringLiteral("sheet.wk4")))) << saved.errors.toStdString();
    // The unsupported format is refused with a message and leaves no file behind.
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("old.xls"))));
    EXPECT_TRUE(saved.errors.contains(QStringLiteral("文件格式不支持!"))) << saved.errors.toStdString();

    // The workbook holds a sheet a page, read by an outside program.
    QProcess python;
    // Reading with openpyxl keeps the check independent of the program's own import, which could
    // share a mistake with its export. The script prints the sheet names, then A1 of page 2 and A2
    // of page 1.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, openpyxl\nb = openpyxl.load_workbook(sys.argv[1])\n"
                                 "print(','.join(b.sheetnames), b['第2页']['A1'].value, b['第1页']['A2'].value)"),
                  PathOf(QStringLiteral("book.xlsx"))});
    // Returns false when python3 cannot be started or takes longer than two minutes; the test then
    // stops before judging the output.
    ASSERT_TRUE(python.waitForFinished(120000));
    // The sheet names are not ASCII, hence the UTF-8 decoding; trimming removes the line break
    // that print adds.
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(), QStringLiteral("第1页,第2页 1.5 20.5"));

    // No page is set after opening, and the expected 10.00 and 3.00 are the values of the first
    // page; the second would give 1.50 and 2.25.
    WriteBatch(QStringLiteral("open.shl"), QStringLiteral("open \"book.xlsx\"\n"
                                                          "outtext \"fromxlsx.txt\" A1:B1\n"
                                                          "open \"sheet.wk4\"\n"
                                                          "outtext \"fromwk4.txt\" A1:B1\n"));
    const ProgramRun opened = RunBatch(QStringLiteral("open.shl"));
    EXPECT_EQ(opened.exitCode, 0) << opened.errors.toStdString();
    // The workbook opens with its formats as a window opens it; the worksheet through the table road.
    EXPECT_EQ(ExportedText(QStringLiteral("fromxlsx.txt")), QStringLiteral("\"A\"\r\n10.00,3.00\r\n"));
    EXPECT_EQ(ExportedText(QStringLiteral("fromwk4.txt")), QStringLiteral("\"A\"\r\n10.00,3.00\r\n"));
}

} // namespace
