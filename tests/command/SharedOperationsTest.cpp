/*
 * Calls interpreter operations directly on small opened reports: checks of compiled areas, operand
 * sizes, the quoted argument of a statement, batch execution, record cursor moves and audit
 * formulas. The tests compare return codes with what the engine, host or shell recorded. State set
 * by one step, such as the variable area or the interpreter mode, carries into the next step of
 * the same test, so the order of calls matters.
 */
#include "calc/AreaDescriptor.h"
#include "calc/CmdCompiler.h"
#include "command/CheckRunner.h"
#include "command/InterpreterTexts.h"
#include "tests/command/InterpreterTestSupport.h"

namespace {

constexpr int kRowVarArea = 1;

TEST_F(InterpreterTest, RecordConditionMustSpanWholeRecordsOfOneLine)
{
    CTable* table = OpenReport(1);
    EXPECT_EQ(m_pInterpreter->CheckRecordConditionAreas(CompiledExpr()), 1);
    // This condition gives 0 here and 1 in the table below; the row variable area set in between
    // makes the difference.
    EXPECT_EQ(m_pInterpreter->CheckRecordConditionAreas(Compile(QStringLiteral("v_c > 0"), true)), 0);

    table->File().SetVarArea(kRowVarArea, 3, 5);
    struct Case
    {
        QString condition;
        int result;
    };
    const Case cases[] = {
        {QStringLiteral("v_c > 0"), 1},
        {QStringLiteral("v_c > 0 and v_a = \"x\""), 1},
        {QStringLiteral("v_c5 > 0"), 1},     // a single cell is not tested
        {QStringLiteral("v_a:v_c > 0"), -1}, // more than one column
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_pInterpreter->CheckRecordConditionAreas(Compile(c.condition, true)), c.result)
            << c.condition.toStdString();
}

TEST_F(InterpreterTest, AreaOperandCheckNamesTheBadArea)
{
    CTable* table = OpenReport(2);
    AreaDescriptor area;
    area.flags = AreaDescriptor::kNoPage;
    area.firstRow = 0;
    area.firstColumn = 0;
    area.lastRow = 1;
    area.lastColumn = 1;
    EXPECT_EQ(m_pInterpreter->CheckAreaOperand(table, area), 0);
    // Without the flag the page number counts, and page 3 of a two-page report is refused. Page 2
    // exists, so the second refusal comes from the last row, 5000, alone.
    area.flags = 0;
    area.page = 3;
    EXPECT_EQ(m_pInterpreter->CheckAreaOperand(table, area), -1);
    area.page = 2;
    area.lastRow = 5000;
    EXPECT_EQ(m_pInterpreter->CheckAreaOperand(table, area), -1);
    EXPECT_EQ(m_pEngine->shownTextIds, (std::vector<int>{61944, 61944}));
}

TEST_F(InterpreterTest, OperandSizeOfResolvedArea)
{
    CTable* table = OpenReport(1);
    struct Case
    {
        QString area;
        int rows;
        int columns;
    };
    // The size includes both end lines: rows 2 to 5 make 4 and columns b to d make 3, whichever
    // corner is written first.
    const Case cases[] = {
        {QStringLiteral("b2:d5"), 4, 3},
        {QStringLiteral("d5:b2"), 4, 3},
        {QStringLiteral("c3"), 1, 1},
    };
    for (const Case& c : cases) {
        CompiledExpr expression = Compile(c.area);
        ASSERT_EQ(expression.items[0].kind, CodeKind::Reference) << c.area.toStdString();
        int rows = 0;
        int columns = 0;
        ASSERT_EQ(m_pInterpreter->GetOperandSize(table, *expression.items[0].payload.area, rows, columns), 0);
        EXPECT_EQ(rows, c.rows) << c.area.toStdString();
        EXPECT_EQ(columns, c.columns) << c.area.toStdString();
    }
}

TEST_F(InterpreterTest, QuotedArgumentOfTheStatementRun)
{
    // The first quoted text counts, so the second name of open is ignored; without a closing
    // quote, or without quotes, the result is empty.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("do \"报表.shl\" 1 2"), QStringLiteral("报表.shl")},
        {QStringLiteral("open \"a\" as \"b\""), QStringLiteral("a")},
        {QStringLiteral("open \"unclosed"), QString()},
        {QStringLiteral("sort"), QString()},
    };
    for (const auto& [text, expected] : cases) {
        Run(text, CShlInterpreter::kModeBatch);
        // A status text composed into the command buffer afterwards does not change the statement asked about.
        GlobalServices().GetCommandBuffer()->SetCommandText(QStringLiteral("\"正在执行\""));
        EXPECT_EQ(m_pInterpreter->GetQuotedCommandArgument(), expected) << text.toStdString();
    }
}

TEST_F(InterpreterTest, BatchRunnerRunsLineWithPreparedCompiler)
{
    OpenReport(1);
    m_pInterpreter->SetInterpreterMode(0, CShlInterpreter::kModeBatch);
    m_pInterpreter->Compiler().Reset();
    // ExecuteCommandLine is given no text; it takes the statement from the shared command buffer,
    // which is therefore filled first.
    GlobalServices().GetCommandBuffer()->SetCommandText(QStringLiteral("let a1 = 7"));
    EXPECT_EQ(m_pInterpreter->ExecuteCommandLine(1), 0);
    EXPECT_EQ(m_pEngine->assignments, 1);
    EXPECT_EQ(m_pInterpreter->RunningStatement(), QStringLiteral("let a1 = 7"));
}

TEST_F(InterpreterTest, CursorMovesOnlyToRecordsInUse)
{
    CTable* table = OpenReport(1);
    m_pInterpreter->MoveToVarAreaRecord(0); // no variable area
    table->File().SetVarArea(kRowVarArea, 3, 5);
    m_pInterpreter->MoveToVarAreaRecord(0); // a new page uses no record: index 0 equals the count
    EXPECT_TRUE(m_shell.cursorPlacements.empty());
}

TEST_F(InterpreterTest, AuditFormulasOfTheReportRunAsOneBlock)
{
    OpenReport(1);
    CCheckRunner checks(*m_pInterpreter);
    EXPECT_EQ(checks.RecheckTable(QStringLiteral("1 = 1\n2 = 2")), 1);
    EXPECT_TRUE(StatusShown(InterpreterTexts::kAllCorrect));
    // A formula that does not hold still counts as a completed run: the result is 1, as for
    // correct formulas, and the difference shows in the status text and the formula's own message.
    EXPECT_EQ(checks.RecheckTable(QStringLiteral("1 = \"1\" message \"类型不同\"")), 1);
    EXPECT_TRUE(StatusShown(InterpreterTexts::kCheckError));
    EXPECT_EQ(m_pHost->m_messages, QStringList{QStringLiteral("类型不同")});
    // Batch mode stays for the caller to restore.
    EXPECT_TRUE(m_pInterpreter->TestInterpreterMode(CShlInterpreter::kModeBatch));
    // An unclosed parenthesis fails the block itself, unlike a formula that does not hold: the
    // result is -1 and batch mode is off afterwards, though the run before had left it on.
    EXPECT_EQ(checks.RecheckTable(QStringLiteral("1 = (2")), -1);
    EXPECT_FALSE(m_pInterpreter->TestInterpreterMode(CShlInterpreter::kModeBatch));
}

} // namespace
