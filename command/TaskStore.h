#pragma once
// Adding, renaming and deleting whole tasks: the task folder, its script and its crontab job go together, and a
// step that fails takes back what the steps before it made.
#include "command/ScheduledJob.h"
#include "command/TaskTrigger.h"

#include <QString>

#include <functional>

class CTaskStore
{
public:
    struct Result
    {
        enum Kind { Done, InstructionsWritten, Failed } kind = Done;
        QString message;     // what to show when it failed
        QString instructions; // the instruction file written when the crontab cannot be used
    };

    static const QString kWriteRefused;

    // Writes the login hand-over of a task at the path given; false with the error text.
    using HandOverWriter = std::function<bool(const QString& path, QString* error)>;

    // `program` is our executable, which the job starts.
    CTaskStore(CScheduledJob& jobs, QString taskRoot, QString program);

    // With a writer, a task that is added or changed gets the login hand-over of the program's own login.
    void SetHandOverWriter(HandOverWriter writer) { m_writeHandOver = std::move(writer); }

    // Makes the folder with an empty script and the job. Without a usable crontab (none installed, or the user
    // not permitted) the folder stays and an instruction file with the line to add is written instead.
    Result AddTask(const QString& name, const TaskTrigger& trigger);
    // Renames the folder and moves the job with its argument; the old task stays as it was on failure.
    Result RenameTask(const QString& oldName, const QString& newName);
    // Gives the task `oldName` the name `newName` (when it differs) and `trigger`.
    Result ChangeTask(const QString& oldName, const QString& newName, const TaskTrigger& trigger);
    // The trigger the task's folder keeps; false when it keeps none.
    bool ReadTrigger(const QString& name, TaskTrigger& trigger) const;
    // Removes the job and the task's own folder.
    Result DeleteTask(const QString& name);

    // Whether a task folder or a job of that name exists.
    [[nodiscard]] bool TaskExists(const QString& name);

    // The instruction file's text for the task `name`.
    QString InstructionText(const QString& name, const TaskTrigger& trigger) const;

private:
    quint32 CreateJob(const QString& name, const TaskTrigger& trigger, bool failIfExists = true);
    Result Refused(const QString& reason) const;

    CScheduledJob& m_jobs;
    QString m_taskRoot;
    QString m_program;
    HandOverWriter m_writeHandOver;
};
