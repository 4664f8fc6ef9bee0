/*
 * Works out which day a call refers to by starting from today and letting the page's keywords
 * override year, month and day. Later overrides win: quarter, then month and day, then the week or
 * ten-day period. The parts are then checked against their ranges and joined into a date. On the
 * way TakePageValues also edits the caller's argument text, putting the page's custom text in
 * place of dimension keywords.
 */
#include "calc/AccountReferenceDate.h"

#include "calc/AccountCallError.h"

#include <cmath>
#include <limits>

namespace {

constexpr int kFirstYear = 1980;
constexpr int kLastYear = 2099;
// The platform's date type holds the years 100 to 9999.
constexpr int kFirstDateYear = 100;
constexpr int kLastDateYear = 9999;

QDate MakeDate(int year, int month, int day)
{
    if (year < kFirstDateYear || year > kLastDateYear)
        return QDate();
    return QDate(year, month, day);
}

int MonthOf(const QDate& date)
{
    // The -1 for an invalid date lies outside the month range, so TakePageValues later puts
    // today's month in its place; DayOf works the same way for the day.
    return date.isValid() ? date.month() : -1;
}

int DayOf(const QDate& date)
{
    return date.isValid() ? date.day() : -1;
}

bool HasLineBreak(const QString& text)
{
    return text.contains(QChar(u'\r')) || text.contains(QChar(u'\n'));
}

void ReplaceDimensionKeyword(QString& argumentText, const QString& keywordText, const QString& pageText)
{
    // The argument text holds one argument per line, so a line break in the page text would add
    // arguments to the call.
    if (HasLineBreak(pageText))
        throw CAccountCallError(CAccountCallError::kBadArgument);
    argumentText.replace(keywordText, pageText, Qt::CaseInsensitive);
}

} // namespace

int CAccountReferenceDate::TruncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    // Converting a double outside the range of int is undefined, so both ends are clamped before
    // the cast. 2024.9 gives 2024, and 1e12 gives the largest int.
    const double truncated = std::trunc(value);
    if (truncated <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (truncated >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(truncated);
}

AccountPageValues CAccountReferenceDate::TakePageValues(const AccountPageKeywords& page,
                                                        const AccountKeywordPresence& present,
                                                        const CAccountKeywords& keywords,
                                                        const QString& lowerFunctionName, QString& argumentText,
                                                        const QDate& today)
{
    AccountPageValues values;
    values.year = today.year();
    values.month = today.month();
    values.day = today.day();

    // The page year counts even when the call names no keyword; zero or a negative number keeps
    // today's year.
    if (page.hasCurrentPage && page.yearPlaced && TruncateToInt(page.year) > 0)
        values.year = TruncateToInt(page.year);

    if (present.any() && page.hasCurrentPage) {
        if (present[kKeywordQuarter] && page.quarterPlaced) {
            const int quarter = TruncateToInt(page.quarter);
            // Quarter 2 gives month 6, the last month of the quarter. The day becomes 1 even if
            // the quarter number is not positive.
            if (quarter > 0)
                values.month = 3 * quarter;
            values.day = 1;
        }
        if ((present[kKeywordMonth] || present[kKeywordDay]) && page.monthPlaced && TruncateToInt(page.month) > 0)
            values.month = TruncateToInt(page.month);
        if (present[kKeywordDay] && page.dayPlaced && TruncateToInt(page.day) > 0)
            values.day = TruncateToInt(page.day);

        // The page has one custom keyword, and its name decides whether the number is read as a
        // week or as a ten-day period. A name that matches neither leaves month and day as they
        // are.
        const int customNumber = TruncateToInt(page.customNumber);
        QDate periodStart;
        bool periodFromCustom = false;
        if (present[kKeywordWeek]
            && page.customKeywordName.compare(keywords.Text(kKeywordWeek), Qt::CaseInsensitive) == 0) {
            periodStart = WeekToDate(customNumber, values.year, true);
            periodFromCustom = true;
        } else if (present[kKeywordTenDays]
                   && page.customKeywordName.compare(keywords.Text(kKeywordTenDays), Qt::CaseInsensitive) == 0) {
            periodStart = TenDayPeriodToDate(values.year, customNumber);
            periodFromCustom = true;
        }
        if (periodFromCustom) {
            values.month = MonthOf(periodStart);
            values.day = DayOf(periodStart);
        }

        // Budget functions keep the department and item words in their arguments; customer, vendor
        // and individual are replaced for them as well.
        const bool budget = CAccountKeywords::IsBudgetFunction(lowerFunctionName);
        for (int position = kKeywordDepartment; position <= kKeywordIndividual; ++position) {
            const bool budgetExempt = position == kKeywordDepartment || position == kKeywordItem;
            if (present[position] && !(budget && budgetExempt))
                ReplaceDimensionKeyword(argumentText, keywords.Text(position), page.customText);
        }
        if (present[kKeywordDate])
            values.pageDateText = page.dateText;

        // Runs after all overrides, and each part falls back on its own. Quarter 5 gives month 15,
        // which is replaced by today's month while the year stays.
        if (values.year < kFirstYear || values.year > kLastYear)
            values.year = today.year();
        if (values.month < 1 || values.month > 12)
            values.month = today.month();
        if (values.day < 1 || values.day > 31)
            values.day = today.day();
    }

    values.referenceDate = MakeDate(values.year, values.month, values.day);
    // A day that the month lacks moves the date to the first: 30 February becomes 1 February,
    // while values.day keeps 30. A year outside the date range fails again and leaves the date
    // invalid.
    if (!values.referenceDate.isValid())
        values.referenceDate = MakeDate(values.year, values.month, 1);
    return values;
}

QDate CAccountReferenceDate::TenDayPeriodToDate(int year, int period)
{
    if (period < 1 || period > 36)
        return QDate();
    // Period 5 gives month 2 and remainder 2, so 11 February; period 6 gives month 2 and remainder
    // 0, so 21 February.
    const int month = (period - 1) / 3 + 1;
    const int remainder = period % 3;
    const int day = remainder == 0 ? 21 : 10 * remainder - 9;
    return MakeDate(year, month, day);
}

QDate CAccountReferenceDate::WeekToDate(int week, int year, bool previousWeek)
{
    const QDate newYear = MakeDate(year, 1, 1);
    if (week >= 54 || !newYear.isValid())
        return newYear;
    const int weekdayOfNewYear = newYear.dayOfWeek() % 7 + 1;  // 1 Sunday ... 7 Saturday
    // The 64-bit product cannot overflow. Week is at most 53 here, so the result is at most 371,
    // and only the lower end needs clamping before the cast to int.
    const qint64 dayOfYear = 7 * static_cast<qint64>(week) - weekdayOfNewYear + 1;
    const QDate weekDate = DayOfYearToDate(static_cast<int>(std::max<qint64>(dayOfYear, std::numeric_limits<int>::min())), year);
    if (!previousWeek)
        return weekDate;
    const QDate previous = weekDate.addDays(-7);
    // Stepping back a week may leave the requested year; the result is then held at 1 January.
    return (!previous.isValid() || previous.year() < year) ? newYear : previous;
}

QDate CAccountReferenceDate::DayOfYearToDate(int day, int year)
{
    if (day > 365)
        return MakeDate(year, 1, 1);
    const qint64 offset = 365 * static_cast<qint64>(year) + day + (static_cast<qint64>(year) - 1901) / 4 - 693499;
    const QDate date = QDate(1900, 1, 1).addDays(offset);
    return (date.isValid() && date.year() >= kFirstDateYear && date.year() <= kLastDateYear) ? date : QDate();
}
