/*
 * Scales, truncates, then steps the magnitude up when the part cut off reaches 0.5: -1.25 at one
 * decimal goes through -12.5, -12 and -13 to -1.3.
 */
#include "command/Rounding.h"

#include <cmath>
#include <cstdlib>

double RoundHalfAwayFromZero(double x, int decimals)
{
    const double scale = std::pow(10.0, std::abs(decimals));
    const double scaled = x * scale;
    const double whole = std::trunc(scaled);
    double rounded = whole;
    if (std::fabs(scaled - whole) >= 0.5)
        rounded = std::copysign(std::fabs(whole) + 1.0, x);
    return rounded / scale;
}
