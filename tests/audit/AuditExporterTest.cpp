/*
 * Exports report pages to a text file and to an XML file and checks the bytes, the messages and
 * the files left behind. The fixture writes two folders: a config folder with the audit list and
 * the areas of the balance sheet, and an import folder that receives the output. A test builds a
 * report, enters its path in the list with SetReport and then runs an exporter that knows only the
 * two folders. Control thus passes through files, and the list has to be updated before the
 * export. Failing exports are also checked for leaving no output or for keeping the file that was
 * there.
 */
#include "audit/AuditExporter.h"
#include "audit/AuditMessages.h"
#include "audit/AuditReport.h"
#include "model/AuditDefaults.h"
#include "model/AuditList.h"
#include "model/ReportFileLayout.h"

#include "tests/model/ServicesTestSupport.h"
#include "tests/tools/TestReportBuilder.h"

#include <QDir>
#include <QFile>

#include <utility>
#include <vector>

namespace {

namespace Kind = ReportLayout::KeywordKind;

// The parts are written as keywords just as they stand, so a 0 or a month 13 can be given to test
// incomplete and impossible dates.
struct PageDate
{
    int year;
    int month;
    int day;
};

// The name of the entry in the audit list. It finds the areas and the output file name, and it
// opens several of the messages.
const QString kBalanceSheet = QStringLiteral("企业资产负债表");

class AuditExporterTest : public ServicesTest
{
protected:
    void SetUp() override
    {
        // The base class has to set up first, since the lines below use its services and its
        // temporary folder.
        ServicesTest::SetUp();
        m_services.UseTableServices();
        m_config = TempPath(QStringLiteral("config"));
        m_import = TempPath(QStringLiteral("import"));
        QDir().mkpath(m_config);
        QDir().mkpath(m_import);
        WriteBalanceSheetAreas();
    }

    // A balance sheet: report number in A1, items in rows 4 to 6 (code, name, value), keywords in row 8.
    QString MakeReport(const std::vector<PageDate>& dates, bool withItems = true)
    {
        // The counter gives each report a file of its own (report1.rep, report2.rep), so a test
        // can build several.
        const QString path = TempPath(QStringLiteral("report%1.rep").arg(++m_reports));
        CTestReportBuilder report(path, 8, 4);
        report.Type(1, 1, CTestReportBuilder::kCharacter);
        for (int row = 4; row <= 6; ++row) {
            report.Type(row, 1, CTestReportBuilder::kCharacter).Type(row, 2, CTestReportBuilder::kCharacter);
            // Two decimals, so 1235.5 appears as 1235.50 in the text export.
            report.Type(row, 3, CTestReportBuilder::kNumeric, 2);
        }
        report.KeywordCell(Kind::kYear, 8, 1).KeywordCell(Kind::kMonth, 8, 2).KeywordCell(Kind::kDay, 8, 3);
        report.Pages(quint32(dates.size()));
        for (quint32 page = 1; page <= dates.size(); ++page) {
            // Pages count from 1 and the vector from 0.
            const PageDate& date = dates[page - 1];
            report.Date(page, date.year, date.month, date.day);
            report.Keyword(page, Kind::kUnitName, CellValue::OfText(QStringLiteral("日照市财政局")));
            report.Text(page, 1, 1, QStringLiteral("ZC"));
            // Without items, only A1 and the keywords hold values. The areas in rows 4 to 6 then
            // stay empty on every page.
            if (withItems) {
                report.Text(page, 4, 1, QStringLiteral("1")).Text(page, 4, 2, QStringLiteral("现金"));
                // The value tells the page: 1235.50 on page 1, 1236.50 on page 2, 1237.50 on page
                // 3. Rows 5 and 6 are left empty on purpose.
                report.Number(page, 4, 3, 1234.5 + page);
            }
        }
        // Completes the file; a caller gets the path only after this.
        report.Finish();
        return path;
    }

    void WriteBalanceSheetAreas()
    {
        CAuditDefTable table(AuditFlavour::Library, m_config);
        table.SetFormat(AuditDefaults::LibraryFormat());
        table.ParseFormat(1);
        // The ranges are of three kinds. A4:A6 is an area that gives one value per line, A1 is a
        // single cell read for the whole page, and the rest is text in which keyword words such as
        // 年月日 are replaced. 元 contains no such word and is exported as it stands.
        const std::pair<const char16_t*, const char16_t*> ranges[] = {
            {u"报表编号", u"A1"},         {u"报表名称", u"资产负债表"}, {u"报表报告日", u"年月日"},
            {u"报表报告期", u"月"},       {u"编制单位", u"单位名称"},   {u"货币单位", u"元"},
            {u"报表项编号", u"A4:A6"},    {u"报表项名称", u"B4:B6"},    {u"报表项数值", u"C4:C6"}};
        for (const auto& [name, range] : ranges)
            table.SetCellRange(0, QString::fromUtf16(name), QString::fromUtf16(range));
        table.SetConfigPath(QDir(m_config).filePath(QStringLiteral("q_zcfzb.config")));
        ASSERT_TRUE(table.SaveConfig());
    }

