/*
 * Compiles arithmetic and conditions by recursive descent into postfix code: operands are emitted
 * first, their operator after them. Sums call terms, terms call signed factors, and these call
 * powers and operands; conditions sit on top and call the sums for both sides of a relation. Each
 * level returns a mark telling whether its part yields one value, and the callers merge or check
 * it. A routine starts on the current token and leaves the first token it does not use as the
 * current one.
 */
#include "calc/ExpressionParser.h"

#include "calc/CmdCompiler.h"
#include "calc/CompileEnvironment.h"

CExpressionParser::CExpressionParser(CCmdCompiler& compiler) : m_compiler(compiler) {}

// ---- arithmetic ----

int CExpressionParser::CompileSum()
{
    int mark = CompileTerm();
    while (m_compiler.TokenKind() == TK_PLUS || m_compiler.TokenKind() == TK_MINUS) {
        // The code is noted before NextToken replaces the operator token and emitted after the
        // right operand. The loop makes it left-associative: 7-2+1 becomes 7 2 - 1 +, which is 6.
        const int operatorCode = m_compiler.TokenKind() == TK_PLUS ? OP_ADD : OP_SUBTRACT;
        m_compiler.NextToken();
        mark = Combine(mark, CompileTerm());
        m_compiler.EmitOperator(operatorCode);
    }
    return mark;
}

int CExpressionParser::CompileTerm()
{
    int mark = CompileSignedFactor();
    while (m_compiler.TokenKind() == TK_STAR || m_compiler.TokenKind() == TK_SLASH) {
        const int operatorCode = m_compiler.TokenKind() == TK_STAR ? OP_MULTIPLY : OP_DIVIDE;
        m_compiler.NextToken();
        mark = Combine(mark, CompileSignedFactor());
        m_compiler.EmitOperator(operatorCode);
    }
    return mark;
}

int CExpressionParser::CompileSignedFactor()
{
    // Signs are read before the power but applied after it, so -2^2 becomes 2 2 ^ and then the
    // negation, which is -4. Only an odd number of minus signs emits an operator; --3 is just 3.
    int minusCount = 0;
    while (m_compiler.TokenKind() == TK_PLUS || m_compiler.TokenKind() == TK_MINUS) {
        if (m_compiler.TokenKind() == TK_MINUS)
            ++minusCount;
        m_compiler.NextToken();
    }
    const int mark = CompilePower();
    if (minusCount % 2 == 1)
        m_compiler.EmitOperator(OP_NEGATE);
    return mark;
}

int CExpressionParser::CompilePower()
{
    CCmdCompiler::NestingGuard nesting(m_compiler);
    const int mark = CompileOperand();
    if (m_compiler.TokenKind() == TK_CARET) {
        m_compiler.NextToken();
        // The call to itself makes powers right-associative: 2^3^2 becomes 2 3 2 ^ ^, which is 2^9
        // = 512. The exponent must be a single value, while the mark of the base is passed on.
        if (CompilePower() == kNotSingle)
            ThrowRunError(ERR_EXPONENT_NOT_SINGLE);
        m_compiler.EmitOperator(OP_POWER);
    }
    return mark;
}

// The words or, to and on stand for columns when an operator or the end follows them.
bool CExpressionParser::NextCharEndsOperand() const
{
    CLexer& lexer = m_compiler.Lexer();
    qsizetype position = lexer.Position();
    // Every character below U+0021 is skipped, line ends and tabs included, not just blanks.
    while (position < lexer.Source().size() && lexer.At(position).unicode() < 0x21)
        ++position;
    if (position >= lexer.Source().size())
        return true;
    return QStringView(u"+-*/=@);^").contains(lexer.At(position));
}

