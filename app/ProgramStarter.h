#pragma once
// Starts another program for the application's tool and editor commands, without a shell: the command text is
// split into a program and its arguments, a bare program name is looked up in the absolute folders of the
// search path only (never the current folder), and the program starts detached. What went wrong is told as
// the message the commands show.
#include <QString>
#include <QStringList>

class IProgramLauncher
{
public:
    virtual ~IProgramLauncher() = default;
    // Starts the program at the absolute path `program` detached; false when it did not start.
    virtual bool StartDetached(const QString& program, const QStringList& arguments) = 0;
};

// The launcher of the running program: QProcess.
class CProcessLauncher : public IProgramLauncher
{
public:
    bool StartDetached(const QString& program, const QStringList& arguments) override;
};

class CProgramStarter
{
public:
    // The outcome, as the id of the message that tells it (none when started).
    enum class Result {
        Started = 0,
        BadProgram = 62385,   // "执行文件无效": not an executable file, or it did not start
        FileNotFound = 62386, // "没有发现该文件"
        PathNotFound = 62387, // "文件路径名不正确": a relative path, or a folder that is not there
    };

    CProgramStarter(IProgramLauncher& launcher, QStringList searchFolders)
        : m_launcher(launcher), m_searchFolders(std::move(searchFolders))
    {
    }
    // The search folders of the environment's PATH.
    static CProgramStarter ForEnvironment(IProgramLauncher& launcher);

    // The absolute folders of a PATH value, in order: empty and relative entries (the current folder) dropped.
    static QStringList SearchFoldersOf(const QString& pathVariable);

    // `commandText` is a program and its arguments, quoted as a command line is (no shell reads it).
    Result Start(const QString& commandText) const;
    Result Start(const QString& program, const QStringList& arguments) const;

private:
    IProgramLauncher& m_launcher;
    QStringList m_searchFolders;
};
