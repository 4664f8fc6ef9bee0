// The XML exchange format: what xmllint says of our files, what comes back through the reader, and the reader's
// refusals.
#include "ExchangeFixture.h"

#include "exchange/XmlExchange.h"

#include <QFile>

namespace {

using namespace AreaProperty;
using XmlExchange::ExportSettings;

// Export writes a report to XML and Import reads it into a new report, so a test can compare both
// ends, while ReadText gives the raw file for checks on the markup between them.
class XmlExchangeTest : public ExchangeFixture
{
protected:
    // The report path needs no file behind it, as it supplies the repname attribute:
    // "/r/sample.rep" gives "sample". The output has the same name on each call, so two exports in
    // one test share one file.
    QString Export(CTable& table, const ExportSettings& settings, const QString& reportPath = QStringLiteral("/r/sample.rep"))
    {
        const QString path = PathOf(QStringLiteral("out.xml"));
        EXPECT_EQ(XmlExchange::WriteReport(table, reportPath, settings, path), 1);
        return path;
    }

    static QString ReadText(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }

    std::unique_ptr<CTable> Import(const QString& path, const QString& name = QStringLiteral("back.rep"))
    {
        auto table = OpenTable(name);
        // The format pass comes first, for it sets the size and the cells into which the second
        // pass puts the data. Both have to return 1, so a test that calls Import also checks that
        // the file is accepted.
        EXPECT_EQ(XmlExchange::ImportReportFromXml(*table, path, XmlExchange::kFormatPass), 1);
        EXPECT_EQ(XmlExchange::ImportReportFromXml(*table, path, 1), 1);
        return table;
    }

    static ExportSettings AllPages()
    {
        ExportSettings settings;
        settings.allPages = true;
        return settings;
    }
};

TEST_F(XmlExchangeTest, XmllintAcceptsTheFileAndAThreePageReportComesBackWhole)
{
    auto source = SampleReport();
    const QString path = Export(*source, AllPages());
    // The start value is not a success code, so the check can't pass on a value that was never
    // set.
    int exitCode = -1;
    Run(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path}, &exitCode);
    EXPECT_EQ(exitCode, 0);
    const QString text = ReadText(path);
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><izaq_export export_type=\"zaq_report\" format=\"1\" data=\"1\" formula=\"1\" repname=\"sample\">")))
        << text.left(200).toStdString();
    // There is one keyword_date for each of the three pages. The cell elements counted below are
    // written once for the whole report: 6 x 4 = 24 cells less the 3 covered ones give 21, not 63.
    EXPECT_EQ(text.count(QStringLiteral("<keyword_date>")), 3);
    EXPECT_TRUE(text.contains(QStringLiteral("<keyword_date>2024-12-31</keyword_date>")));
    // The combined title is one element; its three covered cells are not written.
    EXPECT_EQ(text.count(QStringLiteral("<cell_property>")), 6 * 4 - 3);

    auto back = Import(path);
    ASSERT_EQ(back->GetPageCount(), 3u);
    EXPECT_EQ(back->File().GetRowCount(), 6);
    EXPECT_EQ(back->File().GetColumnCount(), 4);
    // The values are compared page by page. The year keyword is 2023 + page, so pages 1 to 3 carry
    // 2024, 2025 and 2026 and a page in the wrong place is noticed.
    for (quint32 page = 1; page <= 3; ++page) {
        for (int row = 3; row <= 6; ++row) {
            EXPECT_EQ(ValueAt(*back, row, 2, page).number, ValueAt(*source, row, 2, page).number);
            EXPECT_EQ(ValueAt(*back, row, 3, page).number, ValueAt(*source, row, 3, page).number);
            EXPECT_EQ(ValueAt(*back, row, 4, page).text, ValueAt(*source, row, 4, page).text);
        }
        CellValue year;
        ASSERT_EQ(back->GetPageKeyword(ReportLayout::KeywordKind::kYear, year, page), TableStatus::kOk);
        EXPECT_EQ(year.number, 2023 + page);
    }
    EXPECT_EQ(ValueAt(*back, 1, 1, 1).text, QStringLiteral("资产负债表"));
    CellRange combined;
    // The range is asked for through its last cell, D1, and the answer must be the whole title
    // from A1 to D1.
    ASSERT_EQ(back->GetCombinedArea(At(1, 4), combined), 1);
    EXPECT_TRUE(combined.SameArea(Area(1, 1, 1, 4)));

    // Both reports enter format state before their properties are compared, so that the two sides
    // are read under the same conditions.
    ASSERT_EQ(back->EnterFormatState(), TableStatus::kOk);
    ASSERT_EQ(source->EnterFormatState(), TableStatus::kOk);
    for (int row = 1; row <= 6; ++row)
        for (int col = 1; col <= 4; ++col) {
            // B1 to D1 are covered by the title and have no element of their own in the file, so
            // there is nothing of theirs to compare.
            if (row == 1 && col > 1)
                continue;
            // An empty cell on page 1 is written as numeric: the keyword cell D6 comes back numeric.
            if (!(row == 6 && col == 4)) {
                EXPECT_EQ(Get(*back, kDataType, row, col), Get(*source, kDataType, row, col)) << row << "," << col;
            }
            for (quint32 property : { kDecimals, kPercent, kThousands, kCurrency, kBackColor, kForeColor,
                                     kFontFace, kFontStyle, kFontSize, kRightLine, kBottomLine})
                EXPECT_EQ(Get(*back, property, row, col), Get(*source, property, row, col))
                    << "property " << property << " at " << row << "," << col;
        }
    int edge = -1;
    // A cell's own properties hold its right and bottom lines. The line at the left edge of the
    // report is kept by row, here row 4, and needs its own check.
    EXPECT_EQ(back->AccessEdgeLineType(0, 0, 4, edge), TableStatus::kOk);
    EXPECT_EQ(edge, 1);
    int row = 0, col = 0;
    // The year keyword must come back in D6, the cell left out of the data type comparison above.
    EXPECT_EQ(back->AccessKeywordCell(0, ReportLayout::KeywordKind::kYear, row, col), TableStatus::kOk);
    EXPECT_EQ(row, 6);
    EXPECT_EQ(col, 4);
}

