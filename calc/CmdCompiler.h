#pragma once
// The compiler of the expression and command language: keyword tables, lexer, parser and code emitter.
// Compiled records live in the compiler's memory until FreeAllTracked.
#include "calc/ArgumentBlocks.h"
#include "calc/CompileArena.h"
#include "calc/CompileEnvironment.h"
#include "calc/CompiledExpr.h"
#include "calc/KeywordTables.h"
#include "calc/Lexer.h"

#include <functional>
#include <vector>

class CExpressionParser;
class CAreaParser;
class CFunctionCallCompiler;

// The relation of a FOR clause: comma-separated master-detail pairs.
struct Relation
{
    quint8 count = 0;
    RelationItem* items = nullptr;
};

// A list of area references.
struct AreaList
{
    quint8 count = 0;
    AreaDescriptor* areas = nullptr;
};

class CCmdCompiler
{
public:
    static constexpr int kMaxNesting = 64; // parentheses, function calls and such, one inside the other

    explicit CCmdCompiler(ICompileEnvironment& environment);
    virtual ~CCmdCompiler();
    CCmdCompiler(const CCmdCompiler&) = delete;
    CCmdCompiler& operator=(const CCmdCompiler&) = delete;

    // Statement life cycle: Reset and SetSourceText before a statement, FreeAllTracked after it.
    void Reset();
    void SetSourceText(const QString& text, int mode);
    void FreeAllTracked();

    // Tokens.
    int NextToken(int flag = CLexer::kAllowServerFunctions) { return m_lexer.NextToken(flag); }
    int TokenKind() const { return m_lexer.Kind(); }
    const Token& CurrentToken() const { return m_lexer.Current(); }
    CLexer& Lexer() { return m_lexer; }
    const CKeywordTables& Tables() const { return m_tables; }
    ICompileEnvironment& Environment() { return m_environment; }
    // The kind of the token after the current one; the lexer's position and token stay as they are.
    int PeekTokenKind(int flag = CLexer::kNoServerFunctions);

    // Token checks. RequireToken(-k, code) requires kind k and throws `code` otherwise; a positive kind throws
    // the code that belongs to that kind.
    void RequireToken(int kind, ERROR_CODES code = ERR_MISSING_TOKEN);
    void AdvanceAndRequire(int kind, ERROR_CODES code = ERR_MISSING_TOKEN);
    void ExpectToken(int kind);
    void AdvanceAndExpect(int kind);
    int ReadIntOperand(int defaultValue);
    int ReadIntOperandAlt(int defaultValue);
    QString GetFileNameOperand();

    // Entry points of the parser; each starts at the current token and leaves the token after what it read.
    void CompileExpression(CompiledExpr& expression);
    void CompileValueExpression(CompiledExpr& expression);
    void CompileCondition(CompiledExpr& condition);
    void CompileFilter(FilterExprs& filter);
    void CompileRecordCondition(CompiledExpr& condition);
    void CompilePageCondition(PageCondition& condition);
    void CompileRelation(Relation& relation);
    void ParseArea(AreaDescriptor& area);
    AreaList ParseAreaList();
    int ParseRelationalOperator();
    QString ParseReportFileName();
    QString CompleteReportPath(const QString& name, const QString& extension);

    // Code emission into the current code array.
    void EmitItem(const CodeItem& item);
    void EmitNumber(double value);
    void EmitOperator(int operatorCode);
    void EmitReference(AreaDescriptor* area);
    void EmitFunctionCall(const FunctionEntry* function, ArgumentBlock* arguments);
    void EmitText(const QString& text);
    void EmitVariable(const QString& name);
    std::vector<CodeItem>& CurrentCode() { return *m_code; }

    // Compiles into a code array of its own (a nested expression) and fills `expression` from it; `body`
    // returns the operand mark of what it compiled.
    void CompileBlock(CompiledExpr& expression, const std::function<int()>& body);

    // Records that live until FreeAllTracked.
    template <class T, class... Args>
    T* AllocTracked(Args&&... args)
    {
        return m_arena.template Make<T>(std::forward<Args>(args)...);
    }

    // Counts nesting of parentheses and calls; too deep a nesting is ERR_EXPRESSION_TOO_COMPLEX.
    class NestingGuard
    {
    public:
        explicit NestingGuard(CCmdCompiler& compiler);
        ~NestingGuard();
        NestingGuard(const NestingGuard&) = delete;
        NestingGuard& operator=(const NestingGuard&) = delete;

    private:
        CCmdCompiler& m_compiler;
    };

    // Sets the run context's error context (and, when given, its current function) for the guard's life; on a
    // normal exit the previous state comes back, while an error in flight leaves the state in which it arose
    // for the message.
    class ErrorContextGuard
    {
    public:
        ErrorContextGuard(CCmdCompiler& compiler, int context, const FunctionEntry* function = nullptr);
        ~ErrorContextGuard();
        ErrorContextGuard(const ErrorContextGuard&) = delete;
        ErrorContextGuard& operator=(const ErrorContextGuard&) = delete;

    private:
        CompileErrorState& m_state;
        CompileErrorState m_previous;
        int m_exceptions;
    };

    // Expression parser's compiling of an arithmetic expression at the current token; returns the operand mark.
    int CompileSum();
    // The function-call compiler; returns the operand mark.
    int CompileFunctionCall();

private:
    friend class NestingGuard;

    int ReadInteger(int defaultValue, bool textVariableGivesDefault);

    ICompileEnvironment& m_environment;
    const CKeywordTables& m_tables = CKeywordTables::Builtin();
    CLexer m_lexer;
    CCompileArena m_arena;
    std::vector<CodeItem>* m_code = nullptr;
    std::vector<std::vector<CodeItem>*> m_codeBlocks;
    int m_nesting = 0;
    std::unique_ptr<CExpressionParser> m_expressions;
    std::unique_ptr<CAreaParser> m_areas;
    std::unique_ptr<CFunctionCallCompiler> m_functions;
};
