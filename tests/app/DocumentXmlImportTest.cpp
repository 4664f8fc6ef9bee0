// The XML imports the main frame sends to a new report, run by the report document with the program's data
// exchange: the report of an XML exchange file comes whole and the document is redrawn in data state; an XML
// Spreadsheet sizes the report; a file that does not load leaves the new report untouched.
#include "document/CommandIds.h"
#include "document/CommandRoute.h"
#include "exchange/ExchangeInstall.h"
#include "exchange/XmlExchange.h"
#include "tests/document/DocumentRoadFixture.h"
#include "tests/fakes/FakeReportView.h"

namespace {

// Runs the import commands with the data exchange installed in the global services, not in a scope
// belonging to the fixture. What SetUp installs therefore stays in place until TearDown replaces
// the factory, and the order of the steps in TearDown matters for the view as well.
class DocumentXmlImportTest : public DocumentRoadTest
{
protected:
    void SetUp() override
    {
        DocumentRoadTest::SetUp();
        // The exchange is installed before the document is created, so the document works with it
        // from the start.
        InstallDataExchange();
        ASSERT_TRUE(m_doc.OnNewDocument());
        m_doc.AddView(&m_view);
    }
    void TearDown() override
    {
        // The view is a member declared after the document and is destroyed before it, so it has
        // to be detached while both still exist.
        m_doc.RemoveView(&m_view);
        // The factory is global and would outlast this test. Putting the basic exchange back keeps
        // later tests in the same program from running with the full one.
        GlobalServices().SetDataExchangeFactory([] { return std::make_unique<CBasicDataExchange>(); });
        DocumentRoadTest::TearDown();
    }
    bool Import(int command, const QString& path)
    {
        XmlExchange::SetPendingImportPath(path);
        m_doc.SetModifiedFlag(false);
        m_view.calls.clear();
        // The result tells that a target took the command. A file that fails to load still gives
        // true, so the tests judge success by the table and the state flags.
        return CCommandRoute({&m_doc}).Execute(command);
    }
    QString WriteText(const QString& name, const QByteArray& text)
    {
        QFile file(PathOf(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    }
    CTable& Table() { return *m_doc.GetTable(); }
    CellValue Cell(int row, int col, quint32 page)
    {
        CellValue value;
        EXPECT_EQ(Table().GetCellValue(value, row, col, page), 0);
        return value;
    }
    int Rows() { return int(Table().File().GetRowCount()); }
    int Columns() { return int(Table().File().GetColumnCount()); }

    CZaqsDoc m_doc;
    CFakeReportView m_view;
};

TEST_F(DocumentXmlImportTest, AnExchangeFileComesWholeIntoTheNewReport)
{
    // Cell (3, 2) receives 1.5, 3 and 4.5 on pages 1, 2 and 3, so the loop after the import can
    // tell the pages apart.
    const QString source = MakeReport(QStringLiteral("source.rep"), 3, 2, 3, {}, nullptr, [](CTable& table, quint32 page) {
        table.SetCellValue(CellValue::OfNumber(page * 1.5), 3, 2, page);
    });
    CTable sourceTable(source);
    // A constructor returns no status, so an error from opening the source is fetched here. 0
    // means that there was none and the table can be exported.
    ASSERT_EQ(CTable::ThrowPendingTableError(), 0);
    XmlExchange::ExportSettings settings;
    settings.allPages = true;
    const QString xml = PathOf(QStringLiteral("report.xml"));
    ASSERT_EQ(XmlExchange::WriteReport(sourceTable, source, settings, xml), 1);

    ASSERT_TRUE(Import(CommandId::ImportReportXml, xml));
    ASSERT_EQ(Table().GetPageCount(), 3u);
    for (quint32 page = 1; page <= 3; ++page)
        EXPECT_DOUBLE_EQ(Cell(3, 2, page).number, page * 1.5) << page;
    EXPECT_TRUE(m_doc.IsDataState());
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_TRUE(m_view.calls.contains(QStringLiteral("ResetScrollRanges"))) << m_view.calls.join(u',').toStdString();

    // A damaged file stops at the format pass: no refresh, no data state.
    CZaqsDoc other;
    ASSERT_TRUE(other.OnNewDocument());
    XmlExchange::SetPendingImportPath(WriteText(QStringLiteral("broken.xml"), "<izaq_export><broken"));
    ASSERT_TRUE(CCommandRoute({&other}).Execute(CommandId::ImportReportXml));
    EXPECT_FALSE(other.IsDataState());
    EXPECT_EQ(other.GetTable()->GetPageCount(), 0u);
}

TEST_F(DocumentXmlImportTest, AnXmlSpreadsheetSizesTheNewReportAndAnUnreadableOneLeavesItAlone)
{
    // The row count is taken before the failed import, so the test does not depend on the default
    // size of a new report.
    const int rowsBefore = Rows();
    ASSERT_TRUE(Import(CommandId::ImportSpreadsheetXml, WriteText(QStringLiteral("bad.xml"), "<Workbook><Worksheet>")));
    EXPECT_EQ(m_pHost->m_messages.last(), QStringLiteral("不支持该格式的XML文件"));
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_FALSE(m_doc.IsDataState());
    EXPECT_EQ(Rows(), rowsBefore);
    EXPECT_TRUE(m_view.calls.isEmpty()) << m_view.calls.join(u',').toStdString();

    const QString workbook = WriteText(
        QStringLiteral("book.xml"),
        "<?xml version=\"1.0\"?><Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
        "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet ss:Name=\"Sheet1\">"
        "<Table ss:ExpandedColumnCount=\"4\" ss:ExpandedRowCount=\"6\"><Row><Cell><Data ss:Type=\"String\">项目"
        "</Data></Cell></Row></Table></Worksheet></Workbook>");
    // The same document takes the good workbook after the bad one, which also shows that the
    // failed import left it usable.
    ASSERT_TRUE(Import(CommandId::ImportSpreadsheetXml, workbook));
    // 6 and 4 are the expanded counts declared by the table element; the workbook itself writes a
    // single cell.
    EXPECT_EQ(Rows(), 6);
    EXPECT_EQ(Columns(), 4);
    EXPECT_EQ(Cell(1, 1, Table().GetCurrentPage()).text, QStringLiteral("项目"));
    EXPECT_TRUE(m_doc.IsDataState());
    EXPECT_TRUE(m_doc.IsModified());
}

} // namespace
