/*
 * Checks what the expression compiler makes of calculation texts. Most tests compile a text and
 * compare the postfix item list, written out as a string, with the expected one; others look at
 * result kinds, item payloads or the error code raised. Whole expressions and conditions go
 * through fixture helpers, while filters, relations, page conditions and single operators need
 * Start to load the text before a method of the shared compiler reads from it. The opN numbers in
 * the expected strings are operator codes, so renumbering an operator breaks these lists.
 */
#include "CompileTestEnvironment.h"

#include "calc/AreaDescriptor.h"
#include "calc/ArgumentBlocks.h"

#include <gtest/gtest.h>

namespace {

class ExpressionParserTest : public ::testing::Test, public CompilerFixture
{
protected:
    // Returning std::string makes EXPECT_EQ compare contents with the tables' const char* entries
    // and print both when they differ.
    std::string Items(const CompiledExpr& expression) { return DescribeItems(expression).toStdString(); }
    std::string ExpressionItems(const QString& text) { return Items(Expression(text)); }
    std::string ConditionItems(const QString& text) { return Items(Condition(text)); }
};

TEST_F(ExpressionParserTest, ArithmeticInPostfixOrder)
{
    // Order shows the grouping: 8-2-1 puts op1 before the last 1, so it is (8-2)-1 = 5, while
    // 2^3^2 ends in two op9 and means 2^(3^2) = 512. Negation comes after the power, so -2^2 is
    // -4. Signs are folded: an even number of minuses leaves no item, an odd number leaves one
    // op4, and a unary plus leaves nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"1+2*3", "1 2 3 op2 op0"},
        {"(1+2)*3", "1 2 op0 3 op2"},
        {"8-2-1", "8 2 op1 1 op1"},
        {"8/2/2", "8 2 op3 2 op3"},
        {"-A1", "ref op4"},
        {"--A1", "ref"},
        {"---A1", "ref op4"},
        {"+-+A1", "ref op4"},
        {"2^3^2", "2 3 2 op9 op9"},
        {"-2^2", "2 2 op9 op4"},
        {"1.5*\"x\"", "1.5 'x' op2"},
    };
    for (const auto& [text, items] : cases)
        EXPECT_EQ(ExpressionItems(QString::fromLatin1(text)), items) << text;
}

TEST_F(ExpressionParserTest, ResultKinds)
{
    // One bare area makes the whole expression not single, even beside a text or inside
    // parentheses; passing it to total brings it back to plain values. A text counts as a literal
    // only when it stands alone, since "abc"+1 is already plain.
    const std::pair<const char*, int> cases[] = {
        {"1+2*3", CompiledExpr::kPlainValues},  {"\"abc\"", CompiledExpr::kTextLiteral},
        {"\"abc\"+1", CompiledExpr::kPlainValues}, {"\"abc\"+A1:A5", CompiledExpr::kNotSingle},
        {"A1:A5*2", CompiledExpr::kNotSingle},  {"(A1:A5)", CompiledExpr::kNotSingle},
        {"-A1:A5", CompiledExpr::kNotSingle},   {"B3", CompiledExpr::kPlainValues},
        {"total(A1:A5)", CompiledExpr::kPlainValues}, {"total(A1)", CompiledExpr::kPlainValues},
    };
    for (const auto& [text, kind] : cases)
        EXPECT_EQ(Expression(QString::fromLatin1(text)).resultKind, kind) << text;
}

TEST_F(ExpressionParserTest, ReferenceOperandLeavesItsDescriptor)
{
    const CompiledExpr expression = Expression(QStringLiteral("-A1"));
    ASSERT_EQ(expression.count, 2);
    const AreaDescriptor& area = *expression.items[0].payload.area;
    EXPECT_EQ(area.flags, AreaDescriptor::kSingleValue | AreaDescriptor::kNoPage);
    EXPECT_EQ(area.firstRow, 0);
    EXPECT_EQ(area.firstColumn, 0);
    EXPECT_EQ(expression.items[1].payload.operatorCode, OP_NEGATE);
}

TEST_F(ExpressionParserTest, Variables)
{
    environment.SetNumber(QStringLiteral("&x"), 2);
    // A variable that was never set still compiles and shows as var? instead of raising an error.
    EXPECT_EQ(ExpressionItems(QStringLiteral("&x*2+&y")), "var 2 op2 var? op0");
    const CompiledExpr expression = Expression(QStringLiteral("&X"));
    // The item refers to what the lookup of &x returns, so names differing only in case must reach
    // the same variable.
    EXPECT_EQ(expression.items[0].payload.value, environment.FindVariable(QStringLiteral("&x")));
}

TEST_F(ExpressionParserTest, OrToOnStandForColumnsBeforeAnOperator)
{
    EXPECT_EQ(ExpressionItems(QStringLiteral("on+1")), "ref 1 op0");
    // With no operator after it, the word stays a keyword: compiling ends without an error or an
    // item, and the token is left for the caller to read.
    Start(QStringLiteral("to 5"));
    CompiledExpr expression;
    compiler.CompileExpression(expression);
    EXPECT_EQ(expression.count, 0);
    EXPECT_EQ(compiler.TokenKind(), TK_TO);
}

