/*
 * Turns a task name into the paths below the task root, and lists, creates and removes task
 * folders. The path methods only build text; the disk is touched by ListNames, Exists, Create and
 * Remove. The constructor takes the name as given, while listing, removal and the parsing of a run
 * argument put it through CTaskName::Validate.
 */
#include "command/TaskFolder.h"

#include "command/TaskName.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {

const QString kScriptFile = QStringLiteral("recalculation.shl");

// With mustBeNew false an existing folder is accepted, as for the shared task root; with true it
// is an error, as for a task's own folder. `error` must not be null.
bool MakePrivateFolder(const QString& path, bool mustBeNew, QString* error)
{
    QDir dir;
    // exists() follows links and is false for a dangling one, so links are tested for separately.
    if (QFileInfo(path).isSymLink() || (QFileInfo::exists(path) && !QFileInfo(path).isDir())) {
        *error = QStringLiteral("不是文件夹：") + path;
        return false;
    }
    if (QFileInfo::exists(path)) {
        if (!mustBeNew)
            return true;
        *error = QStringLiteral("文件已存在，请更换文件名。");
        return false;
    }
    // The mode is given to mkdir itself, so the folder never exists with wider rights. mkdir makes
    // one level only, which is why Create makes the root first.
    if (!dir.mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        *error = QStringLiteral("无法创建文件夹：") + path;
        return false;
    }
    return true;
}

} // namespace

CTaskFolder::CTaskFolder(const QString& taskRoot, const QString& name) : m_taskRoot(taskRoot), m_name(name) {}

QString CTaskFolder::TaskRootOf(const QString& workDir)
{
    return QDir(workDir).filePath(QStringLiteral("task"));
}

QStringList CTaskFolder::ListNames(const QString& taskRoot)
{
    QStringList names;
    const QFileInfoList entries =
        QDir(taskRoot).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Writable,
                                     QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (CTaskName::Validate(entry.fileName()) == CTaskName::Check::Ok)
            names.append(entry.fileName());
    }
    return names;
}

QString CTaskFolder::Path() const
{
    return QDir(m_taskRoot).filePath(m_name);
}

QString CTaskFolder::ScriptPath() const
{
    return QDir(Path()).filePath(kScriptFile);
}

QString CTaskFolder::HandOverPath() const
{
    return QDir(Path()).filePath(QStringLiteral("J4Login.log"));
}

QString CTaskFolder::BoundsPath() const
{
    return QDir(Path()).filePath(QStringLiteral("schedule.ini"));
}

QString CTaskFolder::LogPath() const
{
    return QDir(Path()).filePath(QStringLiteral("task.log"));
}

QString CTaskFolder::RunRecordPath() const
{
    return QDir(Path()).filePath(QStringLiteral("lastrun.ini"));
}

QString CTaskFolder::RunLockPath() const
{
    return QDir(Path()).filePath(QStringLiteral("run.lock"));
}

bool CTaskFolder::Exists() const
{
    const QFileInfo info(Path());
    // A dangling link also occupies the name, though exists() reports false for it.
    return info.exists() || info.isSymLink();
}

bool CTaskFolder::Create(QString* error) const
{
    return MakePrivateFolder(m_taskRoot, false, error) && MakePrivateFolder(Path(), true, error);
}

bool CTaskFolder::Remove(QString* error) const
{
    const QFileInfo info(Path());
    // The name is validated because an empty one would make Path() the task root itself, and ".."
    // its parent, and the removal below is recursive.
    if (CTaskName::Validate(m_name) != CTaskName::Check::Ok || info.isSymLink() || !info.isDir()) {
        *error = QStringLiteral("无法删除：") + Path();
        return false;
    }
    // QDir::removeRecursively removes links without following them.
    if (!QDir(Path()).removeRecursively()) {
        *error = QStringLiteral("无法删除：") + Path();
        return false;
    }
    return true;
}

QString CTaskFolder::RunArgument(const QString& name)
{
    return QStringLiteral("-\\") + name + QLatin1Char('\\') + kScriptFile;
}

QString CTaskFolder::NameFromRunArgument(const QString& argument)
{
    // "-\night\recalculation.shl" splits into "-", "night" and the script name. Validate forbids
    // backslashes in names, so a valid name always gives exactly three fields.
    const QStringList fields = argument.split(QLatin1Char('\\'));
    if (fields.size() != 3 || fields.at(0) != QStringLiteral("-") ||
        fields.at(2).compare(kScriptFile, Qt::CaseInsensitive) != 0)
        return {};
    return CTaskName::Validate(fields.at(1)) == CTaskName::Check::Ok ? fields.at(1) : QString();
}
