/*
 * Runs let statements and checks both of their forms: assigning a variable, and calculating report
 * cells with an optional for clause. Variable values land in the fake engine's environment, while
 * cell assignments reach its ExecuteAssignment, which records the compiled items without changing
 * a report. Error codes, the formula text and the statement kept in analysis mode show how far a
 * statement got.
 */
#include "command/CommandErrors.h"
#include "command/InterpreterTexts.h"
#include "tests/command/InterpreterTestSupport.h"

namespace {

using Codes = std::vector<int>;

TEST_F(InterpreterTest, VariableExpressionMayNotReadReport)
{
    struct Case
    {
        QString text;
        int result;
    };
    // No report is open, so the first case also shows that a variable can be assigned without one.
    // A cell, an area and a page aggregate are each refused on the right side.
    const Case cases[] = {
        {QStringLiteral("let &v = 3 + 4"), 0},
        {QStringLiteral("let &v = a1"), -1},
        {QStringLiteral("let &v = a1:b2 + 1"), -1},
        {QStringLiteral("let &v = ptotal(a1:b2)"), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Run(c.text, CShlInterpreter::kModeInteractive), c.result) << c.text.toStdString();
}

TEST_F(InterpreterTest, VariableKeepsTextValue)
{
    EXPECT_EQ(Run(QStringLiteral("let &name = \"收入\""), CShlInterpreter::kModeBatch), 0);
    // The name was stored in lower case, so finding it as &NAME shows that the case of a variable
    // name does not matter.
    const EvalValue* value = m_pEngine->environment.FindVariable(QStringLiteral("&NAME"));
    ASSERT_NE(value, nullptr);
    EXPECT_TRUE(value->isText);
    EXPECT_EQ(value->text, QStringLiteral("收入"));
}

TEST_F(InterpreterTest, VariableAssignmentNeedsEqualsAndEnd)
{
    // The absent equals sign is reported as a missing token. In the second statement 3 is already
    // a whole expression, so the 4 left over is a syntax error.
    EXPECT_EQ(Run(QStringLiteral("let &v 3"), CShlInterpreter::kModeInteractive), -1);
    EXPECT_EQ(m_pEngine->shownErrors, Codes{ERR_MISSING_TOKEN});
    m_pEngine->shownErrors.clear();
    EXPECT_EQ(Run(QStringLiteral("let &v = 3 4"), CShlInterpreter::kModeInteractive), -1);
    EXPECT_EQ(m_pEngine->shownErrors, Codes{ERR_STATEMENT_SYNTAX});
}

TEST_F(InterpreterTest, CalculateStatementCompilesItemsAndClauses)
{
    OpenReport(1);
    EXPECT_EQ(Run(QStringLiteral("let a1 = 1, b2 = a1 * 2 for mbof() = 1; a1 > 0"), CShlInterpreter::kModeBatch), 0)
        << m_pEngine->shownErrors.front();
    ASSERT_EQ(m_pEngine->assignedItems.size(), 1u);
    // Both items arrive in a single assignment. The code is postfix: a1 * 2 becomes the reference,
    // the 2 and then the operator.
    EXPECT_EQ(m_pEngine->assignedItems.front(),
              (QStringList{QStringLiteral("ref = 1"), QStringLiteral("ref = ref 2 op2")}));
}

TEST_F(InterpreterTest, ForClauseCompilesPageAndRecordConditions)
{
    OpenReport(1);
    struct Case
    {
        QString clause;
        bool page;
        bool record;
    };
    // A semicolon separates the page condition from the record condition. The third case starts
    // with it, which leaves the page condition empty.
    const Case cases[] = {
        {QString(), false, false},
        {QStringLiteral(" for mbof() = 1"), true, false},
        {QStringLiteral(" for ; a1 > 0"), false, true},
        {QStringLiteral(" for mbof() = 1; a1 > 0"), true, true},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Run(QStringLiteral("let a1 = 1") + c.clause, CShlInterpreter::kModeBatch), 0) << c.clause.toStdString();
        EXPECT_EQ(m_pEngine->lastHadPageCondition, c.page) << c.clause.toStdString();
        EXPECT_EQ(m_pEngine->lastHadRecordCondition, c.record) << c.clause.toStdString();
    }
}

TEST_F(InterpreterTest, CalculateStatementSyntaxErrors)
{
    OpenReport(1);
    struct Case
    {
        QString text;
        int code;
    };
    // A bare let and a trailing comma both stop where an item is due. In the others the left side
    // is not followed directly by an equals sign, or a token remains after the last item.
    const Case cases[] = {
        {QStringLiteral("let"), ERR_MISSING_ITEM},
        {QStringLiteral("let a1 = 1,"), ERR_MISSING_ITEM},
        {QStringLiteral("let a1 + 1 = 2"), ERR_STATEMENT_SYNTAX},
        {QStringLiteral("let a1 > 2"), ERR_STATEMENT_SYNTAX},
        {QStringLiteral("let a1 = 2 )"), ERR_STATEMENT_SYNTAX},
    };
    for (const Case& c : cases) {
        m_pEngine->shownErrors.clear();
        EXPECT_EQ(Run(c.text, CShlInterpreter::kModeBatch), -1) << c.text.toStdString();
        EXPECT_EQ(m_pEngine->shownErrors, Codes{c.code}) << c.text.toStdString();
    }
    // Errors are found while compiling, so even the valid first item of the trailing comma case is
    // not assigned.
    EXPECT_EQ(m_pEngine->assignments, 0);
    // Messages of a calculate statement name its context.
    EXPECT_EQ(m_pEngine->environment.errorState.context, kContextCalculate);
}

TEST_F(InterpreterTest, AnalysisModeKeepsStatementWithoutAssigning)
{
    OpenReport(1);
    EXPECT_EQ(Run(QStringLiteral("let c3 = a1 + b2"), CShlInterpreter::kModeAnalysis), 0);
    EXPECT_EQ(m_pEngine->assignments, 0);
    // Read after Run has put the mode byte back, so the kept statement outlives the run that
    // compiled it.
    ASSERT_EQ(m_pInterpreter->m_keptStatement.items.size(), 1u);
    // The compiled code stays valid for the caller.
    EXPECT_EQ(m_pInterpreter->m_keptStatement.items[0].right.count, 3);
    EXPECT_EQ(m_pInterpreter->m_keptStatement.items[0].right.items[0].kind, CodeKind::Reference);
}

TEST_F(InterpreterTest, RecalculationNamesFormulaUntilAssignmentEnds)
{
    OpenReport(1);
    m_pInterpreter->SetCalcPage(1);
    EXPECT_EQ(Run(QStringLiteral("let a1 = 5"), CShlInterpreter::kModeRecalculation | 0x20), 0);
    // The formula is named before the assignment and cleared with an empty text after it.
    EXPECT_EQ(m_pEngine->formulasSet, (QStringList{QStringLiteral("let a1 = 5"), QString()}));
    // A failing compile keeps the copy for the message.
    m_pEngine->formulasSet.clear();
    // The parenthesis is not closed, so compiling fails and the clearing call with the empty text
    // does not follow.
    EXPECT_EQ(Run(QStringLiteral("let a1 = (5"), CShlInterpreter::kModeRecalculation | 0x20), -1);
    EXPECT_EQ(m_pEngine->formulasSet, QStringList{QStringLiteral("let a1 = (5")});
}

} // namespace
