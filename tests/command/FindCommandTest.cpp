#include "app/wiring/ProgramWiring.h"
#include "command/CalcStatementEngine.h"
#include "command/FindCommand.h"
#include "model/StringTable.h"
#include "tests/command/SortFindTestSupport.h"
#include "tests/command/WiredProgram.h"
#include "tests/model/OpenedTable.h"
#include "tests/model/ServiceScope.h"

namespace {

namespace VarArea = ReportLayout::VarArea;

constexpr quint8 kInteractive = CShlInterpreter::kModeInteractive;
constexpr quint8 kBatch = CShlInterpreter::kModeBatch;
// Text id expected, exactly once, from a find, gfind or continue step in RunSteps that ends with
// result 0.
constexpr int kEndReached = 61998;
// Text id shown for a continue with no search started. The command still returns 0 then, not -1.
constexpr int kNoSearchYet = 61999;

class FindCommandTest : public SortFindTest
{
protected:
    // One command with the state expected after it. A result of 1 means a match, 0 means the
    // search came to its end; a skip that works also gives 0.
    struct Step
    {
        QString command;
        int result;
        int page;   // the current page afterwards
        int record; // the record the cursor went to (from 1), 0 none
        int found;  // the found flag afterwards
    };

    // Runs the steps in batch mode and checks each; `table` is the report searched.
    void RunSteps(CTable& table, const std::vector<Step>& steps)
    {
        for (const Step& step : steps) {
            // Both logs are emptied before the command, so the checks below see what this step
            // alone produced.
            m_shell.cursorPlacements.clear();
            m_pEngine->shownTextIds.clear();
            const std::string name = step.command.toStdString();
            EXPECT_EQ(Run(step.command, kBatch), step.result) << name;
            EXPECT_EQ(int(table.GetCurrentPage()), step.page) << name;
            EXPECT_EQ(RunContext()->StateValue(), step.found) << name;
            if (step.record != 0) {
                // A failed ASSERT returns from RunSteps, which protects the index below and also
                // leaves the remaining steps unrun.
                ASSERT_EQ(m_shell.cursorPlacements.size(), 1u) << name;
                // The cursor takes rows from 0 while kVarStart and the record count from 1, hence
                // the two subtractions. Record 1 lies on row kVarStart - 1, record 3 on row
                // kVarStart + 1.
                EXPECT_EQ(m_shell.cursorPlacements[0].first, kVarStart - 1 + step.record - 1) << name;
            }
            // A skip returns 0 for success and shows no end text, so it is left out of this check.
            if (step.result == 0 && !step.command.startsWith(QLatin1String("skip"))) {
                EXPECT_EQ(m_pEngine->shownTextIds, std::vector<int>{kEndReached}) << name;
            }
        }
    }

