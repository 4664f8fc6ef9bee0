// A task added or changed while a login holds gets that login's hand-over, which its runs log in with.
#include "app/startup/LaunchHandOver.h"
#include "app/startup/TaskLogin.h"
#include "command/ScheduledJob.h"
#include "command/TaskFolder.h"
#include "command/TaskStore.h"
#include "tests/command/FakeCrontab.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Seven fields, ending with the language; there is no file to open. The tests compare the text
// read back with this one as a whole.
const QString kLaunch = QStringLiteral("-L{001\t2024\tu1\tpw\t2024-05-31\tsrv\tZH-CN}");

TaskTrigger Daily()
{
    TaskTrigger trigger;
    trigger.start = QDateTime(QDate(2024, 5, 6), QTime(8, 30));
    trigger.frequency = TaskTrigger::Daily;
    return trigger;
}

TEST(TaskHandOver, AddedAndChangedTasksGetTheLoginsHandOver)
{
    QTemporaryDir dir;
    const QString taskRoot = CTaskFolder::TaskRootOf(dir.path());
    FakeCrontab crontab;
    CScheduledJob jobs(crontab, taskRoot);
    CTaskStore store(jobs, taskRoot, QStringLiteral("/opt/zaq/ZaqW"));
    const QString config = dir.filePath(QStringLiteral("config"));
    // The store knows only the path to write to; the config folder and the login's launch string
    // are bound in here.
    store.SetHandOverWriter([&config](const QString& path, QString* error) {
        return CTaskLogin::WriteHandOver(config, path, kLaunch, error);
    });
    ASSERT_EQ(store.AddTask(QStringLiteral("t1"), Daily()).kind, CTaskStore::Result::Done);
    // The reader takes its key from the same config folder the writer was given.
    const CLaunchHandOver reader(CLaunchHandOver::KeyPathIn(config));
    EXPECT_EQ(reader.Read(CTaskFolder(taskRoot, QStringLiteral("t1")).HandOverPath()), kLaunch);

    // Changing also renames the task, so the hand-over has to be found in the folder of the new
    // name.
    ASSERT_EQ(store.ChangeTask(QStringLiteral("t1"), QStringLiteral("t2"), Daily()).kind, CTaskStore::Result::Done);
    EXPECT_EQ(reader.Read(CTaskFolder(taskRoot, QStringLiteral("t2")).HandOverPath()), kLaunch);

    // A hand-over that cannot be written takes the new task back.
    store.SetHandOverWriter([](const QString&, QString* error) {
        *error = QStringLiteral("磁盘已满");
        // The writer reports failure through both the result and the error text, and the store
        // passes that text on in its message.
        return false;
    });
    const CTaskStore::Result refused = store.AddTask(QStringLiteral("t3"), Daily());
    EXPECT_NE(refused.kind, CTaskStore::Result::Done);
    EXPECT_TRUE(refused.message.contains(QStringLiteral("磁盘已满"))) << refused.message.toStdString();
    // The folder of the refused task must be gone, so no task is left behind without a login.
    EXPECT_FALSE(QFileInfo::exists(CTaskFolder(taskRoot, QStringLiteral("t3")).Path()));
}

} // namespace
