#pragma once
// The program's logical command line, formed once by `main`: a portal start passes the launch string itself
// ("-L{..."), a scheduled task passes "-\<task>\<batch file>" and the launch string comes from the task's
// hand-over file.
#include <QString>

class CLaunchCommandLine
{
public:
    explicit CLaunchCommandLine(QString text) : m_text(std::move(text)) {}

    const QString& Text() const { return m_text; }
    // The command line does not begin with "-L{" (exact case): the launch string is a task's hand-over.
    bool NeedsLaunchHandOver() const;
    // The text between the first and the second backslash when it is one plain folder name; empty otherwise.
    QString TaskName() const;
    // <work>/task/<task>/<everything after the second backslash> for a task start; empty otherwise.
    QString TaskBatchPath(const QString& workDir) const;
    // "-" and a second character other than "L": a scheduled task's start.
    bool IsTaskStart() const;
    // Begins with "-" or "/": the command line is a shell command, not a file to open.
    bool IsShellCommand() const;

private:
    QString m_text;
};
