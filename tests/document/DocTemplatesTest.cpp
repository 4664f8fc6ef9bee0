// Templates and table styles: a template's format replaces the report's, a failure keeps the report as it
// was, and the built-in styles write their lines, captions and sums.
#include "document/CommandIds.h"
#include "model/AreaPropertyOp.h"
#include "tests/document/CalcCommandFixture.h"

#include <QFile>

namespace {

using Answer = IUiHost::Answer;

class DocTemplatesTest : public CalcCommandTest
{
protected:
    // Row and column count from 0. The result of the read is dropped and the text starts empty, so
    // a failed read shows up as a mismatch in the caller's comparison.
    static QString StyleText(CZaqsDoc& document, int row, int col)
    {
        QString text;
        document.GetStyleCellText(row, col, text);
        return text;
    }
};

} // namespace

TEST_F(DocTemplatesTest, ATemplateFileMustExistAndBeACompoundFile)
{
    CZaqsDoc* document = NewReport(3, 3);
    ASSERT_NE(document, nullptr);
    const QString missing = PathOf(QStringLiteral("none.rep"));
    // Existence is tested before the content, and each failure has its own message; both return 0.
    EXPECT_EQ(document->CheckTemplateFile(missing), 0);
    EXPECT_TRUE(WasShown(missing + QStringLiteral("模板文件不存在！")));
    const QString flat = PathOf(QStringLiteral("flat.rep"));
    QFile file(flat);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a report");
    // QFile buffers what is written, so the file is closed before the check reads it from disk.
    file.close();
    EXPECT_EQ(document->CheckTemplateFile(flat), 0);
    EXPECT_TRUE(WasShown(QStringLiteral("模板文件版本错误:请使用8.0以上版本文件")));
}

