/*
 * Exercises the check statement from the comparison of two values, through blocks fed line by
 * line, up to whole audit texts and commands run by the interpreter. The block tests pass the
 * first line to the check runner and let a reader supply the rest, so a test decides where the
 * input runs dry. RunBlock returns 1 for a block with failed comparisons as well as for one that
 * passed, so outcomes are read from the messages and status texts the host recorded. Errors are
 * seen either as a thrown CRunError or as codes noted by the test engine, depending on whether the
 * runner or the interpreter is called.
 */
#include "command/AuditTextRunner.h"
#include "command/CheckRunner.h"
#include "command/CommandErrors.h"
#include "command/InterpreterTexts.h"
#include "calc/CmdCompiler.h"
#include "tests/command/InterpreterTestSupport.h"

namespace {

using Codes = std::vector<int>;

EvalValue Num(double x)
{
    return EvalValue::Number(x);
}

EvalValue Txt(const char* text)
{
    return EvalValue::Text(QString::fromUtf8(text));
}

// One comparison with its expected outcome; relation is an operator code such as OP_EQUAL.
struct CheckCase
{
    EvalValue left;
    EvalValue right;
    int relation;
    bool holds;
};

TEST(CheckValuesTest, ToleranceTypesAndRelations)
{
    const CheckCase cases[] = {
        {Num(1.0005), Num(1.0), OP_EQUAL, true},   // closer than 0.001 counts as equal
        {Num(1.001), Num(1.0), OP_EQUAL, false},
        {Num(1.001), Num(1.0), OP_GREATER, true},
        {Num(1.0), Num(1.0009), OP_LESS, false},   // equal within the tolerance, so not less
        {Num(1.0), Num(1.0009), OP_LESS_EQUAL, true},
        {Num(-3), Num(2), OP_NOT_EQUAL, true},
        {Num(2), Num(2), OP_GREATER_EQUAL, true},
        {Num(1), Txt("1"), OP_EQUAL, false},       // a number never equals a text
        {Num(1), Txt("1"), OP_NOT_EQUAL, false},
        {Txt("abc"), Txt("abd"), OP_LESS, true},
        {Txt("收入"), Txt("收入"), OP_EQUAL, true},
        {Txt("b"), Txt("a"), OP_LESS_EQUAL, false},
    };
    for (const CheckCase& c : cases)
        EXPECT_EQ(CCheckRunner::CheckValuesHold(c.left, c.right, c.relation), c.holds)
            << c.left.number << c.left.text.toStdString() << " " << c.relation << " " << c.right.number
            << c.right.text.toStdString();
}

// Adds a check runner over the interpreter of the base fixture and a way to feed it blocks from a
// list of lines.
class CheckBlockTest : public InterpreterTest
{
protected:
    // Runs a batch check block made of `lines` (the first line "check begin" is handed over, the rest read).
    int RunBlock(const QStringList& lines, int& counter)
    {
        qsizetype next = 1;
        auto reader = [&](QString& line) {
            if (next >= lines.size())
                return false;
            line = lines[next++];
            return true;
        };
        return Checks().RunBlockStatements(lines.front(), reader, counter);
    }
    CCheckRunner& Checks()
    {
        // The runner is made on first use and then kept, so several calls within one test share
        // it.
        if (!m_pChecks)
            m_pChecks = std::make_unique<CCheckRunner>(*m_pInterpreter);
        return *m_pChecks;
    }
    QStringList GroupFailures() const { return StatusTexts().filter(QStringLiteral("未通过")); }

