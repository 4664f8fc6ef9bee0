/*
 * Runs the `delete` command in batch mode for a page condition, for the current page and for all
 * pages, then checks what is left. Reports start with their page number in B2, so the B2 values
 * read in page order name the surviving pages after renumbering. The pages that meet a condition
 * are set on the test engine, and the interpreter comes from the base fixture.
 */
#include "command/BatchFileCommandSet.h"
#include "tests/command/ConsolidationTestFixture.h"

namespace {

class DeletePagesCommandTest : public ConsolidationTest
{
protected:
    void SetUp() override
    {
        // The base set-up creates the interpreter that the next line dereferences, so it has to
        // run first.
        ConsolidationTest::SetUp();
        InstallBatchCommandSet(*m_pInterpreter); // `delete` belongs to the page commands
    }
    // A report whose page n holds n in B2.
    CTable* NumberedReport(quint32 pages)
    {
        // A capacity of 0 leaves out the variable area, and column 2 is numeric, so B2 can take
        // the page number.
        CTable* table = MakeReport(pages, 0);
        for (quint32 page = 1; page <= pages; ++page)
            Put(table, 2, 2, page, double(page));
        return table;
    }
    // B2 of every page, in page order (0 for a blank page).
    static std::vector<double> Pages(CTable* table)
    {
        std::vector<double> numbers;
        for (quint32 page = 1; page <= table->GetPageCount(); ++page)
            numbers.push_back(At(table, 2, 2, page).number);
        return numbers;
    }
};

TEST_F(DeletePagesCommandTest, PageConditionDeletesTheChosenPages)
{
    const struct
    {
        quint32 pages;
        // Pages the engine gives as meeting the condition. B2 is above 0 on each page of the
        // report, so the choice comes from this set and not from the cell values.
        std::set<int> holding;
        std::vector<double> left;
        bool nothingShown;
    } cases[] = {
        {5, {2, 4, 5}, {1, 3}, false},
        {3, {1, 2, 3}, {0}, false},   // every page: one blank page is left
        {1, {1}, {0}, false},
        {1, {}, {1}, true},           // the blank page goes again
        {3, {}, {1, 2, 3}, true},
        {3, {1}, {2, 3}, false},
    };
    for (const auto& c : cases) {
        // The trace number joins both sizes: five pages with three chosen show as 503.
        SCOPED_TRACE(c.pages * 100 + c.holding.size());
        // Destroys the report of the round before. MakeReport then makes the new one current in
        // the interpreter, so no command runs between the two steps.
        m_tables.clear();
        CTable* table = NumberedReport(c.pages);
        // MakeReport leaves page 1 current. Starting on the last page gives the later check for
        // page 1 something to prove when there are several pages.
        ASSERT_EQ(table->SetCurrentPage(c.pages), 0);
        m_pEngine->pagesHolding = c.holding;
        // The host lives through all rounds. The message from the two rounds without a match must
        // be gone before the last round, which expects it absent.
        m_pHost->m_statusTexts.clear();

        EXPECT_EQ(RunBatch(QStringLiteral("delete for B2 > 0")), 0);

        EXPECT_EQ(Pages(table), c.left);
        EXPECT_EQ(table->GetCurrentPage(), 1u);
        EXPECT_EQ(StatusShown(QStringLiteral("满足条件的表页不存在!")), c.nothingShown);
        // The suppression flag is shared through the global services, so a command that left it
        // set would affect the statements after it.
        EXPECT_EQ(GlobalServices().GetCommandBuffer()->m_bSuppressRecalc, 0);
    }
}

TEST_F(DeletePagesCommandTest, TheCurrentPageGoes)
{
    const struct
    {
        quint32 pages;
        quint32 current;
        std::vector<double> left;
        quint32 currentAfter;
    } cases[] = {
        {3, 2, {1, 3}, 2}, // the page that takes its number
        {3, 3, {1, 2}, 2}, // the last page: the one before it
        {1, 1, {0}, 1},    // one blank page is left
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        m_tables.clear();
        CTable* table = NumberedReport(c.pages);
        ASSERT_EQ(table->SetCurrentPage(c.current), 0);

        EXPECT_EQ(RunBatch(QStringLiteral("delete")), 0);

        EXPECT_EQ(Pages(table), c.left);
        EXPECT_EQ(table->GetCurrentPage(), c.currentAfter);
    }
}

TEST_F(DeletePagesCommandTest, AllDeletesEveryPageAndNoOldPageComesBack)
{
    // Both spellings must act alike; `for all` is not taken as a page condition.
    for (const char* statement : {"delete all", "delete for all"}) {
        SCOPED_TRACE(statement);
        m_tables.clear();
        CTable* table = NumberedReport(3);

        EXPECT_EQ(RunBatch(QString::fromLatin1(statement)), 0);

        EXPECT_LE(table->GetPageCount(), 1u); // at most the blank page the table keeps
        // The page count may be 0 or 1 here, and page 1 must be reachable in both cases. A deleted
        // page that came back would show its number in B2.
        ASSERT_EQ(table->SetCurrentPage(1), 0);
        EXPECT_TRUE(At(table, 2, 2, 1).IsEmpty());
    }
}

TEST_F(DeletePagesCommandTest, DeletedPagesTakeTheirTextsAlong)
{
    CTable* table = MakeReport(3, 0);
    // The 17 characters repeated three times and the page digit make 52, well past the 32 that the
    // text speaks of. The digit at the end tells the pages apart.
    const QString longText = QStringLiteral("一段超过三十二个字符的很长的文字，").repeated(3);
    for (quint32 page = 1; page <= 3; ++page)
        PutText(table, 1, 1, page, longText + QString::number(page));
    m_pEngine->pagesHolding = {2};

    EXPECT_EQ(RunBatch(QStringLiteral("delete for B2 > 0")), 0);

    ASSERT_EQ(table->GetPageCount(), 2u);
    // With page 2 gone, page 3 moves down to number 2 and must bring its own text, not the deleted
    // one.
    for (const auto& [page, expected] : {std::pair<quint32, QString>{1, longText + QStringLiteral("1")},
                                         std::pair<quint32, QString>{2, longText + QStringLiteral("3")}}) {
        CellValue value;
        // Row and column count from 0 in this call, so 0, 0 is the cell written as 1, 1; pages
        // still count from 1.
        ASSERT_EQ(table->ReadCellForCalc(0, 0, page, value), 0);
        EXPECT_EQ(value.text, expected);
    }
}

} // namespace
