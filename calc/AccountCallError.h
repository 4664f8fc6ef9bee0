#pragma once
// An account call that cannot go on, carrying the run-error code that the compiler reports for it.
#include <stdexcept>

class CAccountCallError : public std::runtime_error
{
public:
    static constexpr int kBadArgument = 17;        // "函数参数错误！"
    static constexpr int kMissingParenthesis = 49; // "缺少右括号！"
    static constexpr int kServerRefused = 107;     // "调用相应服务函数错！"
    static constexpr int kStoppedByUser = 108;     // "当前计算被终止!(ESC)"

    explicit CAccountCallError(int code) : std::runtime_error("account call error"), m_nCode(code) {}

    int Code() const { return m_nCode; }

private:
    int m_nCode;
};
