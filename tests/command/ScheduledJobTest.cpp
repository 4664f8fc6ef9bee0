/*
 * Checks that scheduled tasks are kept correctly as lines of the user's crontab. The fixture joins
 * a temporary task root, an in-memory crontab and a clock the tests can move; AddTask makes the
 * folder and the job, and a fresh CScheduledJob then reads the facts back out of the table. Status
 * also depends on the run lock and run record in the task folder. The last tests leave the fake
 * and run CCrontabProgram against a small script and, where there is one, the real crontab.
 */
#include "command/CrontabProgram.h"
#include "command/ScheduledJob.h"
#include "command/TaskFolder.h"
#include "command/TaskRunRecord.h"
#include "tests/command/FakeCrontab.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The mixed line endings, the double blank and the empty last line are there on purpose: code that
// splits and rejoins the table or trims its lines would alter them and fail the comparisons.
const QByteArray kOtherLines = "# the user's own\r\nMAILTO=u\n0 * * * * /usr/bin/backup  --all\n\n";

class ScheduledJobTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root = CTaskFolder::TaskRootOf(m_work.path());
        m_crontab.table = kOtherLines;
    }

    // A task folder and its job as the add dialog makes them.
    quint32 AddTask(const QString& name, int frequency, const QDateTime& start, bool failIfExists = true)
    {
        const CTaskFolder folder(m_root, name);
        QString error;
        // A second call with the same name finds the folder in place and goes straight to the job,
        // which is how the tests reach the keep and replace cases.
        if (!folder.Exists()) {
            EXPECT_TRUE(folder.Create(&error)) << error.toStdString();
        }
        CScheduledJob job(m_crontab, m_root, Clock());
        job.SetStartTime(start);
        job.SetFrequency(frequency);
        job.SetApplicationName(QStringLiteral("/opt/zaq/zaqw"));
        job.SetParameters(CTaskFolder::RunArgument(name));
        return job.CreateJob(name, failIfExists);
    }
    CScheduledJob::Clock Clock() const
    {
        // The lambda reads m_now when it is called, so a test may move the time after the job
        // object has been made. It holds a pointer to the fixture, so the job must not outlive it.
        return [this] { return m_now; };
    }
    CScheduledJob Job() { return CScheduledJob(m_crontab, m_root, Clock()); }

    QTemporaryDir m_work;
    QString m_root;
    FakeCrontab m_crontab;
    QDateTime m_now{QDate(2024, 5, 1), QTime(12, 0)};
};

} // namespace

TEST_F(ScheduledJobTest, DailyTaskGoesUnderItsMarkerAndKeepsOtherLines)
{
    // Cron works in whole minutes, so the 45 seconds are dropped from the line and from the next
    // run time.
    ASSERT_EQ(AddTask(QStringLiteral("t1"), TaskTrigger::Daily, QDateTime(QDate(2024, 5, 6), QTime(8, 30, 45))),
              CScheduledJob::kOk);
    const QByteArray log = CTaskFolder(m_root, QStringLiteral("t1")).LogPath().toUtf8();
    EXPECT_EQ(m_crontab.table, kOtherLines + "# ZaqW scheduled recalculation: t1\n"
                                             "30 8 * * * '/opt/zaq/zaqw' '-\\t1\\recalculation.shl' >> '" +
                                   log + "' 2>&1\n");
    CScheduledJob job = Job();
    EXPECT_EQ(job.GetJobApplicationName(QStringLiteral("t1")), QStringLiteral("/opt/zaq/zaqw"));
    EXPECT_EQ(job.GetJobParameters(QStringLiteral("t1")), QStringLiteral("-\\t1\\recalculation.shl"));
    // The clock stands at 1 May, but a daily task does not start before its start date, so the
    // next run is 6 May and not 2 May.
    EXPECT_EQ(job.GetNextRunTimeText(QStringLiteral("t1")), QStringLiteral("2024-05-06  08:30:00"));
    EXPECT_EQ(job.GetLastRunTimeText(QStringLiteral("t1")), QString());

    // Deleting gives the user's table back byte for byte.
    EXPECT_EQ(job.DeleteJob(QStringLiteral("t1")), CScheduledJob::kOk);
    EXPECT_EQ(m_crontab.table, kOtherLines);
    EXPECT_EQ(job.GetJobApplicationName(QStringLiteral("t1")), QString());
    // Once the job is gone, a second delete has nothing to remove and fails.
    EXPECT_EQ(job.DeleteJob(QStringLiteral("t1")), CScheduledJob::kFail);
}