int CExpressionParser::CompileOperand()
{
    const Token& token = m_compiler.CurrentToken();
    switch (token.kind) {
    case TK_INTEGER:
        m_compiler.EmitNumber(double(token.integer));
        m_compiler.NextToken();
        return kSingle;
    case TK_REAL:
        m_compiler.EmitNumber(token.real);
        m_compiler.NextToken();
        return kSingle;
    case TK_TEXT:
        // A text in front of an arrow opens a reference, so it must not be emitted as a literal;
        // the variable case below works the same way.
        if (m_compiler.PeekTokenKind() == TK_ARROW)
            return CompileReferenceOperand();
        m_compiler.EmitText(token.text);
        m_compiler.NextToken();
        return kTextLiteral;
    case TK_VARIABLE:
        if (m_compiler.PeekTokenKind() == TK_ARROW)
            return CompileReferenceOperand();
        m_compiler.EmitVariable(token.text);
        m_compiler.NextToken();
        return kSingle;
    case TK_LPAREN: {
        m_compiler.NextToken();
        // The mark passes through the parentheses, so an area that is not single stays so inside
        // them.
        const int mark = CompileSum();
        m_compiler.RequireToken(TK_RPAREN);
        m_compiler.NextToken();
        return mark;
    }
    case TK_FUNCTION:
        return m_compiler.CompileFunctionCall();
    case TK_COMMAND: {
        const FunctionEntry* function = m_compiler.Tables().FindFunction(token.text);
        if (function == nullptr)
            ThrowRunError(ERR_COMMAND_NOT_FUNCTION);
        // The word is both a command and a function. The current token is replaced in place,
        // without reading on, because CompileFunctionCall expects to start on a function token.
        Token asFunction = token;
        asFunction.kind = TK_FUNCTION;
        asFunction.function = function;
        asFunction.command = nullptr;
        m_compiler.Lexer().SetCurrent(asFunction);
        return m_compiler.CompileFunctionCall();
    }
    case TK_OR:
    case TK_TO:
    case TK_ON: {
        // Nothing is emitted and the word stays the current token. A caller that needs an operand
        // has to compare the code size, as CompileParenthesisedRelation does.
        if (!NextCharEndsOperand())
            return kSingle; // an empty operand: the word belongs to the statement around it
        Token asIdentifier = token;
        asIdentifier.kind = TK_IDENTIFIER;
        asIdentifier.keyword = nullptr;
        m_compiler.Lexer().SetCurrent(asIdentifier);
        return CompileReferenceOperand();
    }
    default:
        return CompileReferenceOperand();
    }
}

// A reference is read with the lexer's mode cleared, so that a line end inside it ends it.
int CExpressionParser::CompileReferenceOperand()
{
    auto* area = m_compiler.AllocTracked<AreaDescriptor>();
    CLexer& lexer = m_compiler.Lexer();
    const int mode = lexer.Mode();
    lexer.SetMode(0);
    m_compiler.ParseArea(*area);
    lexer.SetMode(mode);
    // With the mode cleared, a mere line end may have ended the reference. If the caller's mode
    // was set, that token is skipped, and the mode is restored before so that reading goes on
    // under it.
    if (mode != 0 && m_compiler.TokenKind() == TK_END_STATEMENT)
        m_compiler.NextToken();
    m_compiler.EmitReference(area);
    return area->IsSingleValue() ? kSingle : kNotSingle;
}

// A sum that must yield one value.
int CExpressionParser::CompileValue()
{
    const int mark = CompileSum();
    // A text literal passes, since only kNotSingle is refused.
    if (mark == kNotSingle)
        ThrowRunError(ERR_NOT_SINGLE_VALUE);
    return mark;
}

// ---- conditions ----

int CExpressionParser::CompileCondition(bool recordGrammar)
{
    if (m_compiler.TokenKind() == TK_ALL) {
        m_compiler.NextToken();
        m_compiler.EmitOperator(OP_ALL);
        return kSingle;
    }
    return recordGrammar ? CompileRecordChain() : CompileOrChain(false);
}

int CExpressionParser::CompileOrChain(bool recordGrammar)
{
    // `and` is compiled one level deeper and so binds tighter: a or b and c becomes a b c AND OR.
    int mark = CompileAndChain(recordGrammar);
    while (m_compiler.TokenKind() == TK_OR) {
        m_compiler.NextToken();
        mark = Combine(mark, CompileAndChain(recordGrammar));
        m_compiler.EmitOperator(OP_OR);
    }
    return mark;
}

int CExpressionParser::CompileAndChain(bool recordGrammar)
{
    int mark = CompileRelation(recordGrammar);
    while (m_compiler.TokenKind() == TK_AND) {
        m_compiler.NextToken();
        mark = Combine(mark, CompileRelation(recordGrammar));
        m_compiler.EmitOperator(OP_AND);
    }
    return mark;
}

// Record conditions: `and` and `or` bind alike, from left to right.
int CExpressionParser::CompileRecordChain()
{
    // Here a or b and c becomes a b OR c AND. With a and b true and c false this gives false,
    // where CompileOrChain would give true.
    int mark = CompileRelation(true);
    while (m_compiler.TokenKind() == TK_AND || m_compiler.TokenKind() == TK_OR) {
        const int operatorCode = m_compiler.TokenKind() == TK_AND ? OP_AND : OP_OR;
        m_compiler.NextToken();
        mark = Combine(mark, CompileRelation(true));
        m_compiler.EmitOperator(operatorCode);
    }
    return mark;
}

