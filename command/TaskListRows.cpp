/*
 * Takes a snapshot of the tasks, joining each folder name with what the job object reports for it,
 * and then sorts and updates that snapshot in memory. Row numbers from WatchedRow and RowOf hold
 * only until the next Fill or SortBy, which reorder the rows.
 */
#include "command/TaskListRows.h"

#include "command/TaskFolder.h"

#include <algorithm>

// Both a shown text and a marker: Fill compares the time columns against it.
const QString CTaskListRows::kNone = QStringLiteral("无");
const QString CTaskListRows::kNotPermitted = QStringLiteral("当前登录操作系统的角色无操作权限！");

QString TaskListRow::Column(int column) const
{
    switch (column) {
    case 0:
        return name;
    case 1:
        return lastRun;
    case 2:
        return status;
    default:
        return nextRun;
    }
}

QString CTaskListRows::StatusText(quint32 status)
{
    switch (status) {
    case CScheduledJob::kReady:
        return QStringLiteral("计算完毕！");
    case CScheduledJob::kHasNotRun:
    case CScheduledJob::kLastRunFailed:
        return QStringLiteral("运行失败！");
    case CScheduledJob::kNotScheduled:
        return kNone;
    case CScheduledJob::kRunning:
        return QStringLiteral("正在运行！");
    default:
        return QStringLiteral("未知错误！");
    }
}

bool CTaskListRows::Fill(CScheduledJob& jobs, const QString& taskRoot)
{
    m_rows.clear();
    // Forgets the sorted column, so the next SortBy sorts the new rows instead of reversing them.
    m_sortedColumn = -1;
    for (const QString& name : CTaskFolder::ListNames(taskRoot)) {
        const quint32 status = jobs.GetJobStatus(name);
        // One refusal drops the rows gathered so far, so the caller never sees a partial list.
        // Without task folders no job is asked, and the result is true with no rows.
        if (status == CScheduledJob::kNotPermitted) {
            m_rows.clear();
            return false;
        }
        TaskListRow row;
        row.name = name;
        row.lastRun = jobs.GetLastRunTimeText(name);
        row.nextRun = jobs.GetNextRunTimeText(name);
        row.lastRun = row.lastRun.isEmpty() ? kNone : row.lastRun;
        row.nextRun = row.nextRun.isEmpty() ? kNone : row.nextRun;
        row.running = status == CScheduledJob::kRunning;
        row.status = StatusText(status);
        // A new task waiting for its first start reports kHasNotRun, which StatusText words as a
        // failure; with no last run but a next one, the status is blanked instead. This relies on
        // the empty times having been replaced by kNone above.
        if (!row.running && row.lastRun == kNone && row.nextRun != kNone)
            row.status = kNone;
        m_rows.append(row);
    }
    return true;
}

int CTaskListRows::WatchedRow() const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).running)
            return row;
    }
    return -1;
}

void CTaskListRows::SetStatus(int row, quint32 status)
{
    // `row` must be a valid index. The time columns keep the texts read by Fill.
    m_rows[row].running = status == CScheduledJob::kRunning;
    m_rows[row].status = StatusText(status);
}

void CTaskListRows::SortBy(int column)
{
    if (column == m_sortedColumn) {
        std::reverse(m_rows.begin(), m_rows.end());
        return;
    }
    // Rows with equal texts keep their previous order, so sorting by status after name leaves
    // names ordered within each status.
    std::stable_sort(m_rows.begin(), m_rows.end(), [column](const TaskListRow& a, const TaskListRow& b) {
        return a.Column(column).compare(b.Column(column)) < 0;
    });
    m_sortedColumn = column;
}

int CTaskListRows::RowOf(const QString& name) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).name == name)
            return row;
    }
    return -1;
}
