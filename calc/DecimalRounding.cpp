#include "calc/DecimalRounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The significant decimal digits a double holds.
constexpr int kSignificantDigits = 15;

// A positive number as it is written: its significant digits and the power of ten of the first one.
struct WrittenDigits
{
    std::string digits;
    int exponent = 0;
};

WrittenDigits Written(double magnitude)
{
    char text[64];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, magnitude,
                                                       std::chars_format::scientific, kSignificantDigits - 1);
    // d.dddddddddddddde±x
    const char* const begin = text;
    const char* const end = written.ptr;
    const char* const mark = std::find(begin, end, 'e');
    WrittenDigits result;
    for (const char* c = begin; c != mark; ++c)
        if (*c != '.')
            result.digits += *c;
    const char* exponent = mark + 1;
    if (exponent != end && *exponent == '+')
        ++exponent;
    std::from_chars(exponent, end, result.exponent);
    return result;
}

// Adds one to a string of decimal digits ("" gives "1").
void AddOne(std::string& digits)
{
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The written digits of `x` kept down to the place 10^-places, the others dropped (a half or more of that
// place adds one when `roundHalves`). Empty when the written digits end before that place.
std::optional<double> KeepPlaces(double x, int places, bool roundHalves)
{
    if (!std::isfinite(x) || x == 0.0)
        return std::nullopt;
    const WrittenDigits written = Written(std::fabs(x));
    const int kept = written.exponent + places + 1;
    if (kept >= kSignificantDigits)
        return std::nullopt;
    std::string digits = kept > 0 ? written.digits.substr(0, size_t(kept)) : std::string();
    if (roundHalves && kept >= 0 && written.digits[size_t(kept)] >= '5')
        AddOne(digits);
    if (digits.empty())
        return 0.0;
    const std::string text = digits + 'e' + std::to_string(-places);
    double magnitude = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), magnitude);
    return x < 0 ? -magnitude : magnitude;
}

} // namespace

double RoundHalfAwayFromZero(double x, int decimals)
{
    return KeepPlaces(x, std::abs(decimals), true).value_or(x);
}

double WholePart(double x)
{
    return KeepPlaces(x, 0, false).value_or(std::trunc(x));
}
