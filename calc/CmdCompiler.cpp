/*
 * Turns the tokens of one statement into postfix code items, driving the lexer and three helper
 * parsers that call back here for tokens, emission and nested blocks. Items go to the array
 * `m_code` points at; CompileBlock swaps in a fresh array for each nested expression and puts the
 * outer one back. Results point into the arena, so they are valid only until FreeAllTracked.
 * Errors leave as run errors thrown through the guards, which unwind the nesting count and array
 * stack but keep the error context for the message.
 */
#include "calc/CmdCompiler.h"

#include "calc/AreaParser.h"
#include "calc/CompileEnvironment.h"
#include "calc/EvalValue.h"
#include "calc/ExpressionParser.h"
#include "calc/FunctionCallCompiler.h"
#include "calc/ReportPathResolver.h"

#include <cmath>
#include <exception>

CCmdCompiler::CCmdCompiler(ICompileEnvironment& environment)
    : m_environment(environment),
      m_lexer(m_tables, environment),
      m_expressions(std::make_unique<CExpressionParser>(*this)),
      m_areas(std::make_unique<CAreaParser>(*this)),
      m_functions(std::make_unique<CFunctionCallCompiler>(*this))
{
    // Gives `m_code` its first array, so that emission has a target before any statement is set.
    Reset();
}

// Defined here because the header only declares the three parser classes, and unique_ptr needs
// their full types to delete them.
CCmdCompiler::~CCmdCompiler() = default;

// Starts a new outermost code array without freeing the arena: records compiled earlier stay valid
// until FreeAllTracked.
void CCmdCompiler::Reset()
{
    m_codeBlocks.clear();
    m_nesting = 0;
    m_code = m_arena.Make<std::vector<CodeItem>>();
}

void CCmdCompiler::SetSourceText(const QString& text, int mode)
{
    m_lexer.SetSourceText(text, mode);
}

// `m_code` and the block stack point into the arena, so the stack is emptied and a new array made
// at once. Must not run inside a CompileBlock body, whose exit pops the stack emptied here.
void CCmdCompiler::FreeAllTracked()
{
    m_codeBlocks.clear();
    m_arena.FreeAll();
    m_code = m_arena.Make<std::vector<CodeItem>>();
}

int CCmdCompiler::PeekTokenKind(int flag)
{
    // Position and token are both saved, the token as a copy: putting back the position alone
    // would leave the peeked token current.
    const qsizetype position = m_lexer.Position();
    const Token current = m_lexer.Current();
    const int kind = m_lexer.NextToken(flag);
    m_lexer.SetPosition(position);
    m_lexer.SetCurrent(current);
    return kind;
}

// ---- token checks ----

namespace {

ERROR_CODES CodeForMissingKind(int kind)
{
    switch (kind) {
    case TK_COLON: return ERR_MISSING_COLON;
    case TK_AT: return ERR_MISSING_AT;
    case TK_END_STATEMENT: return ERR_COMMAND;
    case TK_INTEGER: return ERR_BAD_INTEGER;
    case TK_HASH: return ERR_MISSING_HASH;
    case TK_COMMAND: return ERR_BAD_COMMAND;
    case TK_TEXT: return ERR_BAD_STRING;
    case TK_LPAREN:
    case TK_RPAREN: return ERR_MISSING_PARENTHESIS;
    default: return ERR_MISSING_TOKEN;
    }
}

} // namespace

// Checks the current token without consuming it. With a positive kind `code` is ignored:
// RequireToken(TK_TEXT) throws ERR_BAD_STRING, while RequireToken(-TK_TEXT, ERR_NO_FILE_NAME)
// throws ERR_NO_FILE_NAME.
void CCmdCompiler::RequireToken(int kind, ERROR_CODES code)
{
    if (kind < 0) {
        if (TokenKind() != -kind)
            ThrowRunError(code);
        return;
    }
    if (TokenKind() != kind)
        ThrowRunError(CodeForMissingKind(kind));
}

void CCmdCompiler::AdvanceAndRequire(int kind, ERROR_CODES code)
{
    NextToken();
    RequireToken(kind, code);
}

void CCmdCompiler::ExpectToken(int kind)
{
    if (TokenKind() != kind)
        ThrowRunError(ERR_EXPECTED_KEYWORD);
}

void CCmdCompiler::AdvanceAndExpect(int kind)
{
    NextToken();
    ExpectToken(kind);
}

