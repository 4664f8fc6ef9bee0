/*
 * Keeps the two halves of a task, its folder and its scheduled job, in step under one name. Adding
 * makes the folder first and the job last, and deleting goes the other way, so that a job is not
 * left pointing at a missing script. Where a step fails, earlier ones are taken back where the
 * code can do so, and the Result carries the text to show. All jobs are set up through the one
 * m_jobs object, which CreateJob clears before each use.
 */
#include "command/TaskStore.h"

#include "command/BatchFileText.h"
#include "command/RecalcScript.h"
#include "command/TaskFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

const QString CTaskStore::kWriteRefused = QStringLiteral("计划任务无法写入：");

namespace {

// These codes mean that scheduling cannot be used here at all, not that this one job is bad;
// AddTask answers them with instructions for setting up the job by hand.
bool IsUnusable(quint32 code)
{
    return code == CScheduledJob::kNotInstalled || code == CScheduledJob::kNotPermitted;
}

} // namespace

CTaskStore::CTaskStore(CScheduledJob& jobs, QString taskRoot, QString program)
    : m_jobs(jobs), m_taskRoot(std::move(taskRoot)), m_program(std::move(program))
{
}

CTaskStore::Result CTaskStore::Refused(const QString& reason) const
{
    return {Result::Failed, kWriteRefused + reason, {}};
}

quint32 CTaskStore::CreateJob(const QString& name, const TaskTrigger& trigger, bool failIfExists)
{
    // m_jobs is reused from call to call, so it is cleared first, lest settings of an earlier job
    // carry over into this one.
    m_jobs.Reset();
    m_jobs.SetStartTime(trigger.start);
    m_jobs.SetEndDate(trigger.end);
    m_jobs.SetFrequency(trigger.frequency);
    m_jobs.SetApplicationName(m_program);
    m_jobs.SetParameters(CTaskFolder::RunArgument(name));
    return m_jobs.CreateJob(name, failIfExists);
}

QString CTaskStore::InstructionText(const QString& name, const TaskTrigger& trigger) const
{
    const CTaskFolder folder(m_taskRoot, name);
    // Built from the same program and run argument as CreateJob uses, so a job entered by hand
    // starts the task the same way.
    const QString cronLine = QString::fromUtf8(CScheduledJob::CronLine(trigger, m_program, CTaskFolder::RunArgument(name),
                                                                       {}, folder.LogPath()));
    return QStringLiteral("创建定时任务时请将以下参数复制到\"启动程序\"页签:\r\n") +
           QStringLiteral("\r\n程序或脚本路径:\r\n") + QStringLiteral("\r\n") + m_program + QStringLiteral("\r\n") +
           QStringLiteral("\r\n添加参数:\r\n") + QStringLiteral("\r\n") + CTaskFolder::RunArgument(name) +
           QStringLiteral("\r\n\r\n或将以下两行加入 crontab:\r\n\r\n") +
           QString::fromUtf8(CScheduledJob::MarkerLine(name)) + QStringLiteral("\r\n") + cronLine;
}

CTaskStore::Result CTaskStore::AddTask(const QString& name, const TaskTrigger& trigger)
{
    const CTaskFolder folder(m_taskRoot, name);
    QString error;
    // Nothing is removed here: Create also fails when the folder already exists, and that folder
    // belongs to another task.
    if (!folder.Create(&error))
        return {Result::Failed, error, {}};
    // The hand-over writer is optional and skipped when not set. After a failure the new folder is
    // removed again, and an error of that removal is ignored so that the first cause is the one
    // reported.
    if (!CRecalcScript().Save(folder.ScriptPath(), &error) ||
        (m_writeHandOver && !m_writeHandOver(folder.HandOverPath(), &error))) {
        QString ignored;
        folder.Remove(&ignored);
        return Refused(error);
    }
    const quint32 created = CreateJob(name, trigger);
    if (created == CScheduledJob::kOk)
        return {};
    // The folder stays in this case, because the job entered by hand will need its script.
    if (IsUnusable(created)) {
        const QString path = QDir(folder.Path()).filePath(name + QStringLiteral(".txt"));
        QSaveFile file(path);
        const QByteArray bytes = CBatchFileText::EncodeMarked(InstructionText(name, trigger));
        if (!QFileInfo::exists(path) && (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit()))
            return Refused(file.errorString());
        return {Result::InstructionsWritten, {}, path};
    }
    // A job that failed for being there already is someone's own: only a job of ours half made is taken back.
    const QString reason = m_jobs.LastMessage().isEmpty() ? QStringLiteral("0x%1").arg(created, 8, 16, QLatin1Char('0'))
                                                          : m_jobs.LastMessage();
    // The reason was read before this call, so whatever the deletion does to the last message
    // cannot replace it.
    if (created != CScheduledJob::kFileExists)
        m_jobs.DeleteJob(name);
    QString ignored;
    folder.Remove(&ignored);
    return Refused(created == CScheduledJob::kFileExists ? QStringLiteral("文件已存在，请更换文件名。") : reason);
}

