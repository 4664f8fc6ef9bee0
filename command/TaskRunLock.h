#pragma once
// The lock a task's run holds on its folder's "run.lock". It is an flock on an open file, so the system drops
// it when the run's process ends, however it ends: a crashed run never leaves its task "running".
#include <QString>

class CTaskRunLock
{
public:
    // Takes the lock without waiting; Held() tells whether it was had.
    explicit CTaskRunLock(const QString& path);
    ~CTaskRunLock();
    CTaskRunLock(const CTaskRunLock&) = delete;
    CTaskRunLock& operator=(const CTaskRunLock&) = delete;

    bool Held() const { return m_fd >= 0; }

    // Whether some run holds the lock at `path` now.
    static bool IsHeld(const QString& path);

private:
    int m_fd = -1;
};