int CCmdCompiler::ReadIntOperand(int defaultValue)
{
    return ReadInteger(defaultValue, false);
}

int CCmdCompiler::ReadIntOperandAlt(int defaultValue)
{
    return ReadInteger(defaultValue, true);
}

// The next token as an integer: an integer literal or a number variable (truncated); any other token gives the
// default when it is 0 or more and stays the current token. A text variable is an error unless
// `textVariableGivesDefault`.
int CCmdCompiler::ReadInteger(int defaultValue, bool textVariableGivesDefault)
{
    // Moves on first, so the caller must still stand on the token before the operand.
    NextToken();
    if (TokenKind() == TK_INTEGER) {
        // Copied before NextToken, which replaces the current token.
        const int value = int(CurrentToken().integer);
        NextToken();
        return value;
    }
    if (TokenKind() == TK_VARIABLE) {
        const EvalValue* variable = m_environment.FindVariable(CurrentToken().text);
        // A name that does not exist is treated like a text variable. For a number variable the
        // cut is toward zero: -2.7 gives -2.
        if (variable != nullptr && !variable->isText) {
            NextToken();
            return int(std::trunc(variable->number));
        }
        if (!textVariableGivesDefault)
            ThrowRunError(ERR_BAD_INTEGER);
    }
    // A negative default makes the operand mandatory: at a comma, ReadIntOperand(-1) throws, while
    // ReadIntOperand(1) returns 1 and leaves the comma current.
    if (defaultValue < 0)
        ThrowRunError(ERR_BAD_INTEGER);
    return defaultValue;
}

// Reads the current token and, unlike ReadInteger, neither advances before nor after; the caller
// moves on itself.
QString CCmdCompiler::GetFileNameOperand()
{
    if (TokenKind() == TK_TEXT)
        return CurrentToken().text;
    if (TokenKind() == TK_VARIABLE) {
        const EvalValue* variable = m_environment.FindVariable(CurrentToken().text);
        if (variable != nullptr && variable->isText)
            return variable->text;
    }
    ThrowRunError(ERR_NO_FILE_NAME);
}

// ---- parser entry points ----

void CCmdCompiler::CompileExpression(CompiledExpr& expression)
{
    ErrorContextGuard context(*this, CTX_EXPRESSION);
    CompileBlock(expression, [this] { return m_expressions->CompileSum(); });
}

void CCmdCompiler::CompileValueExpression(CompiledExpr& expression)
{
    CompileExpression(expression);
    // Checked only after the whole expression is compiled, since the kind comes from the operand
    // mark of its body. A lone text literal passes.
    if (expression.resultKind == CompiledExpr::kNotSingle)
        ThrowRunError(ERR_NOT_SINGLE_VALUE);
}

void CCmdCompiler::CompileCondition(CompiledExpr& condition)
{
    ErrorContextGuard context(*this, CTX_CONDITION);
    CompileBlock(condition, [this] { return m_expressions->CompileCondition(false); });
}

void CCmdCompiler::CompileRecordCondition(CompiledExpr& condition)
{
    ErrorContextGuard context(*this, CTX_FILTER);
    CompileBlock(condition, [this] { return m_expressions->CompileCondition(true); });
    // Runs on the finished items while the guard still lives, so an error thrown there is reported
    // in the filter context.
    m_expressions->CheckRecordCondition(condition);
}

void CCmdCompiler::CompileFilter(FilterExprs& filter)
{
    ErrorContextGuard context(*this, CTX_FILTER);
    // Clears both parts, so that a part left out has count 0 even when the caller reuses the
    // record. With a leading semicolon only the record condition is filled; without a semicolon
    // only the page condition.
    filter = FilterExprs();
    if (TokenKind() != TK_SEMICOLON)
        CompileCondition(filter.pageCondition);
    if (TokenKind() == TK_SEMICOLON) {
        NextToken();
        CompileRecordCondition(filter.recordCondition);
    }
}

void CCmdCompiler::CompilePageCondition(PageCondition& condition)
{
    ErrorContextGuard context(*this, CTX_PAGE_CONDITION);
    ParseArea(condition.cell);
    condition.relation = ParseRelationalOperator();
    CompileValueExpression(condition.value);
}