    std::unique_ptr<CCheckRunner> m_pChecks;
};

// A result of 0 means the line opens no block. The counter stays at 1, so no further line was
// consumed and the caller can still treat the line as an ordinary statement.
TEST_F(CheckBlockTest, LineWithoutBeginIsNoBlock)
{
    OpenReport(1);
    int counter = 1;
    EXPECT_EQ(RunBlock({QStringLiteral("check 1 = 1")}, counter), 0);
    EXPECT_EQ(RunBlock({QStringLiteral("let &a = 1")}, counter), 0);
    EXPECT_EQ(counter, 1);
}

// The number shown is one more than the statements passed so far. In the third case the first two
// failures both show 1, then 3 = 3 passes, and 4 = 5 shows 2: two distinct texts for three
// failures.
TEST_F(CheckBlockTest, FailedStatementsAreNumberedByThePassedOnesBefore)
{
    OpenReport(1);
    struct Case
    {
        QStringList statements;
        QSet<QString> groupTexts; // every text of a failed statement shown (the status bar also puts texts back)
        int failures;
    };
    const auto group = [](int n) { return InterpreterTexts::kCheckGroupFailed.arg(n); };
    const Case cases[] = {
        {{QStringLiteral("1 = 2"), QStringLiteral("2 = 3")}, {group(1)}, 2},
        {{QStringLiteral("1 = 1"), QStringLiteral("2 = 3")}, {group(2)}, 1},
        {{QStringLiteral("1 = 2"), QStringLiteral("2 = 3"), QStringLiteral("3 = 3"), QStringLiteral("4 = 5")},
         {group(1), group(2)},
         3},
        {{QStringLiteral("1 = 1"), QStringLiteral("2 = 2")}, {}, 0},
    };
    for (const Case& c : cases) {
        // Two notices, so that the text the status bar puts back belongs to this case.
        ShowStatusText(QStringLiteral("-"));
        ShowStatusText(QStringLiteral("-"));
        // Cleared after the two notices, so that neither they nor the texts of the previous case
        // are counted.
        m_pHost->m_statusTexts.clear();
        m_pHost->m_messages.clear();
        int counter = 1;
        const QStringList lines = QStringList{QStringLiteral("check begin")} + c.statements +
                                  QStringList{QStringLiteral("check end")};
        EXPECT_EQ(RunBlock(lines, counter), 1);
        // The counter follows the lines read: from 1 it rises by one for each line after the
        // first, so a block of four lines ends at 4.
        EXPECT_EQ(counter, lines.size());
        const QStringList shown = GroupFailures();
        // Compared as sets because a text can be shown more than once; the number of failures is
        // taken from the messages instead.
        EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()), c.groupTexts) << c.statements.join(u'|').toStdString();
        EXPECT_EQ(m_pHost->m_messages.size(), c.failures);
    }
}

TEST_F(CheckBlockTest, FailedComparisonShowsAndLogsItsMessage)
{
    OpenReport(1);
    int counter = 1;
    RunBlock({QStringLiteral("check begin"), QStringLiteral("1 = 2 message \"第一\""), QStringLiteral("2 = 3"),
              QStringLiteral("check end")},
             counter);
    // A comparison without its own message gets the default one, and host and error log must agree
    // in content and order.
    const QStringList messages{QStringLiteral("第一"), InterpreterTexts::kCheckFailedDefault};
    EXPECT_EQ(m_pHost->m_messages, messages);
    EXPECT_EQ(m_pEngine->errorLog, messages);
}

// The end of a line does not end a statement. The failures are 1 = 2, 2 = 3 and 4 = 5, the last
// joined from two lines, which makes three messages.
TEST_F(CheckBlockTest, StatementsRunHoweverTheLinesAreJoined)
{
    OpenReport(1);
    int counter = 1;
    // Two statements on one line, and one statement over two lines.
    EXPECT_EQ(RunBlock({QStringLiteral("check begin"), QStringLiteral("1 = 2  2 = 3"), QStringLiteral("4 ="),
                        QStringLiteral("5"), QStringLiteral("check end")},
                       counter),
              1);
    EXPECT_EQ(m_pHost->m_messages.size(), 3);
}

TEST_F(CheckBlockTest, MoreThanFiftyPassingStatementsPass)
{
    OpenReport(1);
    QStringList lines{QStringLiteral("check begin")};
    for (int i = 0; i < 60; ++i)
        lines << QStringLiteral("%1 = %1").arg(i);
    lines << QStringLiteral("check end");
    int counter = 1;
    EXPECT_EQ(RunBlock(lines, counter), 1);
    EXPECT_TRUE(GroupFailures().isEmpty());
    EXPECT_TRUE(m_pHost->m_messages.isEmpty());
}

