// Intermediate databases to and from .xlsx workbooks and Lotus worksheets: a report saved through them opens
// back with its values, and outside readers read what we wrote.
#include "exchange/DataExchange.h"
#include "exchange/DatabaseFiles.h"
#include "exchange/TableStore.h"
#include "exchange/WorkbookModel.h"
#include "exchange/XlsxReader.h"
#include "model/TableStatus.h"
#include "tests/exchange/ExchangeTestSupport.h"
#include "tests/model/OpenedTable.h"

#include <QFile>

namespace {

// Each test goes through a hub database: the report's pages are exported to the hub, the hub is
// converted to the outside format, and the way back runs through a second hub into a new report
// file. The tests remove the hub files themselves, so a hub path must not be used again after its
// removal.
class WorkbookConversionsTest : public ExchangeTest
{
protected:
    // Two pages of 2 rows x 3 columns: A numbers, B texts, C numbers.
    std::unique_ptr<CTable> TwoPages(const QString& name)
    {
        std::unique_ptr<CTable> table = NewReport(name, 2, 3, 2, 2);
        for (quint32 page = 1; page <= 2; ++page) {
            // The number differs by page, 10.5 on page 1 and 21 on page 2, so swapped or repeated
            // pages show up in the checks.
            SetNumber(*table, 1, 1, page, 10.5 * page);
            SetText(*table, 1, 2, page, QStringLiteral("资产%1").arg(page));
            SetNumber(*table, 2, 1, page, -3);
            // The comma would split this text in two if a step on the way passed it on as unquoted
            // comma-separated values.
            SetText(*table, 2, 2, page, QStringLiteral("a,b"));
            SetNumber(*table, 2, 3, page, 7);
        }
        return table;
    }

    // The report the database at `hub` becomes.
    std::unique_ptr<CTable> Reopened(const QString& hub, const QString& name)
    {
        const QString report = TempPath(name);
        // This uses EXPECT because gtest's ASSERT macros return without a value and don't compile
        // in a function that returns a pointer. The hub is consumed here: it is removed as soon as
        // the report file has been made from it.
        EXPECT_EQ(m_exchange.ConvertMdbToReportFile(hub, report), 1);
        QFile::remove(hub);
        auto opened = OpenedTable(report);
        return opened;
    }

