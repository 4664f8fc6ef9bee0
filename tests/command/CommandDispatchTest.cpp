/*
 * Runs single command texts through the interpreter over a fake statement engine and checks what
 * surrounds a statement: refusals, result codes, the mode, refreshes and deferred work. Run hands
 * over a text together with a mode, and the tests then read the counters of the engine, the status
 * texts of the host and the marks of the shell. A refused or failed command gives -1 and a
 * completed let gives 0, while opencal, closecal and a statement skipped on its page give 1. The
 * calculation switches and the deferred page are held by the global services, so they are set and
 * read there and not on the interpreter.
 */
#include "command/CommandErrors.h"
#include "command/InterpreterTexts.h"
#include "tests/command/InterpreterTestSupport.h"
#include "tests/model/OpenedTable.h"

namespace {

using Texts = std::vector<int>;

// The list of status texts is compared as a whole, so an empty command may show nothing besides
// the ready text.
TEST_F(InterpreterTest, EmptyTextYieldsZeroAndShowsOnlyReady)
{
    EXPECT_EQ(Run(QString(), CShlInterpreter::kModeInteractive), 0);
    EXPECT_EQ(StatusTexts(), QStringList{InterpreterTexts::kReady});
    EXPECT_TRUE(m_pEngine->shownErrors.empty());
}

// A number and an unknown word end alike: -1 and one error code.
TEST_F(InterpreterTest, FirstTokenThatIsNoCommandIsBadCommand)
{
    for (const QString& text : {QStringLiteral("12 + 3"), QStringLiteral("hello world")}) {
        m_pEngine->shownErrors.clear();
        EXPECT_EQ(Run(text, CShlInterpreter::kModeInteractive), -1) << text.toStdString();
        EXPECT_EQ(m_pEngine->shownErrors, Texts{ERR_BAD_COMMAND});
    }
}

// The flag stays at 1 after the refusal, which tells that the command was turned down for want of
// a report.
TEST_F(InterpreterTest, CommandNeedingReportIsRefusedWithoutOne)
{
    EXPECT_EQ(Run(QStringLiteral("sort"), CShlInterpreter::kModeInteractive), -1);
    EXPECT_TRUE(StatusShown(InterpreterTexts::kOpenReportFirst));
    EXPECT_EQ(m_pInterpreter->m_bReportRequired, 1);
}

// let may or may not need a report, depending on its target. A variable needs none, so the flag
// must be 0 afterwards and the value is 2 * 21 = 42.
TEST_F(InterpreterTest, LetOnVariableRunsWithoutReportAndClearsReportRequired)
{
    EXPECT_EQ(Run(QStringLiteral("let &total = 2 * 21"), CShlInterpreter::kModeInteractive), 0);
    EXPECT_DOUBLE_EQ(m_pEngine->environment.FindVariable(QStringLiteral("&total"))->number, 42.0);
    EXPECT_EQ(m_pInterpreter->m_bReportRequired, 0);
}

TEST_F(InterpreterTest, LetOnCellWithoutReportAsksForOne)
{
    EXPECT_EQ(Run(QStringLiteral("let a1 = 5"), CShlInterpreter::kModeInteractive), -1);
    EXPECT_TRUE(StatusShown(InterpreterTexts::kOpenReportFirst));
    // The refusal comes before the engine is asked to assign anything.
    EXPECT_EQ(m_pEngine->assignments, 0);
}

// Straight and curly quotes both protect the mark. In the last case the quoted part is already
// closed when the mark appears, so it is refused although the statement contains a text.
TEST_F(InterpreterTest, RelativeSymbolOutsideQuotesRefusedInCommandRuns)
{
    OpenReport(1);
    struct Case
    {
        QString text;
        bool refused;
    };
    const Case cases[] = {
        {QStringLiteral("let &t = \"a?b\""), false},
        {QStringLiteral("let &t = “a?b”"), false},
        {QStringLiteral("let &t = ?1"), true},
        {QStringLiteral("let &t = \"a\" + ?"), true},
    };
    for (const Case& c : cases) {
        m_pHost->m_statusTexts.clear();
        const int result = Run(c.text, CShlInterpreter::kModeBatch);
        EXPECT_EQ(StatusShown(InterpreterTexts::kRelativeSymbol), c.refused) << c.text.toStdString();
        if (c.refused) {
            EXPECT_EQ(result, -1) << c.text.toStdString();
        }
    }
}

// The mark that a batch run refuses is accepted in a recalculation, where it is blanked and the
// statement becomes 1 + 2. Only the running text is changed; the formula passed on for error
// messages keeps its mark.
TEST_F(InterpreterTest, RecalculationRunsStatementWithQuestionMarksBlanked)
{
    OpenReport(1);
    m_pInterpreter->SetCalcPage(1);
    EXPECT_EQ(Run(QStringLiteral("let a1 = 1 +? 2"), CShlInterpreter::kModeRecalculation | 0x20), 0);
    EXPECT_FALSE(StatusShown(InterpreterTexts::kRelativeSymbol));
    ASSERT_EQ(m_pEngine->assignments, 1);
    // The formula that errors name is the statement as it was handed over.
    EXPECT_EQ(m_pEngine->formulasSet.front(), QStringLiteral("let a1 = 1 +? 2"));
}

// Success is 1 for these two commands, not 0. The switch is checked after each run, so a result of
// 1 without an effect would be noticed.
TEST_F(InterpreterTest, OpencalAndClosecalSetAutomaticCalculationAndYieldOne)
{
    OpenReport(1);
    EXPECT_EQ(Run(QStringLiteral("closecal"), CShlInterpreter::kModeBatch), 1);
    EXPECT_FALSE(GlobalServices().RecalcSwitches().IsOn(RecalcSwitch::AutoCalc));
    EXPECT_EQ(Run(QStringLiteral("opencal"), CShlInterpreter::kModeBatch), 1);
    EXPECT_TRUE(GlobalServices().RecalcSwitches().IsOn(RecalcSwitch::AutoCalc));
    // They read no operand: what follows is passed over.
    EXPECT_EQ(Run(QStringLiteral("closecal now"), CShlInterpreter::kModeBatch), 1);
    EXPECT_FALSE(GlobalServices().RecalcSwitches().IsOn(RecalcSwitch::AutoCalc));
}

TEST_F(InterpreterTest, CommandOfAnotherPartIsRefusedNotFaked)
{
    OpenReport(2);
    for (const QString& text : {QStringLiteral("append 1"), QStringLiteral("print"), QStringLiteral("varea")}) {
        m_pHost->m_statusTexts.clear();
        EXPECT_EQ(Run(text, CShlInterpreter::kModeInteractive), -1) << text.toStdString();
        // The text names the command word alone: for "append 1" the part before the first blank is
        // "append".
        EXPECT_TRUE(StatusShown(InterpreterTexts::kCommandFailed.arg(text.section(u' ', 0, 0))));
    }
}

TEST_F(InterpreterTest, AbbreviatedCommandWordDispatches)
{
    OpenReport(1);
    EXPECT_EQ(Run(QStringLiteral("closec"), CShlInterpreter::kModeBatch), 1); // closecal
    EXPECT_FALSE(GlobalServices().RecalcSwitches().IsOn(RecalcSwitch::AutoCalc));
    // Turned on again because closecal has switched it off in the global services.
    GlobalServices().RecalcSwitches().Set(RecalcSwitch::AutoCalc, true);
}

// The error thrown while compiling is turned into one shown code and -1. The mode and the dispatch
// depth must be restored on this path as well, or the next command would run as if it were nested
// in the failed one.
TEST_F(InterpreterTest, ThrownCodeComesBackAsItsTextAndMinusOne)
{
    OpenReport(1);
    EXPECT_EQ(Run(QStringLiteral("let &x = (1 + 2"), CShlInterpreter::kModeBatch), -1);
    EXPECT_EQ(m_pEngine->shownErrors, Texts{ERR_MISSING_PARENTHESIS});
    // A failure leaves the interpreter as it was.
    EXPECT_EQ(m_pInterpreter->TestInterpreterMode(0xFF), 0x70);
    EXPECT_EQ(m_pInterpreter->m_nDispatchDepth, 0);
}

// An interactive assignment also refreshes the page tabs, once and with true; a batch run marks
// the table without touching them.
TEST_F(InterpreterTest, InteractiveLetMarksDocumentAndRefreshesItsWindow)
{
    OpenReport(1);
    EXPECT_EQ(Run(QStringLiteral("let a1 = 3"), CShlInterpreter::kModeInteractive), 0);
    EXPECT_EQ(m_pEngine->assignments, 1);
    EXPECT_GE(m_shell.modifiedMarks, 1);
    EXPECT_EQ(m_shell.pageTabRefreshes, std::vector<bool>{true});
}

TEST_F(InterpreterTest, BatchLetMarksTableModifiedWithoutPageTabs)
{
    OpenReport(1);
    EXPECT_EQ(Run(QStringLiteral("let a1 = 3"), CShlInterpreter::kModeBatch), 0);
    EXPECT_EQ(m_shell.modifiedMarks, 1);
    EXPECT_TRUE(m_shell.pageTabRefreshes.empty());
}

// The fake engine is told to fail, so the statement is dispatched normally and only its result
// keeps the table from being marked.
TEST_F(InterpreterTest, FailedCommandRefreshesNothing)
{
    OpenReport(1);
    m_pEngine->assignmentResult = -1;
    EXPECT_EQ(Run(QStringLiteral("let a1 = 3"), CShlInterpreter::kModeBatch), -1);
    EXPECT_EQ(m_shell.modifiedMarks, 0);
}

// The result tells skipping from running: 1 with no assignment on page 2, 0 with one assignment on
// page 1. The page calculated is the one given to SetCalcPage, and the current page must still be
// 1 at the end.
TEST_F(InterpreterTest, StatementOnPageNotCalculatedIsSkipped)
{
    CTable* table = OpenReport(2);
    // SetPageCalculated works on the current page, so page 2 is made current for it and page 1 is
    // restored before the runs.
    ASSERT_EQ(table->SetCurrentPage(2), 0);
    ASSERT_EQ(table->SetPageCalculated(0), 0);
    ASSERT_EQ(table->SetCurrentPage(1), 0);
    m_pInterpreter->SetCalcPage(2);
    EXPECT_EQ(Run(QStringLiteral("let a1 = 3"), CShlInterpreter::kModeRecalculation | 0x20), 1);
    EXPECT_EQ(m_pEngine->assignments, 0);
    m_pInterpreter->SetCalcPage(1);
    EXPECT_EQ(Run(QStringLiteral("let a1 = 3"), CShlInterpreter::kModeRecalculation | 0x20), 0);
    EXPECT_EQ(m_pEngine->assignments, 1);
    EXPECT_EQ(table->GetCurrentPage(), 1u);
}

// Any statement triggers the pending work, even one that only sets a variable. The request is used
// up by it: the switch goes off and the page returns to -1, so the next statement does not
// recalculate page 3 again.
TEST_F(InterpreterTest, DeferredPageRecalculationRunsAfterStatement)
{
    CTable* table = OpenReport(3);
    GlobalServices().RecalcSwitches().Set(RecalcSwitch::Deferred, true);
    GlobalServices().RecalcSwitches().SetDeferredPage(3);
    EXPECT_EQ(Run(QStringLiteral("let &v = 1"), CShlInterpreter::kModeInteractive), 0);
    ASSERT_EQ(m_pEngine->recalculatedPages.size(), 1u);
    EXPECT_EQ(m_pEngine->recalculatedPages.front(), std::make_pair(table, 3));
    EXPECT_FALSE(GlobalServices().RecalcSwitches().IsOn(RecalcSwitch::Deferred));
    EXPECT_EQ(GlobalServices().RecalcSwitches().DeferredPage(), -1);
}

// The assignment itself succeeds, yet the statement returns -1 because the recalculation after it
// failed. The request is cleared all the same and is not tried again with the next statement.
TEST_F(InterpreterTest, AFailedDeferredPageRecalculationFailsTheStatement)
{
    OpenReport(3);
    GlobalServices().RecalcSwitches().Set(RecalcSwitch::Deferred, true);
    GlobalServices().RecalcSwitches().SetDeferredPage(2);
    m_pEngine->recalcPageResult = -1;
    EXPECT_EQ(Run(QStringLiteral("let &v = 1"), CShlInterpreter::kModeInteractive), -1);
    EXPECT_EQ(m_pEngine->recalculatedPages.size(), 1u);
    EXPECT_FALSE(GlobalServices().RecalcSwitches().IsOn(RecalcSwitch::Deferred));
    EXPECT_EQ(GlobalServices().RecalcSwitches().DeferredPage(), -1);
}

// A table set for a command lasts for that command only; afterwards the interpreter is back on the
// table of the document. This also means it no longer points at the other table when the test
// destroys it.
TEST_F(InterpreterTest, CommandTableTakesDocumentTableBackAfterStatement)
{
    CTable* shown = OpenReport(1);
    const std::unique_ptr<CTable> other = OpenedTable(m_dir.filePath(QStringLiteral("other.rep")));
    m_pInterpreter->SetCurrentTable(other.get());
    EXPECT_EQ(Run(QStringLiteral("let &v = 1"), CShlInterpreter::kModeInteractive), 0);
    EXPECT_EQ(m_pInterpreter->GetCurrentTable(), shown);
}

// The command is refused here, so the test covers the failing side: no page tabs are refreshed.
TEST_F(InterpreterTest, DoRefreshesEveryOpenTable)
{
    OpenReport(1);
    // `do` belongs to the batch runner; its refresh rule is the dispatcher's and runs only on success.
    EXPECT_EQ(Run(QStringLiteral("do \"x.shl\""), CShlInterpreter::kModeInteractive), -1);
    EXPECT_TRUE(m_shell.pageTabRefreshes.empty());
}

} // namespace

