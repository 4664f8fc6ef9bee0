// The scheduled tasks' dialogs: a task's report list, adding a task.
#include "command/RecalcScript.h"
#include "dialogs/format/AddTaskDlg.h"
#include "dialogs/format/RecalcListDlg.h"
#include "tests/screenshots/DialogPicture.h"
#include "tests/screenshots/ScreenshotRegistry.h"

#include <QTemporaryDir>

namespace {
// The pictures touch no crontab.
class FakeShotCrontab : public ICrontab
{
public:
    Outcome Read(QByteArray& table) override
    {
        table.clear();
        return {};
    }
    Outcome Write(const QByteArray&) override { return {}; }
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
    CAddTaskDlg dialog(store, SilentMessages(), [] { return QDateTime(QDate(2024, 5, 6), QTime(8, 30)); });
    NewTaskFields fields = dialog.Fields();
    fields.frequencyIndex = 1;
    fields.name = QStringLiteral("月报重算");
    dialog.SetFields(fields);
    return DialogPicture(dialog);
}