    // A report of `pages` pages with a row variable area using `records` records on every page.
    CTable* ReportWithRecords(quint32 pages, int records)
    {
        CTable* table = MakeReport(pages, VarArea::kRows);
        for (quint32 page = 1; page <= pages; ++page)
            UseRecords(*table, page, records);
        return table;
    }
};

// At the end the current page stays on the last match, page 7, and only the found flag drops to 0.
// The same find typed again begins at page 3, not behind page 7.
TEST_F(FindCommandTest, FindAndContinueStepThroughTheMatchingPages)
{
    CTable* table = MakeReport(10);
    m_pEngine->pagesHolding = {3, 7};
    RunSteps(*table, {
                         {QStringLiteral("find for a1 > 0"), 1, 3, 0, 1},
                         {QStringLiteral("continue"), 1, 7, 0, 1},
                         {QStringLiteral("continue"), 0, 7, 0, 0},
                         {QStringLiteral("continue"), 0, 7, 0, 0}, // the end again, until a new search
                         {QStringLiteral("find for a1 > 0"), 1, 3, 0, 1},
                     });
}

TEST_F(FindCommandTest, SearchThatMatchesNothingLeavesTheFoundFlagAtZero)
{
    CTable* table = ReportWithRecords(3, 4);
    // Page 2 rather than page 1, so that a failed search which wrongly went back to the start
    // would show.
    ASSERT_EQ(table->SetCurrentPage(2), 0);
    RunSteps(*table, {
                         {QStringLiteral("find for a1 > 0"), 0, 2, 0, 0},
                         // The page position stays on the current page, yet nothing matched.
                         {QStringLiteral("gfind for ; v_a > 0"), 0, 2, 0, 0},
                     });
}

TEST_F(FindCommandTest, RecordSearchWithoutPageConditionStaysOnTheCurrentPage)
{
    CTable* table = ReportWithRecords(3, 4);
    ASSERT_EQ(table->SetCurrentPage(2), 0);
    // Pairs of page and record, the record counted from 0: {2, 1} is the record the step calls 2,
    // and {2, 3} the one it calls 4. The match on page 3 must not be reached, as no page condition
    // leads there.
    m_pEngine->recordsHolding = {{2, 1}, {2, 3}, {3, 0}};
    RunSteps(*table, {
                         {QStringLiteral("gfind for ; v_a > 0"), 1, 2, 2, 1},
                         {QStringLiteral("continue"), 1, 2, 4, 1},
                         {QStringLiteral("continue"), 0, 2, 0, 0},
                         {QStringLiteral("continue"), 0, 2, 0, 0},
                     });
}

TEST_F(FindCommandTest, RecordSearchWithPageConditionGoesOnToTheNextMatchingPage)
{
    CTable* table = ReportWithRecords(4, 3);
    m_pEngine->pagesHolding = {1, 3, 4};
    // {2, 0} lies on a page the page condition rejects, so it must be passed over. Page 4
    // satisfies the page condition but has no entry here, so the search ends with page 3 still
    // current.
    m_pEngine->recordsHolding = {{1, 2}, {3, 0}, {3, 1}, {2, 0}};
    RunSteps(*table, {
                         {QStringLiteral("gfind for a1 > 0; v_a > 0"), 1, 1, 3, 1},
                         {QStringLiteral("continue"), 1, 3, 1, 1},
                         {QStringLiteral("continue"), 1, 3, 2, 1},
                         {QStringLiteral("continue"), 0, 3, 0, 0}, // page 4 holds no matching record
                         {QStringLiteral("continue"), 0, 3, 0, 0},
                     });
}

TEST_F(FindCommandTest, PageThatStopsMatchingIsLeftFromItsFirstRecordOnTheNextPage)
{
    CTable* table = ReportWithRecords(3, 3);
    m_pEngine->pagesHolding = {1, 2};
    // The first gfind stops at {1, 1}, record 2 of page 1. Page 2 matches at its first and third
    // records, which shows where the continue begins there.
    m_pEngine->recordsHolding = {{1, 1}, {2, 0}, {2, 2}};
    RunSteps(*table, {{QStringLiteral("gfind for a1 > 0; v_a > 0"), 1, 1, 2, 1}});
    // The continue tests the page condition again and leaves page 1. It must start page 2 at index
    // 0 and report record 1; carrying the old record position over would miss that and report
    // record 3.
    m_pEngine->pagesHolding = {2}; // page 1 no longer matches
    RunSteps(*table, {{QStringLiteral("continue"), 1, 2, 1, 1}});
}

TEST_F(FindCommandTest, SearchesThatCannotStart)
{
    struct Case
    {
        int varArea;
        QString command;
        int result;
        std::vector<int> textIds;
    };
    // A find needs a page condition and takes no record condition, while a gfind needs a record
    // condition and a variable area. The continue is no error: it returns 0 with its own text.
    const Case cases[] = {
        {VarArea::kNone, QStringLiteral("find"), -1, {61898}},
        {VarArea::kNone, QStringLiteral("find for ; v_a > 0"), -1, {61898}},
        {VarArea::kRows, QStringLiteral("gfind for a1 > 0"), -1, {61898}},
        {VarArea::kNone, QStringLiteral("gfind for ; v_a > 0"), -1, {61897}},
        {VarArea::kRows, QStringLiteral("gfind for ; v_a:v_b > 0"), -1, {61910}},
        {VarArea::kNone, QStringLiteral("continue"), 0, {kNoSearchYet}},
    };
    for (const Case& c : cases) {
        // Without a fresh run context, search state from an earlier case could reach the next one,
        // and the continue case depends on there being no search.
        ResetRunContext();
        MakeReport(3, c.varArea);
        m_pEngine->shownTextIds.clear();
        EXPECT_EQ(Run(c.command, kInteractive), c.result) << c.command.toStdString();
        EXPECT_EQ(m_pEngine->shownTextIds, c.textIds) << c.command.toStdString();
        // A refused command must not leave an active search for a later continue to pick up.
        EXPECT_EQ(RunContext()->FindSort().search.active, SearchState::kNoSearch) << c.command.toStdString();
    }
    // Words left over after the condition give error 4 instead of a text id. The exact comparison
    // below also proves that the cases in the loop raised no error.
    EXPECT_EQ(Run(QStringLiteral("find for a1 > 0 extra"), kInteractive), -1);
    EXPECT_EQ(m_pEngine->shownErrors, std::vector<int>{4});
}

TEST_F(FindCommandTest, FormatStateAndMissingReportAreRefused)
{
    CTable* table = MakeReport(2);
    ASSERT_EQ(table->EnterFormatState(), 0);
    // The mode is set by hand because the methods are called directly here, without Run, which
    // otherwise takes the mode as an argument.
    m_pInterpreter->SetInterpreterMode(0, kInteractive);
    CFindCommand find(*m_pInterpreter);
    EXPECT_EQ(find.CmdFind(), -1);
    EXPECT_EQ(find.CmdContinue(), -1);
    EXPECT_EQ(find.CmdSkip(), -1);
    // Each of the three refusals adds the status text once; the gfind without a current report
    // below brings the count to 4.
    EXPECT_EQ(m_pHost->m_statusTexts.count(LoadResString(62963)), 3);

    m_pInterpreter->SetCurrentTable(nullptr);
    EXPECT_EQ(find.CmdGFind(), -1); // no target for the run mode
    EXPECT_EQ(m_pHost->m_statusTexts.count(LoadResString(62963)), 4);
    EXPECT_EQ(find.CmdContinue(), -1);
    EXPECT_EQ(find.CmdSkip(), -1);
    EXPECT_EQ(m_pEngine->shownTextIds, std::vector<int>{61891});
    EXPECT_EQ(m_pEngine->shownErrors, std::vector<int>{201});
}

TEST_F(FindCommandTest, SearchContinuedOnAnotherReportStartsThereAgain)
{
    CTable* first = MakeReport(6);
    m_pEngine->pagesHolding = {3, 5};
    RunSteps(*first, {{QStringLiteral("find for a1 > 0"), 1, 3, 0, 1}});
    // The new report becomes the current one, so the next continue works on it. The search keeps
    // its condition but not its position: it finds page 3 again, not page 5.
    CTable* second = MakeReport(6);
    RunSteps(*second, {
                          {QStringLiteral("continue"), 1, 3, 0, 1},
                          {QStringLiteral("continue"), 1, 5, 0, 1},
                      });
    EXPECT_EQ(first->GetCurrentPage(), 3u);
}

TEST_F(FindCommandTest, SkipMovesWithinThePagesAndSetsThePagePosition)
{
    struct Case
    {
        QString command;
        int page;     // the current page afterwards
        int position; // the search's page position afterwards
    };
    // Each case starts on page 3. The page is held within 1 to 10, while the position may stand
    // one step outside: skip -5 aims at -2 and gives page 1 with position 0, skip 100 aims at 103
    // and gives page 10 with position 11.
    const Case cases[] = {
        {QStringLiteral("skip"), 4, 4},
        {QStringLiteral("skip +2"), 5, 5},
        {QStringLiteral("skip -2"), 1, 1},
        {QStringLiteral("skip -5"), 1, 0},
        {QStringLiteral("skip 100"), 10, 11},
        {QStringLiteral("skip 0"), 3, 3},
    };
    for (const Case& c : cases) {
        CTable* table = MakeReport(10);
        ASSERT_EQ(table->SetCurrentPage(3), 0);
        EXPECT_EQ(Run(c.command, kInteractive), 0) << c.command.toStdString();
        EXPECT_EQ(int(table->GetCurrentPage()), c.page) << c.command.toStdString();
        EXPECT_EQ(RunContext()->FindSort().search.pagePosition, c.position) << c.command.toStdString();
    }
    EXPECT_EQ(Run(QStringLiteral("skip 1 2"), kInteractive), -1);
    EXPECT_EQ(m_pEngine->shownErrors, std::vector<int>{4});
}

TEST_F(FindCommandTest, SkipPastTheLastPageLetsTheSearchFindNothingMore)
{
    CTable* table = MakeReport(10);
    // Page 9 lies between the match on page 2 and the target of the skip, so the continue below
    // must not find it.
    m_pEngine->pagesHolding = {2, 9};
    RunSteps(*table, {
                         {QStringLiteral("find for a1 > 0"), 1, 2, 0, 1},
                         {QStringLiteral("skip 100"), 0, 10, 0, 1},
                     });
    // The search goes on from position 11, behind the last page, and finds nothing. The skip
    // itself left the found flag at 1; it is this continue that clears it.
    RunSteps(*table, {{QStringLiteral("continue"), 0, 10, 0, 0}});
}

TEST_F(FindCommandTest, FoundPositionIsRememberedForTheReportOpenedByCommand)
{
    CTable* table = ReportWithRecords(4, 3);
    // The found position is kept in the entry of the opened reports, so the report has to be
    // entered there before the search runs.
    ASSERT_EQ(RunContext()->OpenedReports().AddBorrowed(table, CRunContext::kShowInWindow), 0);
    m_pEngine->pagesHolding = {2, 4};
    m_pEngine->recordsHolding = {{2, 2}};
    RunSteps(*table, {{QStringLiteral("gfind for a1 > 0; v_a > 0"), 1, 2, 3, 1}});
    const CRunContext::CommandFile& node = RunContext()->OpenedReports().Files().front();
    EXPECT_NE(node.positionSaved, 0);
    EXPECT_NE(node.recordSaved, 0);
    EXPECT_EQ(node.page, 2);
    // The entry counts records from 1: the match {2, 2} is stored as page 2, record 3.
    EXPECT_EQ(node.record, 3);
}

} // namespace

