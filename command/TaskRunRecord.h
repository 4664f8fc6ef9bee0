#pragma once
// What the scheduled start keeps of a task's runs in its folder: the run lock held while a run lasts (a second
// start meanwhile skips), and the last run's start, end and exit status.
#include "command/TaskFolder.h"
#include "command/TaskRunLock.h"

#include <QDateTime>
#include <memory>

class CTaskRunRecord
{
public:
    QDateTime started;
    QDateTime ended;
    bool finished = false;
    int exitCode = 0;

    static CTaskRunRecord Read(const CTaskFolder& folder);
    bool Write(const CTaskFolder& folder) const;

    // Whether another run holds the folder's run lock.
    static bool IsRunning(const CTaskFolder& folder);
    // The run lock, or null when another run holds it.
    static std::unique_ptr<CTaskRunLock> TryLockRun(const CTaskFolder& folder);
};