// A bare check does not close the block, so the runner asks for another line, gets none and
// throws.
TEST_F(CheckBlockTest, BlockWithoutEndFailsWithCode77)
{
    OpenReport(1);
    int counter = 1;
    try {
        RunBlock({QStringLiteral("check begin"), QStringLiteral("1 = 1"), QStringLiteral("check")}, counter);
        // Reached only when nothing was thrown; without it the test would pass even if the missing
        // end went unnoticed.
        FAIL() << "no error thrown";
    } catch (const CRunError& error) {
        EXPECT_EQ(error.Code(), ERR_CHECK_BLOCK);
    }
}

// Here the error leaves the runner as an exception, since the block is run directly and not
// through a command.
TEST_F(CheckBlockTest, CompileErrorOfStatementIsThrownWithCheckContext)
{
    OpenReport(1);
    int counter = 1;
    EXPECT_THROW(RunBlock({QStringLiteral("check begin"), QStringLiteral("1 +"), QStringLiteral("check end")},
                          counter),
                 CRunError);
    // The message names what was being compiled, not the block's own context 0.
    EXPECT_NE(m_pEngine->environment.errorState.context, 0);
}

// Comparisons may be separated by a comma or just by a blank. The command yields 0 whether they
// hold or not, and the status text tells the two apart.
TEST_F(InterpreterTest, CheckCommandReportsWholeBlock)
{
    OpenReport(1);
    EXPECT_EQ(Run(QStringLiteral("check 1 = 1, 2 >= 1"), CShlInterpreter::kModeInteractive), 0);
    EXPECT_TRUE(StatusShown(InterpreterTexts::kAllCorrect));
    EXPECT_TRUE(m_pHost->m_messages.isEmpty());

    EXPECT_EQ(Run(QStringLiteral("check 1 = 1 2 < 1 message \"小于\""), CShlInterpreter::kModeInteractive), 0);
    EXPECT_TRUE(StatusShown(InterpreterTexts::kCheckError));
    EXPECT_EQ(m_pHost->m_messages, QStringList{QStringLiteral("小于")});
    // The mode word is back as the caller left it.
    EXPECT_EQ(m_pInterpreter->TestInterpreterMode(0xFF), 0x70);
}

// Unlike a comparison that fails, a formula that cannot be compiled gives -1 and one shown error.
// The mode must come back on this path too.
TEST_F(InterpreterTest, CheckCommandWithBadFormulaReportsAndRestoresMode)
{
    OpenReport(1);
    EXPECT_EQ(Run(QStringLiteral("check 1 = "), CShlInterpreter::kModeInteractive), -1);
    EXPECT_EQ(m_pEngine->shownErrors.size(), 1u);
    EXPECT_EQ(m_pInterpreter->TestInterpreterMode(0xFF), 0x70);
}

TEST_F(InterpreterTest, CheckStatementRunsOnEverySelectedPage)
{
    OpenReport(3);
    // The engine of the fixture has its own page count, which has to match the three pages of the
    // report opened above.
    m_pEngine->pageCount = 3;
    EXPECT_EQ(Run(QStringLiteral("check 1 = 1"), CShlInterpreter::kModeInteractive), 0);
    const QString path = m_pInterpreter->GetCurrentTable()->GetPathName();
    for (int page = 1; page <= 3; ++page)
        EXPECT_TRUE(StatusShown(InterpreterTexts::kCheckingFilePage.arg(path).arg(page))) << page;
}

// The audit formulas are read from text block 3 of the report, one statement per line here. The
// result is 1 even though the second one fails.
TEST_F(InterpreterTest, RecheckRunsTheAuditFormulasOfTheReport)
{
    CTable* table = OpenReport(1);
    table->File().SetTextBlock(3, QStringLiteral("1 = 1\n2 = 3 message \"不平\""));
    EXPECT_EQ(Run(QStringLiteral("recheck"), CShlInterpreter::kModeInteractive), 1);
    EXPECT_EQ(m_pHost->m_messages, QStringList{QStringLiteral("不平")});
    EXPECT_TRUE(StatusShown(InterpreterTexts::kCheckError));
}

// The two refusals use different channels: a status text when no report is open, an error code
// when the report has no audit formulas. The list of codes is not cleared in between, so the first
// refusal must have added none.
TEST_F(InterpreterTest, CheckWithoutTableAndRecheckWithoutAuditFormulas)
{
    EXPECT_EQ(Run(QStringLiteral("check 1 = 1"), CShlInterpreter::kModeBatch), -1);
    EXPECT_TRUE(StatusShown(InterpreterTexts::kOpenReportFirst));
    OpenReport(1);
    EXPECT_EQ(Run(QStringLiteral("recheck"), CShlInterpreter::kModeBatch), -1);
    EXPECT_EQ(m_pEngine->shownErrors, Codes{ERR_NO_AUDIT_FORMULAS});
}

