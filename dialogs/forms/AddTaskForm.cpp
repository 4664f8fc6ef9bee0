/*
 * Turns the add-task fields into a trigger and back, and makes or changes tasks in the store.
 * Confirm and ConfirmChange take the same path: Check may ask and refuse, then the store is
 * called, and a failed result is told before false goes back.
 */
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
    // One clock reading serves both dates and the time, so they cannot fall on two sides of
    // midnight. Seconds are dropped: 14:05:37 becomes 14:05.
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
    // List index 0 to 3 becomes frequency 1 to 4; an index of -1 is raised to 0 and gives 1.
    // FieldsOf reverses this.
    trigger.frequency = qBound(0, fields.frequencyIndex, 3) + 1;
    return trigger;
}

bool CAddTaskForm::Check(NewTaskFields& fields, const QString& ownName)
{
    // The clock is read again here, so the start is checked against the time of OK, not of
    // opening. The task's own name is exempt from the taken test, so a changed task can keep it.
    const CNewTaskCheck::Result check = CNewTaskCheck::Check(
        fields.name, TriggerOf(fields).start, m_clock(),
        [this](const QString& question) { return m_messages.AskYes(question); },
        [this, &ownName](const QString& name) { return name != ownName && m_store.TaskExists(name); });
    // An empty message refuses in silence.
    if (!check.accepted && !check.message.isEmpty())
        m_messages.Tell(check.message);
    return check.accepted;
}

NewTaskFields CAddTaskForm::FieldsOf(const QString& name) const
{
    NewTaskFields fields = InitialFields();
    fields.name = name;
    TaskTrigger trigger;
    // Without a stored trigger the defaults stay, with just the name filled in.
    if (!m_store.ReadTrigger(name, trigger))
        return fields;
    fields.startDate = trigger.start.date();
    fields.startTime = trigger.start.time();
    fields.hasEnd = trigger.end.isValid();
    if (fields.hasEnd)
        fields.endDate = trigger.end;
    fields.frequencyIndex = qBound(1, trigger.frequency, 4) - 1;
    return fields;
}

bool CAddTaskForm::ConfirmChange(const QString& oldName, NewTaskFields& fields)
{
    if (!Check(fields, oldName))
        return false;
    const CTaskStore::Result changed = m_store.ChangeTask(oldName, fields.name, TriggerOf(fields));
    if (changed.kind == CTaskStore::Result::Failed) {
        m_messages.Tell(changed.message);
        return false;
    }
    return true;
}

bool CAddTaskForm::Confirm(NewTaskFields& fields, QString* instructions)
{
    const TaskTrigger trigger = TriggerOf(fields);
    if (!Check(fields, QString()))
        return false;
    const CTaskStore::Result made = m_store.AddTask(fields.name, trigger);
    if (made.kind == CTaskStore::Result::Failed) {
        m_messages.Tell(made.message);
        return false;
    }
    if (instructions)
        *instructions = made.instructions;
    return true;
}