int CExpressionParser::CompileRelation(bool recordGrammar)
{
    CCmdCompiler::NestingGuard nesting(m_compiler);
    if (m_compiler.TokenKind() == TK_NOT) {
        // `not` takes the whole rest of the condition.
        m_compiler.NextToken();
        // not A1=1 and B1=2 therefore negates the whole `and`: the operator is emitted after both
        // relations.
        const int mark = CompileCondition(recordGrammar);
        m_compiler.EmitOperator(OP_NOT);
        return mark;
    }
    if (m_compiler.TokenKind() == TK_LPAREN)
        return CompileParenthesisedRelation(recordGrammar);
    const int leftMark = recordGrammar ? CompileSum() : CompileValue();
    return CompileRelationFromLeft(recordGrammar, leftMark);
}

int CExpressionParser::CompileRelationFromLeft(bool recordGrammar, int leftMark)
{
    const int relation = m_compiler.ParseRelationalOperator();
    const int rightMark = CompileValue();
    m_compiler.EmitOperator(relation);
    // In a record condition the left side may be a whole column, so its mark is dropped; the right
    // side must be a single value in both grammars.
    return recordGrammar ? kSingle : Combine(leftMark, rightMark);
}

// A "(" at the start of a relation opens either an arithmetic sub-expression, as in (A1+B1)*2 > 5, or a
// condition, as in (A1 > 5 and B1 < 3). Its content is compiled as a value first; then its last item is kept
// aside and a placeholder operand stands for the whole compiled part while the rest is compiled with the
// right meaning; at the end the kept item goes back over the placeholder's item.
int CExpressionParser::CompileParenthesisedRelation(bool recordGrammar)
{
    m_compiler.NextToken();
    if (m_compiler.TokenKind() == TK_NOT) {
        // `not` takes everything up to the closing parenthesis, so the content is surely a
        // condition and needs no placeholder.
        const int mark = CompileRelation(recordGrammar);
        m_compiler.RequireToken(TK_RPAREN);
        m_compiler.NextToken();
        return mark;
    }
    std::vector<CodeItem>& code = m_compiler.CurrentCode();
    const size_t sizeBefore = code.size();
    const int valueMark = CompileValue();
    // An empty operand emits no item, and without one there would be nothing to keep aside below.
    if (code.size() == sizeBefore)
        ThrowRunError(ERR_MISSING_RELATION);
    const Token noted = m_compiler.CurrentToken();
    const qsizetype notedStart = m_compiler.Lexer().TokenStart();
    const size_t keptIndex = code.size() - 1;
    // Item and position are noted by value and index, since the item is removed and the vector may
    // move as it grows.
    const CodeItem kept = code[keptIndex];
    code.pop_back();

    Token placeholder;
    placeholder.kind = TK_INTEGER;
    m_compiler.Lexer().SetCurrent(placeholder);

    int mark = kSingle;
    if (noted.kind == TK_RPAREN) {
        // The parenthesis closed an arithmetic part; the placeholder's operand already stands behind it.
        const int leftMark = recordGrammar ? CompileSum() : CompileValue();
        // The placeholder counts as a plain number, so the real mark of the parenthesised part is
        // merged in here.
        mark = CompileRelationFromLeft(recordGrammar, Combine(leftMark, valueMark));
        // For (A1+B1)*2 > 5 the + is kept from index 2 and the code goes on as A1 B1 0 2 * 5 >,
        // with 0 for the placeholder. Putting the + back gives A1 B1 + 2 * 5 >.
        m_compiler.CurrentCode()[keptIndex] = kept;
        return mark;
    }
    // The lexer goes back to the start of the noted token, so that it is read again after the
    // placeholder. In (A1 > 5 and B1 < 3) that token is the first >.
    m_compiler.Lexer().SetPosition(notedStart);
    mark = recordGrammar ? CompileRecordChain() : CompileOrChain(false);
    m_compiler.CurrentCode()[keptIndex] = kept;
    m_compiler.RequireToken(TK_RPAREN);
    m_compiler.NextToken();
    return mark;
}

void CExpressionParser::CheckRecordCondition(const CompiledExpr& condition) const
{
    for (const CodeItem& item : condition.Items()) {
        // A reference passes with either flag set. Just the items of this level are checked, not
        // those inside function arguments.
        if (item.kind == CodeKind::Reference
            && (item.payload.area->flags & (AreaDescriptor::kVariableArea | AreaDescriptor::kSingleValue)) == 0)
            ThrowRunError(ERR_NOT_SINGLE_VALUE);
        if (item.kind == CodeKind::FunctionCall && item.payload.call.function->functionClass == FC_SELECT)
            ThrowRunError(ERR_NOT_SINGLE_VALUE);
    }
}
