// The scheduled tasks' dialogs: the task list, a task's report list, adding a task.
#include "command/RecalcScript.h"
#include "dialogs/format/AddTaskDlg.h"
#include "dialogs/format/RecalcListDlg.h"
#include "dialogs/format/TaskListDlg.h"
#include "command/TaskFolder.h"
#include "command/TaskRunRecord.h"
#include "tests/screenshots/DialogPicture.h"
#include "tests/screenshots/ScreenshotRegistry.h"

#include <QTemporaryDir>

namespace {
// The pictures touch no crontab.
class FakeShotCrontab : public ICrontab
{
public:
    // Every read gives an empty table, whatever the caller's buffer held before. With Write
    // dropping its argument, a job added through this fake would not be found again.
    Outcome Read(QByteArray& table) override
    {
        table.clear();
        return {};
    }
    Outcome Write(const QByteArray&) override { return {}; }
};
// A crontab kept in memory for the list's picture.
class FakeMemoryCrontab : public ICrontab
{
public:
    // The next Read returns exactly what the last Write kept, so a second task added through the
    // same object starts from a table that holds the first.
    Outcome Read(QByteArray& table) override
    {
        table = m_table;
        return {};
    }
    Outcome Write(const QByteArray& table) override
    {
        m_table = table;
        return {};
    }

private:
    QByteArray m_table;
};
} // namespace

ZAQ_SCREENSHOT("dialog-recalc-list.png",
               "重算报表列表: two report paths in the list, 增加 and 删除 at its right, 确定 and 取消 below")
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recalculation.shl"));
    CRecalcScript script;
    script.Add(QStringLiteral("/home/u/报表/2024年5月资产负债表.rep"));
    script.Add(QStringLiteral("/home/u/报表/利润表.rep"));
    // The list goes to disk before the dialog is made, because the dialog receives the path and
    // not the script.
    script.Save(path);
    CRecalcListDlg dialog(path, SilentMessages(), nullptr);
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-add-task.png",
               "增加任务: start 2024-05-06 08:30, 结束日期 unticked (its date greyed), 每天 chosen, name 月报重算")
{
    QTemporaryDir dir;
    FakeShotCrontab crontab;
    CScheduledJob jobs(crontab, dir.path());
    CTaskStore store(jobs, dir.path(), QStringLiteral("/opt/zaq/zaqw"));
    // A fixed clock keeps the start date and time in the picture the same on every run.
    CAddTaskDlg dialog(store, SilentMessages(), [] { return QDateTime(QDate(2024, 5, 6), QTime(8, 30)); });
    // The fields are read first and only two are changed, so the others keep what the dialog
    // itself set, such as the start taken from the clock.
    NewTaskFields fields = dialog.Fields();
    fields.frequencyIndex = 1;
    fields.name = QStringLiteral("月报重算");
    dialog.SetFields(fields);
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-task-list.png",
               "报表定时重算计划任务: tasks 月报 (计算完毕！ with its last run), 周报 (无, next run to come), the four "
               "columns, 增加 删除 需要重算的报表 on the left and 关闭 on the right")
{
    QTemporaryDir dir;
    FakeMemoryCrontab crontab;
    // Noon on 10 May lies between the two tasks: the daily one has been due since 6 May at 08:30,
    // the weekly one starts only on 15 May at 07:00.
    const QDateTime now(QDate(2024, 5, 10), QTime(12, 0));
    CScheduledJob jobs(crontab, dir.path(), [now] { return now; });
    CTaskStore store(jobs, dir.path(), QStringLiteral("/opt/zaq/zaqw"));
    TaskTrigger daily;
    daily.start = QDateTime(QDate(2024, 5, 6), QTime(8, 30));
    daily.frequency = TaskTrigger::Daily;
    store.AddTask(QStringLiteral("月报"), daily);
    TaskTrigger weekly;
    weekly.start = QDateTime(QDate(2024, 5, 15), QTime(7, 0));
    weekly.frequency = TaskTrigger::Weekly;
    store.AddTask(QStringLiteral("周报"), weekly);
    // The run record is written by hand, since no task runs here: started at 08:30:01, ended 12
    // seconds later at 08:30:13. It must be in the task's folder before the dialog below is built.
    // The weekly task gets no record and so shows no result.
    CTaskRunRecord record;
    record.started = QDateTime(QDate(2024, 5, 10), QTime(8, 30, 1));
    record.ended = record.started.addSecs(12);
    record.finished = true;
    record.Write(CTaskFolder(dir.path(), QStringLiteral("月报")));
    CTaskListDlg dialog(jobs, store, dir.path(), SilentMessages(), nullptr);
    return DialogPicture(dialog);
}
