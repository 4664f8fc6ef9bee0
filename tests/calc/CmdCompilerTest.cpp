/*
 * Drives the command compiler token by token and checks what it reads, which error code it throws
 * and which code items it produces. The fixture's Start loads a text and makes its first token
 * current; from there a test calls one compiler method and often looks at the token left behind.
 * Failures are caught by ErrorOf and compared as codes, with 0 for no failure. Compiled code is
 * compared through the short text of DescribeItems.
 */
#include "CompileTestEnvironment.h"

#include <gtest/gtest.h>

namespace {

class CmdCompilerTest : public ::testing::Test, public CompilerFixture
{
};

TEST_F(CmdCompilerTest, RequiredTokensThrowTheCodeOfTheirKind)
{
    const std::pair<int, int> cases[] = {
        {TK_COLON, ERR_MISSING_COLON},  {TK_AT, ERR_MISSING_AT},          {TK_END_STATEMENT, ERR_COMMAND},
        {TK_INTEGER, ERR_BAD_INTEGER},  {TK_HASH, ERR_MISSING_HASH},      {TK_COMMAND, ERR_BAD_COMMAND},
        {TK_TEXT, ERR_BAD_STRING},      {TK_LPAREN, ERR_MISSING_PARENTHESIS}, {TK_RPAREN, ERR_MISSING_PARENTHESIS},
        {TK_COMMA, ERR_MISSING_TOKEN},  {TK_WITH, ERR_MISSING_TOKEN},
    };
    for (const auto& [kind, code] : cases) {
        Start(QStringLiteral("?"));
        // The init capture copies the kind, because a lambda may not portably capture a structured
        // binding by reference before C++20.
        EXPECT_EQ(ErrorOf([&, kind = kind] { compiler.RequireToken(kind); }), code) << kind;
    }
    Start(QStringLiteral("?"));
    // A negated kind is passed with its own code, which is thrown in place of the
    // ERR_MISSING_TOKEN that a comma gives above.
    EXPECT_EQ(ErrorOf([&] { compiler.RequireToken(-TK_COMMA, ERR_MISSING_COMMA); }), ERR_MISSING_COMMA);
    EXPECT_EQ(ErrorOf([&] { compiler.RequireToken(TK_OTHER); }), 0);
    EXPECT_EQ(ErrorOf([&] { compiler.ExpectToken(TK_WITH); }), ERR_EXPECTED_KEYWORD);
    Start(QStringLiteral("a with"));
    EXPECT_EQ(ErrorOf([&] { compiler.AdvanceAndExpect(TK_WITH); }), 0);
}

TEST_F(CmdCompilerTest, IntegerOperands)
{
    environment.SetNumber(QStringLiteral("&n"), -3.9);
    environment.SetText(QStringLiteral("&t"), QStringLiteral("x"));
    // The x stands for the word before the operand: ReadIntOperand steps past the current token
    // first, so 12 is read and &n is left current.
    Start(QStringLiteral("x 12 &n ;"));
    EXPECT_EQ(compiler.ReadIntOperand(0), 12);
    EXPECT_EQ(compiler.TokenKind(), TK_VARIABLE);
    Start(QStringLiteral("x &n ;"));
    // The fraction is cut towards zero, so -3.9 gives -3 and not -4.
    EXPECT_EQ(compiler.ReadIntOperand(0), -3);
    EXPECT_EQ(compiler.TokenKind(), TK_SEMICOLON);
    Start(QStringLiteral("x ;"));
    // With no operand the argument is the default, and the semicolon stays current. A default of
    // -1 makes the operand mandatory, as the next case shows.
    EXPECT_EQ(compiler.ReadIntOperand(5), 5);
    EXPECT_EQ(compiler.TokenKind(), TK_SEMICOLON);
    Start(QStringLiteral("x ;"));
    EXPECT_EQ(ErrorOf([&] { compiler.ReadIntOperand(-1); }), ERR_BAD_INTEGER);
    Start(QStringLiteral("x &t"));
    EXPECT_EQ(ErrorOf([&] { compiler.ReadIntOperand(0); }), ERR_BAD_INTEGER);
    Start(QStringLiteral("x &t"));
    // Unlike ReadIntOperand, this variant answers a text variable with the default and leaves the
    // variable unread.
    EXPECT_EQ(compiler.ReadIntOperandAlt(7), 7);
    EXPECT_EQ(compiler.TokenKind(), TK_VARIABLE);
}

TEST_F(CmdCompilerTest, FileNameOperands)
{
    environment.SetText(QStringLiteral("&f"), QStringLiteral("a.rep"));
    environment.SetNumber(QStringLiteral("&n"), 1);
    Start(QStringLiteral("\"b.rep\""));
    EXPECT_EQ(compiler.GetFileNameOperand(), QStringLiteral("b.rep"));
    Start(QStringLiteral("&f"));
    EXPECT_EQ(compiler.GetFileNameOperand(), QStringLiteral("a.rep"));
    Start(QStringLiteral("&n"));
    EXPECT_EQ(ErrorOf([&] { compiler.GetFileNameOperand(); }), ERR_NO_FILE_NAME);
    Start(QStringLiteral("b"));
    EXPECT_EQ(ErrorOf([&] { compiler.GetFileNameOperand(); }), ERR_NO_FILE_NAME);
}

TEST_F(CmdCompilerTest, OnlyTheCompilersOwnItemKindsCanBeEmitted)
{
    // The cast makes a kind outside the named ones, which must be refused like the three before
    // it.
    for (CodeKind kind : {CodeKind::Value, CodeKind::Array, CodeKind::ResolvedReference, CodeKind(42)}) {
        CodeItem item;
        item.kind = kind;
        EXPECT_EQ(ErrorOf([&] { compiler.EmitItem(item); }), ERR_INTERNAL) << int(kind);
    }
}

TEST_F(CmdCompilerTest, NestedExpressionsHaveArraysOfTheirOwn)
{
    const CompiledExpr expression = Expression(QStringLiteral("iff(A1 > 0, total(B1:B3), 2) + 1"));
    EXPECT_EQ(DescribeItems(expression).toStdString(), "fn:iff 1 op0");
    // The arguments pointer has to be cast to the block of its function, which is valid here
    // because the item was just shown to be a call of iff.
    const auto& iff = *static_cast<const IffArgs*>(expression.items[0].payload.call.arguments);
    EXPECT_EQ(DescribeItems(iff.whenTrue).toStdString(), "fn:total");
    EXPECT_EQ(iff.whenTrue.resultKind, CompiledExpr::kPlainValues) << "an aggregate gives one number";
}

TEST_F(CmdCompilerTest, StatementsCompileAfterAFailedOne)
{
    // The text breaks off inside two open parentheses. The next compilation must not see anything
    // of the half-built expression.
    EXPECT_EQ(ErrorOf([&] { Expression(QStringLiteral("iff(A1 > 0, (1")); }), ERR_MISSING_PARENTHESIS);
    EXPECT_EQ(DescribeItems(Expression(QStringLiteral("1+2"))).toStdString(), "1 2 op0");
}

TEST_F(CmdCompilerTest, StatementWithAreaListAndCondition)
{
    // The shape of a command: its keyword, an area list and a FOR filter.
    Start(QStringLiteral("clear A1:B2, C3 for 年 = 2008"));
    // Asserted rather than expected, since the next line reads through the command pointer of this
    // token.
    ASSERT_EQ(compiler.TokenKind(), TK_COMMAND);
    EXPECT_EQ(compiler.CurrentToken().command->name, QStringLiteral("clear"));
    compiler.NextToken();
    const AreaList areas = compiler.ParseAreaList();
    EXPECT_EQ(areas.count, 2);
    ASSERT_EQ(compiler.TokenKind(), TK_FOR);
    compiler.NextToken();
    FilterExprs filter;
    compiler.CompileFilter(filter);
    // The year keyword compiles to a reference, and the comparison goes into the page condition of
    // the filter.
    EXPECT_EQ(DescribeItems(filter.pageCondition).toStdString(), "ref 2008 op10");
    EXPECT_EQ(compiler.TokenKind(), TK_END_STATEMENT);
}

} // namespace
