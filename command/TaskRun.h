#pragma once
// One scheduled start of a task, around the run of its script: a start outside the task's dates, or while an
// earlier run still holds the folder, logs a line to the task log and ends with exit status 0; otherwise the
// run's start, end and exit status are recorded in the folder.
#include "command/TaskFolder.h"

#include <QDateTime>
#include <functional>

class CTaskRun
{
public:
    // Runs the script at the given path and gives the program's exit status.
    using ScriptRunner = std::function<int(const QString& scriptPath)>;
    using Clock = std::function<QDateTime()>;

    CTaskRun(CTaskFolder folder, Clock clock = {});

    // The exit status the program ends with.
    [[nodiscard]] int Run(const ScriptRunner& runScript);

    // The texts of the task log.
    static QString OutsideDatesLine(const QDateTime& now);
    static QString AlreadyRunningLine(const QDateTime& now);
    static QString MissingScheduleLine(const QDateTime& now);
    static QString RecordFailedLine(const QDateTime& now);

private:
    void Log(const QString& line) const;

    CTaskFolder m_folder;
    Clock m_clock;
};
