#pragma once
// A file for the user made by a writer that takes a path and creates the file itself (shapelib's dBASE tables,
// report files). The writer makes it in the private temporary folder; Commit copies it to the target through
// CReplacementFile, so a failure at any step leaves the earlier target untouched and nothing half-written.
#include <QString>

class CReplacementPath
{
public:
    // Reserves a path in the private temporary folder ending in `suffix` (such as ".dbf"; the target's own
    // extension when empty).
    explicit CReplacementPath(const QString& target, const QString& suffix = QString());
    // Removes the staged file.
    ~CReplacementPath();
    CReplacementPath(const CReplacementPath&) = delete;
    CReplacementPath& operator=(const CReplacementPath&) = delete;

    // Where the writer makes the file; empty when the private temporary folder is not to be had.
    const QString& TemporaryPath() const { return m_strTemporary; }
    // Puts the staged file in the target's place; false when that fails (the target is then as it was).
    bool Commit();

private:
    QString m_strTarget;
    QString m_strTemporary;
};
