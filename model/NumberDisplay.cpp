#include "model/NumberDisplay.h"

#include "model/ServiceHelpers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxDecimals = 7;
constexpr int kPercentDecimals = 2; // a fraction shown as a percentage needs two decimals fewer
constexpr int kGroupSize = 3;

QString WithThousands(const QString& digits)
{
    const qsizetype point = digits.indexOf(u'.');
    const qsizetype integerEnd = point < 0 ? digits.size() : point;
    QString grouped = digits;
    for (qsizetype at = integerEnd - kGroupSize; at > 0; at -= kGroupSize)
        grouped.insert(at, u',');
    return grouped;
}

// The digits of a non-negative value rounded to `decimals`.
QString Digits(double magnitude, int decimals)
{
    RoundToDecimals(magnitude, decimals);
    return QString::number(magnitude, 'f', decimals);
}

} // namespace

QString CurrencySymbol(int currencyChoice)
{
    switch (currencyChoice) {
    case 1:
        return QStringLiteral("＄");
    case 2:
        return QStringLiteral("￡");
    case 3:
        return QStringLiteral("￠");
    case 4:
        return QStringLiteral("／");
    default:
        return QStringLiteral("￥");
    }
}

QString FormatCellNumber(double value, const NumberFormat& format, const NumberDisplaySettings& settings)
{
    int decimals = std::clamp(format.decimals, 0, kMaxDecimals);
    if (format.percent && settings.percentVersion != 0) {
        value *= 100.0;
        decimals = std::max(0, decimals - kPercentDecimals);
    }
    QString digits = Digits(std::fabs(value), decimals);
    // A value that rounds to zero shows no minus sign.
    const bool negative =
        value < 0 && std::any_of(digits.cbegin(), digits.cend(), [](QChar ch) { return ch >= u'1' && ch <= u'9'; });
    if (format.thousands)
        digits = WithThousands(digits);
    QString text;
    if (negative)
        text += u'-';
    if (format.currency)
        text += CurrencySymbol(settings.currencyChoice);
    text += digits;
    if (format.percent)
        text += u'%';
    return text;
}

QString FormatNumberText(double value, int decimals)
{
    NumberFormat plain;
    plain.decimals = decimals;
    return FormatCellNumber(value, plain);
}
