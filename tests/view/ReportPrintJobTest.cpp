/*
 * Runs print jobs over an in-memory report and checks them at two levels. Some tests call Prepare
 * and ask the job for its sheets, breaks and error; others write a real PDF and read it back with
 * poppler's command-line tools, skipping when those are not installed. Cells carry their own
 * coordinates as text, so a word found on a page tells which cell was printed there. The fixture's
 * model is shared by the jobs of one test, and changes to it between jobs are intended.
 */
#include "view/PdfOutput.h"
#include "view/ReportPrintJob.h"

#include "tests/fakes/FakeReportViewModel.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// In points. With margins of 25 and 30 the body is 545 x 782, which holds 7 columns of 72 and 52
// rows of 15; the page numbers and breaks expected below follow from this.
const QRectF kA4(0, 0, 595, 842);

// A data-state report of `rows` x `columns` whose cells hold "R<row>C<col>".
void FillNamedCells(CFakeReportViewModel& model, int rows, int columns)
{
    model.rows = rows;
    model.cols = columns;
    model.dataState = true;
    model.currentPage = 1;
    model.pageCount = 1;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < columns; ++col) {
            CFakeReportViewModel::Cell& cell = model.At(row, col);
            cell.type = 2;
            // Unique and free of blanks, so each cell comes back from the PDF as one word.
            cell.text = QStringLiteral("R%1C%2").arg(row).arg(col);
            cell.drawFormat = 0x24;
            // A Latin face: the PDF text of digits drawn in the Chinese faces here has no Unicode mapping.
            cell.font.nameIndex = 9;
        }
}

// Blocks for up to 30 seconds and returns standard output only. A tool that could not start yields
// an empty string, which callers see as missing words.
QString RunTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool HavePopplerTools()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// The words of printed page `page` of a PDF.
QStringList PageWords(const QString& pdf, int page)
{
    // Equal -f and -l limit the output to one page, and the final "-" sends it to standard output,
    // where RunTool reads it.
    const QString text = RunTool(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                  QString::number(page), pdf, QStringLiteral("-")});
    // The form feed that pdftotext puts after a page counts as white space too, so it does not
    // stick to a word.
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// GoogleTest builds a new fixture for each test, so model changes do not leak between tests, and
// the temporary folder goes with it.
class ReportPrintJobTest : public ::testing::Test
{
protected:
    QString WritePdf(const PrintJobOptions& options = {})
    {
        CReportPrintJob job(m_model, options);
        const QString target = m_folder.filePath(QStringLiteral("report.pdf"));
        QString error;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns one.
        EXPECT_EQ(PdfOutput::WritePdf(job, target, error), PdfOutput::Result::Written) << error.toStdString();
        return target;
    }

    CFakeReportViewModel m_model;
    QTemporaryDir m_folder;
};

TEST_F(ReportPrintJobTest, CopiesPrintEachPageInTurnOrTheWholeJobInTurnWhenCollated)
{
    // 60 rows make two bands, 0-51 and 52-59, and 7 columns fit across. Three copies of two pages
    // give the 6 sheets.
    FillNamedCells(m_model, 60, 7); // two printed pages
    struct Case
    {
        bool collate;
        std::vector<int> pages;
    };
    for (const Case& c : {Case{false, {1, 1, 1, 2, 2, 2}}, Case{true, {1, 2, 1, 2, 1, 2}}}) {
        PrintJobOptions options;
        options.copies = 3;
        options.collate = c.collate;
        CReportPrintJob job(m_model, options);
        ASSERT_TRUE(job.Prepare(kA4));
        ASSERT_EQ(job.SheetCount(), 6);
        std::vector<int> pages;
        for (int sheet = 1; sheet <= job.SheetCount(); ++sheet)
            pages.push_back(job.PrintedPageOfSheet(sheet));
        EXPECT_EQ(pages, c.pages) << c.collate;
    }
    PrintJobOptions range;
    range.fromPage = 2;
    // Past the last page on purpose: 2 to 9 of a two-page report is cut to page 2 alone.
    range.toPage = 9;
    CReportPrintJob job(m_model, range);
    ASSERT_TRUE(job.Prepare(kA4));
    EXPECT_EQ(job.SheetCount(), 1);
    EXPECT_EQ(job.PrintedPageOfSheet(1), 2);
}

TEST_F(ReportPrintJobTest, PreparingRecordsTheAutomaticBreaksAfresh)
{
    FillNamedCells(m_model, 60, 10);
    // Stale breaks that Prepare must replace, not add to. In the result {52, 0} is a row break and
    // {-1, 7} a column break.
    m_model.pageBreaks.automatic = {{5, 0}, {7, 0}};
    CReportPrintJob job(m_model, {});
    ASSERT_TRUE(job.Prepare(kA4));
    EXPECT_EQ(m_model.pageBreaks.automatic, (QList<CellPos>{{52, 0}, {-1, 7}}));

    // 797 + 30 of 842 points leave a body 15 high. The job already exists, so this also shows that
    // Prepare reads the page setup afresh each time.
    m_model.pageSetup.marginTop = 797;
    EXPECT_FALSE(job.Prepare(kA4));
    EXPECT_EQ(job.ErrorText(), QString::fromUtf8("纸张或者是页面设置不合理"));
}

