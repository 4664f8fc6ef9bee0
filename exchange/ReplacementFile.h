#pragma once
// A file written for the user goes to a temporary file beside its target and replaces the target by a rename
// only when it is complete: a failure leaves the earlier file untouched and nothing half-written. For writers
// that take a path (dBASE tables, report files); QSaveFile serves those that write through a QIODevice.
#include <QString>

class CReplacementFile
{
public:
    // Reserves a temporary name in the folder of `target` ending in `suffix` (such as ".dbf"; the target's own
    // extension when empty).
    explicit CReplacementFile(const QString& target, const QString& suffix = QString());
    // Removes the temporary file unless Commit moved it.
    ~CReplacementFile();
    CReplacementFile(const CReplacementFile&) = delete;
    CReplacementFile& operator=(const CReplacementFile&) = delete;

    // Empty when no temporary name could be had (the folder is missing or not writable).
    const QString& TemporaryPath() const { return m_strTemporary; }
    // Renames the temporary file over the target; false when that fails (the target is then as it was).
    bool Commit();

private:
    QString m_strTarget;
    QString m_strTemporary;
    bool m_bCommitted = false;
};