// The find commands over the calculation library: conditions as users type them, evaluated on the report.
class FindOverCalculationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ProgramWiring wiring = WireProgramInto(m_services);
        m_interpreter = &wiring.interpreter;
        m_interpreter->SetShellHost(&m_shell);
        // The tables on their own: numbers read as stored, nothing recalculated behind the statements.
        m_services.UseTableServices();
        // The run context is shared, so the search is reset here as well as in TearDown; a
        // leftover search would change what the first continue does.
        RunContext()->FindSort().search = SearchState();
        ASSERT_TRUE(m_dir.isValid());
        m_table = OpenedTable(m_dir.filePath(QStringLiteral("found.rep")));
        // Cell types and the variable area belong to the format, so they are set in format state,
        // which is left again before pages are added and values stored.
        ASSERT_EQ(m_table->EnterFormatState(), 0);
        for (int row = 1; row <= m_table->File().GetRowCount(); ++row)
            ASSERT_EQ(m_table->File().SetCellType(row, 1, CellValue::Number), 0);
        // AccessVarArea takes its values by reference, hence the variables; the leading 1 makes it
        // set them. The area covers rows 3 to 6, one row for each of its 4 records.
        int kind = ReportLayout::VarArea::kRows;
        int start = 3;
        int capacity = 4;
        ASSERT_EQ(m_table->AccessVarArea(1, kind, start, capacity), 0);
        ASSERT_EQ(m_table->LeaveFormatState(0), 0);
        ASSERT_EQ(m_table->File().SetPageCount(4), 0);
        ASSERT_EQ(m_table->SetCurrentPage(1), 0);
        m_shell.table = m_table.get();
        m_interpreter->SetCurrentDocument(m_shell.document);
        m_interpreter->SetCurrentTable(m_table.get());
    }
    void TearDown() override
    {
        m_interpreter->Compiler().FreeAllTracked();
        // The interpreter holds a plain pointer to the table, so it is cleared before m_table is
        // destroyed below. The shell host is taken away for the same reason.
        m_interpreter->SetCurrentTable(nullptr);
        RunContext()->FindSort().search = SearchState();
        const QString variable = QStringLiteral("&found");
        RunContext()->DeleteVariable(&variable);
        m_interpreter->SetShellHost(nullptr);
        m_table.reset();
    }
    int Run(const QString& text)
    {
        m_interpreter->SetInterpreterMode(0, CShlInterpreter::kModeBatch);
        GlobalServices().GetCommandBuffer()->SetCommandText(text);
        return m_interpreter->ExecuteCommandText();
    }
    void Set(int row, quint32 page, double value)
    {
        // A failed ASSERT leaves only this helper, so the test itself runs on.
        ASSERT_EQ(m_table->SetCellValue(CellValue::OfNumber(value), row, 1, page, false), 0);
    }

    // Members are destroyed in reverse order. The services come first here so that they, and the
    // interpreter they own, go last.
    ServiceScope m_services;
    QTemporaryDir m_dir;
    FakeShellHost m_shell;
    CShlInterpreter* m_interpreter = nullptr; // owned by the services
    std::unique_ptr<CTable> m_table;
};