void CCmdCompiler::CompileRelation(Relation& relation)
{
    ErrorContextGuard context(*this, CTX_RELATION);
    // The list lives in the arena because `relation` keeps just a pointer to its elements.
    auto* items = AllocTracked<std::vector<RelationItem>>();
    // A leading semicolon skips the pairs and so ends in the detail-relation error below, not in
    // an expression error.
    if (TokenKind() != TK_SEMICOLON) {
        for (;;) {
            ErrorContextGuard itemContext(*this, CTX_RELATION_ITEM);
            RelationItem item;
            CompileValueExpression(item.master);
            ExpectToken(TK_WITH);
            NextToken();
            CompileValueExpression(item.detail);
            items->push_back(item);
            // The count is stored in a quint8: 255 pairs fit, whereas 256 would wrap to 0.
            if (items->size() > CompiledExpr::kMaxItems)
                ThrowRunError(ERR_EXPRESSION_TOO_COMPLEX);
            if (TokenKind() != TK_COMMA)
                break;
            NextToken();
        }
    }
    // Relations between a master and a detail record are not supported.
    if (TokenKind() == TK_SEMICOLON)
        ThrowRunError(ERR_DETAIL_RELATION);
    // The element pointer is taken only once the list is complete, as push_back may move the
    // elements.
    relation.count = quint8(items->size());
    relation.items = items->data();
}

void CCmdCompiler::ParseArea(AreaDescriptor& area)
{
    ErrorContextGuard context(*this, CTX_AREA_REFERENCE);
    m_areas->Parse(area);
}

AreaList CCmdCompiler::ParseAreaList()
{
    auto* areas = AllocTracked<std::vector<AreaDescriptor>>();
    for (;;) {
        // Parsed in place at the end of the list. At least one area is required, because parsing
        // starts before any comma is looked for.
        areas->emplace_back();
        ParseArea(areas->back());
        if (areas->size() > CompiledExpr::kMaxItems)
            ThrowRunError(ERR_EXPRESSION_TOO_COMPLEX);
        if (TokenKind() != TK_COMMA)
            break;
        NextToken();
    }
    return {quint8(areas->size()), areas->data()};
}

// Two-character operators arrive as two tokens. One token is always consumed and the second only
// when it completes a pair: for `<> 5` the result is OP_NOT_EQUAL, for `< 5` it is OP_LESS, both
// with 5 current.
int CCmdCompiler::ParseRelationalOperator()
{
    const int first = TokenKind();
    if (first != TK_EQUAL && first != TK_GREATER && first != TK_LESS)
        ThrowRunError(ERR_MISSING_RELATION);
    const int second = NextToken();
    if (first == TK_EQUAL)
        return OP_EQUAL;
    if (first == TK_GREATER && second == TK_EQUAL) {
        NextToken();
        return OP_GREATER_EQUAL;
    }
    if (first == TK_LESS && second == TK_EQUAL) {
        NextToken();
        return OP_LESS_EQUAL;
    }
    if (first == TK_LESS && second == TK_GREATER) {
        NextToken();
        return OP_NOT_EQUAL;
    }
    return first == TK_GREATER ? OP_GREATER : OP_LESS;
}

QString CCmdCompiler::ParseReportFileName()
{
    RequireToken(TK_TEXT);
    // Completed before NextToken, while the name is still the current token's text.
    const QString path = CompleteReportPath(CurrentToken().text, QStringLiteral("rep"));
    NextToken(CLexer::kNoServerFunctions);
    return path;
}

QString CCmdCompiler::CompleteReportPath(const QString& name, const QString& extension)
{
    return CReportPathResolver(m_environment).Complete(name, extension);
}

int CCmdCompiler::CompileSum()
{
    return m_expressions->CompileSum();
}

int CCmdCompiler::CompileFunctionCall()
{
    return m_functions->Compile();
}

// ---- code emission ----

void CCmdCompiler::EmitItem(const CodeItem& item)
{
    switch (item.kind) {
    case CodeKind::Number:
    case CodeKind::Operator:
    case CodeKind::Reference:
    case CodeKind::FunctionCall:
    case CodeKind::Text:
    case CodeKind::Variable:
        break;
    default:
        // Only the evaluator and the command layer make the other kinds.
        ThrowRunError(ERR_INTERNAL);
    }
    // Tested before the push, so an array holds at most 255 items and its size fits the quint8
    // count in CompileBlock. A nested expression has its own array and so its own limit.
    if (m_code->size() >= size_t(CompiledExpr::kMaxItems))
        ThrowRunError(ERR_EXPRESSION_TOO_COMPLEX);
    m_code->push_back(item);
}

