/*
 * Checks the rows of the task list against tasks built from real folders, a fake crontab and a
 * clock held still. AddTask prepares the folder, the job and, if wanted, the record of a past run;
 * Fill then merges these into rows, which the tests read column by column. The scheduler objects
 * share the crontab, the root and the clock of the fixture, so a job created through one is seen
 * by the next. A run lock, taken on the real folder, is what makes a row count as running.
 */
#include "command/TaskListRows.h"
#include "command/TaskFolder.h"
#include "command/TaskRunRecord.h"
#include "tests/command/FakeCrontab.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TaskListRowsTest : public ::testing::Test
{
protected:
    // An exit code of -1 means that the task has not run yet, so no record is written. The folder
    // has to come first, because the record is stored in it.
    void AddTask(const QString& name, int frequency, const QDateTime& start, int exitCode = -1)
    {
        const CTaskFolder folder(m_root, name);
        QString error;
        ASSERT_TRUE(folder.Create(&error));
        CScheduledJob job = Jobs();
        job.SetStartTime(start);
        job.SetFrequency(frequency);
        job.SetApplicationName(QStringLiteral("/opt/zaq/zaqw"));
        job.SetParameters(CTaskFolder::RunArgument(name));
        // A failed ASSERT leaves this helper but not the test that called it, which would go on
        // with the task half set up.
        ASSERT_EQ(job.CreateJob(name, true), CScheduledJob::kOk);
        if (exitCode >= 0) {
            CTaskRunRecord record;
            record.started = start;
            record.ended = start.addSecs(9);
            record.finished = true;
            record.exitCode = exitCode;
            ASSERT_TRUE(record.Write(folder));
        }
    }
    // Returns a new object over the shared state. The clock reads m_now at the time of the call,
    // so moving m_now also affects objects made earlier.
    CScheduledJob Jobs()
    {
        return CScheduledJob(m_crontab, m_root, [this] { return m_now; });
    }
    QStringList Column(const CTaskListRows& rows, int column) const
    {
        QStringList texts;
        for (const TaskListRow& row : rows.Rows())
            texts.append(row.Column(column));
        return texts;
    }

    // The order of these members matters: m_root is computed from m_work, which has to exist by
    // then.
    QTemporaryDir m_work;
    QString m_root = CTaskFolder::TaskRootOf(m_work.path());
    FakeCrontab m_crontab;
    // Noon, so that daily starts in the morning have already passed and the next one falls on the
    // following day.
    QDateTime m_now{QDate(2024, 5, 10), QTime(12, 0)};
};

} // namespace

TEST_F(TaskListRowsTest, RowsShowHowEachTaskWentAndWhatComes)
{
    // Started daily at 08:30, it has had today's start by noon, so the next one is on 11 May.
    AddTask(QStringLiteral("a-daily-ok"), TaskTrigger::Daily, QDateTime(QDate(2024, 5, 6), QTime(8, 30)), 0);
    AddTask(QStringLiteral("b-failed"), TaskTrigger::Daily, QDateTime(QDate(2024, 5, 6), QTime(9, 0)), 4);
    // The first start on 15 May is still ahead, so it is itself the next one, and there is no last
    // run to show.
    AddTask(QStringLiteral("c-new"), TaskTrigger::Weekly, QDateTime(QDate(2024, 5, 15), QTime(7, 5)));
    // A single start in the past leaves nothing to come.
    AddTask(QStringLiteral("d-gone"), TaskTrigger::Once, QDateTime(QDate(2024, 5, 1), QTime(7, 5)));
    QString error;
    // A folder without a job still gets a row, with the status for an unknown error, so that the
    // user can see it.
    ASSERT_TRUE(CTaskFolder(m_root, QStringLiteral("e-no-job")).Create(&error));

    CScheduledJob jobs = Jobs();
    CTaskListRows rows;
    ASSERT_TRUE(rows.Fill(jobs, m_root));
    EXPECT_EQ(Column(rows, 0), (QStringList{QStringLiteral("a-daily-ok"), QStringLiteral("b-failed"),
                                            QStringLiteral("c-new"), QStringLiteral("d-gone"),
                                            QStringLiteral("e-no-job")}));
    EXPECT_EQ(Column(rows, 1), (QStringList{QStringLiteral("2024-05-06  08:30:00"),
                                            QStringLiteral("2024-05-06  09:00:00"), QStringLiteral("无"),
                                            QStringLiteral("无"), QStringLiteral("无")}));
    EXPECT_EQ(Column(rows, 2), (QStringList{QStringLiteral("计算完毕！"), QStringLiteral("运行失败！"),
                                            QStringLiteral("无"), QStringLiteral("无"), QStringLiteral("未知错误！")}));
    EXPECT_EQ(Column(rows, 3), (QStringList{QStringLiteral("2024-05-11  08:30:00"),
                                            QStringLiteral("2024-05-11  09:00:00"),
                                            QStringLiteral("2024-05-15  07:05:00"), QStringLiteral("无"),
                                            QStringLiteral("无")}));
    // No task is running, so there is no row to watch.
    EXPECT_EQ(rows.WatchedRow(), -1);
}

