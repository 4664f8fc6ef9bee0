// The consolidation client files: the folders of a report, the rebuilding of a report from its sample
// workbook with the downloaded pages, the gate of each save and the upload files.
#include "services/ConsClientFile.h"

#include "model/AreaPropertyOp.h"
#include "model/CodePageConverter.h"
#include "model/GlobalServices.h"
#include "model/ReportFileLayout.h"
#include "model/TableStatus.h"
#include "services/ConsClientDocument.h"
#include "tests/exchange/ExchangeTestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

namespace Kind = ReportLayout::KeywordKind;

// The report document as the exchange sees it, over a table of the test.
class FakeConsDocument : public IConsClientDocument
{
public:
    // The table stays the property of the test and must outlive this object.
    explicit FakeConsDocument(CTable* table)
        : m_pTable(table)
    {
    }
    CTable* GetTable() override { return m_pTable; }
    bool IsDataState() const override { return m_bDataState; }
    // Turns the table's status into the answer of the document interface: 1 for success, 0 for
    // failure. The flag follows the request, and the table does the real change of state.
    int SwitchToFormatState() override
    {
        m_bDataState = false;
        return m_pTable->EnterFormatState() == TableStatus::kOk ? 1 : 0;
    }
    int SwitchToDataState() override
    {
        m_bDataState = true;
        return m_pTable->LeaveFormatState(0) == TableStatus::kOk ? 1 : 0;
    }
    qint32 GetFileKind() const override { return m_nFileKind; }
    void SetFileKind(qint32 kind) override { m_nFileKind = kind; }
    QStringList& PageDates() override { return m_pageDates; }
    // An empty path stands for "save as" and is answered like a dialog the user cancelled. Any
    // other path only flushes the table to the file it already has; the path itself is not used.
    // The two counters let a test tell a plain save from a backup question.
    bool DoSave(const QString& path) override
    {
        if (path.isEmpty()) {
            ++m_nSaveAs;
            return false;
        }
        ++m_nSaves;
        return m_pTable->Flush() == 0;
    }
    void SetCurrentPage(int page) override { m_nCurrentPage = page; }
    void RefreshPageTabs(int pageCount) override { m_nTabs = pageCount; }

    CTable* m_pTable;
    bool m_bDataState = true;
    qint32 m_nFileKind = 0;
    QStringList m_pageDates;
    int m_nSaves = 0;
    int m_nSaveAs = 0;
    int m_nCurrentPage = 0;
    // Starts at -1 so that a test can tell "never refreshed" from "refreshed with no pages".
    int m_nTabs = -1;
};

// Stands in for the program's window: it counts new documents and keeps the paths to be opened,
// without opening anything. Setting m_bOpens to false plays a failed opening.
class RecordingShell : public IConsClientShell
{
public:
    void NewDocument() override { ++m_nNew; }
    bool OpenDocument(const QString& path) override
    {
        m_opened.append(path);
        return m_bOpens;
    }
    int m_nNew = 0;
    QStringList m_opened;
    bool m_bOpens = true;
};

// Gives each test a report path in a temporary folder and the helpers that write the sample and
// the downloads around it. The report file itself does not exist at first.
class ConsClientFileTest : public ExchangeTest
{
protected:
    void SetUp() override
    {
        ExchangeTest::SetUp();
        // The sample workbook lies below the work folder, so this must be set before SamplePath is
        // used; otherwise the samples would not land in the temporary folder.
        qputenv("ZAQ_WORK_DIR", TempPath(QStringLiteral("work")).toLocal8Bit());
        // The folder names carry data: the unit's name and code, 北方厂 and 0301, appear later in the
        // upload file. The folder directly above the report names the sample, here 2024.xml.
        m_strReport = TempPath(QStringLiteral("hbbb/北方厂(0301)/2024/balance.rep"));
        QDir().mkpath(QFileInfo(m_strReport).path());
    }

