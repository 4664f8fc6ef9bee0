#pragma once
// The lock of a settings or output file that two programs read, change and write again (the list file of the
// audit-office interface, the description and XML files of the audit exports): a lock file beside it,
// "<file>.lock", held for one change. A lock left by a program that died is taken over.
#include <QLockFile>
#include <QString>

#include <memory>

class CAuditFileLock
{
public:
    // How long a change waits for the other program to finish its own.
    static constexpr int kWaitMilliseconds = 10000;

    explicit CAuditFileLock(const QString& path);
    ~CAuditFileLock();
    CAuditFileLock(const CAuditFileLock&) = delete;
    CAuditFileLock& operator=(const CAuditFileLock&) = delete;

    // False when the other program kept the file past the wait (the change then goes on unguarded, as a
    // program without the lock would).
    bool IsLocked() const { return m_bLocked; }

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_bLocked = false;
};
