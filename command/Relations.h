#pragma once
// The relational operators of the language applied to a three-way comparison.
#include "calc/EvalValue.h"

#include <functional>

// A three-way comparison of two values: negative, 0 or positive.
using ValueComparer = std::function<int(const EvalValue& left, const EvalValue& right)>;

// True when the relation `operatorCode` (10 "=", 11 ">", 12 "<", 13 "<=", 14 ">=", 15 "<>") holds for a
// comparison result; false for any other code.
[[nodiscard]] bool RelationHolds(int comparison, int operatorCode);

// True when `left` `operatorCode` `right` holds by `compare`.
[[nodiscard]] bool CompareRelation(const EvalValue& left, const EvalValue& right, int operatorCode,
                                   const ValueComparer& compare);
