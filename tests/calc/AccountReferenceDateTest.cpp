/*
 * Tests how the keywords placed on a report page determine the reference date of an account call
 * and replace dimension keywords in its arguments. The Take helper runs the sequence under test:
 * it builds the argument text, detects the keywords in it, and passes both with the page to
 * TakePageValues. That call returns the date values and may also rewrite the argument text, so the
 * helper hands back both. The later tests call the week and ten-day conversions directly.
 */
#include "calc/AccountReferenceDate.h"

#include "calc/AccountCallError.h"

#include <gtest/gtest.h>

namespace {

const QString CRLF = QStringLiteral("\r\n");
// A fixed day keeps the results independent of the clock. Its year differs from the page year
// 2007, so an expected date shows which source supplied each part: 2007-05-20 has the page's year
// with today's month and day.
const QDate kToday(2024, 5, 20);

QString Arguments(const QStringList& arguments)
{
    return CRLF + arguments.join(CRLF) + CRLF;
}

CAccountKeywords Keywords()
{
    // Null texts make the class fall back to its built-in Chinese words, which the arguments in
    // these tests use.
    return CAccountKeywords([](int) { return QString(); });  // the shipped words
}

// A page of 2007 with the given keywords placed.
AccountPageKeywords Page2007()
{
    // Only the year is placed; a test that needs a quarter, month, day or custom keyword adds it
    // to its own copy.
    AccountPageKeywords page;
    page.hasCurrentPage = true;
    page.yearPlaced = true;
    page.year = 2007;
    return page;
}

struct PageResult
{
    AccountPageValues values;
    QString arguments;
};

// The default function qm is not a budget function, so dimension keywords are replaced unless a
// test passes another name.
PageResult Take(const AccountPageKeywords& page, const QStringList& arguments, const QString& function = u"qm"_qs)
{
    const CAccountKeywords keywords = Keywords();
    PageResult result;
    result.arguments = Arguments(arguments);
    // Detection has to come first, because TakePageValues can replace the keywords in the same
    // text, after which they could no longer be found.
    const AccountKeywordPresence present = keywords.DetectKeywords(result.arguments);
    result.values =
        CAccountReferenceDate::TakePageValues(page, present, keywords, function, result.arguments, kToday);
    return result;
}

} // namespace

