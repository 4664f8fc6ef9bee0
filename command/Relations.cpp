/*
 * Turns the sign of a three-way comparison into the truth of a relation, so `compare` runs once
 * per test and a result of -7 serves as well as -1.
 */
#include "command/Relations.h"

#include "calc/CodeItem.h"

bool RelationHolds(int comparison, int operatorCode)
{
    switch (operatorCode) {
    case OP_EQUAL: return comparison == 0;
    case OP_GREATER: return comparison > 0;
    case OP_LESS: return comparison < 0;
    case OP_LESS_EQUAL: return comparison <= 0;
    case OP_GREATER_EQUAL: return comparison >= 0;
    case OP_NOT_EQUAL: return comparison != 0;
    default: return false;
    }
}

bool CompareRelation(const EvalValue& left, const EvalValue& right, int operatorCode, const ValueComparer& compare)
{
    return RelationHolds(compare(left, right), operatorCode);
}
