/*
 * Checks how a TaskTrigger turns its start, end and frequency into cron fields, a next run time
 * and a yes or no for a given moment. The cron fields carry neither a year nor an end date, so
 * NextRunAfter and Allows have to keep those limits themselves. The dates are fixed ones from 2024
 * and 2025 and the current time is passed in, so the results don't depend on the day of the run.
 */
#include "command/TaskTrigger.h"

#include <gtest/gtest.h>

namespace {

QDateTime At(int y, int mo, int d, int h = 8, int mi = 30)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi));
}

// The default end is an invalid QDate, which means a schedule without a last day.
TaskTrigger Trigger(int frequency, const QDateTime& start, const QDate& end = {})
{
    TaskTrigger trigger;
    trigger.frequency = frequency;
    trigger.start = start;
    trigger.end = end;
    return trigger;
}

} // namespace

TEST(TaskTriggerTest, CronFieldsByFrequency)
{
    // Sunday comes out as 0, though QDate counts it as 7. The last case has an unknown frequency,
    // 7, and gets the same fields as Once.
    struct Case
    {
        int frequency;
        QDateTime start;
        const char* fields;
    } cases[] = {
        {TaskTrigger::Once, At(2024, 5, 6), "30 8 6 5 *"},
        {TaskTrigger::Daily, At(2024, 5, 6), "30 8 * * *"},
        {TaskTrigger::Weekly, At(2024, 5, 8), "30 8 * * 3"},
        {TaskTrigger::Weekly, At(2024, 5, 12, 0, 5), "5 0 * * 0"},
        {TaskTrigger::Monthly, At(2024, 3, 31, 23, 59), "59 23 31 * *"},
        {7, At(2024, 5, 6), "30 8 6 5 *"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Trigger(c.frequency, c.start).CronFields(), QString::fromLatin1(c.fields)) << c.fields;
}

TEST(TaskTriggerTest, DayFlagsFromSundayOn)
{
    // The flag is 1 shifted left by the days since Sunday: Wednesday is 3 days on, giving 8, and
    // Saturday 6 days on, giving 64.
    EXPECT_EQ(DayOfWeekFlag(QDate(2024, 5, 8)), 8);  // a Wednesday
    EXPECT_EQ(DayOfWeekFlag(QDate(2024, 5, 12)), 1); // a Sunday
    EXPECT_EQ(DayOfWeekFlag(QDate(2024, 5, 11)), 64);
}

TEST(TaskTriggerTest, NextRunFollowsStartEndAndCalendar)
{
    // The next run is strictly later than now: at 08:30 on May 7 the answer is already May 8. A
    // month without the day is skipped, so the 29th asked for after January 30, 2025 lands on
    // March 29. An empty QDateTime means that no run is left.
    struct Case
    {
        const char* what;
        TaskTrigger trigger;
        QDateTime now;
        QDateTime next;
    } cases[] = {
        {"monthly on the 31st skips April", Trigger(TaskTrigger::Monthly, At(2024, 3, 31)), At(2024, 4, 1, 0, 0),
         At(2024, 5, 31)},
        {"before the start", Trigger(TaskTrigger::Daily, At(2024, 5, 6)), At(2024, 5, 1, 12, 0), At(2024, 5, 6)},
        {"later the same day", Trigger(TaskTrigger::Daily, At(2024, 5, 6)), At(2024, 5, 7, 8, 30), At(2024, 5, 8)},
        {"weekly", Trigger(TaskTrigger::Weekly, At(2024, 5, 8)), At(2024, 5, 9, 0, 0), At(2024, 5, 15)},
        {"end date is the last day", Trigger(TaskTrigger::Daily, At(2024, 5, 6), QDate(2024, 5, 9)),
         At(2024, 5, 8, 9, 0), At(2024, 5, 9)},
        {"past the end", Trigger(TaskTrigger::Daily, At(2024, 5, 6), QDate(2024, 5, 9)), At(2024, 5, 9, 9, 0), {}},
        {"once, to come", Trigger(TaskTrigger::Once, At(2024, 5, 6)), At(2024, 5, 6, 8, 0), At(2024, 5, 6)},
        {"once, gone (also a year on)", Trigger(TaskTrigger::Once, At(2024, 5, 6)), At(2024, 5, 6, 8, 31), {}},
        {"February 29th", Trigger(TaskTrigger::Monthly, At(2024, 1, 29)), At(2025, 1, 30), At(2025, 3, 29)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.trigger.NextRunAfter(c.now), c.next) << c.what;
    EXPECT_EQ(RunTimeText(At(2024, 5, 31)), QStringLiteral("2024-05-31  08:30:00"));
}

TEST(TaskTriggerTest, StartsOutsideTheBoundsAreNotAllowedAndTextRoundTrips)
{
    const TaskTrigger trigger = Trigger(TaskTrigger::Daily, At(2024, 5, 6), QDate(2024, 5, 9));
    EXPECT_FALSE(trigger.Allows(At(2024, 5, 6, 8, 29)));
    EXPECT_TRUE(trigger.Allows(QDateTime(QDate(2024, 5, 6), QTime(8, 30, 59))));
    // The trigger fires at 08:30, yet 23:59 is allowed: for a daily trigger only the bounds count,
    // not the time of day. The end date is included up to its last minute.
    EXPECT_TRUE(trigger.Allows(At(2024, 5, 9, 23, 59)));
    EXPECT_FALSE(trigger.Allows(At(2024, 5, 10, 0, 0)));

    TaskTrigger back;
    ASSERT_TRUE(TaskTrigger::FromText(trigger.ToText(), back));
    EXPECT_EQ(back.start, trigger.start);
    EXPECT_EQ(back.end, trigger.end);
    EXPECT_EQ(back.frequency, trigger.frequency);
    // A text without a start is refused.
    EXPECT_FALSE(TaskTrigger::FromText("frequency=2\n", back));

    const TaskTrigger once = Trigger(TaskTrigger::Once, At(2024, 5, 6));
    EXPECT_TRUE(once.Allows(At(2024, 5, 6)));
    // The fields "30 8 6 5 *" match again every May 6, so Allows is what turns the second year
    // away.
    EXPECT_FALSE(once.Allows(At(2025, 5, 6)));
}
