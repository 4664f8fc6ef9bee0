#pragma once
// The argument blocks that function-call items point to, one shape per function class.
#include "calc/AreaDescriptor.h"
#include "calc/CompiledExpr.h"

struct ArgumentBlock
{
    virtual ~ArgumentBlock() = default;
};

// dwmc and the one-argument functions (abs ... val).
struct SingleExprArgs : ArgumentBlock
{
    CompiledExpr argument;
};

// avg, count, max, min, std, total, var and select.
struct AreaAggregateArgs : ArgumentBlock
{
    AreaDescriptor area;
    CompiledExpr condition;   // count 0 when none was written
    CompiledExpr secondExpr;  // always count 0 from the compiler
};

// The condition of a page statistic: condition cell, relational operator (10-15) and value.
struct PageCondition
{
    qint32 relation = 0;
    AreaDescriptor cell;
    CompiledExpr value; // count 0 when no condition was written
};

// pavg ... pvar and gavg ... gvar.
struct PageAggregateArgs : ArgumentBlock
{
    AreaDescriptor area;
    PageCondition condition;
};

// iff(condition, value when true, value when false).
struct IffArgs : ArgumentBlock
{
    CompiledExpr condition;
    CompiledExpr whenTrue;
    CompiledExpr whenFalse;
};

// round(argument, decimals) and substr(argument, start[, length]).
struct RoundSubstrArgs : ArgumentBlock
{
    static constexpr int kWholeRest = -1; // substr length when none was written
    CompiledExpr argument;
    // round: the decimals; substr: the start (from 1) and the length. Kept whole: substr("abcdef", 200, 2) is
    // empty, not the piece from a start cut to 8 bits.
    int first = 0;
    int second = kWholeRest;
};

// One master-detail pair of a relation.
struct RelationItem
{
    CompiledExpr master;
    CompiledExpr detail;
};

// The two parts of a FOR filter; either has count 0 when it was not written.
struct FilterExprs
{
    CompiledExpr pageCondition;
    CompiledExpr recordCondition;
};
