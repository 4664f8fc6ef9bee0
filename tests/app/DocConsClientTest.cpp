// The consolidated-statements companion over a real report document rebuilds the report, saves it and writes
// its upload files as the client files do over the in-memory document of their tests.
#include "app/DocConsClient.h"
#include "tests/document/DocumentRoadFixture.h"

#include <QDir>

namespace {

// A sample with one worksheet "balance" of 4 x 3 cells, twelve periods and the aliases cash (B3) and rate (B4).
const char kSample[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Sample SampleID=\"S01\" SampleName=\"合并样表\">"
    "<Workbook><Styles><Style ss:ID=\"Default\"/></Styles>"
    "<Worksheet ss:Name=\"balance\"><Table ss:ExpandedColumnCount=\"3\" ss:ExpandedRowCount=\"4\">"
    "<Row><Cell><Data ss:Type=\"String\">资产负债表</Data></Cell></Row></Table></Worksheet></Workbook>"
    "<Period><P/><P/><P/><P/><P/><P/><P/><P/><P/><P/><P/><P/></Period>"
    "<SampleAlias><SName>cash</SName><CellCoor>balance!B3</CellCoor><SName>rate</SName>"
    "<CellCoor>balance!B4</CellCoor></SampleAlias></Sample>";

// Puts the companion's work folder inside the test's own folder through ZAQ_WORK_DIR and writes
// the input files that the client reads. The test lays out a sample and two downloads beside a
// small report, lets the client rebuild the open document from them, then checks the document, the
// saved copy and an upload file in turn.
class DocConsClientTest : public DocumentRoadTest
{
protected:
    void SetUp() override
    {
        DocumentRoadTest::SetUp();
        m_keptWorkDir = qgetenv("ZAQ_WORK_DIR");
        qputenv("ZAQ_WORK_DIR", PathOf(QStringLiteral("work")).toLocal8Bit());
    }
    void TearDown() override
    {
        qputenv("ZAQ_WORK_DIR", m_keptWorkDir);
        DocumentRoadTest::TearDown();
    }
    // The ASSERT macros return from this helper alone. A failure here marks the test as failed,
    // but the caller carries on with its next line.
    static void Write(const QString& path, const QByteArray& bytes)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // Each element in `values` is named after an alias of the sample, so <cash> is meant for cell
    // B3 and <rate> for B4 of the sheet "balance".
    static void WriteDownload(const QString& report, const QString& name, const QByteArray& values)
    {
        Write(CConsClientFile::GetDownloadFolder(report) + u'/' + name,
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ReportData><SampleData>" + values +
                  "</SampleData></ReportData>");
    }

    QByteArray m_keptWorkDir;
};

TEST_F(DocConsClientTest, TheDocumentIsRebuiltSavedAndUploadedAsTheInMemoryDocumentIs)
{
    ASSERT_TRUE(QDir().mkpath(PathOf(QStringLiteral("hbbb/北方厂(0301)/2024"))));
    // The report starts as 2 rows by 2 columns with one page, smaller than the sample, so the
    // later size checks can tell a rebuilt report from the old one.
    const QString report =
        MakeReport(QStringLiteral("hbbb/北方厂(0301)/2024/balance.rep"), 2, 2, 1, {}, {}, {});
    Write(CConsClientFile::GetSampleWorkbookPath(report), kSample);
    WriteDownload(report, QStringLiteral("2024-01-01.xml"), "<cash>100.5</cash>");
    WriteDownload(report, QStringLiteral("2024-02-01.xml"), "<cash>7</cash><rate>0.25</rate>");

    // A separate client file object examines the report first. Its two answers, whether the report
    // must be created and whether the format changed, are handed to LoadSampleData below.
    CConsClientFile opening;
    ASSERT_TRUE(opening.OpenReport(report));
    CZaqsDoc* document = Open(report);
    ASSERT_NE(document, nullptr);
    CDocConsClient client(*document);
    ASSERT_TRUE(client.LoadSampleData(report, opening.MustCreateReport(), opening.IsFormatChanged()))
        << Shown().toStdString();

    EXPECT_EQ(document->GetFileKind(), CConsClientFile::kConsolidationMarker);
    EXPECT_TRUE(document->IsDataState());
    CTable& table = *document->GetTable();
    // The size comes from the sample's ss:ExpandedRowCount and ss:ExpandedColumnCount, not from
    // its single written cell.
    EXPECT_EQ(table.File().GetRowCount(), 4);
    EXPECT_EQ(table.File().GetColumnCount(), 3);
    ASSERT_EQ(table.GetPageCount(), 2u) << "the first download fills the blank page, the second appends one";
    EXPECT_EQ(document->GetCurrentPage(), 2) << "the tabs show the last page";
    EXPECT_EQ(document->ConsClientPageDates(), (QStringList{QStringLiteral("2024-1-0"), QStringLiteral("2024-2-0")}));
    EXPECT_DOUBLE_EQ(NumberInCopy(report, QStringLiteral("B3")), 100.5) << "the rebuilt report was saved";

    EXPECT_TRUE(client.ValidateReport());
    EXPECT_TRUE(client.WritePages(report));
    QFile upload(CConsClientFile::GetUploadFolder(report) + QStringLiteral("/2024-02-01.xml"));
    ASSERT_TRUE(upload.open(QIODevice::ReadOnly));
    const QByteArray bytes = upload.readAll();
    // Values go out with six decimals: the 7 read from the February download returns as 7.000000,
    // and 0.25 as 0.250000.
    EXPECT_TRUE(bytes.contains("<cash>7.000000</cash>")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("<rate>0.250000</rate>")) << bytes.toStdString();
}

} // namespace