TEST_F(ScheduledJobTest, ExistingJobIsKeptOrReplaced)
{
    const QDateTime start(QDate(2024, 5, 6), QTime(8, 30));
    ASSERT_EQ(AddTask(QStringLiteral("t1"), TaskTrigger::Daily, start), CScheduledJob::kOk);
    ASSERT_EQ(AddTask(QStringLiteral("t2"), TaskTrigger::Once, start), CScheduledJob::kOk);
    const QByteArray before = m_crontab.table;
    const int writes = m_crontab.writes;
    // The table is compared and the writes are counted too, because writing back an identical
    // table would otherwise go unnoticed.
    EXPECT_EQ(AddTask(QStringLiteral("t1"), TaskTrigger::Weekly, start.addDays(2)), CScheduledJob::kFileExists);
    EXPECT_EQ(m_crontab.table, before);
    EXPECT_EQ(m_crontab.writes, writes);
    EXPECT_EQ(Job().GetNextRunTimeText(QStringLiteral("t1")), QStringLiteral("2024-05-06  08:30:00"));

    ASSERT_EQ(AddTask(QStringLiteral("t1"), TaskTrigger::Weekly, start.addDays(2), false), CScheduledJob::kOk);
    // Replacing must remove the old marker and line, or the task would run on both schedules. The
    // new start, 8 May 2024, is a Wednesday, hence the 3 in the weekday field.
    EXPECT_EQ(m_crontab.table.count("scheduled recalculation: t1\n"), 1);
    EXPECT_TRUE(m_crontab.table.contains("\n30 8 * * 3 '/opt/zaq/zaqw' '-\\t1\\"));
    EXPECT_TRUE(m_crontab.table.startsWith(kOtherLines));
}

TEST_F(ScheduledJobTest, QuotesAndPercentSignsAreEscapedForCron)
{
    const QString name = QStringLiteral("月报 100% 'q'");
    ASSERT_EQ(AddTask(name, TaskTrigger::Monthly, QDateTime(QDate(2024, 3, 31), QTime(8, 30))), CScheduledJob::kOk);
    // Cron takes a bare percent sign in a command as a line break, so it needs a backslash even
    // inside quotes. A single quote cannot stand inside a quoted shell word: the word is closed,
    // an escaped quote added and the word opened again. Reading the parameters back has to undo
    // both.
    EXPECT_TRUE(m_crontab.table.contains(
        QStringLiteral("30 8 31 * * '/opt/zaq/zaqw' '-\\月报 100\\% '\\''q'\\''\\recalculation.shl' >> ").toUtf8()));
    CScheduledJob job = Job();
    EXPECT_EQ(job.GetJobParameters(name), CTaskFolder::RunArgument(name));
    // April has no 31st, so a monthly task for that day skips to 31 May instead of moving to the
    // last day of April.
    m_now = QDateTime(QDate(2024, 4, 1), QTime(0, 0));
    EXPECT_EQ(job.GetNextRunTimeText(name), QStringLiteral("2024-05-31  08:30:00"));
}

TEST_F(ScheduledJobTest, StatusFollowsTheRunRecord)
{
    const QString name = QStringLiteral("t1");
    const CTaskFolder folder(m_root, name);
    ASSERT_EQ(AddTask(name, TaskTrigger::Once, QDateTime(QDate(2024, 5, 6), QTime(8, 30))), CScheduledJob::kOk);
    CScheduledJob job = Job();
    EXPECT_EQ(job.GetJobStatus(name), CScheduledJob::kHasNotRun);
    EXPECT_EQ(job.GetJobStatus(QStringLiteral("other")), CScheduledJob::kFail);

    {
        // The lock lives as long as this pointer. While it is held a second attempt gets null,
        // even within the same process, and the job counts as running; the end of the block lets
        // it go before the records are tested.
        const std::unique_ptr<CTaskRunLock> run = CTaskRunRecord::TryLockRun(folder);
        ASSERT_TRUE(run);
        EXPECT_FALSE(CTaskRunRecord::TryLockRun(folder));
        EXPECT_EQ(job.GetJobStatus(name), CScheduledJob::kRunning);
    }
    struct Case
    {
        bool finished;
        int exitCode;
        quint32 status;
    } cases[] = {
        {true, 0, CScheduledJob::kReady},
        {true, 3, CScheduledJob::kLastRunFailed},
    };
    for (const Case& c : cases) {
        CTaskRunRecord record;
        record.started = QDateTime(QDate(2024, 5, 6), QTime(8, 30, 2));
        // The end differs from the start, so the last run time checked below can only come from
        // the start, 08:30:02 and not 08:30:07.
        record.ended = record.started.addSecs(5);
        record.finished = c.finished;
        record.exitCode = c.exitCode;
        ASSERT_TRUE(record.Write(folder));
        EXPECT_EQ(job.GetJobStatus(name), c.status) << c.exitCode;
    }
    EXPECT_EQ(job.GetLastRunTimeText(name), QStringLiteral("2024-05-06  08:30:02"));

    // Without a record the task counts as not run again, and with the clock past its single start
    // no run is left, so the status is no longer kHasNotRun.
    QFile::remove(folder.RunRecordPath());
    m_now = QDateTime(QDate(2024, 5, 7), QTime(0, 0));
    EXPECT_EQ(job.GetJobStatus(name), CScheduledJob::kNotScheduled);
    EXPECT_EQ(job.GetNextRunTimeText(name), QString());
}

