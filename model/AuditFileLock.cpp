/*
 * Waits up to ten seconds for the lock, then unlocks only if it succeeded.
 */
#include "model/AuditFileLock.h"

CAuditFileLock::CAuditFileLock(const QString& path) : m_lock(std::make_unique<QLockFile>(path + QStringLiteral(".lock")))
{
    m_bLocked = m_lock->tryLock(kWaitMilliseconds);
}

CAuditFileLock::~CAuditFileLock()
{
    if (m_bLocked)
        m_lock->unlock();
}
