// The interpreter over the calculation library: statements typed as users type them, run against a report.
#include "command/CalcStatementEngine.h"
#include "command/InterpreterTexts.h"
#include "command/ShlInterpreter.h"
#include "tests/command/CalcEngineBench.h"

namespace {

class CalcStatementEngineTest : public CalcEngineBench
{
};

// Assignments of one statement run in order: b1 reads the a1 stored just before it, giving 5 * 2 =
// 10. Page 2 still reads 0 in column C, which shows that the area was written on page 1 alone.
TEST_F(CalcStatementEngineTest, LetWritesCellsAndAreasOfEveryPage)
{
    NewReport(2);
    ASSERT_GE(Run(QStringLiteral("let a1 = 2 + 3, b1 = a1 * 2")), 0);
    EXPECT_EQ(NumberAt(1, 1), 5);
    EXPECT_EQ(NumberAt(1, 2), 10);
    // Without a page condition a batch statement works on the current page only.
    ASSERT_GE(Run(QStringLiteral("let c1:c3 = 7")), 0);
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(NumberAt(row, 3), 7) << row;
    EXPECT_EQ(NumberAt(1, 3, 2), 0);
}

// The variable is set before a report exists and outlives the statement: 0.5 * 4 = 2, and later a1
// = 2 + 1 = 3.
TEST_F(CalcStatementEngineTest, VariablesLiveWithoutReport)
{
    ASSERT_GE(Run(QStringLiteral("let &rate = 0.5 * 4"), CShlInterpreter::kModeInteractive), 0);
    EXPECT_EQ(m_context->FindVariable(QStringLiteral("&rate"))->number, 2);
    NewReport(1);
    ASSERT_GE(Run(QStringLiteral("let a1 = &rate + 1")), 0);
    EXPECT_EQ(NumberAt(1, 1), 3);
}

// total adds one cell over the three pages, 1 + 2 + 3 = 6, while ptotal adds an area within a
// page, 1 + 10 = 11 on page 1.
TEST_F(CalcStatementEngineTest, AggregatesFeedAssignmentsAndChecks)
{
    CTable& table = NewReport(3);
    for (quint32 page = 1; page <= 3; ++page) {
        ASSERT_EQ(table.SetCellValue(CellValue::OfNumber(page), 1, 1, page, false), 0);
        ASSERT_EQ(table.SetCellValue(CellValue::OfNumber(10.0 * page), 2, 1, page, false), 0);
    }
    ASSERT_GE(Run(QStringLiteral("let b1 = total(a1) for mbof() = 1")), 0);
    EXPECT_EQ(NumberAt(1, 2), 6);
    ASSERT_GE(Run(QStringLiteral("let b2 = ptotal(a1:a2) for mbof() = 1")), 0);
    EXPECT_EQ(NumberAt(2, 2), 11);

    EXPECT_EQ(Run(QStringLiteral("check b1 = 6, b2 >= 11")), 0);
    EXPECT_TRUE(m_host->status.contains(InterpreterTexts::kAllCorrect));
    EXPECT_TRUE(m_host->messages.isEmpty());
    // The check yields 0 although 11 is not 12; the failure is seen in the message alone.
    EXPECT_EQ(Run(QStringLiteral("check b2 = 12 message \"合计不符\"")), 0);
    EXPECT_EQ(m_host->messages, QStringList{QStringLiteral("合计不符")});
}

// An area comparison holds only if all its pairs hold. After b3 is set to 5 the pairs are 4/4, 4/4
// and 4/5, so a1:a2 = b1:b2 passes and a1:a3 = b1:b3 does not.
TEST_F(CalcStatementEngineTest, CheckComparesAreasCellByCell)
{
    NewReport(1);
    ASSERT_GE(Run(QStringLiteral("let a1:a3 = 4, b1:b3 = a1:a3")), 0);
    ASSERT_GE(Run(QStringLiteral("let b3 = 5")), 0);
    struct Case
    {
        const char* check;
        bool passes;
    };
    const Case cases[] = {
        {"check a1:a3 = 4", true},
        {"check a1:a2 = b1:b2", true},
        {"check a1:a3 = b1:b3", false}, // the third pair differs
        {"check b1:b3 <= 5", true},
        {"check b1:b3 < 5", false},
    };
    for (const Case& c : cases) {
        // The host collects messages across runs, so a failure of an earlier case would otherwise
        // count against this one.
        m_host->messages.clear();
        EXPECT_EQ(Run(QString::fromUtf8(c.check)), 0) << c.check;
        EXPECT_EQ(m_host->messages.isEmpty(), c.passes) << c.check;
    }
}

// The caller gets just -1; the cause is read from the status text and from the code kept in the
// run context.
TEST_F(CalcStatementEngineTest, ErrorsComeBackAsRunContextTexts)
{
    NewReport(1);
    EXPECT_EQ(Run(QStringLiteral("12 + 3")), -1);
    EXPECT_EQ(m_host->GetStatusText(), QStringLiteral("错误命令！"));
    EXPECT_EQ(m_context->GetLastErrorCode(), 3);
}

} // namespace
