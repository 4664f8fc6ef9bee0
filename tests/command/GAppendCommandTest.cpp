/*
 * Checks that gappend adds blank records to the variable area of the current page, or of the pages
 * a condition chooses. The engine's variables supply counts and its pagesHolding answers the page
 * condition, so both are set before the statement runs. Refusals arrive on three ways that the
 * tests keep apart: error numbers, text ids and status texts.
 */
#include "tests/command/ConsolidationTestFixture.h"

namespace {

class GAppendCommandTest : public ConsolidationTest
{
};

TEST_F(GAppendCommandTest, AppendsBlankRecordsOnTheCurrentPage)
{
    CTable* table = MakeReport(1, 6);
    PutRecords(table, 1, {{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}, {QStringLiteral("c"), 3}});
    PutRecords(table, 1, {{QStringLiteral("a"), 1}}); // records 2 and 3 given up, their values still there
    m_pEngine->environment.variables[QStringLiteral("&n")] = EvalValue::Number(2);

    EXPECT_EQ(RunBatch(QStringLiteral("gappend &n")), 0);

    // One record was in use and &n adds two. The second and third must read as an empty text and
    // 0, not as the old b and c still in those slots.
    const std::vector<std::pair<QString, double>> expected = {
        {QStringLiteral("a"), 1}, {QString(), 0}, {QString(), 0}};
    EXPECT_EQ(Records(table, 1), expected);
    EXPECT_EQ(RunBatch(QStringLiteral("gappend")), 0);
    // Without a count one record is added: 3 become 4.
    EXPECT_EQ(Records(table, 1).size(), 4u);
}

TEST_F(GAppendCommandTest, PageConditionAppendsOnEachChosenPage)
{
    CTable* table = MakeReport(3, 6);
    for (quint32 page = 1; page <= 3; ++page)
        PutRecords(table, page, {{QStringLiteral("a"), 1}});
    // The current page is one the condition rejects. It must keep its single record and be current
    // again afterwards, although pages 1 and 2 were worked on.
    ASSERT_EQ(table->SetCurrentPage(3), 0);
    m_pEngine->pagesHolding = {1, 2};

    EXPECT_EQ(RunBatch(QStringLiteral("gappend 3 for B2 > 0")), 0);

    EXPECT_EQ(table->GetVarAreaCount(1), 4);
    EXPECT_EQ(table->GetVarAreaCount(2), 4);
    EXPECT_EQ(table->GetVarAreaCount(3), 1);
    EXPECT_EQ(table->GetCurrentPage(), 3u);
}

TEST_F(GAppendCommandTest, CountsAndRefusals)
{
    m_pEngine->environment.variables[QStringLiteral("&t")] = EvalValue::Text(QStringLiteral("x"));
    const struct
    {
        const char* statement;
        int capacity;
        int result;
        int thrown; // 0 when nothing is thrown
    } cases[] = {
        {"gappend 0", 6, -1, 31},     {"gappend 16384", 6, -1, 31}, {"gappend &t", 6, -1, 86},
        {"gappend &none", 6, -1, 86}, {"gappend 2 3", 6, -1, 4},    {"gappend", 0, 82, 0},
        {"gappend 6", 6, -1, 0}, // more than the area holds
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        m_tables.clear();
        CTable* table = MakeReport(1, c.capacity);
        m_pEngine->shownErrors.clear();
        m_pEngine->shownTextIds.clear();

        EXPECT_EQ(RunBatch(QString::fromLatin1(c.statement)), c.result);

        EXPECT_EQ(m_pEngine->shownErrors, c.thrown ? std::vector<int>{c.thrown} : std::vector<int>{});
        // Capacity 0 gives a report without a variable area, which is refused with result 82 and a
        // text id, not with an error number.
        if (c.capacity == 0) {
            EXPECT_EQ(m_pEngine->shownTextIds, std::vector<int>{61897});
        }
        // Too many records for the area is a failure without an error number; the status text is
        // what tells the user.
        if (c.result == -1 && c.thrown == 0) {
            EXPECT_TRUE(StatusShown(QStringLiteral("追加可变区记录失败!")));
        }
        (void)table;
    }
}

TEST_F(GAppendCommandTest, FormatStateIsRefused)
{
    CTable* table = MakeReport(1, 6);
    ASSERT_EQ(table->EnterFormatState(), 0);
    // The command table lets no record command run in format state.
    EXPECT_EQ(RunBatch(QStringLiteral("gappend")), -1);
    EXPECT_EQ(m_pEngine->shownErrors, std::vector<int>{63});
}

} // namespace