void CCmdCompiler::EmitNumber(double value)
{
    CodeItem item;
    item.kind = CodeKind::Number;
    item.payload.number = value;
    EmitItem(item);
}

void CCmdCompiler::EmitOperator(int operatorCode)
{
    CodeItem item;
    item.kind = CodeKind::Operator;
    item.payload.operatorCode = operatorCode;
    EmitItem(item);
}

// Keeps the pointer, not a copy: `area` must live as long as the compiled code, as records from
// AllocTracked do.
void CCmdCompiler::EmitReference(AreaDescriptor* area)
{
    CodeItem item;
    item.kind = CodeKind::Reference;
    item.payload.area = area;
    EmitItem(item);
}

void CCmdCompiler::EmitFunctionCall(const FunctionEntry* function, ArgumentBlock* arguments)
{
    CodeItem item;
    item.kind = CodeKind::FunctionCall;
    item.payload.call = {function, arguments};
    EmitItem(item);
}

void CCmdCompiler::EmitText(const QString& text)
{
    CodeItem item;
    item.kind = CodeKind::Text;
    // The item holds only a pointer, so the text is copied into the arena to outlive the token it
    // came from.
    item.payload.text = AllocTracked<QString>(text);
    EmitItem(item);
}

void CCmdCompiler::EmitVariable(const QString& name)
{
    CodeItem item;
    item.kind = CodeKind::Variable;
    // An unknown name is no error here; the item then carries a null slot.
    item.payload.value = m_environment.FindVariable(name);
    EmitItem(item);
}

void CCmdCompiler::CompileBlock(CompiledExpr& expression, const std::function<int()>& body)
{
    // The outer array comes back however the block ends, so that a caller that goes on after an error
    // emits into the right array.
    struct OuterArray
    {
        CCmdCompiler& compiler;
        ~OuterArray()
        {
            compiler.m_code = compiler.m_codeBlocks.back();
            compiler.m_codeBlocks.pop_back();
        }
    };
    // Pushed before the restoring object exists, so its destructor pops exactly this entry.
    m_codeBlocks.push_back(m_code);
    OuterArray restore{*this};
    m_code = AllocTracked<std::vector<CodeItem>>();
    // The mark describes the operands: 2 is one text literal, 0 is not single, anything else
    // counts as plain values.
    const int mark = body();
    // The pointer stays good because nothing is added to this array after its body has returned.
    expression.items = m_code->empty() ? nullptr : m_code->data();
    expression.count = quint8(m_code->size());
    expression.resultKind = mark == 2   ? CompiledExpr::kTextLiteral
                            : mark == 0 ? CompiledExpr::kNotSingle
                                        : CompiledExpr::kPlainValues;
}

// ---- guards ----

CCmdCompiler::NestingGuard::NestingGuard(CCmdCompiler& compiler) : m_compiler(compiler)
{
    // Nesting 64 deep passes, the 65th level throws. The count is taken back by hand because the
    // destructor does not run for an object whose constructor throws.
    if (++m_compiler.m_nesting > kMaxNesting) {
        --m_compiler.m_nesting;
        ThrowRunError(ERR_EXPRESSION_TOO_COMPLEX);
    }
}

CCmdCompiler::NestingGuard::~NestingGuard()
{
    --m_compiler.m_nesting;
}

// Copies the old state before changing it. Without `function` the enclosing function stays in
// force, so an expression inside a call is still reported under that call.
CCmdCompiler::ErrorContextGuard::ErrorContextGuard(CCmdCompiler& compiler, int context,
                                                    const FunctionEntry* function)
    : m_state(compiler.Environment().ErrorState()),
      m_previous(m_state),
      m_exceptions(std::uncaught_exceptions())
{
    m_state.context = context;
    if (function != nullptr)
        m_state.function = function;
}

CCmdCompiler::ErrorContextGuard::~ErrorContextGuard()
{
    // Comparing counts, not just asking whether an error is in flight, keeps this right for a
    // guard made during unwinding. On an error each enclosing guard also leaves the state alone,
    // so the innermost context survives.
    if (std::uncaught_exceptions() == m_exceptions)
        m_state = m_previous;
}
