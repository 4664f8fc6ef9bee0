// HTML pages of a report: their text, what ssconvert reads back, and the overwrite question.
#include "ExchangeFixture.h"

#include "exchange/HtmlExporter.h"
#include "tests/model/ServicesTestSupport.h"

#include <QDir>
#include <QFile>

namespace {

class HtmlExportTest : public ExchangeFixture
{
protected:
    // A file that cannot be opened records a failure with its path, but the test goes on and gets
    // an empty string. EXPECT is needed here because the ASSERT macros return without a value and
    // so do not compile in a function that returns one.
    static QString ReadUtf8(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return QString::fromUtf8(file.readAll());
    }
};

// NumberText is called straight on the class, so this test needs no report. The four cases switch
// separators, currency sign and percent sign on and off separately, then together.
TEST_F(HtmlExportTest, NumbersFollowTheCellsFlagsWithTheCurrencyBeforeTheSign)
{
    // With all three flags on, the order is sign of currency, minus, grouped digits, percent. The
    // value is not scaled here: -1234.5 keeps its size and its 2 decimals.
    EXPECT_EQ(CHtmlExporter::NumberText(-1234.5, 2, true, true, true, 0, 0), QStringLiteral("￥-1,234.50%"));
    EXPECT_EQ(CHtmlExporter::NumberText(1234, 0, true, false, false, 0, 1), QStringLiteral("1,234"));
    // With 1 as the last argument the percent is scaled: 0.25 becomes 25, and two of the 4
    // decimals are used up by the shift, which leaves 25.00.
    EXPECT_EQ(CHtmlExporter::NumberText(0.25, 4, false, false, true, 0, 1), QStringLiteral("25.00%"));
    // The sixth argument picks the currency sign: 0 gave ￥ above, 4 gives ／. One decimal pads 5 to
    // 5.0.
    EXPECT_EQ(CHtmlExporter::NumberText(5, 1, false, true, false, 4, 1), QStringLiteral("／5.0"));
}

TEST_F(HtmlExportTest, AllPagesGoIntoTheHtmlFolderAndSsconvertReadsTheEscapedTexts)
{
    auto table = SampleReport(QStringLiteral("bs.rep"));
    // The exporter is handed a path and not the table, so the values have to be on disk before
    // SetSourceReport.
    ASSERT_EQ(table->Flush(), TableStatus::kOk);
    QDir(m_dir.path()).mkdir(QStringLiteral("html"));
    CHtmlExporter exporter;
    // Page 0 asks for all pages. With no target path set, they go to the html folder beside the
    // report, named after report and page: page 2 of bs.rep becomes html/bs_2.html.
    ASSERT_EQ(exporter.SetSourceReport(table->GetPathName(), 0), 1);
    ASSERT_EQ(exporter.ExportReportToHtml(), 1);
    for (int page = 1; page <= 3; ++page)
        EXPECT_TRUE(QFile::exists(PathOf(QStringLiteral("html/bs_%1.html").arg(page))));

    const QString html = ReadUtf8(PathOf(QStringLiteral("html/bs_2.html")));
    EXPECT_TRUE(html.contains(QStringLiteral("charset=utf-8")));
    EXPECT_TRUE(html.contains(QStringLiteral("<TITLE>TarvikZAQ报表 - [bs_2.html]</TITLE>")));
    // The cell holds <a&b>. Unescaped, a browser would take it for a tag and the text would vanish
    // from the page.
    EXPECT_TRUE(html.contains(QStringLiteral("第2页 &lt;a&amp;b&gt;")));
    // These are plain substring comparisons, so the odd spacing around the equals sign of ROWSPAN
    // is part of what is expected.
    EXPECT_TRUE(html.contains(QStringLiteral("COLSPAN=\"4\" ROWSPAN = \"1\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("2,003.75")));
    EXPECT_TRUE(html.contains(QStringLiteral("2025 年")));
    EXPECT_TRUE(html.contains(QStringLiteral("<B><FONT SIZE=\"3\" FACE=\"宋体\">资产负债表</FONT></B>")));

    const QString csv = PathOf(QStringLiteral("page2.csv"));
    // A second opinion from a foreign reader: ssconvert has to parse the page as HTML and undo the
    // escapes, so the CSV shows <a&b> again. The import type is named so that it does not have to
    // be guessed from the file.
    Run(QStringLiteral("ssconvert"), {QStringLiteral("--import-type=Gnumeric_html:html"),
                                      PathOf(QStringLiteral("html/bs_2.html")), csv});
    const QString read = ReadUtf8(csv);
    EXPECT_TRUE(read.contains(QStringLiteral("第2页 <a&b>"))) << read.toStdString();
    EXPECT_TRUE(read.contains(QStringLiteral("资产负债表"))) << read.toStdString();
}

TEST_F(HtmlExportTest, ExistingFilesAreAskedAboutOnceWithTheBoxTicked)
{
    auto table = SampleReport(QStringLiteral("bs.rep"));
    ASSERT_EQ(table->Flush(), TableStatus::kOk);
    QDir(m_dir.path()).mkdir(QStringLiteral("html"));
    // All three page files exist beforehand, so without the ticked box the question would come up
    // three times.
    for (int page = 1; page <= 3; ++page) {
        QFile old(PathOf(QStringLiteral("html/bs_%1.html").arg(page)));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    int asked = 0;
    // The answer is no, and applyToAll extends it to the remaining pages. The count therefore
    // stays at 1, and page 3 keeps its old content although nobody was asked about it.
    CHtmlExporter::SetOverwriteAsker([&](const QString& text, bool& applyToAll) {
        ++asked;
        EXPECT_TRUE(text.endsWith(QStringLiteral("文件已经存在，是否覆盖")));
        applyToAll = true;
        return false;
    });
    CHtmlExporter exporter;
    ASSERT_EQ(exporter.SetSourceReport(table->GetPathName(), 0), 1);
    // Declining to overwrite is a choice and not a failure, so the export still returns 1.
    ASSERT_EQ(exporter.ExportReportToHtml(), 1);
    // The asker belongs to the class, not to one exporter, and this one holds a reference to the
    // local counter. It has to be taken out before the test returns.
    CHtmlExporter::SetOverwriteAsker({});
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(ReadUtf8(PathOf(QStringLiteral("html/bs_3.html"))), QStringLiteral("old"));
}

TEST_F(HtmlExportTest, OnePageToAChosenFileAndRefusedPages)
{
    auto table = SampleReport(QStringLiteral("bs.rep"));
    ASSERT_EQ(table->Flush(), TableStatus::kOk);
    CHtmlExporter exporter;
    EXPECT_EQ(exporter.ExportReportToHtml(), 0); // no source yet
    EXPECT_EQ(exporter.SetSourceReport(QString(), 1), 0);
    // The report has three pages, so page 4 is refused. The refusals do not spoil the exporter:
    // the same object accepts page 3 next.
    EXPECT_EQ(exporter.SetSourceReport(table->GetPathName(), 4), 0);
    ASSERT_EQ(exporter.SetSourceReport(table->GetPathName(), 3), 1);
    // A target without an extension gets .htm, while the pages in the html folder end in .html.
    ASSERT_EQ(exporter.SetTargetPath(PathOf(QStringLiteral("third"))), 1);
    ASSERT_EQ(exporter.ExportReportToHtml(), 1);
    EXPECT_TRUE(ReadUtf8(PathOf(QStringLiteral("third.htm"))).contains(QStringLiteral("第3页 &lt;a&amp;b&gt;")));
}

TEST_F(HtmlExportTest, APageFileThatCannotBeWrittenIsShownAndFailsTheExport)
{
    // The host is moved into the services, and the reference kept here is used to read the
    // messages it has recorded.
    CRecordingUiHost& host = m_services.UseUiHost(std::make_unique<CRecordingUiHost>());
    auto table = SampleReport(QStringLiteral("bs.rep"));
    ASSERT_EQ(table->Flush(), TableStatus::kOk);
    // A folder in the place of the second page's file: no write can replace it, not even as root.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("html/bs_2.html")));
    // Something already exists under the name of page 2, so the answer has to be yes for the
    // export to go on and attempt the write.
    CHtmlExporter::SetOverwriteAsker([](const QString&, bool&) { return true; });
    CHtmlExporter exporter;
    ASSERT_EQ(exporter.SetSourceReport(table->GetPathName(), 0), 1);
    // One failed page makes the whole result 0, even though the loop carries on with page 3.
    EXPECT_EQ(exporter.ExportReportToHtml(), 0);
    CHtmlExporter::SetOverwriteAsker({});
    EXPECT_EQ(host.m_messages,
              QStringList{QStringLiteral("创建文件 ") + QDir::toNativeSeparators(PathOf(QStringLiteral("html/bs_2.html"))) +
                          QStringLiteral(" 失败!")});
    // The other pages are still written.
    EXPECT_TRUE(QFileInfo(PathOf(QStringLiteral("html/bs_1.html"))).isFile());
    EXPECT_TRUE(QFileInfo(PathOf(QStringLiteral("html/bs_3.html"))).isFile());
}

TEST_F(HtmlExportTest, ABlockInTheLastRowsAndAYearOfZero)
{
    using namespace AreaProperty;
    auto table = NewFormat(3, 3, QStringLiteral("block.rep"));
    // The block covers B2 to C3 and so reaches the last row and the last column of the 3 by 3
    // sheet.
    ASSERT_EQ(table->CombineCells(Area(2, 2, 3, 3)), TableStatus::kOk);
    int keywordRow = 1, keywordCol = 1;
    ASSERT_EQ(table->AccessKeywordCell(1, ReportLayout::KeywordKind::kYear, keywordRow, keywordCol), TableStatus::kOk);
    ASSERT_EQ(table->LeaveFormatState(0), TableStatus::kOk);
    if (table->GetPageCount() == 0) {
        ASSERT_EQ(table->AppendRowsColsPages(1, TableStructure::kPages), TableStatus::kOk);
    }
    ASSERT_EQ(table->SetPageKeyword(ReportLayout::KeywordKind::kYear, CellValue::OfNumber(0), 1, false), TableStatus::kOk);
    ASSERT_EQ(table->Flush(), TableStatus::kOk);
    CHtmlExporter exporter;
    ASSERT_EQ(exporter.SetSourceReport(table->GetPathName(), 1), 1);
    ASSERT_EQ(exporter.SetTargetPath(PathOf(QStringLiteral("block"))), 1);
    ASSERT_EQ(exporter.ExportReportToHtml(), 1);
    const QString html = ReadUtf8(PathOf(QStringLiteral("block.htm")));
    EXPECT_EQ(html.count(QStringLiteral("<TD ")), 6); // three in row 1, A2 and the block, A3
    const qsizetype block = html.indexOf(QStringLiteral("COLSPAN=\"2\" ROWSPAN = \"2\""));
    ASSERT_GE(block, 0);
    // Cuts out the rest of the block's own tag, up to its closing bracket, so that a border on
    // some other cell cannot satisfy the next line.
    const QString cell = html.mid(block, html.indexOf(u'>', block) - block);
    EXPECT_TRUE(cell.contains(QStringLiteral("border-bottom"))) << cell.toStdString();
    // A year of 0 leaves just 年 in the cell, where the sample report with a year shows 2025 年.
    EXPECT_TRUE(html.contains(QStringLiteral("FACE=\"宋体\">年</FONT>"))) << html.toStdString();
}

} // namespace