CTaskStore::Result CTaskStore::RenameTask(const QString& oldName, const QString& newName)
{
    const CTaskFolder oldFolder(m_taskRoot, oldName);
    const CTaskFolder newFolder(m_taskRoot, newName);
    // Either half alone makes the name taken. Renaming a task to its own name would be refused
    // here as well, since its folder exists; ChangeTask therefore skips the call when the names
    // are equal.
    if (newFolder.Exists() || m_jobs.JobExists(newName))
        return {Result::Failed, QStringLiteral("文件已存在，请更换文件名。"), {}};
    TaskTrigger trigger;
    const bool hasJob = m_jobs.JobExists(oldName);
    // The job is made anew under the new name rather than renamed, so its trigger is needed, and
    // it must be read while the schedule file still lies under the old path. A task without a job
    // only has its folder renamed.
    if (hasJob && !ReadTrigger(oldName, trigger))
        return Refused(oldFolder.BoundsPath());
    if (!QDir().rename(oldFolder.Path(), newFolder.Path()))
        return Refused(oldFolder.Path());
    if (!hasJob)
        return {};
    const quint32 created = CreateJob(newName, trigger);
    if (created != CScheduledJob::kOk) {
        // The table is written whole, so a failed write left no job to take back.
        QDir().rename(newFolder.Path(), oldFolder.Path());
        return Refused(m_jobs.LastMessage());
    }
    // The old job goes only once the new one stands; had creation failed, it would still match the
    // folder moved back above.
    m_jobs.DeleteJob(oldName);
    return {};
}

bool CTaskStore::TaskExists(const QString& name)
{
    return CTaskFolder(m_taskRoot, name).Exists() || m_jobs.JobExists(name);
}

bool CTaskStore::ReadTrigger(const QString& name, TaskTrigger& trigger) const
{
    QFile bounds(CTaskFolder(m_taskRoot, name).BoundsPath());
    return bounds.open(QIODevice::ReadOnly) && TaskTrigger::FromText(bounds.readAll(), trigger);
}

CTaskStore::Result CTaskStore::ChangeTask(const QString& oldName, const QString& newName, const TaskTrigger& trigger)
{
    // Renaming comes first, because the hand-over and the job below are written under the new
    // name.
    if (newName != oldName) {
        const Result renamed = RenameTask(oldName, newName);
        if (renamed.kind != Result::Done)
            return renamed;
    }
    QString error;
    if (m_writeHandOver && !m_writeHandOver(CTaskFolder(m_taskRoot, newName).HandOverPath(), &error))
        return Refused(error);
    // After a rename, or for an unchanged name, a job of this name may already exist; false lets
    // it be replaced instead of refused.
    const quint32 replaced = CreateJob(newName, trigger, false);
    if (replaced == CScheduledJob::kOk)
        return {};
    // Without a message the bare code is shown with eight hex digits, for example 5 as 0x00000005.
    return Refused(m_jobs.LastMessage().isEmpty() ? QStringLiteral("0x%1").arg(replaced, 8, 16, QLatin1Char('0'))
                                                  : m_jobs.LastMessage());
}

CTaskStore::Result CTaskStore::DeleteTask(const QString& name)
{
    // The job goes before the folder, so if its deletion fails the task is still whole. A task
    // that has only a folder skips this step and can still be deleted.
    if (m_jobs.JobExists(name)) {
        const quint32 deleted = m_jobs.DeleteJob(name);
        if (deleted != CScheduledJob::kOk)
            return Refused(m_jobs.LastMessage());
    }
    QString error;
    if (!CTaskFolder(m_taskRoot, name).Remove(&error))
        return {Result::Failed, error, {}};
    return {};
}
