/*
 * Checks what happens when a scheduled start arrives: it runs the script and records the outcome,
 * or it is skipped or fails with a line in the log. The fixture makes a task folder with its
 * schedule and a clock the tests can set, and a callback stands in for the script. Run first has
 * to get past the dates and the lock before it calls back. The lock and the record are files in
 * the task folder, so another process can hold the one and a later reader can find the other.
 */
#include "command/TaskRun.h"
#include "command/TaskRunRecord.h"
#include "command/TaskTrigger.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TaskRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(m_folder.Create(&error)) << error.toStdString();
        TaskTrigger trigger;
        trigger.start = QDateTime(QDate(2024, 5, 6), QTime(8, 30));
        trigger.end = QDate(2024, 5, 31);
        trigger.frequency = TaskTrigger::Daily;
        QFile bounds(m_folder.BoundsPath());
        ASSERT_TRUE(bounds.open(QIODevice::WriteOnly));
        // The file is closed, and its text written out, when bounds goes out of scope here, before
        // the test body reads the schedule.
        bounds.write(trigger.ToText());
    }
    CTaskRun Run()
    {
        // The clock is read when it is called, so a test sets m_now before it starts the run.
        return CTaskRun(m_folder, [this] { return m_now; });
    }
    QByteArray Log() const
    {
        QFile log(m_folder.LogPath());
        // A log that does not exist reads as empty, so an empty result does not tell the two
        // apart.
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    QTemporaryDir m_work;
    // Built from m_work, which therefore has to be declared first.
    CTaskFolder m_folder{CTaskFolder::TaskRootOf(m_work.path()), QStringLiteral("t1")};
    // One second after the second daily start and well within the dates, so a run is due.
    QDateTime m_now{QDate(2024, 5, 7), QTime(8, 30, 1)};
};

} // namespace

TEST_F(TaskRunTest, RunIsRecordedWithItsExitStatus)
{
    // The second round uses the same folder, so it also shows that a new record replaces the old
    // one.
    for (const int status : {0, 2}) {
        QString ranScript;
        const int exitCode = Run().Run([&](const QString& script) {
            ranScript = script;
            // Asked from inside the callback, while the run holds its lock. The same question
            // after Run has returned must give false.
            EXPECT_TRUE(CTaskRunRecord::IsRunning(m_folder));
            return status;
        });
        EXPECT_EQ(exitCode, status);
        EXPECT_EQ(ranScript, m_folder.ScriptPath());
        EXPECT_FALSE(CTaskRunRecord::IsRunning(m_folder));
        const CTaskRunRecord record = CTaskRunRecord::Read(m_folder);
        EXPECT_TRUE(record.finished);
        EXPECT_EQ(record.exitCode, status);
        EXPECT_EQ(record.started, m_now);
    }
    // A script that ends with 2 adds no line either: its status is in the record.
    EXPECT_TRUE(Log().isEmpty());
}

TEST_F(TaskRunTest, SkippedStartsLogALineAndEndWell)
{
    // The dates run from 6 May 08:30 to 31 May. The first case is one minute early and the second
    // a day late, while the third is within the dates and fails on the lock alone.
    struct Case
    {
        const char* what;
        QDateTime now;
        bool holdLock;
        QString (*line)(const QDateTime&);
    } cases[] = {
        {"before the start", QDateTime(QDate(2024, 5, 6), QTime(8, 29)), false, &CTaskRun::OutsideDatesLine},
        {"after the end", QDateTime(QDate(2024, 6, 1), QTime(8, 30)), false, &CTaskRun::OutsideDatesLine},
        {"a run still going", QDateTime(QDate(2024, 5, 8), QTime(8, 30)), true, &CTaskRun::AlreadyRunningLine},
    };
    for (const Case& c : cases) {
        // Removed for each case, because the whole log is compared with a single line.
        QFile::remove(m_folder.LogPath());
        m_now = c.now;
        // The lock is held until this round of the loop ends. The other cases hold a null pointer
        // and so no lock.
        std::unique_ptr<CTaskRunLock> earlier = c.holdLock ? CTaskRunRecord::TryLockRun(m_folder) : nullptr;
        bool ran = false;
        // A skipped start returns 0, so it does not look like a failed task.
        EXPECT_EQ(Run().Run([&](const QString&) { ran = true; return 0; }), 0) << c.what;
        EXPECT_FALSE(ran) << c.what;
        EXPECT_EQ(Log(), c.line(c.now).toUtf8() + '\n') << c.what;
        // No record is written for a skipped start, so it cannot pass for a run.
        EXPECT_FALSE(QFile::exists(m_folder.RunRecordPath())) << c.what;
    }
}

TEST_F(TaskRunTest, UnreadableScheduleFailsWithoutRunning)
{
    QFile::remove(m_folder.BoundsPath());
    bool ran = false;
    // Without its schedule the task cannot tell whether it is due. It does not run, and unlike a
    // skipped start it returns 1.
    EXPECT_EQ(Run().Run([&](const QString&) { ran = true; return 0; }), 1);
    EXPECT_FALSE(ran);
    EXPECT_EQ(Log(), CTaskRun::MissingScheduleLine(m_now).toUtf8() + '\n');
}

// A run of another process holds the lock until that process ends, however it ends.
TEST_F(TaskRunTest, LockOfAnotherProcessGoesWithIt)
{
    const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
    if (flock.isEmpty())
        GTEST_SKIP() << "no flock here";
    QProcess other;
    // The shell takes the lock itself and becomes `sleep`, so that killing it ends the lock's only holder.
    const QString script = QStringLiteral("exec 9>\"$0\"; \"$1\" 9; echo held; exec sleep 60");
    other.start(QStringLiteral("sh"), {QStringLiteral("-c"), script, m_folder.RunLockPath(), flock});
    // The word "held" is printed after the lock is taken, so its arrival means that the checks
    // below cannot come too early.
    ASSERT_TRUE(other.waitForReadyRead());
    EXPECT_TRUE(CTaskRunRecord::IsRunning(m_folder));
    bool ran = false;
    EXPECT_EQ(Run().Run([&](const QString&) { ran = true; return 0; }), 0);
    EXPECT_FALSE(ran);

    other.kill();
    // The system frees the lock when the process is gone, so its end has to be awaited before
    // asking again.
    ASSERT_TRUE(other.waitForFinished());
    EXPECT_FALSE(CTaskRunRecord::IsRunning(m_folder));
    // The lock file is still there, but with no holder it does not stop the next run.
    EXPECT_EQ(Run().Run([&](const QString&) { ran = true; return 0; }), 0);
    EXPECT_TRUE(ran);
}
