/*
 * Resolves a program name to an absolute path, checks that it is an executable file and passes it
 * to the launcher. Each failure on the way maps to its own Result, so callers can show the
 * matching message.
 */
#include "app/ProgramStarter.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

bool CProcessLauncher::StartDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

CProgramStarter CProgramStarter::ForEnvironment(IProgramLauncher& launcher)
{
    return CProgramStarter(launcher, SearchFoldersOf(QProcessEnvironment::systemEnvironment().value(u"PATH"_qs)));
}

// With ":" as the separator, "/usr/bin::.:/opt/bin" gives "/usr/bin" and "/opt/bin".
QStringList CProgramStarter::SearchFoldersOf(const QString& pathVariable)
{
    QStringList folders;
    for (const QString& entry : pathVariable.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(entry))
            folders.push_back(entry);
    }
    return folders;
}

// An empty or blank command text has no words and counts as a file not found.
CProgramStarter::Result CProgramStarter::Start(const QString& commandText) const
{
    QStringList words = QProcess::splitCommand(commandText);
    if (words.isEmpty())
        return Result::FileNotFound;
    const QString program = words.takeFirst();
    return Start(program, words);
}

CProgramStarter::Result CProgramStarter::Start(const QString& program, const QStringList& arguments) const
{
    QString path;
    // A slash marks a path, which skips the folder search. "./tool" is PathNotFound because it is
    // relative; an absolute path in an existing folder with no such file is FileNotFound.
    if (program.contains(u'/')) {
        const QFileInfo file(program);
        if (file.isRelative() || !file.absoluteDir().exists())
            return Result::PathNotFound;
        if (!file.exists())
            return Result::FileNotFound;
        path = file.absoluteFilePath();
    } else {
        path = QStandardPaths::findExecutable(program, m_searchFolders);
        if (path.isEmpty())
            return Result::FileNotFound;
    }
    const QFileInfo file(path);
    // A path given with a slash may name a folder or a file without execute permission; both stop
    // here.
    if (!file.isFile() || !file.isExecutable())
        return Result::BadProgram;
    return m_launcher.StartDetached(path, arguments) ? Result::Started : Result::BadProgram;
}
