// ZaqW started as cron starts a scheduled task: the task's argument, no display, the work folder of the user.
#include "command/RecalcScript.h"
#include "command/ScheduledJob.h"
#include "command/TaskFolder.h"
#include "command/TaskRunLock.h"
#include "command/TaskRunRecord.h"
#include "command/TaskStore.h"
#include "tests/app/ZaqWRunFixture.h"
#include "tests/command/FakeCrontab.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>

namespace {

// Keeps a fake crontab in this process and starts the real program as a child process. The two
// meet only through the work folder, so whatever the child did is read back from files there.
class ZaqWTaskRunTest : public ZaqWRunFixture
{
protected:
    void SetUp() override
    {
        // Cron gives the job no display and no platform choice.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            m_environment.remove(QString::fromLatin1(name));
        m_environment.insert(QStringLiteral("ZAQ_WORK_DIR"), PathOf(QStringLiteral("work")));
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("work")));
    }

    // A daily task that started yesterday, recalculating the sample report.
    void MakeTask()
    {
        ASSERT_TRUE(MakeSample());
        TaskTrigger trigger;
        const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
        // Only hour and minute are kept: at 09:05:48 the task gets yesterday 09:05:00 as its
        // start, a time that has surely passed.
        trigger.start = QDateTime(yesterday.date(), QTime(yesterday.time().hour(), yesterday.time().minute()));
        trigger.frequency = TaskTrigger::Daily;
        CScheduledJob jobs(m_crontab, m_taskRoot);
        CTaskStore store(jobs, m_taskRoot, QStringLiteral(ZAQW_PROGRAM));
        const CTaskStore::Result added = store.AddTask(m_folder.Name(), trigger);
        ASSERT_EQ(added.kind, CTaskStore::Result::Done) << added.message.toStdString();
        CRecalcScript script;
        script.Add(PathOf(QStringLiteral("sample.rep")));
        QString error;
        // The script is what the run carries out. It names the sample by its full path, so the run
        // does not depend on the folder it is started in.
        ASSERT_TRUE(script.Save(m_folder.ScriptPath(), &error)) << error.toStdString();
    }

    // Passes the task's name as the sole argument. Work folder and missing display come from the
    // environment set in SetUp.
    ProgramRun RunTask() { return RunProgram({CTaskFolder::RunArgument(m_folder.Name())}); }

    QString TaskLog() const
    {
        // A log that cannot be opened reads as empty, so a search for a message in it fails as a
        // normal expectation.
        QFile log(m_folder.LogPath());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    FakeCrontab m_crontab;
    // Must stay before m_folder, whose initializer reads it; members are initialized in the order
    // of their declaration.
    QString m_taskRoot = CTaskFolder::TaskRootOf(PathOf(QStringLiteral("work")));
    CTaskFolder m_folder{m_taskRoot, QStringLiteral("月报 t1")};
};

} // namespace

TEST_F(ZaqWTaskRunTest, ScheduledStartRecalculatesSavesAndRecordsItsRun)
{
    MakeTask();
    const QByteArray before = FileBytes(QStringLiteral("sample.rep"));
    // One second of slack lets a start time kept in whole seconds still count as later than this
    // moment.
    const QDateTime startedAfter = QDateTime::currentDateTime().addSecs(-1);

    const ProgramRun run = RunTask();
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // The old file stays beside the new one.
    EXPECT_EQ(FileBytes(QStringLiteral("sample.rbk")).size(), before.size());
    // The record is read only after the child has ended, so it must show a finished run and a free
    // lock.
    const CTaskRunRecord record = CTaskRunRecord::Read(m_folder);
    EXPECT_TRUE(record.finished);
    EXPECT_EQ(record.exitCode, 0);
    EXPECT_GE(record.started, startedAfter);
    EXPECT_FALSE(CTaskRunRecord::IsRunning(m_folder));

    // The saved report holds the recalculated totals.
    WriteBatch(QStringLiteral("show.shl"), QStringLiteral("open \"sample.rep\"\nsetpage 2\nouttext \"page2.txt\" B3:B8\n"));
    // A second run of the program, in batch mode, reads the saved file back, so the totals checked
    // are those on disk.
    ASSERT_EQ(RunBatch(QStringLiteral("show.shl")).exitCode, 0);
    // The figures fit together: 1310.75 + 790.00 + 402.50 + 120.10 = 2623.35, and a quarter of
    // that, rounded, is 655.84.
    EXPECT_EQ(ExportedText(QStringLiteral("page2.txt")),
              QStringLiteral("\"A\"\r\n1310.75,790.00,402.50,120.10,2623.35,655.84\r\n"));
}

TEST_F(ZaqWTaskRunTest, StartWhileTheTaskRunsSkipsAndKeepsTheRecord)
{
    MakeTask();
    // A complete run first, so there is a record and a recalculated report that the skipped start
    // could spoil.
    ASSERT_EQ(RunTask().exitCode, 0);
    const CTaskRunRecord first = CTaskRunRecord::Read(m_folder);
    const QByteArray report = FileBytes(QStringLiteral("sample.rep"));
    // The first run left this backup. With it gone, a backup found later can only come from the
    // second start.
    QFile::remove(PathOf(QStringLiteral("sample.rbk")));

    // The test itself plays the running task. The lock is held as long as this pointer lives, so
    // it has to outlast the start below.
    const std::unique_ptr<CTaskRunLock> running = CTaskRunRecord::TryLockRun(m_folder);
    ASSERT_TRUE(running);
    const ProgramRun skipped = RunTask();
    // A skipped start counts as success; only the log tells that nothing was run.
    EXPECT_EQ(skipped.exitCode, 0) << skipped.errors.toStdString();
    EXPECT_TRUE(TaskLog().contains(QStringLiteral("任务正在运行，本次未运行。"))) << TaskLog().toStdString();
    EXPECT_EQ(CTaskRunRecord::Read(m_folder).started, first.started);
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("sample.rbk"))));
    EXPECT_EQ(FileBytes(QStringLiteral("sample.rep")), report);
}

TEST_F(ZaqWTaskRunTest, TaskWithoutItsScriptOrFolderDoesNotRun)
{
    struct Case
    {
        const char* what;
        bool makeTask;
        int exitCode;
    };
    // The order matters, since both cases use the same folder name: the first needs it absent, and
    // the second creates it.
    const Case cases[] = {
        {"no such task folder", false, 1},
        {"folder without a script", true, 2},
    };
    for (const Case& c : cases) {
        if (c.makeTask) {
            MakeTask();
            // The folder and the task stay, so the exit code 2 stands for the script alone and
            // differs from the 1 of an unknown task.
            QFile::remove(m_folder.ScriptPath());
        }
        const ProgramRun run = RunTask();
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.errors.toStdString();
    }
}
