// The report document's exchange commands with the program's data exchange: the XML imports the main frame
// sends to a new report (the report of an XML exchange file comes whole and the document is redrawn in data
// state; an XML Spreadsheet sizes the report; a file that does not load leaves the new report untouched), and
// the export of a report to another financial software's set with scripted answers.
#include "document/CommandIds.h"
#include "document/CommandRoute.h"
#include "exchange/DataExchange.h"
#include "exchange/DataImportService.h"
#include "exchange/ExchangeMenuCommands.h"
#include "exchange/XmlExchange.h"
#include "tests/document/DocumentRoadFixture.h"
#include "tests/fakes/FakeReportView.h"
#include "tests/model/OpenedTable.h"

namespace {

// Runs exchange commands through the command route on a new document that has a fake view and
// scripted dialogs. The services are installed for the fixture's scope before the document is
// created, and each test then checks the table, the document's state flags, the recorded view
// calls or the dialog requests.
class DocumentExchangeCommandsTest : public DocumentRoadTest
{
protected:
    void SetUp() override
    {
        DocumentRoadTest::SetUp();
        m_services.UseDataExchange(std::make_unique<CDataExchange>());
        m_services.UseImportService(std::make_unique<CDataImportService>());
        // The services own the fake dialogs. The fixture keeps a plain pointer, for scripting
        // answers and reading back the requests.
        m_pDialogs = &m_services.UseAppDialogs(std::make_unique<CFakeAppDialogs>());
        ASSERT_TRUE(m_doc.OnNewDocument());
        m_doc.AddView(&m_view);
    }
    void TearDown() override
    {
        // m_view is declared after m_doc and so is destroyed first. Removing it here keeps the
        // document from holding a pointer to a destroyed view.
        m_doc.RemoveView(&m_view);
        DocumentRoadTest::TearDown();
    }
    // The command takes no argument, so the path travels through the pending import path, which
    // must be set before Execute. Clearing the modified flag and the recorded calls makes later
    // checks show the effects of this import alone. True means that the command was handled, not
    // that the file loaded: the unreadable workbook below also returns true.
    bool Import(int command, const QString& path)
    {
        XmlExchange::SetPendingImportPath(path);
        m_doc.SetModifiedFlag(false);
        m_view.calls.clear();
        return CCommandRoute({&m_doc}).Execute(command);
    }
    QString WriteText(const QString& name, const QByteArray& text)
    {
        QFile file(PathOf(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        // The file is closed when `file` goes out of scope on return, so the whole text is on disk
        // before a command reads it.
        return file.fileName();
    }
    CTable& Table() { return *m_doc.GetTable(); }
    CellValue Cell(int row, int col, quint32 page)
    {
        CellValue value;
        // EXPECT is used because an ASSERT cannot return from a function that has a result. On
        // failure the caller gets the value as the call left it.
        EXPECT_EQ(Table().GetCellValue(value, row, col, page), 0);
        return value;
    }
    int Rows() { return int(Table().File().GetRowCount()); }
    int Columns() { return int(Table().File().GetColumnCount()); }

    CZaqsDoc m_doc;
    CFakeReportView m_view;
    CFakeAppDialogs* m_pDialogs = nullptr;
};

TEST_F(DocumentExchangeCommandsTest, AnExchangeFileComesWholeIntoTheNewReport)
{
    // The source has 3 rows, 2 columns and 3 pages. The callback gives the last cell a different
    // number on each page, 1.5, 3 and 4.5, so a lost or swapped page would show.
    const QString source = MakeReport(QStringLiteral("source.rep"), 3, 2, 3, {}, nullptr, [](CTable& table, quint32 page) {
        EXPECT_EQ(table.SetCellValue(CellValue::OfNumber(page * 1.5), 3, 2, page), TableStatus::kOk);
    });
    const std::unique_ptr<CTable> sourceTable = OpenedTable(source);
    XmlExchange::ExportSettings settings;
    // Without all pages in the exchange file, the page count of 3 checked after the import could
    // not be proved.
    settings.allPages = true;
    const QString xml = PathOf(QStringLiteral("report.xml"));
    ASSERT_EQ(XmlExchange::WriteReport(*sourceTable, source, settings, xml), 1);

    ASSERT_TRUE(Import(CommandId::ImportReportXml, xml));
    // This must stop the test on failure, since the loop below reads pages 1 to 3.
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

TEST_F(DocumentExchangeCommandsTest, AnXmlSpreadsheetSizesTheNewReportAndAnUnreadableOneLeavesItAlone)
{
    const int rowsBefore = Rows();
    ASSERT_TRUE(Import(CommandId::ImportSpreadsheetXml, WriteText(QStringLiteral("bad.xml"), "<Workbook><Worksheet>")));
    EXPECT_EQ(m_pHost->m_messages.last(), QStringLiteral("不支持该格式的XML文件"));
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_FALSE(m_doc.IsDataState());
    EXPECT_EQ(Rows(), rowsBefore);
    // Import emptied the call list just before the command, so an empty list here means the failed
    // import did not touch the view.
    EXPECT_TRUE(m_view.calls.isEmpty()) << m_view.calls.join(u',').toStdString();

    // The table declares 6 rows and 4 columns but writes one cell, so the size checked below can
    // come only from the declared counts.
    const QString workbook = WriteText(
        QStringLiteral("book.xml"),
        "<?xml version=\"1.0\"?><Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
        "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet ss:Name=\"Sheet1\">"
        "<Table ss:ExpandedColumnCount=\"4\" ss:ExpandedRowCount=\"6\"><Row><Cell><Data ss:Type=\"String\">项目"
        "</Data></Cell></Row></Table></Worksheet></Workbook>");
    ASSERT_TRUE(Import(CommandId::ImportSpreadsheetXml, workbook));
    EXPECT_EQ(Rows(), 6);
    EXPECT_EQ(Columns(), 4);
    EXPECT_EQ(Cell(1, 1, Table().GetCurrentPage()).text, QStringLiteral("项目"));
    EXPECT_TRUE(m_doc.IsDataState());
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(DocumentExchangeCommandsTest, AReportJoinsASetUnderTheNameTypedForTheIndexFolder)
{
    // The number is stored on page 1 in data state, and the document then goes back to format
    // state, so that the data state seen after the export is the export's own doing. The two
    // switches report success with a nonzero result, while SetCellValue reports it with 0.
    ASSERT_NE(m_doc.SwitchToDataState(false), 0);
    ASSERT_EQ(Table().SetCellValue(CellValue::OfNumber(12.25), 2, 1, 1), 0);
    ASSERT_NE(m_doc.SwitchToFormatState(), 0);
    const QString index = PathOf(QStringLiteral("set.ini"));

    // Cancel in either dialog writes nothing.
    m_pDialogs->ScriptCancel("ChooseFile");
    m_pDialogs->Script("ChooseFile", index);
    m_pDialogs->ScriptCancel("AskExportFileName");
    for (int attempt = 0; attempt < 2; ++attempt)
        ASSERT_TRUE(CCommandRoute({&m_doc}).Execute(CommandId::ExportOtherSoftware));
    EXPECT_EQ(m_pDialogs->CallNames(),
              (QStringList{QStringLiteral("ChooseFile"), QStringLiteral("ChooseFile"), QStringLiteral("AskExportFileName")}));
    EXPECT_FALSE(QFileInfo::exists(index));
    EXPECT_FALSE(m_doc.IsDataState());

    m_pDialogs->Script("ChooseFile", index);
    m_pDialogs->Script("AskExportFileName", QStringLiteral("资产表.txt"));
    ASSERT_TRUE(CCommandRoute({&m_doc}).Execute(CommandId::ExportOtherSoftware));
    // Requests are counted from 0 over the whole test. The cancelled attempts took 0 to 2, so this
    // file choice is 3 and the name question after it is 4.
    const FileDialogRequest asked = m_pDialogs->RequestOf<FileDialogRequest>(3);
    EXPECT_EQ(asked.mode, 4);
    EXPECT_EQ(asked.title, QStringLiteral("报表导出"));
    EXPECT_EQ(asked.filter, QStringLiteral("初始化文件 (*.ini)|*.ini||"));
    // The name dialog is given the folder of the chosen index file, and the exported text file
    // appears in that same folder.
    EXPECT_EQ(m_pDialogs->RequestOf<QString>(4), QFileInfo(index).absolutePath());
    EXPECT_TRUE(m_doc.IsDataState());
    EXPECT_TRUE(QFileInfo::exists(PathOf(QStringLiteral("资产表.txt"))));

    // The set reads back into a new report document as the main frame's import makes it.
    CZaqsDoc imported;
    ASSERT_TRUE(imported.OnNewDocument());
    // Both callbacks hold `imported` by reference, so it has to outlive the ImportSet call. One
    // supplies the table to fill, the other redraws the document afterwards.
    ExchangeMenuCommands::NewReport newReport{[&imported] { return imported.GetTable(); },
                                              [&imported] { imported.RefreshAfterImport(); }};
    QStringList offered;
    // The chooser records the names offered and answers 0, the position of the single report in
    // the set. The result 1 is the success value expected here.
    ASSERT_EQ(ExchangeMenuCommands::ImportSet(index,
                                              [&](const QStringList& names, const QStringList&) {
                                                  offered = names;
                                                  return 0;
                                              },
                                              newReport),
              1);
    // The set lists the report without the .txt extension that was typed at export.
    EXPECT_EQ(offered, QStringList{QStringLiteral("资产表")});
    EXPECT_TRUE(imported.IsDataState());
    CellValue value;
    ASSERT_EQ(imported.GetTable()->GetCellValue(value, 2, 1, 1), 0);
    // The number written to row 2, column 1 of page 1 before the export has made the full trip
    // through the text file.
    EXPECT_DOUBLE_EQ(value.number, 12.25);
}

} // namespace