    void SetReport(const QString& listName, const QString& path)
    {
        // The change is made inside Update and ends up in the list file, where a new exporter
        // finds it.
        CAuditList::Update(AuditFlavour::Library, m_config, [&](CAuditList& list) { list.SetFilePath(listName, path); });
    }

    // Each call makes a new exporter, so nothing but the files carries over from one export to the
    // next.
    CAuditExporter Exporter(const QString& importPath) const { return CAuditExporter({m_config, importPath}); }
    CAuditExporter Exporter() const { return Exporter(m_import); }
    QString ImportFile(const QString& name) const { return QDir(m_import).filePath(name); }

    QString m_config;
    QString m_import;
    int m_reports = 0;
};

// Goes through the obstacles in turn: an unknown list, a list without a report, a report that does
// not exist, an unusable import folder. Each step removes the obstacle before it, so the message
// can only belong to the next one.
TEST_F(AuditExporterTest, PreparationFailuresNameWhatIsMissing)
{
    QString message;
    EXPECT_FALSE(Exporter().ExportText(QStringLiteral("无此表"), u"2024-01-01"_qs, u"2024-12-31"_qs, message));
    EXPECT_EQ(message, QStringLiteral("无此表") + AuditMessages::kListNotFound);
    EXPECT_FALSE(Exporter().ExportXml(kBalanceSheet, u"2024-01-01"_qs, u"2024-12-31"_qs, message));
    EXPECT_EQ(message, kBalanceSheet + AuditMessages::kNoReportFile);

    const QString missing = TempPath(QStringLiteral("gone.rep"));
    SetReport(kBalanceSheet, missing);
    EXPECT_FALSE(Exporter().ExportText(kBalanceSheet, u"2024-01-01"_qs, u"2024-12-31"_qs, message));
    EXPECT_EQ(message, missing + AuditMessages::kReportNotFound);

    SetReport(kBalanceSheet, MakeReport({{2024, 3, 31}}));
    // A relative folder is refused just like an empty one, because it would depend on where the
    // program was started.
    for (const QString& importPath : {QString(), QStringLiteral("relative/import")}) {
        EXPECT_FALSE(Exporter(importPath).ExportText(kBalanceSheet, u"2024-01-01"_qs, u"2024-12-31"_qs, message));
        EXPECT_EQ(message, kBalanceSheet + AuditMessages::kNoImportPath);
    }
    // None of the refused exports may leave a file, not even an empty one.
    EXPECT_TRUE(QDir(m_import).isEmpty());
}

TEST_F(AuditExporterTest, AnOutputNameOutsideTheImportFolderWritesNothing)
{
    // SetReport has to come before the edit, as it writes the list file that is then changed byte
    // by byte.
    SetReport(kBalanceSheet, MakeReport({{2024, 3, 31}}));
    const QString listFile = QDir(m_config).filePath(CAuditList::kFileName);
    QByteArray bytes = ReadFile(listFile);
    // Makes sure the name is there to replace. Otherwise replace() would change nothing and the
    // test would run with the normal name.
    ASSERT_TRUE(bytes.contains("filename=\"Q_ZCFZB.TXT\""));
    bytes.replace("filename=\"Q_ZCFZB.TXT\"", "filename=\"../x.TXT\"");
    WriteFile(listFile, bytes);

    QString message;
    EXPECT_FALSE(Exporter().ExportText(kBalanceSheet, u"2024-01-01"_qs, u"2024-12-31"_qs, message));
    EXPECT_EQ(message, kBalanceSheet + AuditMessages::kBadOutputName);
    EXPECT_TRUE(QDir(m_import).isEmpty());
    // Seen from the import folder, "../x.TXT" lies in the temporary folder itself, so that is
    // where a stray file would appear.
    EXPECT_FALSE(QFile::exists(TempPath(QStringLiteral("x.TXT"))));
}

TEST_F(AuditExporterTest, PageDatesComeFromTheKeywords)
{
    // Day 0 becomes the last day of the month, so February 2024 gives the 29th of a leap year.
    // Month 0 becomes December. Month 13 and year 0 give no date at all.
    const QString path = MakeReport({{2024, 2, 0}, {2024, 0, 5}, {2023, 13, 1}, {0, 3, 31}, {2024, 3, 31}});
    const std::unique_ptr<CAuditReport> report = CAuditReport::Open(path);
    ASSERT_TRUE(report);
    const char16_t* expected[] = {u"2024-02-29", u"2024-12-05", u"", u"", u"2024-03-31"};
    for (quint32 page = 1; page <= 5; ++page)
        EXPECT_EQ(report->PageDate(page), QString::fromUtf16(expected[page - 1])) << page;

    QString message;
    // Both ends of the period belong to it: a page of 2024-03-31 passes when that day is both
    // start and end.
    EXPECT_TRUE(CAuditExporter::CheckPeriod(*report, 5, u"2024-03-31"_qs, u"2024-03-31"_qs, path, message));
    // Page 3 has no date. Even the widest possible period refuses it, so an empty date is not
    // simply compared as text.
    EXPECT_FALSE(CAuditExporter::CheckPeriod(*report, 3, u"0000-00-00"_qs, u"9999-99-99"_qs, path, message));
    EXPECT_EQ(message, path + QStringLiteral("的关键字:不在导出期间内"));
}

TEST_F(AuditExporterTest, KeywordWordsAreReplacedInOnePass)
{
    // The first page has a full date; the second has only its year, with month and day 0.
    const std::unique_ptr<CAuditReport> report = CAuditReport::Open(MakeReport({{2024, 3, 5}, {2024, 0, 0}}));
    ASSERT_TRUE(report);
    const struct {
        quint32 page;
        const char16_t* text;
        const char16_t* replaced;
    } cases[] = {
        {1, u"单位名称", u"日照市财政局"}, {1, u"年月日", u"20240305"}, {1, u"日", u"05"},
        {1, u"第季度", u"第季度"},          {2, u"年月日", u"2024月日"}, {1, u"A1", u"ZC"},
        {1, u"B4", u"现金"},
    };
    // Month and day get two digits, so 5 March 2024 gives 20240305. On page 2 only the year is
    // known, and the words for month and day stay: 2024月日. 第季度 stays as it is, while a cell name
    // such as B4 gives the content of that cell on the page.
    for (const auto& c : cases) {
        EXPECT_EQ(CAuditExporter::FixedText(*report, QString::fromUtf16(c.text), c.page), QString::fromUtf16(c.replaced))
            << QString::fromUtf16(c.text).toStdString();
    }
}

TEST_F(AuditExporterTest, SeveralPagesExportWhateverTheirDates)
{
    SetReport(kBalanceSheet, MakeReport({{2024, 1, 31}, {2024, 2, 29}, {2024, 3, 31}}));
    QString message;
    // The period lies years after the pages and the text export still succeeds, since a report of
    // several pages is not tested against it.
    ASSERT_TRUE(Exporter().ExportText(kBalanceSheet, u"2030-01-01"_qs, u"2030-12-31"_qs, message)) << message.toStdString();
    const QByteArray bytes = ReadFile(ImportFile(QStringLiteral("Q_ZCFZB.TXT")));
    ASSERT_TRUE(bytes.startsWith("\xFF\xFE"));
    // The two bytes checked above mark UTF-16 with the low byte first. They are skipped, and the
    // remaining bytes are halved to get the number of characters.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    // One line for each of the three pages. Rows 5 and 6 hold no data and give no line; otherwise
    // there would be nine.
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 3) << text.toStdString();
    // Pages 1 and 3, told apart by their values. The pair of quotes between name and figure is a
    // text column without a value.
    EXPECT_TRUE(text.contains(QStringLiteral("\"现金\"\t\"\"\t1235.50\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\"现金\"\t\"\"\t1237.50\r\n")));

