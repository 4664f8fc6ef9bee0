#pragma once
// number x numerator / denominator in 64 bits, rounded half away from zero, as the Windows call does:
// -1 for a denominator of 0 or a result outside the int range.
#include <climits>
#include <cstdlib>

inline int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    const long long product = static_cast<long long>(number) * numerator;
    long long quotient = product / denominator;
    const long long remainder = product % denominator;
    if (2 * std::llabs(remainder) >= std::llabs(static_cast<long long>(denominator)))
        quotient += (product < 0) != (denominator < 0) ? -1 : 1;
    if (quotient > INT_MAX || quotient < INT_MIN)
        return -1;
    return static_cast<int>(quotient);
}
