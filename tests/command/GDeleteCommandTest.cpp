/*
 * Checks which records gdelete removes, by record condition, page condition or cursor, and how a
 * failed page write ends the statement. ConsolidationTest supplies the reports, and the engine's
 * pagesHolding and recordsHolding decide what matches, with records counted from 0. The write
 * failure tests close the report's streams first and reopen them at the end. Those that look at
 * SaveFailed wire a run context before the statement, since the failure is recorded there.
 */
#include "app/wiring/ProgramWiring.h"
#include "tests/command/ConsolidationTestFixture.h"

#include "calc/RunContext.h"
#include "command/CommandBoundary.h"
#include "command/GDeleteCommand.h"
#include "model/TableStatus.h"

namespace {

class GDeleteCommandTest : public ConsolidationTest
{
protected:
    // Two pages of records, page 2 current and changed, and the report's streams closed: leaving page 2 fails.
    CTable* ReportWhosePagesCannotBeWritten()
    {
        CTable* table = MakeReport(2, 6);
        PutRecords(table, 1, {{QStringLiteral("a"), 1}});
        PutRecords(table, 2, {{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}});
        table->CloseStreams();
        return table;
    }
};

TEST_F(GDeleteCommandTest, RecordConditionDeletesFromTheLastRecordBackwards)
{
    CTable* table = MakeReport(1, 6);
    PutRecords(table, 1,
               {{QStringLiteral("a"), 10}, {QStringLiteral("b"), 20}, {QStringLiteral("c"), 30}, {QStringLiteral("d"), 40}});
    const QString longText = QStringLiteral("这是一段放不进单元格本身的很长很长很长的文字内容。").repeated(2);
    // Row kVarStart + 3 is the fourth record, d, which is not deleted but has to move up two
    // slots.
    PutText(table, kVarStart + 3, kColumns, 1, longText);
    // These positions fit the records as first stored, b and c. Deleting c first leaves b at 1.
    // Going forwards, deleting b would move d to position 2, where it would be deleted in place of
    // c.
    m_pEngine->recordsHolding = {{1, 1}, {1, 2}};

    EXPECT_EQ(RunBatch(QStringLiteral("gdelete for ; V_B > 15")), 0);

    const std::vector<std::pair<QString, double>> expected = {{QStringLiteral("a"), 10}, {QStringLiteral("d"), 40}};
    EXPECT_EQ(Records(table, 1), expected);
    CellValue moved; // a long text moves with its record
    // ReadCellForCalc counts from 0, PutText from 1. Row kVarStart here is therefore the second
    // record, the place d has moved to.
    ASSERT_EQ(table->ReadCellForCalc(kVarStart, kColumns - 1, 1, moved), 0);
    EXPECT_EQ(moved.text, longText);
    EXPECT_TRUE(At(table, kVarStart + 2, 2, 1).IsEmpty()); // the slots given up hold nothing
    EXPECT_TRUE(At(table, kVarStart + 3, 1, 1).IsEmpty());
}

TEST_F(GDeleteCommandTest, PageConditionChoosesThePages)
{
    CTable* table = MakeReport(3, 6);
    for (quint32 page = 1; page <= 3; ++page)
        PutRecords(table, page, {{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}});
    ASSERT_EQ(table->SetCurrentPage(2), 0);
    m_pEngine->pagesHolding = {1, 3};
    // Page 2 has a matching record but fails the page condition, so both its records stay. Page 1
    // loses its first record and page 3 its second.
    m_pEngine->recordsHolding = {{1, 0}, {2, 0}, {3, 1}};

    EXPECT_EQ(RunBatch(QStringLiteral("gdelete for B2 > 0; V_B > 0")), 0);

    EXPECT_EQ(Records(table, 1), (std::vector<std::pair<QString, double>>{{QStringLiteral("b"), 2}}));
    EXPECT_EQ(Records(table, 2).size(), 2u);
    EXPECT_EQ(Records(table, 3), (std::vector<std::pair<QString, double>>{{QStringLiteral("a"), 1}}));
    EXPECT_EQ(table->GetCurrentPage(), 2u);
}

TEST_F(GDeleteCommandTest, WithoutARecordConditionTheRecordUnderTheCursorGoes)
{
    const struct
    {
        // Since the row counts from 0, kVarStart is the second row of the area, which is record 1
        // counted from 0: b is deleted and c takes its place.
        int cursorRow; // 0-based
        int result;
        size_t left;
        bool error52;
    } cases[] = {
        {kVarStart, 0, 2, false},     // record 1
        {kVarStart + 3, -1, 3, true}, // a record slot not in use
        {1, -1, 3, true},             // above the variable area
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cursorRow);
        m_tables.clear();
        CTable* table = MakeReport(1, 6);
        PutRecords(table, 1, {{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}, {QStringLiteral("c"), 3}});
        m_shell.currentRow = c.cursorRow;
        m_pEngine->shownErrors.clear();

        EXPECT_EQ(RunBatch(QStringLiteral("gdelete")), c.result);

        EXPECT_EQ(Records(table, 1).size(), c.left);
        EXPECT_EQ(m_pEngine->shownErrors, c.error52 ? std::vector<int>{52} : std::vector<int>{});
        if (c.result == 0) {
            EXPECT_EQ(Records(table, 1)[1].first, QStringLiteral("c"));
        }
    }
}