TEST_F(FindOverCalculationTest, PagesAndRecordsWhereTheWrittenConditionsHold)
{
    // One value for A1 of each page; above 5 are 7 on page 2 and 9 on page 4.
    const double firstCells[] = {1, 7, 3, 9};
    for (quint32 page = 1; page <= 4; ++page)
        Set(1, page, firstCells[page - 1]);
    EXPECT_EQ(Run(QStringLiteral("find for a1 > 5")), 1);
    EXPECT_EQ(m_table->GetCurrentPage(), 2u);
    ASSERT_GE(Run(QStringLiteral("let &found = state()")), 0); // the found flag, as statements read it
    EXPECT_EQ(RunContext()->FindVariable(QStringLiteral("&found"))->number, 1);
    EXPECT_EQ(Run(QStringLiteral("continue")), 1);
    EXPECT_EQ(m_table->GetCurrentPage(), 4u);
    EXPECT_EQ(Run(QStringLiteral("continue")), 0);
    ASSERT_GE(Run(QStringLiteral("let &found = state()")), 0);
    EXPECT_EQ(RunContext()->FindVariable(QStringLiteral("&found"))->number, 0);

    // Records of page 3 (its records 2 and 4 hold more than 10), reached through a page condition.
    int used = 4;
    // AccessVarAreaUsed takes no page, so page 3 is made current before its count of used records
    // is set.
    ASSERT_EQ(m_table->SetCurrentPage(3), 0);
    ASSERT_EQ(m_table->AccessVarAreaUsed(1, used), 0);
    const double records[] = {5, 20, 8, 30};
    for (int i = 0; i < 4; ++i)
        Set(3 + i, 3, records[i]);
    // Back to page 1, so that the gfind has to reach page 3 by its page condition.
    ASSERT_EQ(m_table->SetCurrentPage(1), 0);
    m_shell.cursorPlacements.clear();
    EXPECT_EQ(Run(QStringLiteral("gfind for a1 = 3; v_a > 10")), 1);
    EXPECT_EQ(m_table->GetCurrentPage(), 3u);
    EXPECT_EQ(Run(QStringLiteral("continue")), 1);
    EXPECT_EQ(Run(QStringLiteral("continue")), 0);
    // The area starts at row 3, so record 2 is row 4, or 3 from 0, and record 4 is row 6, or 5
    // from 0. The last continue finds nothing and places no cursor.
    EXPECT_EQ(m_shell.cursorPlacements, (std::vector<std::pair<int, int>>{{3, 0}, {5, 0}}));
}
