/*
 * Runs adding, renaming and deleting tasks against a temporary directory and a fake crontab, and
 * checks that a task's folder, its script and its crontab line change together. Each test builds a
 * CScheduledJob over the crontab and a CTaskStore over that job, both given the same root, so what
 * CTaskFolder finds on disk and what the job finds in the table must agree. The last two tests
 * swap in a crontab that fails, to tell a missing scheduler from a refused write.
 */
#include "command/BatchFileText.h"
#include "command/RecalcScript.h"
#include "command/TaskFolder.h"
#include "command/TaskStore.h"
#include "tests/command/FakeCrontab.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A crontab that answers like a machine without one, or refuses the write with the scheduler's reason.
class BrokenCrontab : public ICrontab
{
public:
    // Steers both calls, so a test sets it before the store is used.
    Result result = Result::NotInstalled;
    Outcome Read(QByteArray& table) override
    {
        table.clear();
        // Only NotInstalled fails the read. With Failed the read gives an empty table, so the
        // store gets as far as Write and meets the refusal there.
        return result == Result::NotInstalled ? Outcome{result, QStringLiteral("No such file")} : Outcome{};
    }
    Outcome Write(const QByteArray&) override { return {result, QStringLiteral("bad minute")}; }
};

class TaskStoreTest : public ::testing::Test
{
protected:
    TaskTrigger Daily() const
    {
        TaskTrigger trigger;
        trigger.start = QDateTime(QDate(2024, 5, 6), QTime(8, 30));
        trigger.frequency = TaskTrigger::Daily;
        return trigger;
    }
    // Declared before m_root, whose initializer asks this directory for its path.
    QTemporaryDir m_work;
    QString m_root = CTaskFolder::TaskRootOf(m_work.path());
    const QString m_program = QStringLiteral("/opt/zaq/zaqw");
};

} // namespace

TEST_F(TaskStoreTest, AddRenameDeleteMoveFolderAndJobTogether)
{
    FakeCrontab crontab;
    // A line that belongs to no task; it has to survive every change below.
    crontab.table = "MAILTO=u\n";
    CScheduledJob jobs(crontab, m_root);
    CTaskStore store(jobs, m_root, m_program);
    ASSERT_EQ(store.AddTask(QStringLiteral("t1"), Daily()).kind, CTaskStore::Result::Done);
    const CTaskFolder t1(m_root, QStringLiteral("t1"));
    EXPECT_EQ(CRecalcScript(t1.ScriptPath()).GetCount(), 0);
    EXPECT_TRUE(QFile::exists(t1.ScriptPath()));
    EXPECT_EQ(store.AddTask(QStringLiteral("t1"), Daily()).kind, CTaskStore::Result::Failed);
    EXPECT_TRUE(QFile::exists(t1.ScriptPath())); // a refused second add leaves the first alone

    ASSERT_EQ(store.RenameTask(QStringLiteral("t1"), QStringLiteral("月报")).kind, CTaskStore::Result::Done);
    const CTaskFolder renamed(m_root, QStringLiteral("月报"));
    // t1 was built before the rename, so this asks about the old path again.
    EXPECT_FALSE(t1.Exists());
    EXPECT_TRUE(QFile::exists(renamed.ScriptPath()));
    EXPECT_FALSE(jobs.JobExists(QStringLiteral("t1")));
    EXPECT_EQ(jobs.GetJobParameters(QStringLiteral("月报")), CTaskFolder::RunArgument(QStringLiteral("月报")));
    // The job's line names the log inside the task folder, so a rename has to rewrite the line as
    // well as move the folder.
    EXPECT_TRUE(crontab.table.contains(renamed.LogPath().toUtf8()));
    // The date depends on the day the test runs, so only the last ten characters are compared: two
    // spaces and the eight of the time.
    EXPECT_EQ(jobs.GetNextRunTimeText(QStringLiteral("月报")).right(10), QStringLiteral("  08:30:00"));

    ASSERT_EQ(store.DeleteTask(QStringLiteral("月报")).kind, CTaskStore::Result::Done);
    EXPECT_FALSE(renamed.Exists());
    EXPECT_EQ(crontab.table, QByteArray("MAILTO=u\n"));
}

TEST_F(TaskStoreTest, WithoutACrontabTheUserGetsInstructions)
{
    BrokenCrontab crontab;
    CScheduledJob jobs(crontab, m_root);
    CTaskStore store(jobs, m_root, m_program);
    const CTaskStore::Result result = store.AddTask(QStringLiteral("t1"), Daily());
    ASSERT_EQ(result.kind, CTaskStore::Result::InstructionsWritten);
    const CTaskFolder folder(m_root, QStringLiteral("t1"));
    EXPECT_EQ(result.instructions, folder.Path() + QStringLiteral("/t1.txt"));
    QFile file(result.instructions);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = CBatchFileText::Decode(file.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("创建定时任务时请将以下参数复制到\"启动程序\"页签:\r\n\r\n程序或脚本路径:\r\n"
                                               "\r\n/opt/zaq/zaqw\r\n\r\n添加参数:\r\n\r\n-\\t1\\recalculation.shl")));
    // The text ends with a complete crontab line. The single quotes keep a shell from reading the
    // backslashes in the argument as escapes.
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n30 8 * * * '/opt/zaq/zaqw' '-\\t1\\recalculation.shl' >> '") +
                              folder.LogPath() + QStringLiteral("' 2>&1")));
    // Without a crontab the folder stays, since the user still needs its script; after a refused
    // write it is removed.
    EXPECT_TRUE(QFile::exists(folder.ScriptPath()));
}

TEST_F(TaskStoreTest, RefusedWriteShowsTheReasonAndLeavesNoFolder)
{
    BrokenCrontab crontab;
    crontab.result = ICrontab::Result::Failed;
    CScheduledJob jobs(crontab, m_root);
    CTaskStore store(jobs, m_root, m_program);
    const CTaskStore::Result result = store.AddTask(QStringLiteral("t1"), Daily());
    EXPECT_EQ(result.kind, CTaskStore::Result::Failed);
    EXPECT_EQ(result.message, CTaskStore::kWriteRefused + QStringLiteral("bad minute"));
    EXPECT_FALSE(CTaskFolder(m_root, QStringLiteral("t1")).Exists());
}
