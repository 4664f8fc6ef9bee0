#include "model/ServiceHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

const int kMaxDecimals = 7;
const double kRepresentationSlack = 1e-9;
// Below this a double's whole part fits a 64-bit integer exactly.
constexpr double kWholeBelow = 0x1p52;
// 10 to the powers 0 .. kMaxDecimals + 2, exact as std::pow gives them: rounding every stored result
// must not call pow.
constexpr std::array<double, kMaxDecimals + 3> kPowersOfTen = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

const std::array<LineStyleSetting, 8> kLineStyles = {{
    {5, 0}, // no line
    {0, 1}, // thin solid
    {1, 0}, // dashed
    {2, 0}, // dotted
    {3, 0}, // dash-dot
    {4, 0}, // dash-dot-dot
    {0, 2}, // medium solid
    {0, 3}, // thick solid
}};
const int kNoLineStyle = 5;

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || (c >= QLatin1Char('\t') && c <= QLatin1Char('\r'));
}

bool IsDigit(const QString& text, qsizetype at)
{
    return at < text.size() && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9');
}

qsizetype SkipBlanks(const QString& text)
{
    qsizetype at = 0;
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    return at;
}

qsizetype SkipDigits(const QString& text, qsizetype at)
{
    while (IsDigit(text, at))
        ++at;
    return at;
}

bool IsSign(const QString& text, qsizetype at)
{
    return at < text.size() && (text[at] == QLatin1Char('+') || text[at] == QLatin1Char('-'));
}

} // namespace

void RoundToDecimals(double& value, int decimals)
{
    // A whole number keeps its value at any count of decimals (and -0 becomes 0), as the steps below give it: a
    // page run reads many whole numbers, and those steps cost more than the rest of reading a cell.
    if (std::fabs(value) < kWholeBelow && double(qint64(value)) == value) {
        value += 0.0;
        return;
    }
    const int places = std::min<int>(static_cast<quint16>(decimals), kMaxDecimals);
    const double scale = kPowersOfTen[size_t(places)];
    const double wideScale = kPowersOfTen[size_t(places) + 2];
    const bool negative = value < 0;
    const double whole = negative ? std::ceil(value) : std::floor(value);
    const double fraction = (negative ? whole - value : value - whole) + kRepresentationSlack;
    const double units = std::trunc(std::floor(fraction * wideScale) * 0.01 + 0.501);
    value = negative ? whole - units / scale : whole + units / scale;
}

int EqualNoCase(const QString& first, const QString& second)
{
    return first.toUpper() == second.toUpper() ? 1 : 0;
}

double TextToNumber(const QString& text)
{
    const qsizetype start = SkipBlanks(text);
    qsizetype at = start;
    if (IsSign(text, at))
        ++at;
    const qsizetype integerEnd = SkipDigits(text, at);
    qsizetype end = integerEnd;
    bool hasDigits = integerEnd > at;
    if (end < text.size() && text[end] == QLatin1Char('.')) {
        const qsizetype fractionEnd = SkipDigits(text, end + 1);
        hasDigits = hasDigits || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!hasDigits)
        return 0.0;
    if (end < text.size() && (text[end] == QLatin1Char('e') || text[end] == QLatin1Char('E'))) {
        qsizetype exponent = end + 1;
        if (IsSign(text, exponent))
            ++exponent;
        if (IsDigit(text, exponent))
            end = SkipDigits(text, exponent);
    }
    std::string number = text.mid(start, end - start).toStdString();
    if (!number.empty() && number.front() == '+')
        number.erase(0, 1);
    double value = 0.0;
    const auto [rest, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range)
        return number.front() == '-' ? -HUGE_VAL : HUGE_VAL;
    return error == std::errc() ? value : 0.0;
}

int TextToInteger(const QString& text)
{
    qsizetype at = SkipBlanks(text);
    bool negative = false;
    if (IsSign(text, at))
        negative = text[at++] == QLatin1Char('-');
    qint64 value = 0;
    const qint64 limit = static_cast<qint64>(std::numeric_limits<int>::max()) + 1;
    for (; IsDigit(text, at) && value <= limit; ++at)
        value = value * 10 + (text[at].unicode() - '0');
    value = negative ? -value : value;
    return static_cast<int>(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString FormatNumberToWidth(double value, int width)
{
    const QString text = QString::asprintf("%f", value);
    if (width < 0)
        return text;
    const qsizetype length = value < 0 ? qsizetype(width) + 1 : qsizetype(width);
    return length < text.size() ? text.left(std::max<qsizetype>(length, 0)) : text;
}

int IsSameFile(const QString& path)
{
    if (path.isEmpty())
        return 0;
    const QString complete = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return complete.compare(path, Qt::CaseInsensitive) == 0 ? 1 : 0;
}

void ExchangeLineStyleIndex(int direction, LineStyleSetting& setting, int& position)
{
    if (setting.m_nStyle != 0)
        setting.m_nWidth = 0;
    if (direction == 1) {
        for (int index = 0; index < static_cast<int>(kLineStyles.size()); ++index) {
            const LineStyleSetting& entry = kLineStyles[index];
            const bool sameWidth = entry.m_nStyle == kNoLineStyle || entry.m_nWidth == setting.m_nWidth;
            if (entry.m_nStyle == setting.m_nStyle && sameWidth) {
                position = index;
                return;
            }
        }
        return;
    }
    if (position == -1) {
        setting.m_nStyle = -1;
        return;
    }
    if (position >= 0 && position < static_cast<int>(kLineStyles.size()))
        setting = kLineStyles[position];
}

int EqualIntRects(const IntRect& first, const IntRect& second)
{
    return first == second ? 1 : 0;
}

int AreasDiffer(const IntRect& first, const IntRect& second)
{
    return EqualIntRects(first, second) ? 0 : 1;
}
