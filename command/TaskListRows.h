#pragma once
// The rows of the task list: one per task folder, with its job's last run, how it went and its next run, and
// the list's sorting by a column.
#include "command/ScheduledJob.h"

#include <QList>
#include <QString>

struct TaskListRow
{
    QString name;
    QString lastRun;
    QString status;
    QString nextRun;
    bool running = false;

    QString Column(int column) const;
};

class CTaskListRows
{
public:
    static const QString kNone;
    static const QString kNotPermitted;

    static QString StatusText(quint32 status);

    // Fills the rows from the task folders under `taskRoot`; false when the crontab refuses the user.
    [[nodiscard]] bool Fill(CScheduledJob& jobs, const QString& taskRoot);
    const QList<TaskListRow>& Rows() const { return m_rows; }
    // The first running row, -1 when none runs.
    int WatchedRow() const;
    // Shows `status` in `row` (the watcher's report when a run has ended).
    void SetStatus(int row, quint32 status);

    // Sorts by the column's texts; the column sorted last is reversed instead.
    void SortBy(int column);
    // The row of the task `name`, -1 when there is none.
    int RowOf(const QString& name) const;

private:
    QList<TaskListRow> m_rows;
    int m_sortedColumn = -1;
};