    // The XML export tests every page: none lies in the period, nothing is added.
    EXPECT_FALSE(Exporter().ExportXml(kBalanceSheet, u"2030-01-01"_qs, u"2030-12-31"_qs, message));
    EXPECT_EQ(message, ImportFile(CAuditExporter::kXmlFile) + AuditMessages::kOutputEmpty);
    EXPECT_FALSE(QFile::exists(ImportFile(CAuditExporter::kXmlFile)));
}

TEST_F(AuditExporterTest, AListWithoutDataRowsWritesNoFile)
{
    // The report number and the keywords are filled, but they come from fixed columns, which do
    // not make a line worth writing.
    SetReport(kBalanceSheet, MakeReport({{2024, 3, 31}}, false));
    QString message;
    EXPECT_FALSE(Exporter().ExportText(kBalanceSheet, u"2024-01-01"_qs, u"2024-12-31"_qs, message));
    EXPECT_EQ(message, ImportFile(QStringLiteral("Q_ZCFZB.TXT")) + AuditMessages::kOutputEmpty);
    EXPECT_TRUE(QDir(m_import).isEmpty());
}

TEST_F(AuditExporterTest, ADamagedXmlFileFailsAndStays)
{
    SetReport(kBalanceSheet, MakeReport({{2024, 3, 31}}));
    // Neither element is closed, so this is not well-formed XML and nothing can be added to it.
    const QByteArray damaged("<ReportData><报表集>");
    WriteFile(ImportFile(CAuditExporter::kXmlFile), damaged);
    QString message;
    EXPECT_FALSE(Exporter().ExportXml(kBalanceSheet, u"2024-01-01"_qs, u"2024-12-31"_qs, message));
    EXPECT_EQ(message, ImportFile(CAuditExporter::kXmlFile) + AuditMessages::kXmlError);
    // The file must keep its bytes: a failed export may not replace what an earlier one left
    // there.
    EXPECT_EQ(ReadFile(ImportFile(CAuditExporter::kXmlFile)), damaged);

    // With the damaged file gone, the same export succeeds, which shows that the report and the
    // list were not the cause.
    QFile::remove(ImportFile(CAuditExporter::kXmlFile));
    ASSERT_TRUE(Exporter().ExportXml(kBalanceSheet, u"2024-01-01"_qs, u"2024-12-31"_qs, message)) << message.toStdString();
    const QString xml = QString::fromUtf8(ReadFile(ImportFile(CAuditExporter::kXmlFile)));
    EXPECT_TRUE(xml.contains(QStringLiteral("<报表编号>ZC</报表编号>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<报表项数值>1235.50</报表项数值>")));
    // This can only come from the empty cells C5 and C6. The XML export writes their figure as a
    // plain 0, without decimals.
    EXPECT_TRUE(xml.contains(QStringLiteral("<报表项数值>0</报表项数值>")));
}

