/*
 * Compiles expressions that contain aggregate, iff and round calls and checks the value the
 * interpreter computes for each call. The evaluation passes rewrite the compiled code in place:
 * the item of a call turns into a plain number or value, after which the engine can evaluate the
 * rest of the expression. The shared three-page report gives cells whose sums and maxima differ
 * from page to page, so a result shows which pages were read.
 */
#include "calc/ArgumentBlocks.h"
#include "calc/CmdCompiler.h"
#include "command/AggregateAccumulator.h"
#include "tests/command/InterpreterTestSupport.h"

namespace {

class InterpreterAggregatesTest : public InterpreterTest
{
protected:
    // A report of three pages: A1 holds the page number, A2 ten times it, B1 a text.
    CTable* ThreePageReport()
    {
        // SetCellValue takes the row before the column, so (2, 1) is A2. Page 2 is left current,
        // which lets a test tell the current page from the first.
        CTable* table = OpenReport(3);
        for (quint32 page = 1; page <= 3; ++page) {
            EXPECT_EQ(table->SetCellValue(CellValue::OfNumber(page), 1, 1, page, false), 0);
            EXPECT_EQ(table->SetCellValue(CellValue::OfNumber(10.0 * page), 2, 1, page, false), 0);
        }
        EXPECT_EQ(table->SetCurrentPage(2), 0);
        return table;
    }
};

TEST_F(InterpreterAggregatesTest, AreaAggregateBecomesItsNumber)
{
    ThreePageReport();
    CompiledExpr expression = Compile(QStringLiteral("total(a1:a2) + 1"));
    // Has to run before EvaluateExpression, because the fake engine throws on a call item. The
    // call becomes 66 and the engine then adds 1.
    ASSERT_EQ(m_pInterpreter->EvaluateAreaAggregates(expression), 0);
    ASSERT_EQ(expression.items[0].kind, CodeKind::Number);
    EXPECT_DOUBLE_EQ(expression.items[0].payload.number, (1 + 2 + 3) + (10 + 20 + 30));
    EXPECT_DOUBLE_EQ(m_pEngine->EvaluateExpression(expression).number, 67);
}

TEST_F(InterpreterAggregatesTest, AreaAggregateTakesPagesOfItsCondition)
{
    ThreePageReport();
    // The fake engine holds the condition true on these pages whatever its text says, so the
    // maximum is taken over 10 and 30.
    m_pEngine->pagesHolding = {1, 3};
    CompiledExpr expression = Compile(QStringLiteral("max(a2, mbof() = 1)"));
    ASSERT_EQ(m_pInterpreter->EvaluateAreaAggregates(expression), 0);
    EXPECT_DOUBLE_EQ(expression.items[0].payload.number, 30);
}

TEST_F(InterpreterAggregatesTest, PageAggregateWorksOnTheCurrentOrCalculatedPage)
{
    ThreePageReport();
    // On the current page 2 the cells are 2 and 20, which makes 22.
    CompiledExpr onCurrent = Compile(QStringLiteral("ptotal(a1:a2)"));
    ASSERT_EQ(m_pInterpreter->EvaluateAggregateCalls(onCurrent), 0);
    EXPECT_DOUBLE_EQ(onCurrent.items[0].payload.number, 22);

    m_pInterpreter->SetInterpreterMode(0, CShlInterpreter::kModeRecalculation);
    // In recalculation mode the page comes from here and not from the table, whose current page is
    // still 2: 3 + 30 = 33.
    m_pInterpreter->SetCalcPage(3);
    CompiledExpr onCalcPage = Compile(QStringLiteral("ptotal(a1:a2)"));
    ASSERT_EQ(m_pInterpreter->EvaluateAggregateCalls(onCalcPage), 0);
    EXPECT_DOUBLE_EQ(onCalcPage.items[0].payload.number, 33);
}

TEST_F(InterpreterAggregatesTest, AreaOutsideTheReportFails)
{
    ThreePageReport();
    // Row 999 lies beyond the report. The whole call fails; the area is not cut down to the rows
    // that exist.
    CompiledExpr expression = Compile(QStringLiteral("total(a1:a999)"));
    EXPECT_EQ(m_pInterpreter->EvaluateAreaAggregates(expression), -1);
}

TEST_F(InterpreterAggregatesTest, AggregateOfExactlyTheLargest32BitNumberIsAValue)
{
    // Failure is kept apart from the value: a total that sums to 4294967295 is that number.
    CTable* table = ThreePageReport();
    // A1 and A2 add up to 66 over the three pages, so this value in B1 of page 1 brings the total
    // to exactly 4294967295.
    ASSERT_EQ(table->SetCellValue(CellValue::OfNumber(4294967295.0 - 66), 1, 2, 1, false), 0);
    CompiledExpr expression = Compile(QStringLiteral("total(a1:b2)"));
    ASSERT_EQ(m_pInterpreter->EvaluateAreaAggregates(expression), 0);
    EXPECT_DOUBLE_EQ(expression.items[0].payload.number, 4294967295.0);
}

TEST_F(InterpreterAggregatesTest, IffTakesTheBranchOfItsCondition)
{
    ThreePageReport();
    CompiledExpr expression = Compile(QStringLiteral("iff(2 > 1, 5, 6) * 2"));
    ASSERT_EQ(m_pInterpreter->EvaluateAggregateCalls(expression), 0);
    // The result is a Value and not a Number item, because a branch of iff may also yield a text,
    // as the second expression does.
    ASSERT_EQ(expression.items[0].kind, CodeKind::Value);
    EXPECT_DOUBLE_EQ(expression.items[0].payload.value->number, 5);
    EXPECT_DOUBLE_EQ(m_pEngine->EvaluateExpression(expression).number, 10);

    CompiledExpr otherBranch = Compile(QStringLiteral("iff(2 < 1, 5, \"否\")"));
    ASSERT_EQ(m_pInterpreter->EvaluateAggregateCalls(otherBranch), 0);
    EXPECT_EQ(otherBranch.items[0].payload.value->text, QStringLiteral("否"));
}

TEST_F(InterpreterAggregatesTest, RoundCallRoundsItsArgument)
{
    ThreePageReport();
    CompiledExpr expression = Compile(QStringLiteral("round(-2.5, 0)"));
    auto* arguments = static_cast<RoundSubstrArgs*>(expression.items[0].payload.call.arguments);
    // A half is rounded away from zero: -2.5 gives -3, where cutting off or rounding to even would
    // give -2.
    EXPECT_DOUBLE_EQ(m_pInterpreter->EvaluateRoundCall(*arguments), -3);
    m_pEngine->environment.SetText(QStringLiteral("&t"), QStringLiteral("a"));
    CompiledExpr text = Compile(QStringLiteral("round(&t, 1)"));
    // A text argument yields 0 and one shown message. The list below holds a single id, so the
    // numeric call before it reported nothing.
    EXPECT_DOUBLE_EQ(m_pInterpreter->EvaluateRoundCall(*static_cast<RoundSubstrArgs*>(text.items[0].payload.call.arguments)), 0);
    EXPECT_EQ(m_pEngine->shownTextIds, std::vector<int>{61900});
}

} // namespace
