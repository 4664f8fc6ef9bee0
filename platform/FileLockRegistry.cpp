#include "platform/FileLockRegistry.h"

#include <QFileInfo>

CFileLockRegistry& CFileLockRegistry::Instance()
{
    static CFileLockRegistry registry;
    return registry;
}

QString CFileLockRegistry::KeyOf(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

bool CFileLockRegistry::Claim(const QString& key)
{
    const std::lock_guard<std::mutex> guard(m_Mutex);
    if (m_Keys.contains(key))
        return false;
    m_Keys.insert(key);
    return true;
}

void CFileLockRegistry::Release(const QString& key)
{
    const std::lock_guard<std::mutex> guard(m_Mutex);
    m_Keys.remove(key);
}

bool CFileLockRegistry::IsClaimed(const QString& key) const
{
    const std::lock_guard<std::mutex> guard(m_Mutex);
    return m_Keys.contains(key);
}
