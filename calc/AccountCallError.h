#pragma once
// An account call that cannot go on, carrying the run-error code that the compiler reports for it.
#include "calc/ErrorCodes.h"

#include <stdexcept>

class CAccountCallError : public std::runtime_error
{
public:
    static constexpr int kBadArgument = ERR_BAD_ARGUMENT;
    static constexpr int kMissingParenthesis = ERR_MISSING_PARENTHESIS;
    static constexpr int kServerRefused = ERR_SERVER_CALL;
    static constexpr int kStoppedByUser = ERR_CALC_STOPPED;

    explicit CAccountCallError(int code) : std::runtime_error("account call error"), m_nCode(code) {}

    int Code() const { return m_nCode; }

private:
    int m_nCode;
};
