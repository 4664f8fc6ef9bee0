#pragma once
// The folder of one scheduled recalculation task, "<work dir>/task/<name>/" (mode 0700): its recalculation
// script, the login hand-over, the run's time bounds and the record the scheduled start keeps of its runs.
#include <QString>
#include <QStringList>

class CTaskFolder
{
public:
    // `taskRoot` is the work directory's "task" folder.
    CTaskFolder(const QString& taskRoot, const QString& name);

    static QString TaskRootOf(const QString& workDir);
    // The names of the task folders under `taskRoot`: writable folders, not hidden, no links.
    static QStringList ListNames(const QString& taskRoot);

    QString Name() const { return m_name; }
    QString Path() const;
    QString ScriptPath() const;
    QString HandOverPath() const;
    QString BoundsPath() const;
    QString LogPath() const;
    QString RunRecordPath() const;
    QString RunLockPath() const;
    bool Exists() const;

    // Makes the task root when missing and this folder (not when it exists already), both mode 0700. False
    // with `error` set on failure.
    bool Create(QString* error) const;
    // Removes this folder and everything in it; links inside are removed, never followed. A folder that is
    // itself a link or lies outside the task root is refused.
    bool Remove(QString* error) const;

    // The argument the scheduled start passes: "-\<name>\recalculation.shl".
    static QString RunArgument(const QString& name);
    // The task name a run argument names, or an empty text when it is not a task run's argument.
    static QString NameFromRunArgument(const QString& argument);

private:
    QString m_taskRoot;
    QString m_name;
};