    // A sample with one worksheet "balance" of 4 x 3 cells, a period of `periods` children and the aliases
    // cash (B3), debt (C3) and rate (B4).
    static QString Sample(int periods, const QString& aliases = QString())
    {
        // The number of children decides the period kind: 12 makes the report monthly, 2
        // half-yearly. The sheet "other" and the extra coordinate other!B3 are there to be passed
        // over, since only the sheet named like the report counts. A size of 9 x 9 in a test would
        // mean that the wrong sheet was read.
        const QString period = QStringLiteral("<Period>") + QStringLiteral("<P/>").repeated(periods) + QStringLiteral("</Period>");
        return QStringLiteral(
                   "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Sample SampleID=\"S01\" SampleName=\"合并样表\">"
                   "<Workbook><Styles><Style ss:ID=\"Default\"/></Styles>"
                   "<Worksheet ss:Name=\"other\"><Table ss:ExpandedColumnCount=\"9\" ss:ExpandedRowCount=\"9\"/></Worksheet>"
                   "<Worksheet ss:Name=\"balance\"><Table ss:ExpandedColumnCount=\"3\" ss:ExpandedRowCount=\"4\">"
                   "<Row><Cell><Data ss:Type=\"String\">资产负债表</Data></Cell></Row></Table></Worksheet></Workbook>%1"
                   "<SampleAlias><SName>cash</SName><CellCoor>other!B3</CellCoor><CellCoor>balance!B3</CellCoor>"
                   "<SName>debt</SName><CellCoor>balance!C3</CellCoor><SName>rate</SName><CellCoor>balance!B4</CellCoor>"
                   "%2</SampleAlias></Sample>")
            .arg(period, aliases);
    }
    QString SamplePath() const { return CConsClientFile::GetSampleWorkbookPath(m_strReport); }
    void WriteSample(const QString& text) const { WriteFile(SamplePath(), text.toUtf8()); }
    // `values` is inserted as raw XML, one element for each alias, and the file name gives the
    // period, as in 2024-02-01.xml.
    void WriteDownload(const QString& name, const QString& values) const
    {
        WriteFile(CConsClientFile::GetDownloadFolder(m_strReport) + u'/' + name,
                  ("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ReportData><SampleData>" + values + "</SampleData></ReportData>").toUtf8());
    }

    // The report as the client delivers it the first time: opened, then rebuilt from the sample.
    void LoadReport(CConsClientFile& file)
    {
        // OpenReport comes first because it sets the two flags passed to LoadSampleData below. The
        // sample and the downloads must be on disk before this helper is called.
        ASSERT_TRUE(file.OpenReport(m_strReport));
        // The blank table is 2 x 2 with one page, smaller than the 4 x 3 sample, so its size
        // afterwards shows whether it was rebuilt.
        m_table = NewReport(QStringLiteral("hbbb/北方厂(0301)/2024/balance.rep"), 2, 2, 1);
        m_document = std::make_unique<FakeConsDocument>(m_table.get());
        ASSERT_TRUE(file.LoadSampleData(m_strReport, m_document.get(), file.MustCreateReport(), file.IsFormatChanged()));
    }
    // Reads a keyword of one page as a whole number; pages count from 1. A keyword that cannot be
    // read fails the test but still returns a number.
    int Keyword(int kind, int page)
    {
        CellValue value;
        EXPECT_EQ(m_table->GetPageKeyword(kind, value, quint32(page)), TableStatus::kOk);
        return int(value.number);
    }
    void SetKeyword(int kind, int page, int number)
    {
        ASSERT_EQ(m_table->SetPageKeyword(kind, CellValue::OfNumber(number), quint32(page)), 0);
    }

    QString m_strReport;
    std::unique_ptr<CTable> m_table;
    std::unique_ptr<FakeConsDocument> m_document;
};

