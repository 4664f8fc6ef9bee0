/*
 * Holds the small calculations and texts behind editing commands: font style codes, series steps,
 * page breaks, lists of lines or pages, questions before deleting, and point sizes shown in
 * millimetres. The functions keep no state between calls, and the questions take their wording
 * from the string table.
 */
#include "document/EditRules.h"

#include "model/A1Reference.h"
#include "model/StringTable.h"

#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>

namespace EditRules {
namespace {

// For each attribute, the codes 0..7 after adding it and after removing it.
constexpr std::array<std::array<int, 8>, 3> kAdded = {{
    {1, 1, 4, 5, 4, 5, 7, 7}, // bold
    {2, 4, 2, 6, 4, 7, 6, 7}, // italic
    {3, 5, 6, 3, 7, 5, 6, 7}, // underline
}};
// Read with the table above, the codes are 0 plain, 1 bold, 2 italic, 3 underline, 4 bold italic,
// 5 bold underline, 6 italic underline and 7 all three. Removing italic from 7 gives 5.
// FontAttribute values pick the row, so their order must match.
constexpr std::array<std::array<int, 8>, 3> kRemoved = {{
    {0, 0, 2, 3, 2, 3, 6, 6}, // bold
    {0, 1, 0, 3, 1, 5, 3, 5}, // italic
    {0, 1, 2, 0, 4, 1, 2, 4}, // underline
}};

bool IsStyleCode(int code) { return code >= 0 && code <= 7; }

} // namespace

bool HasFontAttribute(int code, FontAttribute attribute)
{
    // An attribute is present when adding it changes nothing: bold leaves 4 at 4, but turns 3 into
    // 5.
    return IsStyleCode(code) && kAdded[size_t(attribute)][size_t(code)] == code;
}

int AddFontAttribute(int code, FontAttribute attribute)
{
    return IsStyleCode(code) ? kAdded[size_t(attribute)][size_t(code)] : code;
}

int RemoveFontAttribute(int code, FontAttribute attribute)
{
    return IsStyleCode(code) ? kRemoved[size_t(attribute)][size_t(code)] : code;
}

double SingleCellSeriesStep(double value)
{
    double whole = 0;
    const double fraction = std::fabs(std::modf(value, &whole));
    // The fraction to seven decimals, as a decimal integer of seven digits.
    const auto digits = static_cast<long long>((fraction * 1e8 + 5) / 10);
    if (digits == 0 || digits >= 10'000'000)
        return 1; // a whole number, or a fraction that rounds up to one
    int decimals = 7;
    // Each trailing zero means one decimal less: 12.25 gives 2500000, five zeros go, two decimals
    // remain and the step is 0.01. Zero must be ruled out beforehand, or this loop would never
    // end.
    for (long long rest = digits; rest % 10 == 0; rest /= 10)
        --decimals;
    return std::pow(0.1, decimals);
}

bool IsBreakClearedByVarArea(int line, int start, int repeats)
{
    return line > start - 2 && line < start + repeats - 2;
}

std::vector<ExchangePair> PairExchangeLists(const QString& sources, const QString& targets)
{
    const QStringList sourceItems = sources.split(u',', Qt::SkipEmptyParts);
    const QStringList targetItems = targets.split(u',', Qt::SkipEmptyParts);
    std::vector<ExchangePair> pairs;
    // Sources decide the number of pairs: "A,B,C" with "D,E" leaves C an empty target, and surplus
    // targets are ignored.
    for (qsizetype i = 0; i < sourceItems.size(); ++i)
        pairs.push_back({sourceItems[i].trimmed(), i < targetItems.size() ? targetItems[i].trimmed() : QString()});
    return pairs;
}

int ExchangeLineNumber(const QString& item, bool columns)
{
    if (columns) {
        int column0 = -1;
        return ColumnLettersToIndex(item, column0) ? column0 + 1 : 0;
    }
    bool ok = false;
    const int number = item.trimmed().toInt(&ok, 10);
    return ok && number > 0 ? number : 0;
}

std::vector<int> OrderPagesForDeletion(const QString& list, int pageCount, bool* tooHigh)
{
    if (tooHigh)
        *tooHigh = false;
    std::vector<int> pages;
    for (const QString& item : list.split(u',', Qt::SkipEmptyParts)) {
        const int page = item.trimmed().toInt(nullptr, 10);
        if (page > pageCount) {
            if (tooHigh)
                *tooHigh = true;
            return {};
        }
        pages.push_back(page);
    }
    // Highest page first, so that deleting one does not shift the numbers still to come: "2,5,2"
    // becomes 5, 2.
    std::sort(pages.begin(), pages.end(), std::greater<>());
    pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
    return pages;
}

QString DeleteLinesQuestion(int first, int last, bool columns)
{
    const auto name = [columns](int line) { return columns ? ColumnLetters(line) : QString::number(line); };
    const QString ending = LoadResString(columns ? 62695 : 62685);
    if (first == last)
        return LoadResString(62683) + name(first) + ending;
    return LoadResString(62684) + name(first) + u'-' + name(last) + ending;
}

QString LastVarLineQuestion(bool columns)
{
    return LoadResString(columns ? 62696 : 62686) + LoadResString(62687) + LoadResString(columns ? 62697 : 62688);
}

namespace {
constexpr double kMillimetresPerPoint = 0.3527;
}

int MillimetresOfPoints(int points) { return int(points * kMillimetresPerPoint + 0.5); }

int PointsAfterEdit(int oldPoints, int millimetres)
{
    // An untouched value must keep its points, as the rounding loses detail: 10 points show as 4
    // mm, but 4 mm converts back to 11.
    if (millimetres == MillimetresOfPoints(oldPoints))
        return oldPoints;
    return int(millimetres / kMillimetresPerPoint + 0.5);
}

QString ConditionDeleteText(int page, const QString& condition)
{
    // The brackets keep an OR inside the condition from reaching beyond the given page.
    return QStringLiteral("DELETE FOR MREC()=") + QString::number(page) + QStringLiteral(" AND (") + condition +
           u')';
}

} // namespace EditRules
