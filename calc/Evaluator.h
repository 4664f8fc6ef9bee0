#pragma once
// Works a compiled expression off into one value on a stack of 30 values. References are first prepared:
// single ones become their values, areas are resolved, and round, substr and select calls are replaced by
// what they yield. A failure shows its message through the run context and yields the number 0.
#include "calc/EvalValue.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

class COperandBinding;
class CExpressionCopy;
struct CompiledExpr;
struct CodeItem;

class CEvaluator
{
public:
    static constexpr int kStackSize = 30;

    explicit CEvaluator(COperandBinding& binding);

    // The value of `expression`, evaluated on a working copy of it (the expression stays as it is).
    EvalValue EvaluateExpression(const CompiledExpr& expression);
    // Prepares and evaluates a working copy in place (binding and preparation stay in the copy).
    EvalValue EvaluateCopy(CExpressionCopy& copy);
    // Rewrites the references and the round, substr and select calls of `expression`, whose new records
    // `owner` keeps; 0, or -1 after its message.
    [[nodiscard]] int ResolveOperands(CompiledExpr& expression, CExpressionCopy& owner);

    // -1, 0 or 1. Texts lose their outer blanks first (in place).
    [[nodiscard]] static int CompareValues(EvalValue& first, EvalValue& second);
    // Removes leading and trailing blanks (U+0020 only).
    static void TrimSpaces(QString& text);
    // The text of `str`: four decimals, then trailing zeros and a last "." removed.
    static QString NumberText(double value);

    void PushValue(const EvalValue& value);
    EvalValue PopValue();
    int Depth() const { return m_nDepth; }

    // The unit name of an account set (function dwmc); none when the account database cannot be asked, and
    // dwmc is refused with "数据库取数失败！". Unless set, the program's data-import service is asked.
    std::function<std::optional<QString>(const QString& accountId)> unitNameQuery;

private:
    struct Failure
    {
        int textId = 0; // 0: no message
    };

    EvalValue WorkOff(const CompiledExpr& expression);
    void WorkOffItems(const CompiledExpr& expression);
    void ApplyOperator(int code);
    void CallFunction(const CodeItem& item);
    EvalValue TextFunction(int number, const EvalValue& argument);
    EvalValue NumberFunction(int number, double x);
    [[nodiscard]] int PrepareSubstr(CodeItem& item, CExpressionCopy& owner);
    [[nodiscard]] int PrepareSelect(CodeItem& item, CExpressionCopy& owner);
    void PrepareReference(CodeItem& item, CExpressionCopy& owner);
    [[noreturn]] static void Fail(int textId = 0);

    COperandBinding& m_binding;
    std::array<EvalValue, kStackSize> m_stack;
    int m_nDepth = 0;
};
