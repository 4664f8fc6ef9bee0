#include "app/startup/LaunchCommandLine.h"

#include "command/TaskFolder.h"
#include "command/TaskName.h"

#include <QDir>

namespace {

struct Backslashes
{
    qsizetype first = -1;
    qsizetype second = -1;
};

Backslashes FindBackslashes(const QString& text)
{
    Backslashes found;
    found.first = text.indexOf(u'\\');
    if (found.first >= 0)
        found.second = text.indexOf(u'\\', found.first + 1);
    return found;
}

} // namespace

bool CLaunchCommandLine::NeedsLaunchHandOver() const
{
    return !m_text.startsWith(QStringLiteral("-L{"));
}

QString CLaunchCommandLine::TaskName() const
{
    const Backslashes at = FindBackslashes(m_text);
    if (at.second < 0)
        return QString();
    const QString name = m_text.mid(at.first + 1, at.second - at.first - 1);
    return CTaskName::Validate(name) == CTaskName::Check::Ok ? name : QString();
}

QString CLaunchCommandLine::TaskBatchPath(const QString& workDir) const
{
    if (!NeedsLaunchHandOver())
        return QString();
    const QString name = TaskName();
    if (name.isEmpty())
        return QString();
    // Backslashes after the second one stay part of the one file name; a "/" would leave the task folder.
    const QString batch = m_text.mid(FindBackslashes(m_text).second + 1);
    if (batch.isEmpty() || batch.contains(u'/') || batch == QStringLiteral(".") || batch == QStringLiteral(".."))
        return QString();
    return QDir(CTaskFolder(CTaskFolder::TaskRootOf(workDir), name).Path()).filePath(batch);
}

bool CLaunchCommandLine::IsTaskStart() const
{
    return m_text.size() >= 2 && m_text.at(0) == u'-' && m_text.at(1) != u'L';
}

bool CLaunchCommandLine::IsShellCommand() const
{
    return m_text.startsWith(u'-') || m_text.startsWith(u'/');
}
