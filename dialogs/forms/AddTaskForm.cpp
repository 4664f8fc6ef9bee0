#include "dialogs/forms/AddTaskForm.h"

#include "command/NewTaskCheck.h"
#include "dialogs/forms/MessageSeam.h"

CAddTaskForm::CAddTaskForm(CTaskStore& store, IMessageSeam& messages, Clock clock)
    : m_store(store), m_messages(messages), m_clock(std::move(clock))
{
    if (!m_clock)
        m_clock = [] { return QDateTime::currentDateTime(); };
}

NewTaskFields CAddTaskForm::InitialFields() const
{
    const QDateTime now = m_clock();
    NewTaskFields fields;
    fields.startDate = now.date();
    fields.startTime = QTime(now.time().hour(), now.time().minute());
    fields.endDate = now.date();
    return fields;
}

TaskTrigger CAddTaskForm::TriggerOf(const NewTaskFields& fields)
{
    TaskTrigger trigger;
    trigger.start = QDateTime(fields.startDate, QTime(fields.startTime.hour(), fields.startTime.minute()));
    trigger.end = fields.hasEnd ? fields.endDate : QDate();
    trigger.frequency = qBound(0, fields.frequencyIndex, 3) + 1;
    return trigger;
}

bool CAddTaskForm::Confirm(NewTaskFields& fields, QString* instructions)
{
    const TaskTrigger trigger = TriggerOf(fields);
    const CNewTaskCheck::Result check = CNewTaskCheck::Check(
        fields.name, trigger.start, m_clock(), [this](const QString& question) { return m_messages.AskYes(question); },
        [this](const QString& name) { return m_store.TaskExists(name); });
    if (!check.accepted) {
        if (!check.message.isEmpty())
            m_messages.Tell(check.message);
        return false;
    }
    const CTaskStore::Result made = m_store.AddTask(fields.name, trigger);
    if (made.kind == CTaskStore::Result::Failed) {
        m_messages.Tell(made.message);
        return false;
    }
    if (instructions)
        *instructions = made.instructions;
    return true;
}
