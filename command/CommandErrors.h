#pragma once
// The error contexts of the statements (the run context's message table); the codes are calc/ErrorCodes.h's.
#include "calc/ErrorCodes.h"

constexpr int kContextCalculate = 14; // "计算公式错"
constexpr int kContextCheck = 15;     // "审核公式错"
constexpr int kContextNone = -1;      // no context: a code without an entry shows its own text
