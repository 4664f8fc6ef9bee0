// XML Spreadsheet 2003 worksheets read into report formats, the validation of a page against their rules, the
// two XML import commands and the ledger-formula test.
#include "exchange/ExcelTransfer.h"
#include "exchange/XmlExchange.h"
#include "exchange/XmlImportCommands.h"
#include "exchange/XmlSpreadsheetReader.h"
#include "model/AreaPropertyOp.h"
#include "model/ReportFileLayout.h"
#include "model/TableStatus.h"
#include "tests/exchange/ExchangeTestSupport.h"
#include "tests/model/CellAreas.h"

#include <QFile>

namespace {

using namespace AreaProperty;

// Workbook() puts these styles into each document, so a cell in any test can name them by ID. An
// ID that is missing here, such as "nosuch", stands for an unknown style.
const QString kStyles = QStringLiteral(R"(<Styles>
  <Style ss:ID="Default"/>
  <Style ss:ID="title"><Alignment ss:Horizontal="Center" ss:Vertical="Top" ss:WrapText="1"/>
    <Borders><Border ss:Position="Bottom" ss:LineStyle="Continuous" ss:Weight="2"/>
      <Border ss:Position="Left" ss:LineStyle="Continuous" ss:Weight="1"/></Borders>
    <Font ss:FontName="黑体" ss:Size="16" ss:Color="#FF0000" ss:Bold="1" ss:Underline="Single"/></Style>
  <Style ss:ID="money"><NumberFormat ss:Format="#,##0.00_ "/><Font ss:FontName="Tahoma" ss:Size="10"/></Style>
  <Style ss:ID="yuan"><NumberFormat ss:Format="￥#,##0.0_"/></Style>
  <Style ss:ID="percent"><NumberFormat ss:Format="Percent"/></Style>
  <Style ss:ID="plainpercent"><NumberFormat ss:Format="0.00%"/></Style>
</Styles>)");

// The period is placed before the styles, directly under Workbook, and the extra text after the
// table, inside the worksheet, where the validation rules belong. One arg() call fills in the four
// parts, so nothing inside an inserted part is taken for a place marker.
QString Workbook(const QString& table, const QString& extra = QString(), const QString& period = QString())
{
    return QStringLiteral("<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                          "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\" SampleID=\"S01\" "
                          "SampleName=\"资产负债表\">%1%2<Worksheet ss:Name=\"资产负债表\">%3%4</Worksheet></Workbook>")
        .arg(period, kStyles, table, extra);
}

// Read returns the report still in format state. A test that enters page values has to call
// LeaveFormatState(0) first, while the property and fixed text checks are made before that.
class XmlSpreadsheetTest : public ExchangeTest
{
protected:
    QString WriteWorkbook(const QString& text, const QString& name = QStringLiteral("book.xml"))
    {
        // The file is closed when the function returns, so its text is on disk before a reader
        // loads it. Calls that keep the default name write to the same file.
        const QString path = TempPath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return path;
    }

    // Reads the workbook's first worksheet into a new report in format state.
    std::unique_ptr<CTable> Read(CXmlSpreadsheetReader& reader, const QString& text, bool applySizes = true)
    {
        // The order is fixed: load the document, put the report into format state, then read the
        // worksheet into it. The report starts with 1 x 1 cells, so a larger size found later was
        // set by ReadTable. The counter gives each report of a test its own file name.
        EXPECT_EQ(reader.Load(WriteWorkbook(text)), 1);
        std::unique_ptr<CTable> table = NewReport(QStringLiteral("sheet%1.rep").arg(++m_nReports), 1, 1, 1);
        EXPECT_EQ(table->EnterFormatState(), TableStatus::kOk);
        EXPECT_TRUE(reader.ReadTable(reader.Worksheets().front(), *table, applySizes));
        return table;
    }

    static int Get(CTable& table, quint32 property, int row, int col)
    {
        // The start value of -1 keeps a read that sets nothing from matching an expected 0.
        int value = -1;
        EXPECT_EQ(AreaPropertyOp(table, 0, property, value, At(row, col)), TableStatus::kOk);
        return value;
    }
    int m_nReports = 0;

