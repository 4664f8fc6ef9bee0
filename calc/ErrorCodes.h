#pragma once
// The integer codes that compiling and running a statement throw; the run context turns them into messages.
#include <exception>

enum ERROR_CODES : int
{
    ERR_BAD_EXPONENT = 1,           // an exponent sign without a digit
    ERR_UNCLOSED_TEXT = 2,          // a text literal without its closing quote
    ERR_BAD_COMMAND = 3,            // "错误命令！"
    ERR_COMMAND = 4,                // "命令错误"
    ERR_NO_MEMORY = 5,              // "内存分配失败！"
    ERR_BAD_INTEGER = 6,            // "非法整数！"
    ERR_MISSING_COLON = 7,          // "缺少冒号！"
    ERR_BAD_AREA = 8,               // "区域格式错误！"
    ERR_MISSING_AT = 9,             // "缺少@符号！"
    ERR_MISSING_HASH = 10,          // "缺少 # 符号！"
    ERR_NOT_SINGLE_VALUE = 11,      // an area-valued expression where one value is needed
    ERR_PAGE_NOT_ALLOWED = 12,      // a page given where the function takes none
    ERR_MISSING_RELATION = 13,      // a relational operator is missing
    ERR_BAD_ARGUMENT = 17,          // "函数参数错误！"
    ERR_EXPONENT_NOT_SINGLE = 18,   // an exponent that is not one value
    ERR_TOKEN_TOO_LONG = 19,        // "符号太长！"
    ERR_NAME_TOO_LONG = 20,         // "命名用名字太长！"
    ERR_MISSING_TOKEN = 39,         // a required token is missing
    ERR_MISSING_PARENTHESIS = 49,   // "缺少右括号！"
    ERR_EXPECTED_KEYWORD = 67,      // `with` or another expected keyword is missing
    ERR_BAD_REPORT_NAME = 69,       // a report file name that cannot be used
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
};

// String id of the text "表达式太复杂！", the message of ERR_EXPRESSION_TOO_COMPLEX.
constexpr int kExpressionTooComplexTextId = 61893;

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