TEST_F(ConsClientFileTest, TheFoldersAndFilesOfAReport)
{
    const QString report = QStringLiteral("/data/unit.A/balance.rep");
    // The sample takes its name from the folder that holds the report, not from the report. The
    // dot in "unit.A" checks that the folder name is not cut as if it had a suffix.
    EXPECT_EQ(CConsClientFile::GetSampleWorkbookPath(report), GlobalServices().GetWorkDir() + QStringLiteral("/hbbb/样表/unit.A.xml"));
    EXPECT_EQ(CConsClientFile::GetKeptCopyPath(report), QStringLiteral("/data/unit.A/balance/unit.A.xml"));
    EXPECT_EQ(CConsClientFile::GetUploadFolder(report), QStringLiteral("/data/unit.A/upload"));
    EXPECT_EQ(CConsClientFile::GetDownloadFolder(report), QStringLiteral("/data/unit.A/download"));
    // A dot in a folder name is no suffix.
    EXPECT_EQ(CConsClientFile::StripExtension(QStringLiteral("/data/unit.A/balance")), QStringLiteral("/data/unit.A/balance"));
    EXPECT_EQ(CConsClientFile::ReportNameOf(report), QStringLiteral("balance"));

    const struct
    {
        const char16_t* folder;
        const char16_t* name;
        const char16_t* code;
    } units[] = {{u"North Plant(0301)", u"North Plant", u"0301"}, {u"a(b)(c)", u"a(b)", u"c"}, {u"plain", u"", u""}, {u"x)(", u"", u""}};
    // The code is taken from the last pair of brackets, so "a(b)(c)" gives the name "a(b)" and the
    // code "c". Without a closing pair at the end, as in "plain" or "x)(", both texts stay empty.
    for (const auto& unit : units) {
        QString name;
        QString code;
        CConsClientFile::SplitUnitFolder(QString::fromUtf16(unit.folder), name, code);
        EXPECT_EQ(name, QString::fromUtf16(unit.name));
        EXPECT_EQ(code, QString::fromUtf16(unit.code));
    }
}

TEST_F(ConsClientFileTest, CellCoordinatesAndPeriodTexts)
{
    const auto cell = CConsClientFile::ParseCellCoor(QStringLiteral("balance!AB12"), QStringLiteral("balance"));
    ASSERT_TRUE(cell);
    // Columns count from 1 in base 26: A is 1 and B is 2, so AB is 1 * 26 + 2 = 28.
    EXPECT_EQ(cell->col, 28);
    EXPECT_EQ(cell->row, 12);
    // In order: no column, no row, another sheet, three letters, row 0, no sheet name. Each must
    // give no cell at all instead of a nearby one.
    for (const char* text : {"balance!12", "balance!B", "other!B2", "balance!ABC2", "balance!B0", "B2"})
        EXPECT_FALSE(CConsClientFile::ParseCellCoor(QString::fromLatin1(text), QStringLiteral("balance"))) << text;

    // The arguments are year, month and quarter. A quarter is written as its first month: quarter
    // 2 gives (2 - 1) * 3 + 1 = 4.
    EXPECT_EQ(CConsClientFile::PeriodText(2024, 0, 2), QStringLiteral("2024-04-01"));
    EXPECT_EQ(CConsClientFile::PeriodText(2024, 3, 0), QStringLiteral("2024-03-01"));
    EXPECT_EQ(CConsClientFile::PeriodText(2024, 0, 0), QStringLiteral("2024-01-01"));
    // When both are given the quarter wins: quarter 4 gives October although the month is 11.
    EXPECT_EQ(CConsClientFile::PeriodText(2024, 11, 4), QStringLiteral("2024-10-01"));
}

TEST_F(ConsClientFileTest, OpeningCreatesTheFoldersAndSetsTheFlags)
{
    RecordingShell shell;
    CConsClientFile file(&shell);
    WriteSample(Sample(12));
    // The report exists but the kept copy does not: a new report is made and the file is not opened.
    WriteFile(m_strReport, "old");
    EXPECT_TRUE(file.OpenReport(m_strReport));
    EXPECT_TRUE(QFileInfo(CConsClientFile::StripExtension(m_strReport)).isDir());
    EXPECT_TRUE(QFileInfo(CConsClientFile::GetUploadFolder(m_strReport)).isDir());
    EXPECT_TRUE(file.MustCreateReport());
    EXPECT_FALSE(file.IsFormatChanged());
    // Making a new document and opening the file exclude each other, so the shell has seen one
    // call and no path.
    EXPECT_EQ(shell.m_nNew, 1);
    EXPECT_TRUE(shell.m_opened.isEmpty());

    // A kept copy equal to the sample: opened, format unchanged; one that differs: format changed.
    QFile::copy(SamplePath(), CConsClientFile::GetKeptCopyPath(m_strReport));
    EXPECT_TRUE(file.OpenReport(m_strReport));
    EXPECT_FALSE(file.MustCreateReport());
    EXPECT_FALSE(file.IsFormatChanged());
    // The list holds one path because the first call opened nothing.
    EXPECT_EQ(shell.m_opened, QStringList{m_strReport});
    // Four periods instead of twelve make the sample differ from the kept copy, which is the sign
    // of a changed format.
    WriteSample(Sample(4));
    shell.m_bOpens = false;
    EXPECT_FALSE(file.OpenReport(m_strReport));
    // The flag is set even though the shell refused to open the report, so the comparison does not
    // depend on the opening.
    EXPECT_TRUE(file.IsFormatChanged());
}