TEST_F(GDeleteCommandTest, RefusalsOfTheVariableArea)
{
    const struct
    {
        const char* statement;
        int capacity;
        int textId;
    } cases[] = {
        {"gdelete", 0, 61897},
        {"gdelete for ; V_B > 0", 0, 61897},
        {"gdelete for ; V_5 > 0", 4, 61910},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        m_tables.clear();
        MakeReport(1, c.capacity);
        m_pEngine->shownTextIds.clear();

        // Refusals over the variable area return 82 with a text id, unlike the cursor refusals,
        // which return -1 with error 52.
        EXPECT_EQ(RunBatch(QString::fromLatin1(c.statement)), 82);

        EXPECT_EQ(m_pEngine->shownTextIds, std::vector<int>{c.textId});
    }
}

TEST_F(GDeleteCommandTest, AReportThatCannotBeWrittenFailsTheStatementAndTheRun)
{
    WireRunContext();
    CTable* table = ReportWhosePagesCannotBeWritten();

    EXPECT_EQ(RunBatch(QStringLiteral("gdelete for ; V_B > 0")), -1);

    // The failure is shown once, not again at each level it passes through.
    EXPECT_EQ(m_pEngine->shownErrors.size(), 1u);
    ASSERT_NE(RunContext(), nullptr);
    EXPECT_TRUE(RunContext()->SaveFailed()); // the batch run does not end as a success
    EXPECT_EQ(Records(table, 2).size(), 2u);
    ASSERT_EQ(table->ReopenStreams(), TableStatus::kOk);
}

TEST_F(GDeleteCommandTest, APageLeftThatCannotBeWrittenStopsTheDeletion)
{
    CTable* table = ReportWhosePagesCannotBeWritten();

    // Called directly, past the command boundary, so that the exception itself can be seen. Page 2
    // is current and changed, so moving to page 1 has to write it first, and that fails.
    try {
        (void)CGDeleteCommand(*m_pInterpreter).DeleteRecordsOfPage(*table, 1, CompiledExpr{});
        ADD_FAILURE() << "the page left was not written and nothing said so";
    } catch (const CTableError& error) {
        EXPECT_NE(error.Status(), TableStatus::kOk);
    }
    // The failed change of page must leave page 2 current, with its unwritten records.
    EXPECT_EQ(table->GetCurrentPage(), 2u);
    ASSERT_EQ(table->ReopenStreams(), TableStatus::kOk);
}

TEST_F(GDeleteCommandTest, ATableErrorAtTheStatementBoundaryIsShownAndFailsTheRun)
{
    WireRunContext();
    // The return type is spelled out because a lambda that only throws would otherwise be deduced
    // to return void.
    const int result = RunAtCommandBoundary(*m_pEngine, m_pInterpreter->Compiler(), []() -> int {
        throw CTableError(TableStatus::kWriteFailure);
    });

    EXPECT_EQ(result, -1);
    EXPECT_EQ(m_pEngine->shownErrors, std::vector<int>{TableStatus::kWriteFailure});
    ASSERT_NE(RunContext(), nullptr);
    EXPECT_TRUE(RunContext()->SaveFailed());
}

} // namespace
