#pragma once
// One step of a compiled expression; the items of an expression stand in postfix order.
#include <QString>
#include <QtGlobal>

struct AreaDescriptor;
struct ArgumentBlock;
struct EvalValue;
struct FunctionEntry;

enum class CodeKind : quint8
{
    Number = 1,            // payload.number
    Operator = 2,          // payload.operatorCode
    Reference = 3,         // payload.area
    FunctionCall = 4,      // payload.call
    Value = 5,             // payload.value (made by the evaluator)
    Array = 6,             // payload.elementCount, list (made by the command layer and evaluator)
    Text = 7,              // payload.text
    Variable = 8,          // payload.value: the variable's slot, null when the name did not exist
    ResolvedReference = 9, // as Value; a copy of the expression turns it into Value
};

enum OperatorCode : qint32
{
    OP_ADD = 0,
    OP_SUBTRACT = 1,
    OP_MULTIPLY = 2,
    OP_DIVIDE = 3,
    OP_NEGATE = 4,
    OP_ALL = 5,
    OP_AND = 6,
    OP_OR = 7,
    OP_NOT = 8,
    OP_POWER = 9,
    OP_EQUAL = 10,
    OP_GREATER = 11,
    OP_LESS = 12,
    OP_LESS_EQUAL = 13,
    OP_GREATER_EQUAL = 14,
    OP_NOT_EQUAL = 15,
};

struct FunctionCallPayload
{
    const FunctionEntry* function;
    ArgumentBlock* arguments; // null for the classes without arguments (mrecno, snumber)
};

struct CodeItem
{
    CodeKind kind = CodeKind::Number;
    union Payload
    {
        double number = 0.0;
        qint32 operatorCode;
        AreaDescriptor* area;
        FunctionCallPayload call;
        const QString* text;
        EvalValue* value;
        qint32 elementCount;
    } payload;
    EvalValue** list = nullptr; // the elements of an Array item
};