TEST_F(ExpressionParserTest, ExpressionErrors)
{
    const std::pair<const char*, int> cases[] = {
        {"2^A1:A5", ERR_EXPONENT_NOT_SINGLE},
        {"(1+2", ERR_MISSING_PARENTHESIS},
        {"let+1", ERR_COMMAND_NOT_FUNCTION},
        {"1+*", ERR_BAD_AREA},
    };
    // The init-capture is needed because a lambda cannot capture a structured binding directly
    // before C++20.
    for (const auto& [text, code] : cases)
        EXPECT_EQ(ErrorOf([&, text = text] { Expression(QString::fromLatin1(text)); }), code) << text;
}

TEST_F(ExpressionParserTest, CommandWordsThatAreFunctions)
{
    // A call becomes one item whatever its arguments, which do not appear in the outer list.
    EXPECT_EQ(ExpressionItems(QStringLiteral("TOTAL(A1:B2)+round(A1,2)")), "fn:total fn:round op0");
}

TEST_F(ExpressionParserTest, ErrorContextStaysWhereTheErrorArose)
{
    // An arbitrary starting value shows that a successful compile leaves the context as it found
    // it; a failing one leaves the context of the place that raised the error.
    environment.errorState.context = 4;
    Expression(QStringLiteral("1+2"));
    EXPECT_EQ(environment.errorState.context, 4);
    EXPECT_EQ(ErrorOf([&] { Condition(QStringLiteral("A1")); }), ERR_MISSING_RELATION);
    EXPECT_EQ(environment.errorState.context, CTX_CONDITION);
    EXPECT_EQ(ErrorOf([&] { Expression(QStringLiteral("total(A1@2)")); }), ERR_PAGE_NOT_ALLOWED);
    EXPECT_EQ(environment.errorState.context, CTX_FUNCTION_CALL);
    ASSERT_NE(environment.errorState.function, nullptr);
    EXPECT_EQ(environment.errorState.function->name, QStringLiteral("total"));
}

TEST_F(ExpressionParserTest, TooManyItemsAreRefused)
{
    // Each "+1" adds a number and an operator, so 127 of them give 1 + 2*127 = 255 items, and one
    // more would need 257.
    QString sum = QStringLiteral("1");
    for (int i = 0; i < 127; ++i)
        sum += QStringLiteral("+1");
    EXPECT_EQ(Expression(sum).count, 255);
    EXPECT_EQ(ErrorOf([&] { Expression(sum + QStringLiteral("+1")); }), ERR_EXPRESSION_TOO_COMPLEX);
}

TEST_F(ExpressionParserTest, TooDeepNestingIsRefused)
{
    // Parentheses add no items, so this text is refused for its depth and not for its item count.
    const QString deep = QString(200, u'(') + u'1' + QString(200, u')');
    EXPECT_EQ(ErrorOf([&] { Expression(deep); }), ERR_EXPRESSION_TOO_COMPLEX);
    const QString fine = QString(20, u'(') + u'1' + QString(20, u')');
    EXPECT_EQ(Items(Expression(fine)), "1");
}

TEST_F(ExpressionParserTest, Conditions)
{
    // An opening parenthesis may start arithmetic, as in (A1+B1)*2 > 5, or a whole condition, and
    // both must parse. In the second case op8 comes last, so "not" covers the entire "and": with
    // A1 = 2 and B1 = 1 the result is true, where negating just the first comparison would give
    // false.
    const std::pair<const char*, const char*> cases[] = {
        {"A1+B1 > 3 and C1 < 2 or D1 = 0", "ref ref op0 3 op11 ref 2 op12 op6 ref 0 op10 op7"},
        {"not A1 > 1 and B1 > 2", "ref 1 op11 ref 2 op11 op6 op8"},
        {"(A1+B1)*2 > 5", "ref ref op0 2 op2 5 op11"},
        {"(A1 > 5 and B1 < 3)", "ref 5 op11 ref 3 op12 op6"},
        {"(A1+B1 > 3) or C1 <> 1", "ref ref op0 3 op11 ref 1 op15 op7"},
        {"(not A1 = 1)", "ref 1 op10 op8"},
        {"A1 >= 1 and A1 <= 2", "ref 1 op14 ref 2 op13 op6"},
        {"all", "op5"},
        {"A1 = \"x\"", "ref 'x' op10"},
    };
    for (const auto& [text, items] : cases)
        EXPECT_EQ(ConditionItems(QString::fromLatin1(text)), items) << text;
}

