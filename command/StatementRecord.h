#pragma once
// A compiled calculate or check statement: its items, the FOR filter, the relation and the check message.
// The records it points to belong to the compiler until its FreeAllTracked.
#include "calc/ArgumentBlocks.h"
#include "calc/CmdCompiler.h"
#include "calc/CodeItem.h"

#include <QString>
#include <optional>
#include <vector>

struct StatementItem
{
    CompiledExpr left;       // the target of a calculate statement, the left side of a check
    CompiledExpr right;
    qint32 relation = OP_EQUAL; // 10 "=", 11 ">", 12 "<", 13 "<=", 14 ">=", 15 "<>"
    QString variableName;       // the target variable ("&" included) of a calculate item that assigns one
};

struct StatementRecord
{
    std::vector<StatementItem> items;
    FilterExprs filter;             // either condition has count 0 when it was not written
    Relation relation;              // count 0 when no relation was written
    std::optional<QString> message; // the `message` clause of a check statement
};
