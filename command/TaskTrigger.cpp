/*
 * Turns a task's first run, last day and frequency into crontab fields, into answers about when it
 * may run, and into text and back. NextRunAfter tries one day after another through RunsOn, while
 * Allows judges a moment that has already come. Wherever the frequency is tested, an unknown value
 * counts as a one-off.
 */
#include "command/TaskTrigger.h"

#include <QList>

namespace {

// Far enough for a monthly run on the 31st or a weekly one; a run further away than this is none.
constexpr int kSearchDays = 4 * 366;

// Looks at the calendar pattern alone; the caller has to check the start, the end and the time of
// day.
bool RunsOn(const TaskTrigger& trigger, const QDate& day)
{
    const QDate first = trigger.start.date();
    switch (trigger.frequency) {
    case TaskTrigger::Daily:
        return true;
    case TaskTrigger::Weekly:
        return day.dayOfWeek() == first.dayOfWeek();
    case TaskTrigger::Monthly:
        return day.day() == first.day();
    default:
        return day == first;
    }
}

} // namespace

QString TaskTrigger::CronFields() const
{
    const QDate day = start.date();
    const QString minuteHour = QStringLiteral("%1 %2 ").arg(start.time().minute()).arg(start.time().hour());
    switch (frequency) {
    case Daily:
        return minuteHour + QStringLiteral("* * *");
    case Weekly:
        // Qt numbers Monday 1 to Sunday 7, cron takes Sunday as 0: 7 % 7 gives 0, the other days
        // keep their number.
        return minuteHour + QStringLiteral("* * %1").arg(day.dayOfWeek() % 7);
    case Monthly:
        return minuteHour + QStringLiteral("%1 * *").arg(day.day());
    default:
        return minuteHour + QStringLiteral("%1 %2 *").arg(day.day()).arg(day.month());
    }
}

bool TaskTrigger::Allows(const QDateTime& when) const
{
    const QDateTime minute(when.date(), QTime(when.time().hour(), when.time().minute()));
    if (minute < start)
        return false;
    // Cron repeats a one-off's day every year.
    if (frequency != Daily && frequency != Weekly && frequency != Monthly && when.date() != start.date())
        return false;
    // The end is compared as a date, so a run at 23:59 on the last day still counts.
    return !end.isValid() || when.date() <= end;
}

QDateTime TaskTrigger::NextRunAfter(const QDateTime& now) const
{
    if (!start.isValid())
        return {};
    QDate day = qMax(now.date(), start.date());
    for (int step = 0; step < kSearchDays; ++step, day = day.addDays(1)) {
        if (end.isValid() && day > end)
            return {};
        if (!RunsOn(*this, day))
            continue;
        // Today's run may be over already: monthly from 31 January 08:30, asked on that day at
        // 09:00, skips January, finds no 31st in February and returns 31 March 08:30.
        const QDateTime run(day, start.time());
        if (run > now && run >= start)
            return run;
        if (frequency != Daily && frequency != Weekly && frequency != Monthly)
            return {};
    }
    return {};
}

QByteArray TaskTrigger::ToText() const
{
    QByteArray text = "start=" + start.toString(Qt::ISODate).toLatin1() + '\n';
    if (end.isValid())
        text += "end=" + end.toString(Qt::ISODate).toLatin1() + '\n';
    text += "frequency=" + QByteArray::number(frequency) + '\n';
    return text;
}

bool TaskTrigger::FromText(const QByteArray& text, TaskTrigger& trigger)
{
    // Keys the text lacks keep these defaults, no end and Once; the caller's old trigger is lost
    // even when false is returned.
    trigger = TaskTrigger();
    for (const QByteArray& line : text.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = line.left(equals);
        const QString value = QString::fromLatin1(line.mid(equals + 1)).trimmed();
        if (key == "start")
            trigger.start = QDateTime::fromString(value, Qt::ISODate);
        else if (key == "end")
            trigger.end = QDate::fromString(value, Qt::ISODate);
        else if (key == "frequency")
            trigger.frequency = value.toInt();
    }
    // The start alone decides; a frequency that is no number has become 0 and runs as a one-off.
    return trigger.start.isValid();
}

int DayOfWeekFlag(const QDate& date)
{
    return 1 << (date.dayOfWeek() % 7);
}

QString RunTimeText(const QDateTime& when)
{
    return when.toString(QStringLiteral("yyyy-MM-dd  HH:mm:ss"));
}