TEST(AccountReferenceDateTest, PeriodKeywordsDecideWhichPageValuesAreRead)
{
    struct Case
    {
        const char* name;
        AccountPageKeywords page;
        QStringList arguments;
        QDate expected;
    };
    // The pages are built by copying and changing one another, so an edit to quarter2 or month11
    // also reaches the pages derived from it.
    AccountPageKeywords quarter2 = Page2007();
    quarter2.quarterPlaced = true;
    quarter2.quarter = 2;
    AccountPageKeywords quarter0 = quarter2;
    quarter0.quarter = 0;
    AccountPageKeywords month11 = Page2007();
    month11.monthPlaced = true;
    month11.month = 11;
    month11.dayPlaced = true;
    month11.day = 3;
    AccountPageKeywords feb30 = Page2007();
    feb30.monthPlaced = feb30.dayPlaced = true;
    feb30.month = 2;
    feb30.day = 30;
    AccountPageKeywords year1975 = Page2007();
    year1975.year = 1975;
    AccountPageKeywords unplacedYear = Page2007();
    unplacedYear.yearPlaced = false;
    AccountPageKeywords noPage = month11;
    noPage.hasCurrentPage = false;
    AccountPageKeywords fractions = month11;
    // The page values are floating-point numbers: 2008.9 and 7.8 are cut to 2008 and 7, not
    // rounded, and the negative day leaves today's 20 in place, giving 2008-07-20.
    fractions.year = 2008.9;
    fractions.month = 7.8;
    fractions.day = -4;

    // A placed value counts only when a matching keyword occurs in the arguments, which is why
    // "year alone" ignores the placed month 11. Quarter 2 gives its last month, 2 * 3 = 6, with
    // day 1. The year 1975 is rejected in favour of today's date when a period keyword is present,
    // but is kept when there is none.
    const Case cases[] = {
        {"no keyword", Page2007(), {u"1001"_qs}, QDate(2007, 5, 20)},
        {"year alone", month11, {u"年"_qs}, QDate(2007, 5, 20)},
        {"quarter", quarter2, {u"季"_qs, u"1001"_qs}, QDate(2007, 6, 1)},
        {"quarter zero keeps the month", quarter0, {u"季"_qs}, QDate(2007, 5, 1)},
        {"month", month11, {u"月"_qs}, QDate(2007, 11, 20)},
        {"day reads month and day", month11, {u"日"_qs}, QDate(2007, 11, 3)},
        {"invalid day", feb30, {u"日"_qs}, QDate(2007, 2, 1)},
        {"year out of bounds with keyword", year1975, {u"月"_qs}, QDate(2024, 5, 20)},
        {"year kept without keyword", year1975, {u"1001"_qs}, QDate(1975, 5, 20)},
        {"unplaced year", unplacedYear, {u"1001"_qs}, QDate(2024, 5, 20)},
        {"no current page", noPage, {u"日"_qs}, QDate(2024, 5, 20)},
        {"fractions truncate, negative day ignored", fractions, {u"日"_qs}, QDate(2008, 7, 20)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Take(c.page, c.arguments).values.referenceDate, c.expected) << c.name;
}

TEST(AccountReferenceDateTest, WeekAndTenDayCustomKeywords)
{
    struct Case
    {
        QString customName;
        double customValue;
        QStringList arguments;
        QDate expected;
    };
    // The custom value is used only if its name is the period keyword in the arguments. Week 10 of
    // 2007 is nine weeks after Monday 1 January, which is 5 March. Ten-day period 4 is the first
    // one of February, while 37 lies beyond the 36 periods of a year and leaves the date
    // unchanged.
    const Case cases[] = {
        {u"周"_qs, 10, {u"周"_qs}, QDate(2007, 3, 5)},
        {u"周"_qs, 0, {u"周"_qs}, QDate(2007, 1, 1)},
        {u"周"_qs, 10, {u"旬"_qs}, QDate(2007, 5, 20)},
        {u"旬"_qs, 4, {u"旬"_qs}, QDate(2007, 2, 1)},
        {u"旬"_qs, 37, {u"旬"_qs}, QDate(2007, 5, 20)},
        {u"部门"_qs, 4, {u"旬"_qs}, QDate(2007, 5, 20)},
    };
    for (const Case& c : cases) {
        AccountPageKeywords page = Page2007();
        page.customKeywordName = c.customName;
        page.customNumber = c.customValue;
        EXPECT_EQ(Take(page, c.arguments).values.referenceDate, c.expected)
            << c.customName.toStdString() << c.customValue;
    }
}

TEST(AccountReferenceDateTest, DimensionKeywordsTakeThePageCustomText)
{
    AccountPageKeywords page = Page2007();
    page.customText = u"销售部"_qs;
    page.dateText = u"2007-05-31"_qs;

    // The keyword is replaced inside longer arguments as well, so 部门1 becomes 销售部1, although
    // detection needs an argument that consists of the keyword alone.
    EXPECT_EQ(Take(page, {u"部门"_qs, u"部门1"_qs}).arguments, Arguments({u"销售部"_qs, u"销售部1"_qs}));
    // For budget functions the department and project keywords stay in the text, while customer,
    // vendor and individual are still replaced by the page's custom text.
    EXPECT_EQ(Take(page, {u"部门"_qs, u"客户"_qs}, u"ys_xxx"_qs).arguments, Arguments({u"部门"_qs, u"销售部"_qs}));
    EXPECT_EQ(Take(page, {u"项目"_qs}, u"预算"_qs).arguments, Arguments({u"项目"_qs}));
    EXPECT_EQ(Take(page, {u"供应商"_qs, u"个人"_qs}, u"ys"_qs).arguments, Arguments({u"销售部"_qs, u"销售部"_qs}));

    // The page's date text is handed over only when the date keyword is among the arguments; for
    // other keywords it stays empty.
    EXPECT_EQ(Take(page, {u"日期"_qs}).values.pageDateText, u"2007-05-31"_qs);
    EXPECT_TRUE(Take(page, {u"月"_qs}).values.pageDateText.isEmpty());
}

TEST(AccountReferenceDateTest, PageTextWithLineBreakCannotAddArguments)
{
    AccountPageKeywords page = Page2007();
    // Line breaks separate the arguments, so this text would turn one argument into two and shift
    // all that follow. The call is expected to throw instead of inserting it.
    page.customText = u"a\r\nb"_qs;
    try {
        Take(page, {u"客户"_qs});
        FAIL() << "a line break was accepted";
    } catch (const CAccountCallError& error) {
        EXPECT_EQ(error.Code(), CAccountCallError::kBadArgument);
    }
}

TEST(AccountReferenceDateTest, WeekToDateWithThePreviousWeekFlag)
{
    struct Case
    {
        int week;
        int year;
        QDate expected;
    };
    // With the flag set, week 2 of 2008 begins on Monday 7 January. Week 1 would begin on 31
    // December 2007 and is held at 1 January. In 2006 the year starts on a Sunday, so week 1
    // begins on Monday the 2nd. Weeks 0, -5, 53 and 54 give 1 January.
    const Case cases[] = {
        {1, 2008, QDate(2008, 1, 1)},  {2, 2008, QDate(2008, 1, 7)},  {10, 2008, QDate(2008, 3, 3)},
        {53, 2008, QDate(2008, 1, 1)}, {54, 2008, QDate(2008, 1, 1)}, {1, 2006, QDate(2006, 1, 2)},
        {2, 2010, QDate(2010, 1, 4)},  {0, 2008, QDate(2008, 1, 1)},  {-5, 2008, QDate(2008, 1, 1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CAccountReferenceDate::WeekToDate(c.week, c.year, true), c.expected) << c.week << "/" << c.year;
    // Without the flag the same week number lies seven days later: 14 January instead of 7
    // January.
    EXPECT_EQ(CAccountReferenceDate::WeekToDate(2, 2008, false), QDate(2008, 1, 14));
}

TEST(AccountReferenceDateTest, TenDayPeriodsAndDaysOfYear)
{
    // Three periods make a month, starting on days 1, 11 and 21. Period 36 has 35 before it, which
    // is 11 full months and two periods, hence 21 December. Numbers outside 1 to 36 give a null
    // date.
    const std::pair<int, QDate> periods[] = {
        {1, QDate(2008, 1, 1)}, {2, QDate(2008, 1, 11)}, {3, QDate(2008, 1, 21)},
        {4, QDate(2008, 2, 1)}, {36, QDate(2008, 12, 21)}, {0, QDate()}, {37, QDate()}, {-2, QDate()},
    };
    for (const auto& [period, expected] : periods)
        EXPECT_EQ(CAccountReferenceDate::TenDayPeriodToDate(2008, period), expected) << period;

    const std::pair<int, QDate> days[] = {
        {1, QDate(2008, 1, 3)}, {0, QDate(2008, 1, 2)}, {365, QDate(2009, 1, 1)}, {366, QDate(2008, 1, 1)},
    };
    for (const auto& [day, expected] : days)
        EXPECT_EQ(CAccountReferenceDate::DayOfYearToDate(day, 2008), expected) << day;
}

TEST(AccountReferenceDateTest, YearsOutsideThePlatformDateGiveAnInvalidDate)
{
    AccountPageKeywords page = Page2007();
    // With no period keyword the page year is taken without a bounds check, so the number survives
    // in the result although no valid date is built from it.
    page.year = 123456;
    const AccountPageValues values = Take(page, {u"1001"_qs}).values;
    EXPECT_EQ(values.year, 123456);
    EXPECT_FALSE(values.referenceDate.isValid());

    // This value does not fit in an int, so the conversion must deal with it before any date is
    // made; only the invalid date is checked here.
    page.year = 1e300;
    EXPECT_FALSE(Take(page, {u"1001"_qs}).values.referenceDate.isValid());
}