TEST_F(ReportPrintJobTest, SixtyByTenPrintsFourA4PagesEachTextOnceOnItsBandsPage)
{
    if (!HavePopplerTools())
        GTEST_SKIP() << "poppler-utils not installed";
    FillNamedCells(m_model, 60, 10);
    const QString pdf = WritePdf();
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    // The line end after the 4 keeps a count such as 40 from matching.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+4\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 842"))))
        << info.toStdString();

    QHash<QString, int> seen;
    // A word once on page 3 gives 301, twice there 602, and once each on pages 1 and 3 gives 402,
    // so a repeated or misplaced text cannot match the expected value.
    for (int page = 1; page <= 4; ++page)
        for (const QString& word : PageWords(pdf, page))
            seen[word] += page * 100 + 1; // the page and the count in one number
    for (int row = 0; row < 60; ++row)
        for (int col = 0; col < 10; ++col) {
            // Pages run across, then down: R52C7 lies in the second band both ways, 3 + 1 = page
            // 4.
            const int page = (row < 52 ? 1 : 3) + (col < 7 ? 0 : 1);
            EXPECT_EQ(seen.value(QStringLiteral("R%1C%2").arg(row).arg(col)), page * 100 + 1)
                << row << "," << col;
        }
}

TEST_F(ReportPrintJobTest, HeadRowsHeadEveryPageOfTheirColumns)
{
    if (!HavePopplerTools())
        GTEST_SKIP() << "poppler-utils not installed";
    FillNamedCells(m_model, 60, 10);
    m_model.pageSetup.headLinesOn = 1;
    m_model.pageSetup.headFirst = 0;
    m_model.pageSetup.headLast = 1;
    const QString pdf = WritePdf();
    for (int page = 1; page <= 4; ++page) {
        const QStringList words = PageWords(pdf, page);
        // Odd pages hold columns 0-6 and even ones 7-9. A head text must appear exactly once on
        // the pages of its column, also on page 1, where the head rows are not printed again in
        // the body.
        const bool left = page % 2 == 1;
        for (int col = 0; col < 10; ++col)
            for (int row = 0; row < 2; ++row)
                EXPECT_EQ(words.count(QStringLiteral("R%1C%2").arg(row).arg(col)), (col < 7) == left ? 1 : 0)
                    << page << ": " << row << "," << col;
        // The head takes 30 points, leaving 752 for 50 body rows. As rows 0 and 1 are skipped in
        // the body, the first page still ends at row 51.
        EXPECT_EQ(words.contains(QStringLiteral("R51C0")), page == 1);
        EXPECT_EQ(words.contains(QStringLiteral("R52C0")), page == 3);
    }
}

TEST_F(ReportPrintJobTest, FailedFormulaPrintsItsMarkAndDataOnlyLeavesTableStyleTextsOut)
{
    if (!HavePopplerTools())
        GTEST_SKIP() << "poppler-utils not installed";
    FillNamedCells(m_model, 3, 3);
    m_model.At(0, 0).formulaState = 2;
    m_model.At(1, 1).type = 3;
    m_model.At(1, 1).text = QStringLiteral("Title");
    // Read at once, because the data-only PDF below is written to the same path.
    const QStringList all = PageWords(WritePdf(), 1);
    EXPECT_TRUE(all.contains(QString::fromUtf8("#错误公式")));
    EXPECT_FALSE(all.contains(QStringLiteral("R0C0")));
    EXPECT_TRUE(all.contains(QStringLiteral("Title")));

    PrintJobOptions dataOnly;
    dataOnly.dataOnly = true;
    const QStringList data = PageWords(WritePdf(dataOnly), 1);
    EXPECT_FALSE(data.contains(QStringLiteral("Title")));
    EXPECT_TRUE(data.contains(QStringLiteral("R2C2")));
}

TEST_F(ReportPrintJobTest, PdfThatCannotReplaceItsTargetLeavesTheTargetAsItWas)
{
    FillNamedCells(m_model, 3, 3);
    // A folder of the target's name cannot be replaced by a file.
    const QString target = m_folder.filePath(QStringLiteral("busy.pdf"));
    // The subfolder keeps the target from being empty and shows afterwards that its contents
    // survived.
    ASSERT_TRUE(QDir().mkpath(target + QStringLiteral("/inside")));
    CReportPrintJob job(m_model, {});
    QString error;
    EXPECT_EQ(PdfOutput::WritePdf(job, target, error), PdfOutput::Result::CopyFailed);
    EXPECT_EQ(error, QString::fromUtf8("PDF输出失败!"));
    EXPECT_TRUE(QFileInfo(target + QStringLiteral("/inside")).isDir());
    // Nothing but the target may remain, so a partly written PDF beside it would fail here.
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("busy.pdf")});

    // 560 + 25 of 595 points leave 10 across, too narrow to paginate, so the job fails before a
    // file appears at the target.
    m_model.pageSetup.marginLeft = 560;
    CReportPrintJob tooNarrow(m_model, {});
    EXPECT_EQ(PdfOutput::WritePdf(tooNarrow, m_folder.filePath(QStringLiteral("new.pdf")), error),
              PdfOutput::Result::PrintFailed);
    EXPECT_EQ(error, QString::fromUtf8("纸张或者是页面设置不合理，无法打印"));
    EXPECT_FALSE(QFile::exists(m_folder.filePath(QStringLiteral("new.pdf"))));
}

} // namespace
