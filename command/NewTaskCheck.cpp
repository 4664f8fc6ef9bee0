/*
 * Runs the checks in a fixed order and stops at the first refusal. Length and start time are only
 * questions through `ask`; a no to either gives a result with an empty message.
 */
#include "command/NewTaskCheck.h"

#include "command/TaskName.h"

const QString CNewTaskCheck::kEmptyName = QStringLiteral("请输入任务的名称!");
const QString CNewTaskCheck::kCutQuestion = QStringLiteral("任务名称因超出最大长度（115个字符）将被截断是否继续?");
const QString CNewTaskCheck::kBadName = QStringLiteral("任务名称包含特殊字符！");
const QString CNewTaskCheck::kExists = QStringLiteral("文件已存在，请更换文件名。");
const QString CNewTaskCheck::kStartQuestion = QStringLiteral("任务开始时间不晚于系统时间，任务可能不执行，是否继续？");

CNewTaskCheck::Result CNewTaskCheck::Check(QString& name, const QDateTime& start, const QDateTime& now,
                                           const Ask& ask, const Exists& exists)
{
    if (CTaskName::Validate(name) == CTaskName::Check::Empty)
        return {false, kEmptyName};
    if (CTaskName::Validate(name) == CTaskName::Check::TooLong) {
        if (!ask(kCutQuestion))
            return {};
        // The checks below see the shortened name, and the caller keeps it even when one of them
        // refuses.
        name = CTaskName::Shortened(name);
    }
    if (CTaskName::Validate(name) != CTaskName::Check::Ok)
        return {false, kBadName};
    if (exists(name))
        return {false, kExists};
    // Seconds are dropped: a start of 10:30:45 counts as 10:30:00 and already raises the question
    // at 10:30:10.
    const QDateTime startMinute(start.date(), QTime(start.time().hour(), start.time().minute()));
    if (startMinute <= now && !ask(kStartQuestion))
        return {};
    return {true, {}};
}