TEST_F(ConsClientFileTest, TheFixtureLoadsSavesOnceAndWritesItsUploadFiles)
{
    WriteSample(Sample(12));
    // The element `unknown` matches no alias; it must be skipped without stopping the other
    // values.
    WriteDownload(QStringLiteral("2024-01-01.xml"), QStringLiteral("<cash>100.5</cash><debt>20</debt><unknown>1</unknown>"));
    WriteDownload(QStringLiteral("2024-02-01.xml"), QStringLiteral("<cash>7</cash><rate>0.25</rate>"));
    // Neither this text file nor the link below may become a page. The link points to a real XML
    // file, so only its being a link can rule it out.
    WriteFile(CConsClientFile::GetDownloadFolder(m_strReport) + QStringLiteral("/2024-03-notes.txt"), "no xml");
    QFile::link(SamplePath(), CConsClientFile::GetDownloadFolder(m_strReport) + QStringLiteral("/2024-04-01.xml"));

    CConsClientFile file;
    LoadReport(file);
    CTable& table = *m_table;
    int percent = 1;
    const CellRange b4{{0, 4, 2}, {0, 4, 2}};
    EXPECT_EQ(m_document->m_nFileKind, CConsClientFile::kConsolidationMarker);
    EXPECT_TRUE(m_document->m_bDataState);
    // The size now comes from the sample, 4 x 3, and no longer from the 2 x 2 table.
    EXPECT_EQ(table.File().GetRowCount(), 4);
    EXPECT_EQ(table.File().GetColumnCount(), 3);
    EXPECT_EQ(table.File().TableStyleTextOf(1, 1), QStringLiteral("资产负债表"));
    EXPECT_EQ(file.SampleWorkbook().GetPeriodKind(), CXmlSpreadsheetReader::kMonthly);
    ASSERT_EQ(table.GetPageCount(), 2u); // the first download fills the blank page, the second appends one
    EXPECT_EQ(Keyword(Kind::kYear, 1), 2024);
    EXPECT_EQ(Keyword(Kind::kMonth, 1), 1);
    EXPECT_EQ(Keyword(Kind::kMonth, 2), 2);
    EXPECT_EQ(Keyword(Kind::kQuarter, 2), 0);
    // The arguments are row, column and page: cash stands in B3, so row 3, column 2.
    EXPECT_DOUBLE_EQ(Cell(table, 3, 2, 1).number, 100.5);
    EXPECT_DOUBLE_EQ(Cell(table, 3, 3, 1).number, 20);
    EXPECT_DOUBLE_EQ(Cell(table, 3, 2, 2).number, 7);
    EXPECT_EQ(AreaPropertyOp(table, 0, AreaProperty::kPercent, percent, b4), 0);
    EXPECT_DOUBLE_EQ(Cell(table, 4, 2, 2).number, 0.25);
    // Two pages were filled, but the document is saved once.
    EXPECT_EQ(m_document->m_nSaves, 1);
    EXPECT_EQ(m_document->m_nSaveAs, 0); // a new report: no backup question
    EXPECT_EQ(m_document->m_nTabs, 2);
    // Each entry is year, month and day of one page in page order. ValidateReport later compares
    // the pages with this list.
    EXPECT_EQ(m_document->m_pageDates, (QStringList{QStringLiteral("2024-1-0"), QStringLiteral("2024-2-0")}));
    // After loading, the kept copy equals the sample, so the next OpenReport finds the format
    // unchanged.
    EXPECT_EQ(ReadFile(CConsClientFile::GetKeptCopyPath(m_strReport)), ReadFile(SamplePath()));
    const QString beside = CConsClientFile::StripExtension(m_strReport);
    // Accepted downloads are copied into the folder beside the report and also stay in the
    // download folder, as the last check of this group shows.
    EXPECT_TRUE(QFileInfo::exists(beside + QStringLiteral("/2024-01-01.xml")));
    EXPECT_FALSE(QFileInfo::exists(beside + QStringLiteral("/2024-03-notes.txt")));
    EXPECT_FALSE(QFileInfo::exists(beside + QStringLiteral("/2024-04-01.xml")));
    EXPECT_TRUE(QFileInfo::exists(CConsClientFile::GetDownloadFolder(m_strReport) + QStringLiteral("/2024-01-01.xml")));

    EXPECT_TRUE(file.ValidateReport());
    EXPECT_TRUE(file.WritePages(m_strReport));
    const QString upload = CConsClientFile::GetUploadFolder(m_strReport) + QStringLiteral("/2024-01-01.xml");
    const QByteArray bytes = ReadFile(upload);
    EXPECT_TRUE(bytes.startsWith("<?xml version='1.0' encoding='GB2312'?>")) << bytes.left(60).toStdString();
    // The file is written in GB2312, so the expected name has to be converted to the same bytes
    // before it is looked for.
    EXPECT_TRUE(bytes.contains("<ReportFirmName>" + CCodePageConverter::WideToAnsi(QStringLiteral("北方厂")) + "</ReportFirmName>"));
    EXPECT_TRUE(bytes.contains("<ReportFirmCode>0301</ReportFirmCode>"));
    EXPECT_TRUE(bytes.contains("<sType>M</sType>"));
    EXPECT_TRUE(bytes.contains("<TypeValue>2024-01-01</TypeValue>"));
    EXPECT_TRUE(bytes.contains("<SampleID>S01</SampleID>"));
    EXPECT_TRUE(bytes.contains("<FormatModel filename=\"balance\">"));
    // Numbers are written with six decimals whatever the cell displays.
    EXPECT_TRUE(bytes.contains("<cash>100.500000</cash>"));
    EXPECT_TRUE(bytes.contains("<debt>20.000000</debt>"));
    EXPECT_FALSE(bytes.contains("<rate>")); // an empty cell writes no element
    EXPECT_TRUE(ReadFile(CConsClientFile::GetUploadFolder(m_strReport) + QStringLiteral("/2024-02-01.xml")).contains("<rate>0.250000</rate>"));
    // The outside check runs only where xmllint is installed; elsewhere the byte checks above have
    // to do.
    if (!QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty()) {
        EXPECT_EQ(QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), upload}), 0);
    }

    // A second report of the folder and period replaces only its own values; the header stays one.
    EXPECT_TRUE(file.WritePage(m_strReport, 1));
    const QByteArray again = ReadFile(upload);
    // Page 1 is written a second time into the same file. One header and one surface show that the
    // values were replaced and not added.
    EXPECT_EQ(again.count("<FormatModel"), 1);
    EXPECT_EQ(again.count("<Surface>"), 1);
}

