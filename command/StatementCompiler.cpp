/*
 * Turns the items of a calculate or check statement and their clauses into a StatementRecord,
 * reading tokens from the interpreter's compiler. Both public entries go through CompileStatement,
 * which loops over the comma-separated items and then reads the clauses. Every step starts on the
 * current token and leaves the next unread one current, so their order must follow the
 * statement's. Errors leave by exception.
 */
#include "command/StatementCompiler.h"

#include "calc/CmdCompiler.h"
#include "command/CommandErrors.h"
#include "command/ShlInterpreter.h"

bool CStatementCompiler::EndsStatement(int tokenKind)
{
    return tokenKind == TK_END_STATEMENT || tokenKind == TK_END_TEXT || tokenKind == TK_COMMAND;
}

bool CStatementCompiler::IsCommandWord(const CCmdCompiler& compiler, const char* word)
{
    return compiler.TokenKind() == TK_COMMAND && compiler.CurrentToken().command->name == QLatin1String(word);
}

// Because this runs before each item, it catches an empty statement as well as a doubled or
// trailing comma: after "a=1," the end token is met here.
void CStatementCompiler::RequireItemStart()
{
    const int kind = m_interpreter.Compiler().TokenKind();
    if (EndsStatement(kind) || kind == TK_COMMA)
        ThrowRunError(ERR_MISSING_ITEM);
}

void CStatementCompiler::CompileCalculateItem(StatementItem& item)
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    RequireItemStart();
    // The name has to be taken before CompileExpression, which moves past the token.
    if (compiler.TokenKind() == TK_VARIABLE)
        item.variableName = compiler.CurrentToken().text;
    compiler.CompileExpression(item.left);
    // A target is exactly one code item, a reference or a variable. A left side such as a+1
    // compiles to more than one item and is refused.
    const bool isTarget = item.left.count == 1 && (item.left.items[0].kind == CodeKind::Reference ||
                                                   item.left.items[0].kind == CodeKind::Variable);
    if (!isTarget || compiler.TokenKind() != TK_EQUAL)
        ThrowRunError(ERR_STATEMENT_SYNTAX);
    compiler.NextToken();
    item.relation = OP_EQUAL;
    compiler.CompileExpression(item.right);
}

void CStatementCompiler::CompileCheckItem(StatementItem& item)
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    RequireItemStart();
    compiler.CompileExpression(item.left);
    item.relation = compiler.ParseRelationalOperator();
    compiler.CompileExpression(item.right);
}

// The clauses are optional but their order is fixed. One that is out of order, or a message in a
// calculate statement, stays as the current token and fails the end check in CompileStatement.
void CStatementCompiler::CompileClauses(StatementRecord& statement, bool withMessage)
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    m_interpreter.ParseForClause(statement.filter);
    if (compiler.TokenKind() == TK_RELATION) {
        compiler.NextToken();
        compiler.CompileRelation(statement.relation);
    }
    if (withMessage && compiler.TokenKind() == TK_MESSAGE) {
        compiler.AdvanceAndRequire(TK_TEXT);
        statement.message = compiler.CurrentToken().text;
        compiler.NextToken();
    }
}

void CStatementCompiler::CompileStatement(StatementRecord& statement, bool check, bool requireEnd)
{
    CCmdCompiler& compiler = m_interpreter.Compiler();
    CCmdCompiler::ErrorContextGuard context(compiler, check ? kContextCheck : kContextCalculate);
    // The record is reset first, so a reused one keeps no items or clauses of an earlier
    // statement.
    statement = StatementRecord();
    for (;;) {
        StatementItem& item = statement.items.emplace_back();
        check ? CompileCheckItem(item) : CompileCalculateItem(item);
        if (compiler.TokenKind() != TK_COMMA)
            break;
        compiler.NextToken();
    }
    CompileClauses(statement, check);
    if (requireEnd && !EndsStatement(compiler.TokenKind()))
        ThrowRunError(ERR_STATEMENT_SYNTAX);
}

void CStatementCompiler::CompileCalculateStatement(StatementRecord& statement)
{
    CompileStatement(statement, false, true);
}

void CStatementCompiler::CompileCheckStatement(StatementRecord& statement, bool requireEnd)
{
    CompileStatement(statement, true, requireEnd);
}