TEST_F(XmlExchangeTest, AttributesAndTextsStayValidXml)
{
    auto table = SampleReport();
    // The literal is split because \x01 followed by a c would be read as one longer hex escape.
    // The text holds a carriage return, a control character that XML 1.0 forbids, and the
    // characters with a meaning in markup.
    ASSERT_EQ(table->SetCellValue(CellValue::OfText(QStringLiteral("a\rb\x01" "c<&>\"'")), 3, 4, 1, false), TableStatus::kOk);
    const QString path = Export(*table, ExportSettings{}, QStringLiteral("/r/it's&<a>.x.rep"));
    int exitCode = -1;
    Run(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path}, &exitCode);
    EXPECT_EQ(exitCode, 0);
    const QString text = ReadText(path);
    // The name is cut at its first dot, so "it's&<a>.x.rep" leaves "it's&<a>". The apostrophe can
    // stay as it is because the attribute stands in double quotes.
    EXPECT_TRUE(text.contains(QStringLiteral("repname=\"it's&amp;&lt;a&gt;\""))) << text.left(300).toStdString();
    // The carriage return is written as a character reference, since an XML parser turns a bare
    // one into a line feed. The control character is dropped, so b and c become neighbours, and
    // the text read back lacks it too.
    EXPECT_TRUE(text.contains(QStringLiteral("a&#13;bc&lt;&amp;&gt;&quot;'"))) << text.toStdString();
    auto back = Import(path);
    EXPECT_EQ(ValueAt(*back, 3, 4, 1).text, QStringLiteral("a\rbc<&>\"'"));
}

TEST_F(XmlExchangeTest, AnExternalEntityIsNotExpanded)
{
    const QString secret = PathOf(QStringLiteral("secret.txt"));
    QFile secretFile(secret);
    ASSERT_TRUE(secretFile.open(QIODevice::WriteOnly));
    secretFile.write("TOPSECRET");
    // The text must be on disk before the import. With an empty file the last check would pass
    // even if the entity were expanded.
    secretFile.close();
    const QString path = PathOf(QStringLiteral("entity.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE izaq_export [<!ENTITY xxe SYSTEM \"file://%1\">]>"
                              "<izaq_export><cell_property><start_row>1</start_row><start_col>1</start_col>"
                              "<end_row>1</end_row><end_col>1</end_col><data_type>15</data_type>"
                              "<cell_value/><cell_value>&xxe;</cell_value></cell_property></izaq_export>")
                   .arg(secret)
                   .toUtf8());
    file.close();
    // Import expects both passes to succeed, so the document is accepted despite the entity
    // declaration; the content of the other file just may not reach the cell.
    auto back = Import(path);
    EXPECT_FALSE(ValueAt(*back, 1, 1, 1).text.contains(QStringLiteral("TOPSECRET")));
}

