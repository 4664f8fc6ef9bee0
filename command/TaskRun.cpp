/*
 * Takes a scheduled start through its gates in order: readable schedule, allowed dates, free run
 * lock. Only then does the script run, between two writes of the run record. The log is the only
 * trace of a skipped start, since the record is not touched before the lock is held.
 */
#include "command/TaskRun.h"

#include "command/TaskRunRecord.h"
#include "command/TaskTrigger.h"

#include <QFile>

namespace {

QString Stamp(const QDateTime& now)
{
    return RunTimeText(now) + QStringLiteral("  ");
}

} // namespace

CTaskRun::CTaskRun(CTaskFolder folder, Clock clock) : m_folder(std::move(folder)), m_clock(std::move(clock))
{
    // Calling an empty std::function would throw, so a missing clock becomes the system time.
    if (!m_clock)
        m_clock = [] { return QDateTime::currentDateTime(); };
}

QString CTaskRun::OutsideDatesLine(const QDateTime& now)
{
    return Stamp(now) + QStringLiteral("不在任务的起止日期内，未运行。");
}

QString CTaskRun::AlreadyRunningLine(const QDateTime& now)
{
    return Stamp(now) + QStringLiteral("任务正在运行，本次未运行。");
}

QString CTaskRun::RecordFailedLine(const QDateTime& now)
{
    return Stamp(now) + QStringLiteral("无法写入运行记录。");
}

QString CTaskRun::MissingScheduleLine(const QDateTime& now)
{
    return Stamp(now) + QStringLiteral("任务的计划文件不可读，未运行。");
}

void CTaskRun::Log(const QString& line) const
{
    QFile log(m_folder.LogPath());
    // A log that cannot be opened is passed over, so logging never changes the exit status.
    if (log.open(QIODevice::WriteOnly | QIODevice::Append))
        log.write(line.toUtf8() + '\n');
}

int CTaskRun::Run(const ScriptRunner& runScript)
{
    const QDateTime now = m_clock();
    QFile boundsFile(m_folder.BoundsPath());
    TaskTrigger trigger;
    // An unreadable schedule ends with 1, unlike the two skips below, which are normal outcomes
    // and end with 0.
    if (!boundsFile.open(QIODevice::ReadOnly) || !TaskTrigger::FromText(boundsFile.readAll(), trigger)) {
        Log(MissingScheduleLine(now));
        return 1;
    }
    if (!trigger.Allows(now)) {
        Log(OutsideDatesLine(now));
        return 0;
    }
    // The lock lasts as long as this variable, so it still covers the second write of the record.
    const std::unique_ptr<CTaskRunLock> lock = CTaskRunRecord::TryLockRun(m_folder);
    if (!lock) {
        Log(AlreadyRunningLine(now));
        return 0;
    }
    CTaskRunRecord record;
    record.started = now;
    // Written before the script with only the start, so a run that dies midway leaves an
    // unfinished record. A failed write is logged and the script still runs.
    if (!record.Write(m_folder))
        Log(RecordFailedLine(now));
    record.exitCode = runScript(m_folder.ScriptPath());
    record.ended = m_clock();
    record.finished = true;
    if (!record.Write(m_folder))
        Log(RecordFailedLine(record.ended));
    return record.exitCode;
}
