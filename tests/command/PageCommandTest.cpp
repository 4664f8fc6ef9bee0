/*
 * Runs the batch commands that delete, exchange, append, insert and save pages, and the one that
 * inserts rows, on small reports. Most tests open a report whose A1 cells number its pages, run a
 * command text and read the A1 cells back in page order, so a moved or lost page shows by its
 * number and a blank one as 0. Refused commands are told by -1 and by the last status text.
 */
#include "tests/command/BatchTestSupport.h"
#include "tests/model/OpenedTable.h"

#include <QFileInfo>

namespace {

// A report of `pages` pages in data state whose cell A1 holds the page's number.
QString MakeNumberedReport(const QString& path, int pages)
{
    const std::unique_ptr<CTable> table = OpenedTable(path);
    EXPECT_EQ(table->File().SetPageCount(quint32(pages)), TableStatus::kOk);
    for (int page = 1; page <= pages; ++page)
        EXPECT_EQ(table->SetCellValue(CellValue::OfNumber(page), 1, 1, quint32(page), false), TableStatus::kOk);
    // The open command reads the report by its path, so the pages must be in the file before this
    // table goes.
    EXPECT_EQ(table->Flush(), 0);
    return path;
}

// A1 of every page, in page order.
std::vector<int> PageNumbers(CTable& table)
{
    std::vector<int> numbers;
    for (quint32 page = 1; page <= table.GetPageCount(); ++page) {
        // Made anew for each page, so that no number carries over from the page before.
        CellValue value;
        EXPECT_EQ(table.GetCellValue(value, 1, 1, page), TableStatus::kOk);
        numbers.push_back(int(value.number));
    }
    return numbers;
}

} // namespace

class PageCommandTest : public BatchTest
{
protected:
    CTable& Open(int pages)
    {
        // The counter gives each report of a test its own file, so a second Open does not
        // overwrite the first.
        const QString path = MakeNumberedReport(m_dir.filePath(QStringLiteral("pages%1.rep").arg(++m_nReports)), pages);
        EXPECT_EQ(Batch(QStringLiteral("open \"%1\"").arg(path)), 0);
        // This is the table that the commands after it work on, until another open, new or page
        // save as changes the current one.
        return *m_pInterpreter->GetCurrentTable();
    }
    int Batch(const QString& command) { return Run(command, CShlInterpreter::kModeBatch); }

    int m_nReports = 0;
};

TEST_F(PageCommandTest, DeleteTakesTheCurrentPageAndKeepsOne)
{
    CTable& table = Open(3);
    EXPECT_EQ(table.SetCurrentPage(3), 0);
    EXPECT_EQ(Batch(QStringLiteral("delete")), 0);
    EXPECT_EQ(PageNumbers(table), (std::vector<int>{1, 2}));
    EXPECT_EQ(table.GetCurrentPage(), 2u); // the last page went: the one before it is current

    CTable& single = Open(1);
    EXPECT_EQ(Batch(QStringLiteral("delete")), 0);
    ASSERT_EQ(single.GetPageCount(), 1u);
    CellValue value;
    EXPECT_EQ(single.GetCellValue(value, 1, 1, 1), TableStatus::kOk);
    EXPECT_TRUE(value.IsEmpty()); // a blank page took its place
}

TEST_F(PageCommandTest, DeleteByConditionWalksFromTheLastPage)
{
    CTable& table = Open(4);
    // The engine of the test answers from this list, not from the condition's text. Going from the
    // back, page 4 goes and then page 2, leaving 1 and 3; from the front, removing page 2 would
    // turn page 4 into page 3 and the list would no longer fit.
    m_pEngine->pagesHolding = {2, 4};
    EXPECT_EQ(Batch(QStringLiteral("delete for 1 = 1")), 0);
    EXPECT_EQ(PageNumbers(table), (std::vector<int>{1, 3}));

    CTable& every = Open(2);
    m_pEngine->pagesHolding = {1, 2};
    EXPECT_EQ(Batch(QStringLiteral("delete for 1 = 1")), 0);
    ASSERT_EQ(every.GetPageCount(), 1u);
    // The 0 shows that the page left is a blank one, not page 1 spared.
    EXPECT_EQ(PageNumbers(every), (std::vector<int>{0}));

    m_pEngine->pagesHolding = {};
    // A condition that no page meets is no error: the command returns 0 and only shows a text.
    EXPECT_EQ(Batch(QStringLiteral("delete for 1 = 2")), 0);
    EXPECT_EQ(StatusTexts().last(), QStringLiteral("满足条件的表页不存在!"));
}

