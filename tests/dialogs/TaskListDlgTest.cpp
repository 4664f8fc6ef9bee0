/*
 * Drives the task list dialog against a temporary task root and a fake crontab. The fixture adds
 * the daily tasks t1 and t2 through the store, and the dialogs are then built on that same store,
 * job list and root, so rows, folders and jobs reflect one shared state. A run is played by hand
 * with a run lock and a run record, and WatchTick is called directly, so the tests do not wait for
 * a timer.
 */
#include "FakeDialogControls.h"
#include "WidgetTestSupport.h"

#include "command/TaskFolder.h"
#include "command/TaskRunRecord.h"
#include "dialogs/format/TaskListDlg.h"
#include "tests/command/FakeCrontab.h"

#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TaskListDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureApplication();
        for (const char* name : {"t1", "t2"}) {
            TaskTrigger trigger;
            trigger.start = QDateTime::currentDateTime().addDays(1);
            trigger.frequency = TaskTrigger::Daily;
            ASSERT_EQ(m_store.AddTask(QString::fromLatin1(name), trigger).kind, CTaskStore::Result::Done);
        }
    }
    QString Cell(const CTaskListDlg& dialog, int row, int column) const
    {
        return dialog.Table()->item(row, column)->text();
    }

    // The declaration order matters: m_root is computed from m_work, m_jobs takes m_crontab and
    // m_root, and m_store takes m_jobs. Moving a member above one it depends on would use it
    // before it is constructed.
    QTemporaryDir m_work;
    QString m_root = CTaskFolder::TaskRootOf(m_work.path());
    FakeCrontab m_crontab;
    CScheduledJob m_jobs{m_crontab, m_root};
    CTaskStore m_store{m_jobs, m_root, QStringLiteral("/opt/zaq/zaqw")};
    CScriptedMessages m_messages;
};

} // namespace

TEST_F(TaskListDlgTest, RunningRowTurnsReadyOnceTheRunEnds)
{
    const CTaskFolder folder(m_root, QStringLiteral("t2"));
    // The lock is held in `run` until the reset further down, so the first tick finds the task
    // still running.
    auto run = CTaskRunRecord::TryLockRun(folder);
    ASSERT_TRUE(run);
    CTaskRunRecord record;
    record.started = QDateTime::currentDateTime();
    ASSERT_TRUE(record.Write(folder));

    CTaskListDlg dialog(m_jobs, m_store, m_root, m_messages, nullptr);
    ASSERT_EQ(dialog.Table()->rowCount(), 2);
    EXPECT_EQ(Cell(dialog, 1, 2), QStringLiteral("正在运行！"));
    EXPECT_TRUE(dialog.IsWatching());
    dialog.WatchTick();
    EXPECT_EQ(Cell(dialog, 1, 2), QStringLiteral("正在运行！"));

    // The finished record is written before the lock is released, so the next tick finds both the
    // end of the run and its result.
    record.ended = record.started.addSecs(3);
    record.finished = true;
    ASSERT_TRUE(record.Write(folder));
    run.reset();
    dialog.WatchTick();
    EXPECT_EQ(Cell(dialog, 1, 2), QStringLiteral("计算完毕！"));
    EXPECT_FALSE(dialog.IsWatching());
}

TEST_F(TaskListDlgTest, DeleteAsksAndRemovesFolderAndJob)
{
    CTaskListDlg dialog(m_jobs, m_store, m_root, m_messages, nullptr);
    dialog.Table()->clearSelection();
    dialog.DeleteTask();
    EXPECT_EQ(m_messages.Last(), CTaskListDlg::kNoSelectionToDelete);
    dialog.EditReports();
    EXPECT_EQ(m_messages.Last(), CTaskListDlg::kNoSelectionForReports);

    // Row 0 is t1; once it is gone, t2 moves up to row 0.
    dialog.Table()->selectRow(0);
    dialog.DeleteTask(); // answered No
    EXPECT_EQ(dialog.Table()->rowCount(), 2);
    m_messages.m_answers.push_back(MessageAnswer::Yes);
    dialog.DeleteTask();
    ASSERT_EQ(dialog.Table()->rowCount(), 1);
    EXPECT_EQ(Cell(dialog, 0, 0), QStringLiteral("t2"));
    EXPECT_FALSE(CTaskFolder(m_root, QStringLiteral("t1")).Exists());
    EXPECT_FALSE(m_jobs.JobExists(QStringLiteral("t1")));
}

TEST_F(TaskListDlgTest, RefusedUserIsToldAndSeesNoRows)
{
    // Set before the dialog is built, because the refusal is already reported by the constructor.
    m_crontab.refuse = true;
    CTaskListDlg dialog(m_jobs, m_store, m_root, m_messages, nullptr);
    EXPECT_EQ(m_messages.Last(), QStringLiteral("当前登录操作系统的角色无操作权限！"));
    EXPECT_EQ(dialog.Table()->rowCount(), 0);
    EXPECT_FALSE(dialog.CanShow());
}