TEST_F(TaskListRowsTest, RunningRowIsWatchedUntilItsLockGoes)
{
    AddTask(QStringLiteral("t1"), TaskTrigger::Daily, QDateTime(QDate(2024, 5, 6), QTime(8, 30)), 0);
    const CTaskFolder folder(m_root, QStringLiteral("t1"));
    CScheduledJob jobs = Jobs();
    CTaskListRows rows;
    {
        // The lock is held until the end of this block. The record on disk says the task finished
        // with 0, but while the lock is held the row shows it as running.
        const auto run = CTaskRunRecord::TryLockRun(folder);
        ASSERT_TRUE(run);
        ASSERT_TRUE(rows.Fill(jobs, m_root));
        EXPECT_EQ(rows.WatchedRow(), 0);
        EXPECT_EQ(rows.Rows().at(0).status, QStringLiteral("正在运行！"));
    }
    // The status is asked for again after the lock has gone. Setting it on the row is also what
    // ends the watching.
    rows.SetStatus(0, jobs.GetJobStatus(QStringLiteral("t1")));
    EXPECT_EQ(rows.WatchedRow(), -1);
    EXPECT_EQ(rows.Rows().at(0).status, QStringLiteral("计算完毕！"));
}

TEST_F(TaskListRowsTest, RefusedUserGetsNoRowsAndSortingToggles)
{
    AddTask(QStringLiteral("b"), TaskTrigger::Daily, QDateTime(QDate(2024, 5, 6), QTime(8, 30)), 0);
    AddTask(QStringLiteral("a"), TaskTrigger::Daily, QDateTime(QDate(2024, 5, 6), QTime(9, 30)), 1);
    AddTask(QStringLiteral("c"), TaskTrigger::Daily, QDateTime(QDate(2024, 5, 6), QTime(7, 30)), 0);
    CScheduledJob jobs = Jobs();
    CTaskListRows rows;
    ASSERT_TRUE(rows.Fill(jobs, m_root));
    // Column 3 is the next start: 07:30, 08:30 and 09:30 on the same day give c, b, a. Sorting by
    // the same column again reverses the order.
    rows.SortBy(3);
    EXPECT_EQ(Column(rows, 0), (QStringList{QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")}));
    rows.SortBy(3);
    EXPECT_EQ(Column(rows, 0), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    // Another column starts in ascending order again, whatever the direction of the last sort.
    rows.SortBy(2);
    EXPECT_EQ(rows.RowOf(QStringLiteral("a")), 2); // "运行失败！" after "计算完毕！" by code point

    // The list still holds three rows from the first Fill. A refusal has to empty it, or old rows
    // would look current.
    m_crontab.refuse = true;
    EXPECT_FALSE(rows.Fill(jobs, m_root));
    EXPECT_TRUE(rows.Rows().isEmpty());
}
