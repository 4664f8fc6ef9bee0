// A scheduled task's run logs in with the launch string its hand-over keeps, as the user who made the task.
#include "app/startup/LocalLoginStore.h"
#include "app/startup/TaskLogin.h"
#include "command/RecalcScript.h"
#include "command/ScheduledJob.h"
#include "command/TaskFolder.h"
#include "command/TaskStore.h"
#include "tests/app/ZaqWRunFixture.h"
#include "tests/command/FakeCrontab.h"

#include <QDir>

namespace {

// Shares the ending "Geheim" with the changed password in the test, so one search of the error
// output covers both.
const QString kPassword = QStringLiteral("task-Geheim");

class ZaqWTaskLoginTest : public ZaqWRunFixture
{
protected:
    void SetUp() override
    {
        // The started program must manage without a display or platform choice, so what this
        // session has of them is taken out.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            m_environment.remove(QString::fromLatin1(name));
        m_environment.insert(QStringLiteral("ZAQ_WORK_DIR"), PathOf(QStringLiteral("work")));
        m_environment.insert(QStringLiteral("ZAQ_CONFIG_DIR"), PathOf(QStringLiteral("config")));
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("work")));
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("config")));
        // Both the store and the hand-over lie in the folder that ZAQ_CONFIG_DIR names, so the
        // program checks the login against the user added here.
        CLocalLoginStore store(CLocalLoginStore::PathIn(PathOf(QStringLiteral("config"))));
        QString error;
        ASSERT_TRUE(store.Open(&error) && store.AddUser(QStringLiteral("u1"), kPassword, false, {QStringLiteral("MR0151")}, &error))
            << error.toStdString();

        ASSERT_TRUE(MakeSample());
        TaskTrigger trigger;
        const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
        // Seconds are dropped: 14:37:25 now gives a start of yesterday 14:37:00, which leaves the
        // daily task already begun.
        trigger.start = QDateTime(yesterday.date(), QTime(yesterday.time().hour(), yesterday.time().minute()));
        trigger.frequency = TaskTrigger::Daily;
        CScheduledJob jobs(m_crontab, m_taskRoot);
        CTaskStore tasks(jobs, m_taskRoot, QStringLiteral(ZAQW_PROGRAM));
        ASSERT_EQ(tasks.AddTask(m_folder.Name(), trigger).kind, CTaskStore::Result::Done);
        CRecalcScript script;
        script.Add(PathOf(QStringLiteral("sample.rep")));
        ASSERT_TRUE(script.Save(m_folder.ScriptPath(), &error)) << error.toStdString();
    }

    void WriteHandOver(const QString& password)
    {
        // Tabs separate the fields and the password is the fourth. The user must stay u1, the one
        // the store knows.
        const QString launch = QStringLiteral("-L{001\t2024\tu1\t%1\t2024-05-31\tsrv\tZH-CN}").arg(password);
        QString error;
        ASSERT_TRUE(CTaskLogin::WriteHandOver(PathOf(QStringLiteral("config")), m_folder.HandOverPath(), launch, &error))
            << error.toStdString();
    }

    FakeCrontab m_crontab;
    QString m_taskRoot = CTaskFolder::TaskRootOf(PathOf(QStringLiteral("work")));
    // Built from m_taskRoot, so it has to be declared after it.
    CTaskFolder m_folder {m_taskRoot, QStringLiteral("月报 t1")};
};

TEST_F(ZaqWTaskLoginTest, TheRunLogsInAsTheTasksUserOrSaysTheTaskIsStale)
{
    WriteHandOver(kPassword);
    const ProgramRun run = RunProgram({CTaskFolder::RunArgument(m_folder.Name())});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();

    // The store keeps its password and only the hand-over changes. The login sees the same
    // mismatch as when the user changes the password after making the task.
    WriteHandOver(QStringLiteral("changed-Geheim"));
    const ProgramRun stale = RunProgram({CTaskFolder::RunArgument(m_folder.Name())});
    EXPECT_EQ(stale.exitCode, 3);
    EXPECT_TRUE(stale.errors.contains(QStringLiteral("u1的口令已更改，任务月报 t1已失效，请删除，创建新任务！")))
        << stale.errors.toStdString();
    // Neither the stored nor the handed-over password may show up in the error output.
    EXPECT_FALSE(stale.errors.contains(QStringLiteral("Geheim")));
}

} // namespace
