/*
 * Drives the dialog that adds or edits a scheduled task by setting its fields and calling
 * accept(), with message boxes answered from a script and the clock passed in. Behind it works a
 * real CTaskStore over a temporary directory and a fake crontab, so every test can compare the
 * dialog's result with the folders and crontab lines it left. Refusals must leave neither, and an
 * edit must change both together.
 */
#include "FakeDialogControls.h"
#include "WidgetTestSupport.h"

#include "command/NewTaskCheck.h"
#include "command/TaskFolder.h"
#include "dialogs/format/AddTaskDlg.h"
#include "tests/command/FakeCrontab.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class AddTaskDlgTest : public ::testing::Test
{
protected:
    // Qt needs an application object before a dialog can be built.
    void SetUp() override { EnsureApplication(); }

    // Runs OK with `name` and `start`, daily.
    bool Add(const QString& name, const QDateTime& start)
    {
        CAddTaskDlg dialog(m_store, m_messages, [this] { return m_now; });
        // Starts from the dialog's own fields, so whatever isn't set below keeps its default.
        NewTaskFields fields = dialog.Fields();
        fields.name = name;
        fields.startDate = start.date();
        fields.startTime = start.time();
        fields.frequencyIndex = 1;
        dialog.SetFields(fields);
        dialog.accept();
        // accept() returns nothing and may keep the dialog open, so the result is what tells
        // whether the task was taken.
        return dialog.result() == QDialog::Accepted;
    }

    QTemporaryDir m_work;
    QString m_root = CTaskFolder::TaskRootOf(m_work.path());
    FakeCrontab m_crontab;
    // The job uses the crontab and the store uses the job, so these three must stay declared in
    // this order.
    CScheduledJob m_jobs{m_crontab, m_root};
    CTaskStore m_store{m_jobs, m_root, QStringLiteral("/opt/zaq/zaqw")};
    CScriptedMessages m_messages;
    QDateTime m_now{QDate(2024, 5, 6), QTime(8, 0, 10)};
    QDateTime m_later{QDate(2024, 5, 6), QTime(9, 0)};
};

} // namespace

TEST_F(AddTaskDlgTest, RefusalsKeepTheDialogOpenAndMakeNothing)
{
    struct Case
    {
        QString name;
        QDateTime start;
        QString told; // the last box shown
    } cases[] = {
        {QString(), m_later, CNewTaskCheck::kEmptyName},
        {QStringLiteral("a:b"), m_later, CNewTaskCheck::kBadName},
        {QStringLiteral("t1"), m_now, CNewTaskCheck::kStartQuestion}, // answered No
    };
    for (const Case& c : cases) {
        // Without this a box from the previous case could pass for the expected one.
        m_messages.Clear();
        EXPECT_FALSE(Add(c.name, c.start)) << c.name.toStdString();
        EXPECT_EQ(m_messages.Last(), c.told);
    }
    EXPECT_TRUE(CTaskFolder::ListNames(m_root).isEmpty());
    EXPECT_TRUE(m_crontab.table.isEmpty());
}

TEST_F(AddTaskDlgTest, LongNameConfirmedIsCutAndAnExistingOneRefused)
{
    // One character more than the 115 that are kept. The Yes is queued beforehand because the
    // question comes up inside accept().
    const QString longName(116, QLatin1Char('n'));
    m_messages.m_answers.push_back(MessageAnswer::Yes);
    ASSERT_TRUE(Add(longName, m_later));
    const QString cut = longName.left(115);
    EXPECT_EQ(CTaskFolder::ListNames(m_root), QStringList{cut});
    EXPECT_EQ(m_jobs.GetJobParameters(cut), CTaskFolder::RunArgument(cut));
    EXPECT_TRUE(m_crontab.table.contains("\n0 9 * * * '/opt/zaq/zaqw'"));

    // The shortened name is now taken, so entering it directly is refused.
    EXPECT_FALSE(Add(cut, m_later));
    EXPECT_EQ(m_messages.Last(), CNewTaskCheck::kExists);
}

TEST_F(AddTaskDlgTest, EditModeRenamesAndReschedulesTogether)
{
    ASSERT_TRUE(Add(QStringLiteral("t1"), m_later));
    {
        // Its own name is not taken: only the times change.
        CAddTaskDlg dialog(m_store, m_messages, [this] { return m_now; });
        dialog.EditTask(QStringLiteral("t1"));
        // The fields come back from the stored task: 09:00 and index 1, daily.
        NewTaskFields fields = dialog.Fields();
        EXPECT_EQ(fields.name, QStringLiteral("t1"));
        EXPECT_EQ(fields.startTime, QTime(9, 0));
        EXPECT_EQ(fields.frequencyIndex, 1);
        // Index 2 is weekly; the weekday comes from the start date.
        fields.frequencyIndex = 2;
        dialog.SetFields(fields);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    // A new dialog loads the task again, so this rename also shows that the weekly schedule was
    // really stored.
    CAddTaskDlg dialog(m_store, m_messages, [this] { return m_now; });
    dialog.EditTask(QStringLiteral("t1"));
    NewTaskFields fields = dialog.Fields();
    fields.name = QStringLiteral("月报");
    dialog.SetFields(fields);
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(CTaskFolder::ListNames(m_root), QStringList{QStringLiteral("月报")});
    EXPECT_FALSE(m_jobs.JobExists(QStringLiteral("t1")));
    EXPECT_EQ(m_jobs.GetJobParameters(QStringLiteral("月报")), CTaskFolder::RunArgument(QStringLiteral("月报")));
    // One job accounts for both line ends, so the old job has gone and the new one isn't there
    // twice.
    EXPECT_EQ(m_crontab.table.count('\n'), 2);
    EXPECT_TRUE(m_crontab.table.contains("\n0 9 * * 1 '/opt/zaq/zaqw'")); // 2024-05-06 is a Monday
}
