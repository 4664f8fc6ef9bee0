#pragma once
// The reference date of an account call: the date that a table page stands for, and the page values that
// replace the dimension keywords of the call.
#include "calc/AccountKeywords.h"

#include <QDate>
#include <QString>

// The keyword values of one table page, as the report table gives them. A keyword is placed when the table's
// keyword cell for its kind has a row and a column.
struct AccountPageKeywords
{
    bool hasCurrentPage = false;
    bool yearPlaced = false;
    bool quarterPlaced = false;
    bool monthPlaced = false;
    bool dayPlaced = false;
    double year = 0;
    double quarter = 0;
    double month = 0;
    double day = 0;
    QString customKeywordName;  // the name that the format gives its custom keyword
    double customNumber = 0;    // the custom keyword read as a number
    QString customText;         // the custom keyword read as a text
    QString dateText;           // the date keyword read as a text
};

// What the page gives an account call.
struct AccountPageValues
{
    int year = 0;
    int month = 0;
    int day = 0;
    QDate referenceDate;  // invalid when the year lies outside the range of the platform's date
    QString pageDateText; // filled only when the date keyword is present
};

class CAccountReferenceDate
{
public:
    // Computes the reference date and replaces the dimension keywords in `argumentText` by the page's
    // custom-keyword text. Throws CAccountCallError(17) when that text holds a line break.
    static AccountPageValues TakePageValues(const AccountPageKeywords& page, const AccountKeywordPresence& present,
                                            const CAccountKeywords& keywords, const QString& lowerFunctionName,
                                            QString& argumentText, const QDate& today);

    // The 1st, 11th or 21st of a month for ten-day periods 1-36; other periods give an invalid date.
    static QDate TenDayPeriodToDate(int year, int period);
    // The first day of week `week` (Sunday-based weeks counted from 1 January), or 1 January of the year.
    static QDate WeekToDate(int week, int year, bool previousWeek);
    static QDate DayOfYearToDate(int day, int year);

    // A page number truncated toward zero, held in the range of int.
    static int TruncateToInt(double value);
};