TEST_F(ConsClientFileTest, AMissingSampleLeavesPagesAndKeptCopyAlone)
{
    CConsClientFile file;
    const QString kept = CConsClientFile::GetKeptCopyPath(m_strReport);
    WriteFile(kept, "<Sample>kept</Sample>");
    m_table = NewReport(QStringLiteral("hbbb/北方厂(0301)/2024/balance.rep"), 2, 2, 3);
    m_document = std::make_unique<FakeConsDocument>(m_table.get());
    // The first round has no sample file at all, the second has one that is not well-formed. Both
    // must end the same way.
    for (const QByteArray& sample : {QByteArray(), QByteArray("<Sample><unclosed>")}) {
        if (!sample.isEmpty())
            WriteFile(SamplePath(), sample);
        EXPECT_TRUE(file.OpenReport(m_strReport));
        EXPECT_FALSE(file.IsFormatChanged());
        // The call claims a changed format although no sample can be read. The three pages must
        // survive that, because there is nothing to rebuild them from.
        ASSERT_TRUE(file.LoadSampleData(m_strReport, m_document.get(), false, true));
        EXPECT_EQ(m_table->GetPageCount(), 3u);
        EXPECT_EQ(m_table->File().GetRowCount(), 2);
        EXPECT_EQ(m_document->m_nSaveAs, 0);
        EXPECT_EQ(ReadFile(kept), QByteArray("<Sample>kept</Sample>"));
    }
    // A missing sample is no error for the user, so no message may appear in either round.
    EXPECT_TRUE(m_pHost->m_messages.isEmpty());
}