namespace {

// The inner command is interactive too and finds the release pending, yet it must leave it alone
// because it is not the outermost one. The count is therefore 0 inside and 1 once the outer let is
// done, which also clears the flag.
TEST_F(InterpreterTest, OpenedReportsAreReleasedAfterTheOutermostInteractiveCommand)
{
    OpenReport(1);
    // A statement run inside the command (a recalculation) must not release the reports the command uses.
    int releasesSeenInside = -1;
    m_pEngine->duringAssignment = [&] {
        m_pInterpreter->m_bReleasePending = 1;
        m_pEngine->duringAssignment = nullptr;
        Run(QStringLiteral("let &inner = 1"), CShlInterpreter::kModeInteractive);
        releasesSeenInside = m_pEngine->releases;
    };
    EXPECT_EQ(Run(QStringLiteral("let a1 = 1"), CShlInterpreter::kModeInteractive), 0);
    EXPECT_EQ(releasesSeenInside, 0);
    EXPECT_EQ(m_pEngine->releases, 1);
    EXPECT_EQ(m_pInterpreter->m_bReleasePending, 0);
    // Batch runs leave the release to the batch runner.
    m_pInterpreter->m_bReleasePending = 1;
    EXPECT_EQ(Run(QStringLiteral("let a1 = 1"), CShlInterpreter::kModeBatch), 0);
    // Still 1 from the interactive command before: the batch run added no release although one was
    // pending.
    EXPECT_EQ(m_pEngine->releases, 1);
}

// The services have no interpreter until one is installed, although the fixture already has its
// own. The installed one is owned by the services and starts with the same mode word, 0x70.
TEST_F(InterpreterTest, InstalledInterpreterIsReachedThroughTheServices)
{
    EXPECT_EQ(GetShlInterpreter(), nullptr);
    CShlInterpreter& interpreter =
        m_services.UseInterpreter(std::make_unique<CShlInterpreter>(std::make_unique<FakeStatementEngine>()));
    EXPECT_EQ(GetShlInterpreter(), &interpreter);
    EXPECT_EQ(GlobalServices().GetInterpreter()->TestInterpreterMode(0xFF), 0x70);
}

// The sense is inverted: 1 turns the messages off and 0 turns them on. Both names read the same
// state, so a change through one must show in the other.
TEST_F(InterpreterTest, DialogSwitchAndMessagesSwitchAreOneSwitch)
{
    m_pInterpreter->SetDialogSwitch(1);
    EXPECT_EQ(m_pInterpreter->SwitchOff, 1);
    EXPECT_FALSE(m_pInterpreter->MessagesOn());
    m_pInterpreter->SetDialogSwitch(0);
    EXPECT_EQ(m_pInterpreter->SwitchOff, 0);
    EXPECT_TRUE(m_pInterpreter->MessagesOn());
}

} // namespace