TEST_F(PageCommandTest, ExchangeSwapsTwoPages)
{
    CTable& table = Open(3);
    EXPECT_EQ(Batch(QStringLiteral("exchange 1, 3")), 0);
    EXPECT_EQ(PageNumbers(table), (std::vector<int>{3, 2, 1}));
    // A page exchanged with itself is accepted, while page 4 of 3 is refused.
    EXPECT_EQ(Batch(QStringLiteral("exchange 2, 2")), 0);
    EXPECT_EQ(Batch(QStringLiteral("exchange 1, 4")), -1);
    EXPECT_EQ(StatusTexts().last(), QStringLiteral("参数错误！"));
}

TEST_F(PageCommandTest, AppendAndInsertPages)
{
    CTable& table = Open(2);
    EXPECT_EQ(Batch(QStringLiteral("append 2")), 0);
    EXPECT_EQ(PageNumbers(table), (std::vector<int>{1, 2, 0, 0}));
    EXPECT_EQ(Batch(QStringLiteral("append 0")), -1);
    EXPECT_EQ(Batch(QStringLiteral("insert @2")), 0);
    // The blank page goes in before page 2, which becomes page 3. Five pages in all also show that
    // the refused "append 0" added none.
    EXPECT_EQ(PageNumbers(table), (std::vector<int>{1, 0, 2, 0, 0}));
    EXPECT_EQ(Batch(QStringLiteral("insert @0")), -1);
    EXPECT_EQ(StatusTexts().last(), QStringLiteral("表页号错！"));
}

TEST_F(PageCommandTest, PageSaveAsWritesOnePageAndOpensIt)
{
    Open(3);
    const QString target = m_dir.filePath(QStringLiteral("second"));
    // Success is 1 here, not 0 as for the other commands.
    EXPECT_EQ(Batch(QStringLiteral("page save as 2 \"%1\"").arg(target)), 1);
    // Fetched after the command, because the written report has become the current table.
    CTable* written = m_pInterpreter->GetCurrentTable();
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(QFileInfo(written->GetPathName()).fileName(), QStringLiteral("second.rep"));
    EXPECT_EQ(PageNumbers(*written), (std::vector<int>{2}));

    struct Case
    {
        QString command;
        QString text;
    } cases[] = {
        {QStringLiteral("page save as 0 \"x\""), QStringLiteral("页号必须大于等于1")},
        {QStringLiteral("page save as 9 \"x\""), QStringLiteral("表页号大于总表页数！")},
        {QStringLiteral("page save as \"x.doc\""), QStringLiteral("文件格式不支持!")},
    };
    // These run on the one-page report just written, so page 9 lies past its end.
    for (const Case& c : cases) {
        EXPECT_EQ(Batch(c.command), -1) << c.command.toStdString();
        EXPECT_EQ(StatusTexts().last(), c.text) << c.command.toStdString();
    }
}

TEST_F(PageCommandTest, InsertRowsInTheFormat)
{
    EXPECT_EQ(Batch(QStringLiteral("new")), 0);
    CTable& table = *m_pInterpreter->GetCurrentTable();
    // Taken before the insert, so the test does not rely on the size of a new report.
    const int rows = table.File().GetRowCount();
    EXPECT_EQ(Batch(QStringLiteral("insert A3, 2")), 0);
    EXPECT_EQ(table.File().GetRowCount(), rows + 2);
    EXPECT_EQ(Batch(QStringLiteral("insert A1:B2")), -1);
    EXPECT_EQ(StatusTexts().last(), QStringLiteral("区域格式错！"));
}