TEST_F(ExpressionParserTest, ConditionErrors)
{
    const std::pair<const char*, int> cases[] = {
        {"A1", ERR_MISSING_RELATION},
        {"A1:A5 > 1", ERR_NOT_SINGLE_VALUE},
        {"A1 > B1:B5", ERR_NOT_SINGLE_VALUE},
        {"(A1 > 5 and B1 < 3", ERR_MISSING_PARENTHESIS},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(ErrorOf([&, text = text] { Condition(QString::fromLatin1(text)); }), code) << text;
}

TEST_F(ExpressionParserTest, RecordConditionsGroupFromLeftToRight)
{
    EXPECT_EQ(Items(RecordCondition(QStringLiteral("A1+B1 > 3 and C1 < 2 or D1 = 0"))),
              "ref ref op0 3 op11 ref 2 op12 op6 ref 0 op10 op7");
    // Here "or" is applied before the "and" that follows it: with A1 = 1 and C1 = 0 the condition
    // is false, though "and" binding tighter would make it true.
    EXPECT_EQ(Items(RecordCondition(QStringLiteral("A1 = 1 or B1 = 2 and C1 = 3"))),
              "ref 1 op10 ref 2 op10 op7 ref 3 op10 op6");
    EXPECT_EQ(Items(RecordCondition(QStringLiteral("V_A > 1"))), "ref 1 op11");
    EXPECT_EQ(ErrorOf([&] { RecordCondition(QStringLiteral("A1:A5 > 1")); }), ERR_NOT_SINGLE_VALUE);
    // A function call does not always yield a single value; select over an area is refused like
    // the area itself.
    EXPECT_EQ(ErrorOf([&] { RecordCondition(QStringLiteral("select(A1:A5) > 1")); }), ERR_NOT_SINGLE_VALUE);
}

TEST_F(ExpressionParserTest, Filters)
{
    Start(QStringLiteral("A1 > 1; V_B = 2"));
    FilterExprs filter;
    compiler.CompileFilter(filter);
    EXPECT_EQ(Items(filter.pageCondition), "ref 1 op11");
    EXPECT_EQ(Items(filter.recordCondition), "ref 2 op10");

    // The same filter object is used again on purpose: a part absent from the new text must come
    // out empty, not keep the condition compiled before.
    Start(QStringLiteral("; V_B = 2"));
    compiler.CompileFilter(filter);
    EXPECT_TRUE(filter.pageCondition.IsEmpty());
    EXPECT_EQ(Items(filter.recordCondition), "ref 2 op10");

    Start(QStringLiteral("A1 > 1"));
    compiler.CompileFilter(filter);
    EXPECT_TRUE(filter.recordCondition.IsEmpty());
}

TEST_F(ExpressionParserTest, PageConditions)
{
    Start(QStringLiteral("年 >= 2008"));
    PageCondition condition;
    compiler.CompilePageCondition(condition);
    EXPECT_EQ(condition.relation, OP_GREATER_EQUAL);
    EXPECT_EQ(condition.cell.Kind(), AreaDescriptor::KW_YEAR);
    EXPECT_EQ(Items(condition.value), "2008");
    EXPECT_EQ(ErrorOf([&] {
                  Start(QStringLiteral("A1 = B1:B2"));
                  compiler.CompilePageCondition(condition);
              }),
              ERR_NOT_SINGLE_VALUE);
}

TEST_F(ExpressionParserTest, Relations)
{
    Start(QStringLiteral("A1 with B1, A2 with B2"));
    Relation relation;
    compiler.CompileRelation(relation);
    // Stops the test before items[1] is read if the comma did not start a second pair.
    ASSERT_EQ(relation.count, 2);
    EXPECT_EQ(Items(relation.items[1].master), "ref");
    EXPECT_EQ(Items(relation.items[1].detail), "ref");

    const std::pair<const char*, int> cases[] = {
        {"A1 B1", ERR_EXPECTED_KEYWORD},
        {"; A1 with B1", ERR_DETAIL_RELATION},
        {"A1 with B1; A2 with B2", ERR_DETAIL_RELATION},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(ErrorOf([&, text = text] {
                      Start(QString::fromLatin1(text));
                      compiler.CompileRelation(relation);
                  }),
                  code)
            << text;
}

TEST_F(ExpressionParserTest, RelationalOperators)
{
    const std::pair<const char*, int> cases[] = {{"=", 10}, {">", 11}, {"<", 12}, {"<=", 13}, {">=", 14}, {"<>", 15}};
    for (const auto& [text, code] : cases) {
        Start(QString::fromLatin1(text));
        EXPECT_EQ(compiler.ParseRelationalOperator(), code) << text;
        // Reaching the end of the statement proves that two-character operators are consumed
        // whole.
        EXPECT_EQ(compiler.TokenKind(), TK_END_STATEMENT) << text;
    }
    Start(QStringLiteral("+"));
    EXPECT_EQ(ErrorOf([&] { compiler.ParseRelationalOperator(); }), ERR_MISSING_RELATION);
}

TEST_F(ExpressionParserTest, MultiLineTextEndsReferencesAtLineEnds)
{
    // The line break ends the reference A1 but not the expression, which goes on with +B1 on the
    // next line.
    Start(QStringLiteral("A1\n+B1"), CLexer::kMultiLine);
    CompiledExpr expression;
    compiler.CompileExpression(expression);
    EXPECT_EQ(Items(expression), "ref ref op0");
}

} // namespace
