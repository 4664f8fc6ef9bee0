#pragma once
// What the add-task dialog ("增加任务") does on OK: the checks of the name and the start, with their questions,
// then the task's folder and job. A refusal is told and the dialog stays open.
#include "command/TaskStore.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <functional>

class IMessageSeam;

struct NewTaskFields
{
    QDate startDate;
    QTime startTime;
    bool hasEnd = false;
    QDate endDate;
    int frequencyIndex = 0; // "一次性", "每天", "每周", "每月"
    QString name;
};

class CAddTaskForm
{
public:
    using Clock = std::function<QDateTime()>;

    CAddTaskForm(CTaskStore& store, IMessageSeam& messages, Clock clock = {});

    // The fields a new dialog starts with: now, no end, once.
    NewTaskFields InitialFields() const;
    // True when the task was made; `fields.name` is cut when the user agreed to it. `instructions` gets the
    // instruction file to open when the crontab could not be used.
    bool Confirm(NewTaskFields& fields, QString* instructions);

    // The fields of the task `name` as it is scheduled.
    NewTaskFields FieldsOf(const QString& name) const;
    // Edit mode: gives the task `oldName` the fields' name and times; the same checks as a new task's, where
    // the task's own name does not count as taken.
    bool ConfirmChange(const QString& oldName, NewTaskFields& fields);

    static TaskTrigger TriggerOf(const NewTaskFields& fields);

private:
    bool Check(NewTaskFields& fields, const QString& ownName);

    CTaskStore& m_store;
    IMessageSeam& m_messages;
    Clock m_clock;
};
