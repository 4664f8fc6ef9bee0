/*
 * Runs compiled expressions through the evaluator and checks values, messages and the state of its
 * value stack. Most tests compile a text with the bench's helpers, evaluate it and compare the
 * result; a failed expression is expected to show a message and yield the number 0. The stack
 * depth is checked as well, because operands left behind would disturb whatever is evaluated next.
 * Cells, variables and the unit name query are set up by the tests that need them.
 */
#include "EvalTestFixture.h"

namespace {

class EvalExpressionTest : public EvalBench
{
};

TEST_F(EvalExpressionTest, NumbersAndTexts)
{
    // Together 70 characters, of which the sum keeps 64: the sixty and the first four of the ten.
    const QString sixty(60, u'a');
    const QString ten(10, u'b');
    // Some results are easy to misjudge. A text times a number stays the text, trim also removes
    // the inner blank, and str(-0.00001) keeps its sign as -0. In substr positions count from 1, a
    // length of 0 means the rest, and a start past the end gives an empty text.
    const std::pair<QString, EvalValue> cases[] = {
        {QStringLiteral("1+2*3"), EvalValue::Number(7)},
        {QStringLiteral("(8-2)/4"), EvalValue::Number(1.5)},
        {QStringLiteral("2^10"), EvalValue::Number(1024)},
        {QStringLiteral("-(3)"), EvalValue::Number(-3)},
        {QStringLiteral("1/0.00000002"), EvalValue::Number(50000000)},
        {QStringLiteral("\"ab\"+\"cd\""), EvalValue::Text(QStringLiteral("abcd"))},
        {u'"' + sixty + QStringLiteral("\"+\"") + ten + u'"', EvalValue::Text(sixty + ten.left(4))},
        {QStringLiteral("\"ab\"*2"), EvalValue::Text(QStringLiteral("ab"))},
        {QStringLiteral("str(2.50000)"), EvalValue::Text(QStringLiteral("2.5"))},
        {QStringLiteral("str(-0.00001)"), EvalValue::Text(QStringLiteral("-0"))},
        {QStringLiteral("str(100)"), EvalValue::Text(QStringLiteral("100"))},
        {QStringLiteral("trim(\" a b \")"), EvalValue::Text(QStringLiteral("ab"))},
        {QStringLiteral("val(\"1,234.5\")"), EvalValue::Number(1234.5)},
        {QStringLiteral("val(\"x1\")"), EvalValue::Number(0)},
        {QStringLiteral("len(\"\")"), EvalValue::Number(0)},
        {QStringLiteral("upper(\"aBc\")"), EvalValue::Text(QStringLiteral("ABC"))},
        {QStringLiteral("int(-2.7)"), EvalValue::Number(-2)},
        {QStringLiteral("substr(\"abcdef\",2,3)"), EvalValue::Text(QStringLiteral("bcd"))},
        {QStringLiteral("substr(\"abc\",5)"), EvalValue::Text(QString())},
        {QStringLiteral("substr(\"abcdef\",3,0)"), EvalValue::Text(QStringLiteral("cdef"))},
        {QStringLiteral("round(2.345,2)"), EvalValue::Number(2.35)},
        {QStringLiteral("ctan(1.5707963267948966)"), EvalValue::Number(0)},
    };
    for (const auto& [text, expected] : cases) {
        const EvalValue value = Evaluate(text);
        // The type is compared first, since it decides which of the two members holds the result.
        EXPECT_EQ(value.isText, expected.isText) << text.toStdString();
        if (expected.IsText())
            EXPECT_EQ(value.text, expected.text) << text.toStdString();
        else
            EXPECT_NEAR(value.number, expected.number, 1e-9) << text.toStdString();
    }
    EXPECT_EQ(m_evaluator->Depth(), 0);
}

TEST_F(EvalExpressionTest, FailuresShowTheirMessageAndYieldZero)
{
    // A divisor of 0.000000001 counts as zero, while 0.00000002 in the test above still divides.
    // In sqr(-1)+5 the failure ends the whole expression, so the result is 0 and not 5.
    const std::pair<const char*, int> cases[] = {
        {"1/0.000000001", 61942}, {"sqr(-1)+5", 61904}, {"ln(0)", 61905},
        {"log(-2)", 61906},       {"tan(1.5707963267948966)", 61907}, {"ctan(0)", 61908},
    };
    for (const auto& [text, id] : cases) {
        // Without this a case that shows no message could pass on the notice of the one before.
        m_host->status.clear();
        const EvalValue value = Evaluate(QString::fromLatin1(text));
        EXPECT_TRUE(value.IsNumber()) << text;
        EXPECT_EQ(value.number, 0) << text;
        EXPECT_EQ(Status(), Text(id)) << text;
        EXPECT_EQ(m_evaluator->Depth(), 0) << text;
    }
}

TEST_F(EvalExpressionTest, ConditionsCompareWithinTheirTolerance)
{
    // Plain numbers that differ by 0.0004 count as equal. A number and a text never match here,
    // but <> between them is false too, so it is not the opposite of =. Outer blanks of a text are
    // ignored.
    const std::pair<const char*, double> cases[] = {
        {"0.3 > 0.1", 1},       {"0.3 = 0.1", 0},           {"1.0004 = 1", 1},
        {"5 = \"abc\"", 0},     {"\"abc\" = 5", 0},         {"\"abc\" <> 5", 0},
        {"\" abc \" = \"abc\"", 1}, {"\"abd\" > \"abc\"", 1}, {"2 <= 2", 1},
        {"not 1 > 2", 1},       {"1 > 2 or 2 > 1", 1},      {"2 > 1 and 1 > 2", 0},
    };
    for (const auto& [text, expected] : cases) {
        const EvalValue value = m_evaluator->EvaluateExpression(Condition(QString::fromLatin1(text)));
        EXPECT_TRUE(value.IsNumber()) << text;
        EXPECT_EQ(value.number, expected) << text;
    }
}

TEST_F(EvalExpressionTest, CellDecimalsSetTheTolerance)
{
    // The result is 0 for equal, 1 when the first is greater and -1 when it is smaller.
    struct Case { double first; double second; int decimals; int expected; };
    // The difference of 0.003 vanishes at two decimals and counts at three. At no decimals even
    // 5.3 equals 5, and nine decimals still do not separate values that are 0.00000004 apart.
    const Case cases[] = {
        {2.004, 2.001, 2, 0}, {2.004, 2.001, 3, 1}, {2.001, 2.004, 3, -1},
        {5.3, 5, 0, 0},       {1.00000004, 1, 9, 0},
    };
    for (const Case& c : cases) {
        EvalValue first = EvalValue::Number(c.first, c.decimals);
        EvalValue second = EvalValue::Number(c.second, c.decimals);
        EXPECT_EQ(CEvaluator::CompareValues(first, second), c.expected) << c.first << " " << c.decimals;
    }
    // A literal leaves the tolerance to the cell beside it.
    EvalValue cell = EvalValue::Number(2.004, 2);
    EvalValue literal = EvalValue::Number(2.001);
    // The literal was made without decimals, so the cell's two apply and 0.003 is too little to
    // tell them apart.
    EXPECT_EQ(CEvaluator::CompareValues(cell, literal), 0);
}

TEST_F(EvalExpressionTest, TooDeepAnExpressionLeavesTheCallersStack)
{
    // 31 operands wait on the stack before the innermost addition.
    QString text = QStringLiteral("1");
    // Each pass wraps the text in one more 1+( ), so no addition can be done until the innermost
    // parenthesis is read.
    for (int i = 0; i < 30; ++i)
        text = QStringLiteral("1+(") + text + u')';
    const CompiledExpr deep = Expression(text);
    // These stand for the operands of an outer evaluation that is still under way.
    for (int i = 0; i < 5; ++i)
        m_evaluator->PushValue(EvalValue::Number(i));
    const EvalValue value = m_evaluator->EvaluateExpression(deep);
    EXPECT_EQ(value.number, 0);
    EXPECT_EQ(Status(), Text(61893));
    // The failure must drop only the operands of the failed expression. The five values stay, with
    // the last one pushed, 4, on top.
    EXPECT_EQ(m_evaluator->Depth(), 5);
    EXPECT_EQ(m_evaluator->PopValue().number, 4);
}

TEST_F(EvalExpressionTest, CellsAndVariables)
{
    NewReport(QStringLiteral("cells.rep"), 2);
    SetNumber(1, 1, 10);
    SetNumber(2, 1, 32);
    // A1 on page 2 gets its own value, so A1@2-A1 is 100-10.
    SetNumber(1, 1, 100, 2);
    ASSERT_EQ(m_context->StoreVariableValue(QStringLiteral("&rate"), nullptr, EvalValue::Number(0.5)), 1);
    // (10+32)*0.5 gives 21.
    EXPECT_EQ(Evaluate(QStringLiteral("(A1+A2)*&rate")).number, 21);
    EXPECT_EQ(Evaluate(QStringLiteral("A1@2-A1")).number, 90);
    const EvalValue missing = Evaluate(QStringLiteral("&nothing+1"));
    // An unknown variable does not count as 0 in the sum, which would give 1; the whole expression
    // fails.
    EXPECT_EQ(missing.number, 0);
    EXPECT_EQ(Status(), Text(62875));
}

TEST_F(EvalExpressionTest, WorkingOnACopyLeavesTheCompiledCode)
{
    NewReport(QStringLiteral("copy.rep"), 1);
    SetNumber(1, 1, 4);
    const CompiledExpr expression = Expression(QStringLiteral("A1*2"));
    EXPECT_EQ(m_evaluator->EvaluateExpression(expression).number, 8);
    // Evaluation replaces references by values in a copy. Were the 4 written into the compiled
    // item, the second run would give 8 again and not 10.
    EXPECT_EQ(expression.items[0].kind, CodeKind::Reference);
    SetNumber(1, 1, 5);
    EXPECT_EQ(m_evaluator->EvaluateExpression(expression).number, 10);
}

TEST_F(EvalExpressionTest, UnitNameComesFromTheAccountQueryOrIsRefused)
{
    // No account database: refused with its message, the whole expression yields 0.
    EvalValue value = Evaluate(QStringLiteral("dwmc(\"001\")"));
    EXPECT_TRUE(value.IsNumber());
    EXPECT_EQ(value.number, 0);
    EXPECT_EQ(Status(), Text(61997));

    QStringList asked;
    // The query holds a reference to asked, so it may run only while this test body does.
    // Returning nullopt reports an unknown account.
    m_evaluator->unitNameQuery = [&asked](const QString& account) -> std::optional<QString> {
        asked << account;
        if (account == QStringLiteral("001"))
            return QStringLiteral("北方公司");
        return std::nullopt;
    };
    value = Evaluate(QStringLiteral("dwmc(\"001\")"));
    EXPECT_EQ(value.text, QStringLiteral("北方公司"));
    // The first failure left the same message, so the check below would prove nothing without
    // clearing it.
    m_host->status.clear();
    value = Evaluate(QStringLiteral("dwmc(\"002\")"));
    EXPECT_EQ(value.number, 0);
    EXPECT_EQ(Status(), Text(61997));
    // The query was called once for each evaluation, with the text of the argument as the account.
    EXPECT_EQ(asked, QStringList({QStringLiteral("001"), QStringLiteral("002")}));
    EXPECT_EQ(m_evaluator->Depth(), 0);
}

} // namespace