TEST_F(AuditExporterTest, ReportFilesAreFoundByTheirFileNameWithTheExtensionInAnyCase)
{
    // The dot in the folder name is intended: cutting an extension must look at the file name only
    // and not at the whole path.
    const QString folder = TempPath(QStringLiteral("v1.2"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString report = QDir(folder).filePath(QStringLiteral("bilan.REP"));
    ASSERT_TRUE(QFile::rename(MakeReport({{2024, 3, 31}}), report));
    // The name without an extension, with a foreign one and with one in other case all lead to
    // bilan.REP, and the path returned has the spelling found on disk.
    EXPECT_EQ(CAuditReport::FindReportFile(QDir(folder).filePath(QStringLiteral("bilan"))), report);
    EXPECT_EQ(CAuditReport::FindReportFile(QDir(folder).filePath(QStringLiteral("bilan.xls"))), report);
    EXPECT_EQ(CAuditReport::FindReportFile(QDir(folder).filePath(QStringLiteral("bilan.rep"))), report);
    // A folder is no report, although its name seems to have an extension; an empty path finds
    // nothing either.
    EXPECT_EQ(CAuditReport::FindReportFile(folder), QString());
    EXPECT_EQ(CAuditReport::FindReportFile(QString()), QString());
    const std::unique_ptr<CAuditReport> opened = CAuditReport::Open(QDir(folder).filePath(QStringLiteral("bilan.xls")));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->PageCount(), 1u);
    // Opening through the foreign extension has left no further file beside the report.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("bilan.REP")});
}

TEST_F(AuditExporterTest, AColumnNameThatIsNoXmlNameFailsTheXmlExport)
{
    SetReport(kBalanceSheet, MakeReport({{2024, 3, 31}}));
    const QString listFile = QDir(m_config).filePath(CAuditList::kFileName);
    QByteArray bytes = ReadFile(listFile);
    // Column names become element names in the XML, and those may not contain a space. The file is
    // edited as UTF-8 bytes.
    bytes.replace(QStringLiteral("报表名称,C..60").toUtf8(), QStringLiteral("报表 名称,C..60").toUtf8());
    WriteFile(listFile, bytes);
    QString message;
    EXPECT_FALSE(Exporter().ExportXml(kBalanceSheet, u"2024-01-01"_qs, u"2024-12-31"_qs, message));
    EXPECT_EQ(message, ImportFile(CAuditExporter::kXmlFile) + AuditMessages::kXmlError);
    // The failure must show before anything reaches the disk, so no half-written file remains.
    EXPECT_FALSE(QFile::exists(ImportFile(CAuditExporter::kXmlFile)));
}

} // namespace