    CDataExchange m_exchange;
};

TEST_F(WorkbookConversionsTest, PagesGoToAnXlsxAndComeBack)
{
    std::unique_ptr<CTable> table = TwoPages(QStringLiteral("two.rep"));
    const QString hub = HubPath();
    const QString workbook = TempPath(QStringLiteral("saved.xlsx"));
    ASSERT_EQ(m_exchange.ExportPagesToMdb(table.get(), hub), 1);
    ASSERT_EQ(m_exchange.ConvertMdbToExcel(hub, workbook), 1);
    QFile::remove(hub);

    CWorkbookModel book;
    // The workbook is read on its own before the way back, so that a mistake in writing it can't
    // be hidden by a matching mistake in ConvertExcelToMdb.
    ASSERT_EQ(CXlsxReader::Read(workbook, book), CXlsxReader::Result::Ok);
    ASSERT_EQ(book.SheetCount(), 2);
    EXPECT_EQ(book.Sheet(2).Name(), QStringLiteral("Sheet2"));
    // Sheets, rows and columns count from 1. B1 of the report's page 2 is found in row 2 of the
    // sheet, one row lower than in the report.
    EXPECT_EQ(book.Sheet(2).Cell(2, 2).text, QStringLiteral("资产2"));

    const QString back = HubPath();
    ASSERT_EQ(m_exchange.ConvertExcelToMdb(workbook, back), 1);
    std::unique_ptr<CTable> opened = Reopened(back, QStringLiteral("opened.rep"));
    ASSERT_EQ(opened->GetPageCount(), 2u);
    EXPECT_DOUBLE_EQ(Cell(*opened, 1, 1, 2).number, 21);
    EXPECT_EQ(Cell(*opened, 1, 2, 2).text, QStringLiteral("资产2"));
    EXPECT_EQ(Cell(*opened, 2, 2, 1).text, QStringLiteral("a,b"));
    EXPECT_DOUBLE_EQ(Cell(*opened, 2, 3, 1).number, 7);
}

TEST_F(WorkbookConversionsTest, APageGoesToALotusSheetWithTwoTableDefinitions)
{
    std::unique_ptr<CTable> table = TwoPages(QStringLiteral("lotus.rep"));
    const QString hub = HubPath();
    const QString lotus = TempPath(QStringLiteral("saved.wk4"));
    // Page 1 alone is exported, which is why the report that comes back has one page and the value
    // 10.5.
    ASSERT_EQ(m_exchange.ExportPageToMdb(table.get(), hub, 1), 1);
    ASSERT_EQ(m_exchange.ConvertMdbToLotus(hub, lotus), 1);
    QFile::remove(hub);
    const std::optional<QByteArray> csv = RunProgram(QStringLiteral("/usr/bin/wks2csv"), {lotus});
    ASSERT_TRUE(csv.has_value());
    EXPECT_TRUE(csv->contains("\"10.5\"")) << csv->constData();

    const QString back = HubPath();
    ASSERT_EQ(m_exchange.ConvertLotusToMdb(lotus, back), 1);
    {
        std::unique_ptr<CTableStore> store = DatabaseFiles::OpenForReading(back);
        // Tables() counts one definition more than UserTables(). The reopened report must still
        // have a single page, so the extra definition may not turn into a page. The block closes
        // the store before Reopened converts and removes the same file.
        EXPECT_EQ(store->Tables().size(), 2);
        EXPECT_EQ(store->UserTables().size(), 1);
    }
    std::unique_ptr<CTable> opened = Reopened(back, QStringLiteral("fromlotus.rep"));
    EXPECT_EQ(opened->GetPageCount(), 1u);
    EXPECT_DOUBLE_EQ(Cell(*opened, 1, 1, 1).number, 10.5);
    EXPECT_EQ(Cell(*opened, 1, 2, 1).text, QStringLiteral("资产1"));
}

TEST_F(WorkbookConversionsTest, ALotusSaveThatWouldCutATextIsRefusedAndWritesNothing)
{
    std::unique_ptr<CTable> table = NewReport(QStringLiteral("long.rep"), 2, 2, 1, 2);
    SetNumber(*table, 1, 1, 1, 5);
    // 130 Chinese characters are 260 bytes of code page 936; a WK1 text holds 240.
    SetText(*table, 1, 2, 1, QString(130, u'资'));
    const QString hub = HubPath();
    const QString lotus = TempPath(QStringLiteral("long.wk4"));
    ASSERT_EQ(m_exchange.ExportPagesToMdb(table.get(), hub), 1);
    EXPECT_EQ(m_exchange.ConvertMdbToLotus(hub, lotus), 0);
    // A refused save may not leave a partly written file behind either.
    EXPECT_FALSE(QFileInfo::exists(lotus));
    EXPECT_TRUE(StatusTexts().contains(QStringLiteral("文件格式不支持!"))) << StatusTexts().join(u'|').toStdString();

    // A text that fits is saved.
    SetText(*table, 1, 2, 1, QString(120, u'资'));
    // 120 characters make 240 bytes, exactly the limit, so the boundary itself is accepted. The
    // changed report needs a new export, for the first hub still holds the 130-character text.
    const QString fits = HubPath();
    ASSERT_EQ(m_exchange.ExportPagesToMdb(table.get(), fits), 1);
    EXPECT_EQ(m_exchange.ConvertMdbToLotus(fits, lotus), 1);
    QFile::remove(hub);
    QFile::remove(fits);
    EXPECT_TRUE(QFileInfo::exists(lotus));
}

TEST_F(WorkbookConversionsTest, AnXlsTargetIsRefusedAndNothingIsWritten)
{
    std::unique_ptr<CTable> table = TwoPages(QStringLiteral("xls.rep"));
    const QString hub = HubPath();
    ASSERT_EQ(m_exchange.ExportPagesToMdb(table.get(), hub), 1);
    const QString target = TempPath(QStringLiteral("x.xls"));
    // Both roads to a workbook are tried, the conversion of a hub and the direct save of the
    // pages. Neither may create the target.
    EXPECT_EQ(m_exchange.ConvertMdbToExcel(hub, target), 0);
    EXPECT_FALSE(m_exchange.SavePagesToExcel(table.get(), target));
    QFile::remove(hub);
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(StatusTexts().contains(QStringLiteral("文件格式不支持!")) ||
                Messages().contains(QStringLiteral("文件格式不支持!")));
}

} // namespace
