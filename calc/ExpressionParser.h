#pragma once
// The recursive-descent parser of arithmetic expressions and conditions, emitting into the compiler's current
// code array. Every routine returns the operand mark of what it compiled: 1 one plain value, 2 a text literal,
// 0 a value that is not single (an area, a row, a column).
#include <QtGlobal>

class CCmdCompiler;
struct CompiledExpr;

class CExpressionParser
{
public:
    static constexpr int kNotSingle = 0;
    static constexpr int kSingle = 1;
    static constexpr int kTextLiteral = 2;

    explicit CExpressionParser(CCmdCompiler& compiler);

    int CompileSum();
    // A whole condition; `recordGrammar` gives `and` and `or` one precedence and lets the left side of a
    // relation be area-valued.
    int CompileCondition(bool recordGrammar);
    // A record condition may only read variable-area and single-value references, and no select.
    void CheckRecordCondition(const CompiledExpr& condition) const;

private:
    int CompileTerm();
    int CompileSignedFactor();
    int CompilePower();
    int CompileOperand();
    int CompileReferenceOperand();
    int CompileValue();
    int CompileOrChain(bool recordGrammar);
    int CompileAndChain(bool recordGrammar);
    int CompileRecordChain();
    int CompileRelation(bool recordGrammar);
    int CompileRelationFromLeft(bool recordGrammar, int leftMark);
    int CompileParenthesisedRelation(bool recordGrammar);
    bool NextCharEndsOperand() const;

    static int Combine(int left, int right) { return left != kNotSingle && right != kNotSingle ? kSingle : kNotSingle; }

    CCmdCompiler& m_compiler;
};