TEST_F(XmlExchangeTest, TheFormatPassTrimsToTheLargestEndAndRefusesBadTexts)
{
    const QString path = PathOf(QStringLiteral("small.xml"));
    // Each call replaces the whole file, and the QFile closes it when the lambda ends, so the next
    // import reads the complete new text.
    auto write = [&](const QString& body) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(("<izaq_export>" + body + "</izaq_export>").toUtf8());
    };
    // The combined cell reaches row 3 and column 4; the last element ends at row 2.
    write(QStringLiteral("<cell_property><start_row>1</start_row><start_col>1</start_col><end_row>3</end_row>"
                         "<end_col>4</end_col><data_type>5</data_type><cell_value>标题</cell_value></cell_property>"
                         "<cell_property><start_row>2</start_row><start_col>5</start_col><end_row>2</end_row>"
                         "<end_col>5</end_col><data_type>14</data_type><has_comma>TRUE</has_comma>"
                         "<decimal_digits>9</decimal_digits><background_color>#123456</background_color>"
                         "<foreground_color>#123456</foreground_color></cell_property>"));
    auto table = OpenTable(QStringLiteral("small.rep"));
    ASSERT_EQ(XmlExchange::ImportReportFromXml(*table, path, XmlExchange::kFormatPass), 1);
    // Rows and columns take their largest end separately: 3 rows come from the first element,
    // which ends at row 3, and 5 columns from the second, which ends at column 5.
    EXPECT_EQ(table->File().GetRowCount(), 3);
    EXPECT_EQ(table->File().GetColumnCount(), 5);
    CellRange combined;
    EXPECT_EQ(table->GetCombinedArea(At(3, 4), combined), 1);
    EXPECT_EQ(Get(*table, kThousands, 2, 5), 1);
    // The 9 decimal digits in the file come back as 2. The same colour, #123456, becomes 1 as a
    // background and 0 as a foreground, so the fallback depends on the property.
    EXPECT_EQ(Get(*table, kDecimals, 2, 5), 2);
    EXPECT_EQ(Get(*table, kBackColor, 2, 5), 1);
    EXPECT_EQ(Get(*table, kForeColor, 2, 5), 0);
    table.reset();

    // One wrong text refuses the whole file: here has_comma is "yes" where the accepted file had
    // TRUE, and in the next document the data type is 7.
    write(QStringLiteral("<cell_property><start_row>1</start_row><start_col>1</start_col><end_row>1</end_row>"
                         "<end_col>1</end_col><data_type>14</data_type><has_comma>yes</has_comma></cell_property>"));
    auto refused = OpenTable(QStringLiteral("refused.rep"));
    EXPECT_EQ(XmlExchange::ImportReportFromXml(*refused, path, XmlExchange::kFormatPass), 0);
    write(QStringLiteral("<cell_property><start_row>1</start_row><start_col>1</start_col><end_row>1</end_row>"
                         "<end_col>1</end_col><data_type>7</data_type></cell_property>"));
    EXPECT_EQ(XmlExchange::ImportReportFromXml(*refused, path, XmlExchange::kFormatPass), 0);
    // The unfinished document is written by hand, because the lambda would add the closing root
    // tag.
    QFile broken(path);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("<izaq_export><cell_property>");
    broken.close();
    EXPECT_EQ(XmlExchange::ImportReportFromXml(*refused, path, XmlExchange::kFormatPass), 0);
}

TEST_F(XmlExchangeTest, TheDateKeywordIsStoredAsItsTextAndDatesDefault)
{
    // The date goes to A1, the year to A2 and the month to B2. The calls take row and col by
    // reference, and each step changes just the coordinate that differs.
    auto table = NewFormat(2, 2, QStringLiteral("dates.rep"));
    int row = 1, col = 1;
    ASSERT_EQ(table->AccessKeywordCell(1, ReportLayout::KeywordKind::kDate, row, col), TableStatus::kOk);
    row = 2;
    ASSERT_EQ(table->AccessKeywordCell(1, ReportLayout::KeywordKind::kYear, row, col), TableStatus::kOk);
    col = 2;
    ASSERT_EQ(table->AccessKeywordCell(1, ReportLayout::KeywordKind::kMonth, row, col), TableStatus::kOk);
    // The keyword cells are placed in format state, and their values are set per page after
    // leaving it.
    ASSERT_EQ(table->LeaveFormatState(0), TableStatus::kOk);
    ASSERT_EQ(table->AppendRowsColsPages(1, TableStructure::kPages), TableStatus::kOk);
    // The date is stored as a text, while the year and the month are numbers. The exported
    // keyword_date must be that text unchanged, and it must come back as a text.
    ASSERT_EQ(table->SetPageKeyword(ReportLayout::KeywordKind::kDate, CellValue::OfText(QStringLiteral("2024-02-29")), 1, false),
              TableStatus::kOk);
    ASSERT_EQ(table->SetPageKeyword(ReportLayout::KeywordKind::kYear, CellValue::OfNumber(2024), 1, false), TableStatus::kOk);
    ASSERT_EQ(table->SetPageKeyword(ReportLayout::KeywordKind::kMonth, CellValue::OfNumber(2), 1, false), TableStatus::kOk);
    const QString path = Export(*table, ExportSettings{});
    EXPECT_TRUE(ReadText(path).contains(QStringLiteral("<keyword_date>2024-02-29</keyword_date>"))) << ReadText(path).toStdString();
    auto back = Import(path);
    CellValue date;
    ASSERT_EQ(back->GetPageKeyword(ReportLayout::KeywordKind::kDate, date, 1), TableStatus::kOk);
    EXPECT_EQ(date.text, QStringLiteral("2024-02-29"));
}

} // namespace
