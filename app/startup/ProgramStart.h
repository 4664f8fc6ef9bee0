#pragma once
// What the program's arguments ask for, decided once by `main` before anything else starts:
//   (none), FILE                   a desktop start: the login dialog composes the launch string
//   -L{...}, |GL|..., ...GDP?...   the launch string as given (a password in it is warned about)
//   --launch-stdin                 the launch string read from standard input
//   --launch-file PATH             the launch string in PATH, the user's own private file
//   --add-user ..., --add-account-set ...   the login store's commands
//   --register-desktop             the desktop entry and the report file type
//   -<anything else>               the headless batch road (a batch file or a scheduled task)
// "--unattended" anywhere makes every message box answer itself.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

struct ProgramStart
{
    enum class Kind { Desktop, Launch, StoreCommand, RegisterDesktop, Headless, BadArguments };

    Kind kind = Kind::Desktop;
    QString launchString;     // Launch
    QString file;             // Desktop: the file to open after the login
    QStringList arguments;    // the arguments without the program name and "--unattended"
    bool unattended = false;
    QString warning;          // said on standard error, the start goes on
    QString error;            // BadArguments

    // `readStandardInput` gives the whole standard input.
    static ProgramStart Classify(const QStringList& arguments, const std::function<QByteArray()>& readStandardInput);
    static const QString kPasswordWarning;
};
