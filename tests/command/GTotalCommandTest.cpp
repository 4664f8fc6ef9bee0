/*
 * Runs gtotal statements in batch mode and checks what the variable area of a report holds
 * afterwards. A test builds a report with a page count and a record capacity, fills pages with
 * text and number pairs, and tells the fake engine through pagesHolding or recordsHolding where a
 * condition is true. The condition text in a statement therefore only has to compile, since the
 * sets decide the outcome. Results are read back as records, return codes, messages and text ids.
 */
#include "tests/command/ConsolidationTestFixture.h"

namespace {

class GTotalCommandTest : public ConsolidationTest
{
};

TEST_F(GTotalCommandTest, AppendsTheSumOfTheChosenRecords)
{
    CTable* table = MakeReport(1, 5);
    PutRecords(table, 1, {{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}, {QStringLiteral("c"), 4}});
    // Records are numbered from 0, so this picks a (1) and c (4). V_B > 1 is not evaluated: by its
    // wording b would count and a would not.
    m_pEngine->recordsHolding = {{1, 0}, {1, 2}};

    EXPECT_EQ(RunBatch(QStringLiteral("gtotal for ; V_B > 1")), 0);

    // The sum 1 + 4 = 5 lands in a fourth record. Its text is c, that of record 2, which is both
    // the last chosen and the last on the page.
    const std::vector<std::pair<QString, double>> expected = {
        {QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}, {QStringLiteral("c"), 4}, {QStringLiteral("c"), 5}};
    EXPECT_EQ(Records(table, 1), expected);
}

TEST_F(GTotalCommandTest, PageConditionSumsOnEachChosenPage)
{
    CTable* table = MakeReport(3, 5);
    // Page p holds p and 10 * p, so a sum tells its page: 1 + 10 = 11 on page 1 and 3 + 30 = 33 on
    // page 3.
    for (quint32 page = 1; page <= 3; ++page)
        PutRecords(table, page, {{QStringLiteral("r"), double(page)}, {QStringLiteral("s"), 10.0 * page}});
    // The current page is one the condition leaves out, so the last check shows that working on
    // pages 1 and 3 does not move it.
    ASSERT_EQ(table->SetCurrentPage(2), 0);
    m_pEngine->pagesHolding = {1, 3};

    EXPECT_EQ(RunBatch(QStringLiteral("gtotal for B2 > 0")), 0);

    EXPECT_EQ(Records(table, 1).back().second, 11.0);
    EXPECT_EQ(Records(table, 2).size(), 2u);
    EXPECT_EQ(Records(table, 3).back().second, 33.0);
    EXPECT_EQ(table->GetCurrentPage(), 2u);
}

TEST_F(GTotalCommandTest, AFullVariableAreaIsReported)
{
    // Two records use up the capacity of 2, so the sum finds no free slot and the command has to
    // fail without losing a record.
    CTable* table = MakeReport(1, 2);
    PutRecords(table, 1, {{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}});

    EXPECT_EQ(RunBatch(QStringLiteral("gtotal")), -1);

    EXPECT_TRUE(m_pHost->m_messages.contains(QStringLiteral("追加可变区记录失败!")));
    EXPECT_EQ(Records(table, 1).size(), 2u);
}

TEST_F(GTotalCommandTest, AFullPageAsksWhetherToGoOn)
{
    // Only page 2 is full. No ends the command with -1 before page 3 is summed; Yes passes over
    // page 2 and returns 0. The sum already appended to page 1 stays in both rounds, as nothing is
    // rolled back.
    for (const auto answer : {IUiHost::Answer::No, IUiHost::Answer::Yes}) {
        SCOPED_TRACE(answer == IUiHost::Answer::Yes ? "yes" : "no");
        m_tables.clear();
        CTable* table = MakeReport(3, 2);
        PutRecords(table, 1, {{QStringLiteral("a"), 1}});
        PutRecords(table, 2, {{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}});
        PutRecords(table, 3, {{QStringLiteral("a"), 3}});
        ASSERT_EQ(table->SetCurrentPage(1), 0);
        m_pEngine->pagesHolding = {1, 2, 3};
        m_pAnswering->answer = answer;
        // The host collects messages across rounds; without this the second round would find the
        // question twice.
        m_pHost->m_messages.clear();

        EXPECT_EQ(RunBatch(QStringLiteral("gtotal for B2 > 0")), answer == IUiHost::Answer::Yes ? 0 : -1);

        EXPECT_EQ(m_pHost->m_messages, QStringList{QStringLiteral("第2页追加可变区记录失败，继续吗？（Y/N）")});
        EXPECT_EQ(Records(table, 1).size(), 2u);
        EXPECT_EQ(Records(table, 3).size(), answer == IUiHost::Answer::Yes ? 2u : 1u);
        EXPECT_EQ(table->GetCurrentPage(), 1u);
    }
}

TEST_F(GTotalCommandTest, RefusalsOfTheVariableArea)
{
    const struct
    {
        const char* statement;
        int capacity;
        int textId;
    } cases[] = {
        {"gtotal", 0, 61897},                // "表中没有可变区"
        {"gtotal for ; V_B > 0", 0, 61897},
        {"gtotal for ; V_5 > 0", 4, 61910},  // "从记录错误！": a record, not a column of records
        {"gtotal for ; V_B:V_C > 0", 4, 61910},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        m_tables.clear();
        CTable* table = MakeReport(1, c.capacity);
        m_pEngine->shownTextIds.clear();
        // Taken before the run, because a refusal must leave the record count as it was.
        const int used = table->GetVarAreaCount(1);

        EXPECT_EQ(RunBatch(QString::fromLatin1(c.statement)), -1);

        EXPECT_EQ(m_pEngine->shownTextIds, std::vector<int>{c.textId});
        EXPECT_EQ(table->GetVarAreaCount(1), used);
    }
}

TEST_F(GTotalCommandTest, AReportWithASecondPasswordIsLeftAlone)
{
    CTable* table = MakeReport(1, 4);
    PutRecords(table, 1, {{QStringLiteral("a"), 1}});
    const QString password = QStringLiteral("pw");
    table->SetPassword(1, &password);

    // The command reports success although it appends nothing, so a caller cannot tell this case
    // from the result alone.
    EXPECT_EQ(RunBatch(QStringLiteral("gtotal")), 0);

    EXPECT_EQ(Records(table, 1).size(), 1u);
}

TEST_F(GTotalCommandTest, TheShownReportIsRecalculatedAfterwardsAsASideEffect)
{
    std::vector<int> markers; // the side-effect marker during each whole-report recalculation
    std::vector<int> suppressFlags;
    TableServices services;
    // Samples the switches at the moment of recalculation, since they can differ once the batch
    // has returned: ExplicitRecalc is off in here and on again afterwards.
    services.recalcTable = [&](CTable&) {
        markers.push_back(GlobalServices().RecalcSwitches().IsOn(RecalcSwitch::ExplicitRecalc) ? 1 : 0);
        suppressFlags.push_back(GlobalServices().GetCommandBuffer()->m_bSuppressRecalc);
    };
    // Declared after the vectors that the hook captures by reference, so it is destroyed before
    // them.
    ServiceScope recording;
    recording.UseTableServices(services);
    // Capacity 4 is just enough: one record now and one sum appended by each of the three runs
    // below.
    CTable* table = MakeReport(1, 4);
    PutRecords(table, 1, {{QStringLiteral("a"), 1}});

    EXPECT_EQ(RunBatch(QStringLiteral("gtotal")), 0);
    EXPECT_EQ(markers, std::vector<int>{0});
    EXPECT_EQ(suppressFlags, std::vector<int>{0}); // the consolidation is over by then
    EXPECT_TRUE(GlobalServices().RecalcSwitches().IsOn(RecalcSwitch::ExplicitRecalc));

    // No window shows the report: the table recalculates itself, while automatic calculation is on.
    m_shell.windowOpen = false;
    GlobalServices().RecalcSwitches().Set(RecalcSwitch::AutoCalc, false);
    EXPECT_EQ(RunBatch(QStringLiteral("gtotal")), 0);
    EXPECT_EQ(markers.size(), 1u);
    GlobalServices().RecalcSwitches().Set(RecalcSwitch::AutoCalc, true);
    EXPECT_EQ(RunBatch(QStringLiteral("gtotal")), 0);
    GlobalServices().RecalcSwitches().Set(RecalcSwitch::AutoCalc, false);
    EXPECT_EQ(markers, (std::vector<int>{0, 0}));
}

} // namespace
