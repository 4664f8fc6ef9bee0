#include "app/ScheduledTasksCommand.h"

#include "app/QtFileChoices.h"
#include "command/CrontabProgram.h"
#include "command/TaskFolder.h"
#include "command/TaskStore.h"
#include "dialogs/base/QtMessageBoxes.h"
#include "dialogs/format/TaskListDlg.h"
#include "model/GlobalServices.h"

#include <QCoreApplication>

namespace {

std::function<bool(const QString&, QString*)>& TaskHandOverWriter()
{
    static std::function<bool(const QString&, QString*)> writer;
    return writer;
}

} // namespace

void SetTaskHandOverWriter(std::function<bool(const QString& path, QString* error)> writer)
{
    TaskHandOverWriter() = std::move(writer);
}

void ShowScheduledTasks(QWidget* parent)
{
    const QString taskRoot = CTaskFolder::TaskRootOf(GlobalServices().GetWorkDir());
    CCrontabProgram crontab;
    CScheduledJob jobs(crontab, taskRoot);
    CTaskStore store(jobs, taskRoot, QCoreApplication::applicationFilePath());
    store.SetHandOverWriter(TaskHandOverWriter());
    CQtMessageBoxes messages(parent);
    CQtFileChoices files(parent);
    CTaskListDlg dialog(jobs, store, taskRoot, messages, &files, parent);
    if (dialog.CanShow())
        dialog.exec();
}
