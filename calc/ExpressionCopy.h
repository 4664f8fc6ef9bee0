#pragma once
// A working copy of a compiled expression. Binding pages, records and cells and preparing operands change
// an expression, so callers change a copy, never the statement's own code. The copy owns every record it
// holds and every record its preparation adds; destroying it (or Free) releases them all.
#include "calc/CompiledExpr.h"

#include <memory>
#include <vector>

class CRunContext;

class CExpressionCopy
{
public:
    CExpressionCopy() = default;
    CExpressionCopy(const CExpressionCopy&) = delete;
    CExpressionCopy& operator=(const CExpressionCopy&) = delete;
    CExpressionCopy(CExpressionCopy&&) = default;
    CExpressionCopy& operator=(CExpressionCopy&&) = default;

    CompiledExpr& Expr() { return m_expr; }
    const CompiledExpr& Expr() const { return m_expr; }

    // Makes this a deep copy of `source` (what it held before is released). References, texts, value
    // records and the argument blocks of the functions that preparation rewrites get copies of their own;
    // arrays, variable slots and the blocks of other functions stay shared with the source. False when
    // memory ran out (the copy is then empty).
    [[nodiscard]] bool CopyFrom(const CompiledExpr& source);
    // Deep-copies `source` into `target`, a nested expression of this copy.
    void CopyNested(CompiledExpr& target, const CompiledExpr& source);
    // Releases everything; the copy is then empty.
    void Free();

    // A record owned by this copy.
    template <class T, class... Args>
    T* Make(Args&&... args)
    {
        auto record = std::make_shared<T>(std::forward<Args>(args)...);
        m_owned.push_back(record);
        return record.get();
    }

private:
    void DeepenItem(CodeItem& item);
    ArgumentBlock* CopyArguments(const ArgumentBlock* block);

    CompiledExpr m_expr;
    std::vector<std::shared_ptr<void>> m_owned;
};

// `copy` made a copy of `source`; false after the memory message of the run context when it could not be.
[[nodiscard]] bool CopyOrReport(CRunContext& context, CExpressionCopy& copy, const CompiledExpr& source);