TEST_F(DocTemplatesTest, ATemplateReplacesTheFormatAndTheDataGoes)
{
    const QString templatePath = MakeReport(QStringLiteral("template.rep"), 5, 4, 1, {{"D5", "A1+1"}}, {}, {});
    CZaqsDoc* document = Open(MakeMonth());
    ASSERT_NE(document, nullptr);
    // The month report has 3 rows and calculated data. Afterwards it has the template's 5 by 4
    // cells and the formula in D5, stands in format state and is down to a single page.
    EXPECT_EQ(document->ApplyTemplateAndRefresh(templatePath), 1);
    int rows = 0, cols = 0;
    document->GetTableSize(rows, cols);
    EXPECT_EQ(rows, 5);
    EXPECT_EQ(cols, 4);
    EXPECT_FALSE(document->IsDataState());
    EXPECT_EQ(Formula(*document, "D5"), QStringLiteral("A1+1"));
    EXPECT_EQ(document->GetTable()->GetPageCount(), 1u);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(DocTemplatesTest, AFailedTemplateKeepsPagesAndData)
{
    CZaqsDoc* document = Open(MakeMonth());
    ASSERT_NE(document, nullptr);
    // A compound file that is no report: the copy is made, the reopening fails.
    const QString broken = PathOf(QStringLiteral("broken.rep"));
    {
        // The inner block destroys both QFile objects at its end, which writes out and closes the
        // broken file before CheckTemplateFile opens it.
        QFile source(document->WorkingCopy().ReportPath());
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        QByteArray bytes = source.read(512); // the compound file's header alone
        QFile target(broken);
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        // 512 bytes of real header followed by 4096 zero bytes: enough to look like a compound
        // file, but with no report inside.
        target.write(bytes + QByteArray(4096, '\0'));
    }
    // If the header alone is already rejected, the failure after the copy cannot be reached, so
    // the test is skipped and not failed.
    if (document->CheckTemplateFile(broken) == 0)
        GTEST_SKIP() << "the header alone does not pass as a compound file here";
    EXPECT_EQ(document->ApplyTemplateAndRefresh(broken), 0);
    EXPECT_TRUE(WasShown(QStringLiteral("设置模板格式出错！")));
    // The table was replaced during the attempt, so it must exist again before anything is read
    // from it.
    ASSERT_NE(document->GetTable(), nullptr);
    int rows = 0, cols = 0;
    document->GetTableSize(rows, cols);
    // Size, data and formulas are each checked, since any of them could be lost on the way back: 3
    // rows, 5 in A1 and the formula in C1.
    EXPECT_EQ(rows, 3);
    double a1 = 0;
    EXPECT_TRUE(document->GetNumericCellValue(0, 0, a1));
    EXPECT_EQ(a1, 5);
    EXPECT_EQ(Formula(*document, "C1"), QStringLiteral("A1 + B1"));
}

TEST_F(DocTemplatesTest, StyleZeroWritesItsSumsAndCaptions)
{
    CZaqsDoc* document = NewReport(6, 6);
    ASSERT_NE(document, nullptr);
    // Row 2 and column B of the block are left for captions, which leaves C3:D4 as the body to be
    // summed.
    Select(*document, {1, 1}, {4, 4}); // B2:E5
    m_dialogs.Script("AskApplyFormat", ApplyFormatFields{0, 1});
    m_pAnswers->answers = {Answer::Yes};
    ASSERT_TRUE(Run(*document, CommandId::ApplyFormat));
    // Column E sums each row and row 5 sums each column. In the corner, E5 adds up the column sums
    // C5:D5, which gives the grand total.
    EXPECT_EQ(Formula(*document, "E3"), QStringLiteral("PTOTAL(C3:D3)"));
    EXPECT_EQ(Formula(*document, "E4"), QStringLiteral("PTOTAL(C4:D4)"));
    EXPECT_EQ(Formula(*document, "E5"), QStringLiteral("PTOTAL(C5:D5)"));
    EXPECT_EQ(Formula(*document, "C5"), QStringLiteral("PTOTAL(C3:C4)"));
    EXPECT_EQ(Formula(*document, "D5"), QStringLiteral("PTOTAL(D3:D4)"));
    EXPECT_EQ(StyleText(*document, 1, 4), QStringLiteral("合计")); // E2
    EXPECT_EQ(StyleText(*document, 4, 1), QStringLiteral("合计")); // B5
    EXPECT_TRUE(document->IsModified());
}

TEST_F(DocTemplatesTest, AStyleRefusesASmallAreaBeforeAsking)
{
    CZaqsDoc* document = NewReport(6, 6);
    ASSERT_NE(document, nullptr);
    Select(*document, {1, 1}, {2, 4}); // two rows
    m_dialogs.Script("AskApplyFormat", ApplyFormatFields{0, 1});
    // Two rows are too few for the style, so it is refused before the user is asked about
    // overwriting the area.
    ASSERT_TRUE(Run(*document, CommandId::ApplyFormat));
    EXPECT_TRUE(WasShown(QStringLiteral("所选区域错误，不能套用格式！")));
    EXPECT_EQ(CountShown(QStringLiteral("是否以套用的格式覆盖区域中的内容？")), 0);

    m_dialogs.Script("AskApplyFormat", ApplyFormatFields{9, 1});
    // The area is now large enough for a style, so the refusal can only come from style 9 needing
    // a variable table.
    Select(*document, {1, 1}, {4, 4});
    ASSERT_TRUE(Run(*document, CommandId::ApplyFormat));
    EXPECT_TRUE(WasShown(QStringLiteral("不是可变表，不能套用可变式！")));
}

TEST_F(DocTemplatesTest, TheTemplateCommandAsksBeforeTheFormatIsReplaced)
{
    const QString templatePath = MakeReport(QStringLiteral("plan.rep"), 6, 2, 1, {}, {}, {});
    CZaqsDoc* document = Open(MakeMonth());
    ASSERT_NE(document, nullptr);
    m_dialogs.Script("AskReportTemplate", templatePath);
    m_pAnswers->answers = {Answer::No};
    ASSERT_TRUE(Run(*document, CommandId::ReportTemplate));
    EXPECT_TRUE(WasShown(QStringLiteral("模板格式将覆盖本表格式！是否继续？")));
    int rows = 0, cols = 0;
    document->GetTableSize(rows, cols);
    // After No the report still has its own 3 rows, although a template was already chosen in the
    // dialog.
    EXPECT_EQ(rows, 3);

    m_dialogs.Script("AskReportTemplate", templatePath);
    m_pAnswers->answers = {Answer::Yes};
    ASSERT_TRUE(Run(*document, CommandId::ReportTemplate));
    document->GetTableSize(rows, cols);
    // The Yes brings in the template's size of 6 rows and 2 columns.
    EXPECT_EQ(rows, 6);
    EXPECT_EQ(cols, 2);
}