    static QString FixedText(CTable& table, int row, int col) { return table.File().TableStyleTextOf(row, col); }
    static quint16 Rows(CTable& table) { return quint16(table.File().GetRowCount()); }
    static quint16 Columns(CTable& table) { return quint16(table.File().GetColumnCount()); }
};

TEST_F(XmlSpreadsheetTest, TheSizeComesFromTheExpandedCountsOrFromTheElements)
{
    CXmlSpreadsheetReader reader;
    // The table has no Row or Column elements, so the size can come from the two counts alone.
    auto table = Read(reader, Workbook(QStringLiteral("<Table ss:ExpandedColumnCount=\"4\" ss:ExpandedRowCount=\"3\"/>")));
    EXPECT_EQ(Rows(*table), 3);
    EXPECT_EQ(Columns(*table), 4);
    // The last cell isn't described in the worksheet either, and still gets the default numeric
    // type and thousands separator.
    EXPECT_EQ(Get(*table, kThousands, 3, 4), 1);
    EXPECT_EQ(Get(*table, kDataType, 3, 4), 1);

    CXmlSpreadsheetReader counted;
    // Here the row count is missing. The five Row elements give 5 rows, and the 6 columns are the
    // declared 4 plus the 2 Column elements.
    auto other = Read(counted, Workbook(QStringLiteral("<Table ss:ExpandedColumnCount=\"4\"><Column/><Column/>"
                                                       "<Row/><Row/><Row/><Row/><Row/></Table>")));
    EXPECT_EQ(Rows(*other), 5);
    EXPECT_EQ(Columns(*other), 6);
}

TEST_F(XmlSpreadsheetTest, RowsCellsMergesAndDataFollowTheirIndexes)
{
    CXmlSpreadsheetReader reader;
    // In row 1 the title covers columns 1 to 3, so the next cell lands in column 4. The third Row
    // jumps to row 5 by its index, and its cells start at column 3. The money cell in column 5
    // would reach 5 + 3 = 8 in a table of 6 columns, so the row stops there and the cell after it
    // isn't placed.
    auto table = Read(reader, Workbook(QStringLiteral(
        "<Table ss:ExpandedColumnCount=\"6\" ss:ExpandedRowCount=\"8\">"
        "<Column ss:Width=\"80\"/><Column ss:Index=\"3\" ss:Width=\"40.6\"/>"
        "<Row ss:Height=\"30\"><Cell ss:StyleID=\"title\" ss:MergeAcross=\"2\"><Data ss:Type=\"String\">标题</Data></Cell>"
        "<Cell><Data ss:Type=\"Number\">12.5</Data></Cell></Row>"
        "<Row><Cell ss:MergeAcross=\"2\"><Data ss:Type=\"String\">a</Data></Cell><Cell ss:StyleID=\"nosuch\" "
        "ss:MergeAcross=\"1\"><Data ss:Type=\"String\">b</Data></Cell></Row>"
        "<Row ss:Index=\"5\"><Cell ss:Index=\"3\"><Data ss:Type=\"String\">c</Data></Cell><Cell/>"
        "<Cell ss:StyleID=\"money\" ss:MergeAcross=\"3\"><Data ss:Type=\"String\">too wide</Data></Cell>"
        "<Cell><Data ss:Type=\"String\">never</Data></Cell></Row></Table>")));
    CellRange combined;
    ASSERT_EQ(table->GetCombinedArea(At(1, 3), combined), 1);
    EXPECT_TRUE(combined.SameArea({{0, 1, 1}, {0, 1, 3}}));
    EXPECT_EQ(FixedText(*table, 1, 1), QStringLiteral("标题"));
    EXPECT_EQ(Get(*table, kDataType, 1, 4), 3);
    EXPECT_EQ(FixedText(*table, 1, 4), QStringLiteral("12.5")); // a number becomes a fixed text
    // Without a known style a cell is neither combined nor widened.
    EXPECT_EQ(table->GetCombinedArea(At(2, 2), combined), 0);
    EXPECT_EQ(FixedText(*table, 2, 1), QStringLiteral("a"));
    EXPECT_EQ(FixedText(*table, 2, 2), QStringLiteral("b"));
    EXPECT_EQ(FixedText(*table, 5, 3), QStringLiteral("c"));
    EXPECT_EQ(Get(*table, kDataType, 5, 4), 1); // a cell without data is numeric
    EXPECT_TRUE(FixedText(*table, 5, 5).isEmpty()); // reaches column 8: the row ends
    EXPECT_TRUE(FixedText(*table, 5, 6).isEmpty());
    qint16 width = 0;
    // The second argument chooses between columns (1) and rows (0). The second Column element has
    // index 3, so its width belongs to column 3, and 40.6 is rounded to 41.
    EXPECT_EQ(table->AccessRowColSize(0, 1, 3, width), TableStatus::kOk);
    EXPECT_EQ(width, 41);
    qint16 height = 0;
    EXPECT_EQ(table->AccessRowColSize(0, 0, 1, height), TableStatus::kOk);
    EXPECT_EQ(height, 30);
}

TEST_F(XmlSpreadsheetTest, StylesGiveAlignmentsLinesFontsAndNumberFlags)
{
    CXmlSpreadsheetReader reader;
    auto table = Read(reader, Workbook(QStringLiteral(
        "<Table ss:ExpandedColumnCount=\"5\" ss:ExpandedRowCount=\"2\"><Row>"
        "<Cell ss:StyleID=\"title\"><Data ss:Type=\"String\">t</Data></Cell><Cell ss:StyleID=\"money\"/>"
        "<Cell ss:StyleID=\"yuan\"/><Cell ss:StyleID=\"percent\"/><Cell ss:StyleID=\"plainpercent\"/></Row></Table>")));
    EXPECT_EQ(Get(*table, kHAlign, 1, 1), 2);
    EXPECT_EQ(Get(*table, kVAlign, 1, 1), 1);
    EXPECT_EQ(Get(*table, kWrap, 1, 1), 1);
    // A border's weight selects the line type: the bottom border of weight 2 becomes type 6 and
    // the left one of weight 1 becomes type 1. The left border of a cell in column 1 is stored as
    // the edge line of its row, not as a cell property.
    EXPECT_EQ(Get(*table, kBottomLine, 1, 1), 6);
    int left = -1;
    EXPECT_EQ(table->AccessEdgeLineType(0, 0, 1, left), TableStatus::kOk);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(Get(*table, kFontFace, 1, 1), 2);
    EXPECT_EQ(Get(*table, kFontSize, 1, 1), 5);
    EXPECT_EQ(Get(*table, kForeColor, 1, 1), 14);
    EXPECT_EQ(Get(*table, kFontStyle, 1, 1), 5); // bold underline
    EXPECT_EQ(Get(*table, kFontFace, 1, 2), 12); // Tahoma
    EXPECT_EQ(Get(*table, kFontSize, 1, 2), 1);
    // The decimals are taken from the number format: "#,##0.00_ " gives 2 and "￥#,##0.0_" gives 1,
    // where the yuan sign also sets the currency flag.
    EXPECT_EQ(Get(*table, kDecimals, 1, 2), 2);
    EXPECT_EQ(Get(*table, kCurrency, 1, 2), 0);
    EXPECT_EQ(Get(*table, kDecimals, 1, 3), 1);
    EXPECT_EQ(Get(*table, kCurrency, 1, 3), 1);
    // The named format "Percent" sets the percent flag and 4 decimals. The written pattern "0.00%"
    // does neither, and its cell keeps the decimals of one that has no style.
    EXPECT_EQ(Get(*table, kPercent, 1, 4), 1);
    EXPECT_EQ(Get(*table, kDecimals, 1, 4), 4);
    EXPECT_EQ(Get(*table, kPercent, 1, 5), 0);
    EXPECT_EQ(Get(*table, kDecimals, 1, 5), Get(*table, kDecimals, 2, 1)); // as a cell without a style
}

TEST_F(XmlSpreadsheetTest, TheMappingsOfNamesColoursAndSizes)
{
    // The comparison is by exact text: "#FF0000" gives 14, but the same colour in small letters
    // gives 1. An empty colour gives 0.
    const std::vector<std::pair<QString, int>> colours = {
        {QStringLiteral("#FF0000"), 14}, {QStringLiteral("#FF8000"), 13}, {QStringLiteral("#ff0000"), 1},
        {QStringLiteral("#800000"), 3},  {QString(), 0},                  {QStringLiteral("#C0C0C0"), 15}};
    for (const auto& [colour, index] : colours)
        EXPECT_EQ(CXmlSpreadsheetReader::ColourToIndex(colour), index) << colour.toStdString();
    // Several names may share an index, as Tahoma and Times New Roman do, so the index doesn't
    // lead back to one name. The @ in front of 黑体 counts as part of the name: with it the index is
    // 6, and the plain name gave 2 in the style test.
    EXPECT_EQ(CXmlSpreadsheetReader::FontNameToIndex(QStringLiteral("Tahoma")), 12);
    EXPECT_EQ(CXmlSpreadsheetReader::FontNameToIndex(QStringLiteral("Times New Roman")), 12);
    EXPECT_EQ(CXmlSpreadsheetReader::FontNameToIndex(QStringLiteral("Courier New")), 0);
    EXPECT_EQ(CXmlSpreadsheetReader::FontNameToIndex(QStringLiteral("@黑体")), 6);
    EXPECT_EQ(CXmlSpreadsheetReader::FontSizeToIndex(10), 1);
    // Sizes are grouped too, with 10 and 13 both giving 1. A size as large as 120 still gets an
    // index, 15.
    EXPECT_EQ(CXmlSpreadsheetReader::FontSizeToIndex(13), 1);
    EXPECT_EQ(CXmlSpreadsheetReader::FontSizeToIndex(120), 15);
}

TEST_F(XmlSpreadsheetTest, ThePeriodPlacesTheKeywords)
{
    namespace Kind = ReportLayout::KeywordKind;
    const QString table = QStringLiteral("<Table ss:ExpandedColumnCount=\"4\" ss:ExpandedRowCount=\"3\"/>");
    // The children carry no content, so their number alone decides the kind of period.
    auto period = [](int children) {
        return QStringLiteral("<Period>") + QStringLiteral("<P/>").repeated(children) + QStringLiteral("</Period>");
    };
    struct Case
    {
        int children;
        int kind;
        int monthCol;
    };
    // Twelve children mean monthly, 2 half-yearly, 3 annual and 4 quarterly. The year goes to row
    // 2, column 2 in each case. Column 3 takes the month for monthly and half-yearly reports and
    // the quarter for quarterly ones; a column of 0 means that the keyword isn't placed.
    for (const Case& c : {Case{12, CXmlSpreadsheetReader::kMonthly, 3}, Case{2, CXmlSpreadsheetReader::kHalfYearly, 3},
                          Case{3, CXmlSpreadsheetReader::kAnnual, 0}, Case{4, CXmlSpreadsheetReader::kQuarterly, 0}}) {
        CXmlSpreadsheetReader reader;
        auto report = Read(reader, Workbook(table, QString(), period(c.children)));
        EXPECT_EQ(reader.GetPeriodKind(), c.kind) << c.children;
        EXPECT_EQ(report->File().GetKeywordRow(Kind::kYear), 2);
        EXPECT_EQ(report->File().GetKeywordCol(Kind::kYear), 2);
        EXPECT_EQ(report->File().GetKeywordCol(Kind::kMonth), c.monthCol) << c.children;
        EXPECT_EQ(report->File().GetKeywordCol(Kind::kQuarter), c.children == 4 ? 3 : 0);
    }
    CXmlSpreadsheetReader none;
    // The returned report is dropped at once, because the checks below ask the reader alone.
    Read(none, Workbook(table));
    EXPECT_EQ(none.GetPeriodKind(), CXmlSpreadsheetReader::kNoPeriod);
    EXPECT_EQ(none.GetSampleId(), QStringLiteral("S01"));
    EXPECT_EQ(none.GetSampleName(), QStringLiteral("资产负债表"));
}

TEST_F(XmlSpreadsheetTest, APageIsCheckedAgainstTheRulesAndTheTwelveDigits)
{
    // The range covers rows 2 to 4 of column 3.
    const QString rule = QStringLiteral("<DataValidation><Range>R2C3:R4C3</Range><Min>0</Min><Max>100</Max>"
                                        "</DataValidation>");
    CXmlSpreadsheetReader reader;
    auto table = Read(reader, Workbook(QStringLiteral("<Table ss:ExpandedColumnCount=\"3\" ss:ExpandedRowCount=\"4\"/>"),
                                       rule));
    ASSERT_EQ(table->LeaveFormatState(0), TableStatus::kOk);
    const CXmlDoc::Element sheet = reader.Worksheets().front();
    SetNumber(*table, 2, 3, 1, 100);
    // CheckDataValidation gets the worksheet and a page number but no report: it checks the report
    // last read by this reader, which must therefore still exist. The value 100 equals Max and
    // passes.
    EXPECT_TRUE(reader.CheckDataValidation(sheet, 1));
    SetNumber(*table, 3, 3, 1, 150);
    EXPECT_FALSE(reader.CheckDataValidation(sheet, 1));
    EXPECT_EQ(Messages().last(), QStringLiteral("第1页第3行第3列必须大于0.000000小于100.000000"));
    // Row 3 is put right first, so that the next refusal can come from the digits alone. 2e12 has
    // 13 digits before the decimal point, and A1 lies outside the rule's range, so this limit
    // holds without a rule.
    SetNumber(*table, 3, 3, 1, 50);
    SetNumber(*table, 1, 1, 1, 2e12);
    EXPECT_FALSE(reader.CheckDataValidation(sheet, 1));
    EXPECT_EQ(Messages().last(), QStringLiteral("第1页第1行第1列小数点前请小于12位"));
    // With an empty worksheet element the check passes although A1 still holds 2e12, so the digit
    // limit is skipped along with the rules.
    EXPECT_TRUE(reader.CheckDataValidation(CXmlDoc::Element(), 1));
}

TEST_F(XmlSpreadsheetTest, PercentBoundsAreScaledOncePerRule)
{
    const QString rule = QStringLiteral("<DataValidation><Range>R1C1:R1C2</Range><Min>0</Min><Max>1</Max>"
                                        "<ErrorMessage>超出</ErrorMessage></DataValidation>");
    CXmlSpreadsheetReader reader;
    auto table = Read(reader, Workbook(QStringLiteral("<Table ss:ExpandedColumnCount=\"2\" ss:ExpandedRowCount=\"1\">"
                                                      "<Row><Cell ss:StyleID=\"percent\"/><Cell ss:StyleID=\"percent\"/>"
                                                      "</Row></Table>"),
                                       rule));
    ASSERT_EQ(table->LeaveFormatState(0), TableStatus::kOk);
    // A percent cell holds 90 for 90 %, while the rule is written as 0 to 1, so the bounds become
    // 0 to 100. The rule covers two percent cells: if the bounds were scaled again for the second,
    // Max would be 10000 and the 101 below would pass.
    SetNumber(*table, 1, 1, 1, 90);
    SetNumber(*table, 1, 2, 1, 100);
    EXPECT_TRUE(reader.CheckDataValidation(reader.Worksheets().front(), 1));
    SetNumber(*table, 1, 2, 1, 101);
    EXPECT_FALSE(reader.CheckDataValidation(reader.Worksheets().front(), 1));
    // The message shows the scaled bounds and is the built text, not the rule's own ErrorMessage.
    EXPECT_EQ(Messages().last(), QStringLiteral("第1页第1行第2列必须大于0.000000小于100.000000"));
}

TEST_F(XmlSpreadsheetTest, TheSpreadsheetImportCommandReadsTheFirstWorksheet)
{
    std::unique_ptr<CTable> table = NewReport(QStringLiteral("new.rep"), 1, 1, 1);
    int refreshed = 0;
    // The commands take no path argument; the file is named beforehand through
    // SetPendingImportPath. A document that doesn't parse gives a message and 0, and the refresh
    // callback isn't run.
    XmlExchange::SetPendingImportPath(WriteWorkbook(QStringLiteral("<Workbook><Worksheet>"), QStringLiteral("bad.xml")));
    EXPECT_EQ(XmlImportCommands::ImportSpreadsheetXml(*table, [&] { ++refreshed; }), 0);
    EXPECT_EQ(Messages().last(), QStringLiteral("不支持该格式的XML文件"));
    EXPECT_EQ(refreshed, 0);

    XmlExchange::SetPendingImportPath(WriteWorkbook(Workbook(QStringLiteral(
        "<Table ss:ExpandedColumnCount=\"3\" ss:ExpandedRowCount=\"2\"><Row><Cell><Data>项目</Data></Cell></Row></Table>"))));
    // The same report is used again, so the refused import has left it fit for another. The
    // command leaves format state by itself, after which the fixed text 项目 can be read as the
    // value of A1 on page 1.
    EXPECT_EQ(XmlImportCommands::ImportSpreadsheetXml(*table, [&] { ++refreshed; }), 1);
    EXPECT_EQ(refreshed, 1);
    EXPECT_FALSE(table->IsInFormatState());
    EXPECT_EQ(Rows(*table), 2);
    EXPECT_EQ(Columns(*table), 3);
    EXPECT_EQ(Cell(*table, 1, 1, 1).text, QStringLiteral("项目"));
}

TEST_F(XmlSpreadsheetTest, TheReportImportCommandRunsBothPassesAroundTheRefresh)
{
    std::unique_ptr<CTable> source = NewReport(QStringLiteral("source.rep"), 2, 2, 3);
    // The values are 1.5, 3 and 4.5, so the 4.5 expected later can come from page 3 alone.
    for (quint32 page = 1; page <= 3; ++page)
        SetNumber(*source, 2, 2, page, page * 1.5);
    XmlExchange::ExportSettings settings;
    settings.allPages = true;
    const QString xml = TempPath(QStringLiteral("report.xml"));
    ASSERT_EQ(XmlExchange::WriteReport(*source, source->GetPathName(), settings, xml), 1);

    // The target has one cell and one page, so the three pages found at the end were added by the
    // import.
    std::unique_ptr<CTable> table = NewReport(QStringLiteral("target.rep"), 1, 1, 1);
    int refreshed = 0;
    XmlExchange::SetPendingImportPath(xml);
    ASSERT_EQ(XmlImportCommands::ImportReportXml(*table, [&] {
        ++refreshed;
        EXPECT_EQ(table->GetPageCount(), 1u); // the data pass follows the refresh
    }), 1);
    EXPECT_EQ(refreshed, 1);
    ASSERT_EQ(table->GetPageCount(), 3u);
    EXPECT_DOUBLE_EQ(Cell(*table, 2, 2, 3).number, 4.5);

    XmlExchange::SetPendingImportPath(WriteWorkbook(QStringLiteral("<izaq_export><broken"), QStringLiteral("broken.xml")));
    std::unique_ptr<CTable> refused = NewReport(QStringLiteral("refused.rep"), 1, 1, 1);
    // The count stays at 1: a file that fails in the format pass ends the command before the
    // refresh.
    EXPECT_EQ(XmlImportCommands::ImportReportXml(*refused, [&] { ++refreshed; }), 0);
    EXPECT_EQ(refreshed, 1);
}

TEST_F(XmlSpreadsheetTest, LedgerFormulasAreCallsOfLedgerFunctionsOnly)
{
    // The resolver translates a function's local name into its code, here 期末 into QM, and returns
    // other names unchanged.
    const auto resolver = [](const QString& name) { return name == u"期末" ? QStringLiteral("QM") : name; };
    // A formula needs at least one ledger call, so A1+B1 fails, and a single call of another
    // function spoils it, as SUM does in QC(1)+SUM(A1). Plain cell references beside a ledger call
    // do no harm: QC(1001)+A1 passes.
    const std::vector<std::pair<QString, bool>> cases = {
        {QStringLiteral("QC(1001,全年)+JE(1001,月)"), true}, {QStringLiteral("SUM(A1:A3)"), false},
        {QStringLiteral("A1+B1"), false},                    {QStringLiteral("QC(1001)+A1"), true},
        {QStringLiteral("期末(1001)"), true},                {QStringLiteral("FSEX(1)*WLFS(2)"), true},
        {QStringLiteral("QC(1)+SUM(A1)"), false}};
    for (const auto& [formula, ledger] : cases)
        EXPECT_EQ(XmlImportCommands::IsLedgerFormula(formula, resolver), ledger) << formula.toStdString();
}

} // namespace
