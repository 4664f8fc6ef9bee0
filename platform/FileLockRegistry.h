#pragma once
// The files this process holds open as compound files. A second open of the same file inside
// the process is refused here; between processes the file lock (flock) refuses it.
#include <QSet>
#include <QString>

#include <mutex>

class CFileLockRegistry
{
public:
    static CFileLockRegistry& Instance();

    // The key under which a path is registered: its canonical path, or the absolute path of a
    // file that does not exist yet.
    static QString KeyOf(const QString& path);

    // Registers `key`; false when it is registered already.
    [[nodiscard]] bool Claim(const QString& key);
    void Release(const QString& key);
    bool IsClaimed(const QString& key) const;

private:
    CFileLockRegistry() = default;

    mutable std::mutex m_Mutex;
    QSet<QString> m_Keys;
};
