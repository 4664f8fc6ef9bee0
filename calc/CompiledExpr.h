#pragma once
// One compiled expression: its code items in postfix order and what kind of value it yields.
#include "calc/CodeItem.h"

#include <span>

struct CompiledExpr
{
    // Values of `resultKind`.
    static constexpr quint8 kPlainValues = 0;  // every operand yields one plain value
    static constexpr quint8 kNotSingle = 1;    // an operand is an area, row, column or such a function
    static constexpr quint8 kTextLiteral = 2;  // the whole expression is one text literal
    static constexpr int kMaxItems = 255;

    quint8 resultKind = kPlainValues;
    quint8 count = 0;             // 0: no expression (an omitted optional condition)
    CodeItem* items = nullptr;    // owned by the compiler that made it

    bool IsEmpty() const { return count == 0; }
    std::span<CodeItem> Items() const { return {items, count}; }
};
