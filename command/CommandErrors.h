#pragma once
// The run-error codes that the interpreter itself throws, beside the compiler's (calc/ErrorCodes.h).
#include "calc/ErrorCodes.h"

constexpr ERROR_CODES ERR_STATEMENT_SYNTAX = ERROR_CODES(14); // a statement that does not end where it should
constexpr ERROR_CODES ERR_MISSING_ITEM = ERROR_CODES(16);     // a statement without an item
constexpr ERROR_CODES ERR_WRONG_STATE = ERROR_CODES(63);      // "运行状态错误！"
constexpr ERROR_CODES ERR_CHECK_BLOCK = ERROR_CODES(77);      // a check block that is not closed
constexpr ERROR_CODES ERR_OPEN_FILES = ERROR_CODES(42);       // the reports of a statement cannot be opened
constexpr ERROR_CODES ERR_NO_AUDIT_FORMULAS = ERROR_CODES(144);
constexpr ERROR_CODES ERR_NO_TABLE = ERROR_CODES(201);

// Error contexts of the statements (the run context's message table).
constexpr int kContextCalculate = 14; // "计算公式错"
constexpr int kContextCheck = 15;     // "审核公式错"
constexpr int kContextNone = -1;      // no context: a code without an entry shows its own text