TEST_F(CheckBlockTest, AuditTextRunsBlocksAndLinesOneAfterTheOther)
{
    OpenReport(1);
    // The runner is called directly, so no command sets the batch mode for it.
    m_pInterpreter->SetInterpreterMode(0, CShlInterpreter::kModeBatch);
    const QString text = QStringLiteral("1 = 1\ncheck begin\n2 = 2\n3 = 3\ncheck end\n4 = 5 message \"后面\"\n");
    // A failing single line does not stop the text: 4 = 5 shows its message and the text still
    // counts as run to its end.
    EXPECT_EQ(Checks().RunCheckBlockText(text, 1), CAuditTextRunner::kTextEnded);
    EXPECT_TRUE(StatusShown(InterpreterTexts::kAllCorrect));
    EXPECT_EQ(m_pHost->m_messages, QStringList{QStringLiteral("后面")});
    // A failing block ends the run.
    m_pHost->m_messages.clear();
    // The block stands on one line here. Its failure stops the run before 4 = 5, so the message of
    // that line must be absent and the default message stands alone.
    const QString failing = QStringLiteral("check begin 1 = 2 check end\n4 = 5 message \"后面\"");
    EXPECT_EQ(Checks().RunCheckBlockText(failing, 1), CAuditTextRunner::kBlockFailed);
    EXPECT_EQ(m_pHost->m_messages, QStringList{InterpreterTexts::kCheckFailedDefault});
}

} // namespace

namespace {

// Control flow is made visible by statements that cannot hold: each one that is reached leaves its
// message, so the list of messages is the path taken.
TEST_F(CheckBlockTest, FlowWordsOfTheAuditText)
{
    OpenReport(1);
    const auto fails = [](const char* message) { return QStringLiteral("1 = 2 message \"%1\"").arg(QLatin1String(message)); };
    struct Case
    {
        QStringList lines;
        QStringList messages;
        int result;
    };
    // The third case checks that the end of an if inside a skipped branch does not close the outer
    // one, or "inner" or a wrong result would appear. In the fourth, break stands inside an if and
    // must leave the loop around it, as 1 = 1 would never end it. In the last, the first end
    // closes the skipped loop; the second has nothing to close and ends the run with 0 before
    // "never".
    const Case cases[] = {
        {{QStringLiteral("if 1 = 1"), fails("then"), QStringLiteral("else"), fails("else"), QStringLiteral("end"),
          fails("after")},
         {QStringLiteral("then"), QStringLiteral("after")},
         CAuditTextRunner::kTextEnded},
        {{QStringLiteral("if 1 = 2"), fails("then"), QStringLiteral("else"), fails("else"), QStringLiteral("end")},
         {QStringLiteral("else")},
         CAuditTextRunner::kTextEnded},
        {{QStringLiteral("if 1 = 2"), QStringLiteral("if 1 = 1"), fails("inner"), QStringLiteral("end"),
          QStringLiteral("end"), fails("after")},
         {QStringLiteral("after")},
         CAuditTextRunner::kTextEnded},
        {{QStringLiteral("while 1 = 1"), fails("body"), QStringLiteral("if 2 = 2"), QStringLiteral("break"),
          QStringLiteral("end"), fails("never"), QStringLiteral("end"), fails("after")},
         {QStringLiteral("body"), QStringLiteral("after")},
         CAuditTextRunner::kTextEnded},
        {{QStringLiteral("while 1 = 2"), fails("body"), QStringLiteral("end"), QStringLiteral("end"), fails("never")},
         {},
         0},
    };
    for (const Case& c : cases) {
        m_pHost->m_messages.clear();
        EXPECT_EQ(Checks().RunCheckBlockText(c.lines.join(u'\n'), 1), c.result) << c.lines.join(u'|').toStdString();
        EXPECT_EQ(m_pHost->m_messages, c.messages) << c.lines.join(u'|').toStdString();
    }
}

} // namespace
