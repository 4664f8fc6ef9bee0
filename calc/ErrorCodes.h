#pragma once
// The one table of run-error codes: every code that compiling or running a statement throws or shows. The run
// context turns a code into its message (RunContext.cpp's code table); a code without an entry there shows the
// text of the error context in force, or the generic "无效命令或错误参数！请查阅帮助。".
#include <exception>

enum ERROR_CODES : int
{
    ERR_SYNTAX = 0,                 // a statement's words in a wrong order (the text of the error context)
    ERR_BAD_EXPONENT = 1,           // an exponent sign without a digit
    ERR_UNCLOSED_TEXT = 2,          // a text literal without its closing quote
    ERR_BAD_COMMAND = 3,            // "错误命令！"
    ERR_COMMAND = 4,                // "命令错误"; also a statement that goes on after its end
    ERR_NO_MEMORY = 5,              // "内存分配失败！"; also a batch file's overlong argument text
    ERR_BAD_INTEGER = 6,            // "非法整数！"
    ERR_MISSING_COLON = 7,          // "缺少冒号！"
    ERR_BAD_AREA = 8,               // "区域格式错误！"
    ERR_MISSING_AT = 9,             // "缺少@符号！"
    ERR_MISSING_HASH = 10,          // "缺少 # 符号！"
    ERR_NOT_SINGLE_VALUE = 11,      // an area-valued expression where one value is needed
    ERR_PAGE_NOT_ALLOWED = 12,      // a page given where the function takes none
    ERR_MISSING_RELATION = 13,      // a relational operator is missing
    ERR_STATEMENT_SYNTAX = 14,      // a statement that does not end where it should
    ERR_MISSING_ITEM = 16,          // a statement without an item
    ERR_BAD_ARGUMENT = 17,          // "函数参数错误！"
    ERR_EXPONENT_NOT_SINGLE = 18,   // an exponent that is not one value
    ERR_TOKEN_TOO_LONG = 19,        // "符号太长！"
    ERR_NAME_TOO_LONG = 20,         // "命名用名字太长！"
    ERR_COUNT_RANGE = 31,           // a count or number outside the range its command takes
    ERR_OPTION = 32,                // an option word its command does not know
    ERR_MISSING_TOKEN = 39,         // a required token is missing
    ERR_OPEN_FILES = 42,            // the reports of a statement cannot be opened; a sort key outside the table
    ERR_MISSING_PARENTHESIS = 49,   // "缺少右括号！"
    ERR_RECORD_NOT_IN_USE = 52,     // a record of the variable area that holds nothing
    ERR_NESTING = 57,               // batch files nested deeper than they may be
    ERR_BATCH_OPEN = 58,            // "批命令文件打开错误！"
    ERR_TOO_MANY_ARGUMENTS = 59,    // more arguments than a batch file takes
    ERR_NOT_BATCH_FILE = 60,        // `do` names no batch file
    ERR_WRONG_STATE = 63,           // "运行状态错误！"
    ERR_EXPECTED_KEYWORD = 67,      // `with` or another expected keyword is missing
    ERR_BAD_REPORT_NAME = 69,       // a report file name that cannot be used
    ERR_LINE_TOO_LONG = 71,         // "命令/批命令串太长！"
    ERR_BAD_ARGUMENT_REFERENCE = 72, // a "$" of a batch line that names no argument
    ERR_CHECK_BLOCK = 77,           // a check block that is not closed
    ERR_NO_FILE_NAME = 86,          // no file name where one is required
    ERR_COMMAND_NOT_FUNCTION = 87,  // a command word used as a function
    ERR_BAD_STRING = 99,            // "非法字符串！"
    ERR_MISSING_COMMA = 101,        // "缺少逗号！"
    ERR_DETAIL_RELATION = 102,      // "本版本不支持从关联！"
    ERR_DATA_FILE_QUERY = 103,      // "数据库取数失败！"
    ERR_SQL_QUERY = 104,            // "SQL数据库取数错误"
    ERR_AREA_WITH_REPORT = 105,     // "函数 SELECT 中的区域不能有表名！"
    ERR_UNBALANCED_PARENTHESES = 106, // "括号不匹配！"
    ERR_SERVER_CALL = 107,          // "调用相应服务函数错！"
    ERR_CALC_STOPPED = 108,         // "当前计算被终止!(ESC)"
    // Codes of our own, beyond the language's historic ones.
    ERR_EXPRESSION_TOO_COMPLEX = 109, // "表达式太复杂！" (string 61893): more items or nesting than a formula may hold
    ERR_INTERNAL = 110,             // a fault of the compiler itself (an unknown code-item kind)
    ERR_NO_AUDIT_FORMULAS = 144,    // a check without audit formulas
    ERR_NO_TABLE = 201,             // a command that needs a current table runs without one
};


// A run error in flight: thrown by every compiling routine and caught at the command boundary.
class CRunError : public std::exception
{
public:
    explicit CRunError(ERROR_CODES code) : m_code(code) {}
    ERROR_CODES Code() const { return m_code; }
    const char* what() const noexcept override { return "run error"; }

private:
    ERROR_CODES m_code;
};

[[noreturn]] inline void ThrowRunError(ERROR_CODES code)
{
    throw CRunError(code);
}