TEST_F(ConsClientFileTest, AChangedFormatAsksForABackupAndDeletesThePages)
{
    WriteSample(Sample(1));
    const QString kept = CConsClientFile::GetKeptCopyPath(m_strReport);
    WriteFile(kept, "<Sample/>");
    // The table already has the sample's 4 x 3 cells, so the loss of the pages comes from the
    // changed format and not from a new size.
    m_table = NewReport(QStringLiteral("hbbb/北方厂(0301)/2024/balance.rep"), 4, 3, 3);
    SetNumber(*m_table, 3, 3, 1, 5);
    m_document = std::make_unique<FakeConsDocument>(m_table.get());
    CConsClientFile file;
    // The flags are passed by hand here: the report exists and its format has changed. OpenReport
    // is not needed for that.
    ASSERT_TRUE(file.LoadSampleData(m_strReport, m_document.get(), false, true));
    EXPECT_EQ(m_pHost->m_messages, QStringList{QStringLiteral("文件 下发格式改变,是否备份?")});
    EXPECT_EQ(m_document->m_nSaveAs, 0); // headless: the question is answered No
    EXPECT_LE(m_table->GetPageCount(), 1u);
    // The 5 set in C3 before the call is gone, so page 1 was emptied and not merely kept.
    EXPECT_TRUE(Cell(*m_table, 3, 3, 1).IsEmpty());
    // The kept copy is renewed even though the backup was declined; otherwise the same question
    // would come back at every opening.
    EXPECT_EQ(ReadFile(kept), ReadFile(SamplePath()));
}

TEST_F(ConsClientFileTest, TheSaveGateRefusesMissingLargeAndDuplicatePeriods)
{
    WriteSample(Sample(2));
    WriteDownload(QStringLiteral("2024-01-01.xml"), QStringLiteral("<cash>1</cash>"));
    WriteDownload(QStringLiteral("2024-07-01.xml"), QStringLiteral("<cash>2</cash>"));
    CConsClientFile file;
    LoadReport(file);
    ASSERT_EQ(m_table->GetPageCount(), 2u);
    EXPECT_EQ(file.SampleWorkbook().GetPeriodKind(), CXmlSpreadsheetReader::kHalfYearly);
    // Changed periods would also break the rule that loaded periods are fixed. An empty list
    // switches that rule off, so each message below comes from the rule under test.
    m_document->m_pageDates.clear(); // only the keyword rules here
    ASSERT_TRUE(file.ValidateReport());

    struct Case
    {
        int kind;
        int page;
        int value;
        const char16_t* message;
    };
    // The starting point is valid: page 1 is January and page 2 July of 2024. Each case breaks one
    // rule. Month 4 starts no half-year, and month 7 on page 1 repeats the period of page 2.
    const Case cases[] = {
        {Kind::kYear, 2, 0, u"第2页,关键字'年'必须录入"},
        {Kind::kYear, 2, 2051, u"第2页,关键字'年'必须小于等于2050"},
        {Kind::kMonth, 2, 0, u"第2页关键字'月'必须录入"},
        {Kind::kMonth, 2, 4, u"半年报：第2页关键字'月'只能录入1或7"},
        {Kind::kMonth, 1, 7, u"半年报：第1页同第2页关键字重复"},
    };
    for (const Case& c : cases) {
        // The old value is put back after the check, so the next case again differs from a valid
        // report in one keyword only.
        const int before = Keyword(c.kind, c.page);
        SetKeyword(c.kind, c.page, c.value);
        m_pHost->m_messages.clear();
        EXPECT_FALSE(file.ValidateReport());
        EXPECT_EQ(m_pHost->m_messages, QStringList{QString::fromUtf16(c.message)});
        SetKeyword(c.kind, c.page, before);
    }
    // Without a year cell the year is not checked.
    int row = 0;
    int col = 0;
    // The place of a keyword can be changed only in format state, so the table enters it and
    // leaves it again. With row and column both 0, page keywords keep their values but the year
    // has no cell.
    ASSERT_EQ(m_table->EnterFormatState(), 0);
    ASSERT_EQ(m_table->AccessKeywordCell(1, Kind::kYear, row, col), 0);
    ASSERT_EQ(m_table->LeaveFormatState(0), 0);
    // 2051 was refused in the cases above; now the same value passes.
    SetKeyword(Kind::kYear, 2, 2051);
    EXPECT_TRUE(file.ValidateReport());
}