TEST_F(ScheduledJobTest, RefusalsAndBadRequestsChangeNothing)
{
    CScheduledJob job = Job();
    EXPECT_EQ(job.CreateJob(QStringLiteral("t1"), true), CScheduledJob::kFail); // no start, no program
    // From here the fake crontab turns requests down. The refusal must come through as its own
    // status, for creating and for asking the status alike, and not as a plain failure.
    m_crontab.refuse = true;
    EXPECT_EQ(AddTask(QStringLiteral("t1"), TaskTrigger::Daily, m_now), CScheduledJob::kNotPermitted);
    EXPECT_EQ(m_crontab.writes, 0);
    EXPECT_EQ(job.GetJobStatus(QStringLiteral("t1")), CScheduledJob::kNotPermitted);
}

// The exit code is 1 for several different answers, so the message decides. A missing table is a
// normal, empty result when reading, but the same words after a write mean that it failed.
TEST(CrontabProgramTest, ProgramAnswersAreToldApart)
{
    struct Case
    {
        int exitCode;
        const char* error;
        bool reading;
        ICrontab::Result result;
    } cases[] = {
        {0, "", true, ICrontab::Result::Ok},
        {1, "no crontab for u\n", true, ICrontab::Result::Ok},
        {1, "no crontab for u\n", false, ICrontab::Result::Failed},
        {1, "You (u) are not allowed to use this program (crontab)\n", false, ICrontab::Result::NotPermitted},
        {1, "crontab: user u not permitted by cron.deny", true, ICrontab::Result::NotPermitted},
        {1, "\"-\":1: bad minute\nerrors in crontab file, can't install.\n", false, ICrontab::Result::Failed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCrontabProgram::Classify(c.exitCode, c.error, c.reading).result, c.result) << c.error;
}

TEST(CrontabProgramTest, FakeProgramIsReadAndWrittenWhole)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("crontab"));
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script keeps its table in a file beside itself: -l prints it, or complains and exits
    // with 1 if there is none yet, and - replaces it with the standard input.
    script.write("#!/bin/sh\n"
                 "t=\"$(dirname \"$0\")/table\"\n"
                 "case \"$1\" in\n"
                 "-l) [ -f \"$t\" ] || { echo \"no crontab for $USER\" >&2; exit 1; }; cat \"$t\" ;;\n"
                 "-) cat > \"$t\" ;;\n"
                 "esac\n");
    // Closing flushes the text to disk, and the system may refuse to run a file that is still open
    // for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    CCrontabProgram crontab(program);
    // Filled beforehand to prove that reading a user without a table clears the caller's buffer.
    QByteArray table = "stale";
    ASSERT_TRUE(crontab.Read(table).Ok());
    EXPECT_TRUE(table.isEmpty());
    ASSERT_TRUE(crontab.Write("a\r\nb\n").Ok());
    ASSERT_TRUE(crontab.Read(table).Ok());
    EXPECT_EQ(table, QByteArray("a\r\nb\n"));

    EXPECT_EQ(CCrontabProgram(dir.filePath(QStringLiteral("none"))).Read(table).result,
              ICrontab::Result::NotInstalled);
}

// The real crontab, when the machine has one: the user's own table comes back unchanged.
TEST(CrontabProgramTest, RealCrontabKeepsTheUsersTable)
{
    if (QStandardPaths::findExecutable(QStringLiteral("crontab")).isEmpty())
        GTEST_SKIP() << "no crontab here";
    CCrontabProgram crontab;
    QByteArray before;
    const ICrontab::Outcome read = crontab.Read(before);
    // A user who may not read the table cannot be tested here, so this is a skip and not a
    // failure.
    if (!read.Ok())
        GTEST_SKIP() << read.message.toStdString();
    QTemporaryDir work;
    const QString root = CTaskFolder::TaskRootOf(work.path());
    // The process id keeps test runs going on at the same time from touching each other's job.
    const QString name = QStringLiteral("zaq-test-%1").arg(QCoreApplication::applicationPid());
    QString error;
    ASSERT_TRUE(CTaskFolder(root, name).Create(&error));
    CScheduledJob job(crontab, root);
    // A single run a year ahead cannot come due while the test is working on the real table, and
    // the program named below does nothing.
    job.SetStartTime(QDateTime::currentDateTime().addYears(1));
    job.SetFrequency(TaskTrigger::Once);
    job.SetApplicationName(QStringLiteral("/bin/true"));
    job.SetParameters(CTaskFolder::RunArgument(name));
    ASSERT_EQ(job.CreateJob(name, true), CScheduledJob::kOk) << job.LastMessage().toStdString();
    EXPECT_EQ(job.GetJobApplicationName(name), QStringLiteral("/bin/true"));
    EXPECT_EQ(job.DeleteJob(name), CScheduledJob::kOk);
    QByteArray after;
    ASSERT_TRUE(crontab.Read(after).Ok());
    EXPECT_EQ(after, before);
}
