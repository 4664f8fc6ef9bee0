#pragma once
// When a scheduled task runs, in local time: its first run (minutes only), an optional last day and how often.
// The crontab fields say the same for cron; the start, the end and a one-off's year are checked by the
// scheduled start itself, since cron knows neither.
#include <QDate>
#include <QDateTime>
#include <QString>

struct TaskTrigger
{
    enum Frequency { Once = 1, Daily = 2, Weekly = 3, Monthly = 4 };

    QDateTime start; // seconds are always 0
    QDate end;       // invalid: no end date
    int frequency = Once;

    // "M H D Mon *", "M H * * *", "M H * * W" or "M H D * *"; any other frequency runs once.
    QString CronFields() const;
    // The first run strictly after `now`, or an invalid time when none is left. Months without the start's day
    // get no monthly run.
    QDateTime NextRunAfter(const QDateTime& now) const;
    // Whether a run started at `when` lies within the start and the end (by the minute).
    bool Allows(const QDateTime& when) const;

    // Its text in the task folder and back; false when the text is no trigger.
    QByteArray ToText() const;
    [[nodiscard]] static bool FromText(const QByteArray& text, TaskTrigger& trigger);
};

// The day flag of the weekday of `date`: Sunday 1, Monday 2, ... Saturday 64.
[[nodiscard]] int DayOfWeekFlag(const QDate& date);
// "2024-05-06  08:30:00".
QString RunTimeText(const QDateTime& when);