TEST_F(ConsClientFileTest, APeriodLoadedCannotBeChangedAndAnUnmarkedDocumentIsNotChecked)
{
    WriteSample(Sample(12));
    WriteDownload(QStringLiteral("2024-12-01.xml"), QStringLiteral("<cash>1</cash>"));
    CConsClientFile file;
    LoadReport(file);
    ASSERT_TRUE(file.BuildPageDateList());
    EXPECT_EQ(m_document->m_pageDates, QStringList{QStringLiteral("2024-12-0")}); // the sample places no day
    EXPECT_TRUE(file.ValidateReport());
    // The list still says 2024-12-0 while the page now says 2023, which is the difference the next
    // check refuses.
    SetKeyword(Kind::kYear, 1, 2023);
    EXPECT_FALSE(file.ValidateReport());
    EXPECT_EQ(m_pHost->m_messages.last(), QStringLiteral("合并报表客户端文件不能更改区间."));
    // The year is still wrong at this point. The check passes only because the document no longer
    // carries the consolidation mark.
    m_document->m_nFileKind = 0;
    EXPECT_TRUE(file.CheckPeriodsUnchanged());
}

TEST_F(ConsClientFileTest, AnUploadFileThatCannotBeWrittenIsAnsweredAsAFailure)
{
    WriteSample(Sample(12));
    WriteDownload(QStringLiteral("2024-01-01.xml"), QStringLiteral("<cash>1</cash>"));
    WriteDownload(QStringLiteral("2024-02-01.xml"), QStringLiteral("<cash>2</cash>"));
    CConsClientFile file;
    LoadReport(file);
    ASSERT_EQ(m_table->GetPageCount(), 2u);
    // A folder where the first period's upload file belongs: no write replaces it, not even one of root.
    const QString folder = CConsClientFile::GetUploadFolder(m_strReport);
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/2024-01-01.xml")));

    EXPECT_FALSE(file.WritePage(m_strReport, 1));
    EXPECT_EQ(Messages().last(), QStringLiteral("写入失败,请检查磁盘空间"));
    // The blocked file belongs to page 1 alone, so page 2 can still be written by itself.
    EXPECT_TRUE(file.WritePage(m_strReport, 2));
    // One failed page makes the whole result false, but the loop does not stop at it.
    EXPECT_FALSE(file.WritePages(m_strReport));
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/2024-01-01.xml")).isDir());
    EXPECT_TRUE(ReadFile(folder + QStringLiteral("/2024-02-01.xml")).contains("<cash>2.000000</cash>"))
        << "the other pages are still written";

    // An upload folder that is a file: no page is written.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // The path must be free before a file can take the folder's place, hence the removal just
    // above.
    WriteFile(folder, "not a folder");
    EXPECT_FALSE(file.WritePages(m_strReport));
    // The file in the way keeps its content, so the failed attempt neither replaced nor emptied
    // it.
    EXPECT_EQ(ReadFile(folder), QByteArray("not a folder"));
}

TEST_F(ConsClientFileTest, AnAliasThatIsNoXmlNameLeavesTheUploadFileAsItWas)
{
    // An XML name may not begin with a digit or contain a space, so this alias cannot become an
    // element.
    WriteSample(Sample(12, QStringLiteral("<SName>1bad name</SName><CellCoor>balance!C4</CellCoor>")));
    WriteDownload(QStringLiteral("2024-05-01.xml"), QStringLiteral("<cash>3</cash>"));
    CConsClientFile file;
    LoadReport(file);
    // The alias points to C4. An empty cell writes no element, so without a number there the bad
    // name would never be used.
    SetNumber(*m_table, 4, 3, 1, 9);
    const QString upload = CConsClientFile::GetUploadFolder(m_strReport) + QStringLiteral("/2024-05-01.xml");
    // The older upload file is put in place before the attempt, so that any partial writing would
    // show.
    WriteFile(upload, "<ReportData/>");
    // The error reaches the caller as an exception and not as a false result, unlike a file that
    // cannot be written. `cash` is a good alias on the same page, yet its value must not reach the
    // file either.
    EXPECT_THROW((void)file.WritePages(m_strReport), CXmlError);
    EXPECT_EQ(ReadFile(upload), QByteArray("<ReportData/>"));
}

} // namespace
