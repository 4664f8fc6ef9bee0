#pragma once
// The program's commands that fill the local login store:
//   --add-user NAME [--admin] [--right ID]...   a user with the right to run the program ("MR0151") and
//                                               the rights named; the password is asked (twice on a terminal)
//   --add-account-set ID NAME YEAR              an account set and one of its years
#include "app/startup/PasswordReader.h"

#include <QStringList>
#include <QTextStream>

class CLoginStoreCommand
{
public:
    static constexpr int kDone = 0;
    static constexpr int kFailed = 1;
    static constexpr int kBadArguments = 2;

    // `arguments` without the program name.
    static bool IsStoreCommand(const QStringList& arguments);
    static int Run(const QStringList& arguments, const QString& storePath, const CPasswordReader::Reader& readPassword,
                   bool asksTwice, QTextStream& errors);

private:
    static int AddUser(const QStringList& arguments, const QString& storePath,
                       const CPasswordReader::Reader& readPassword, bool asksTwice, QTextStream& errors);
    static int AddAccountSet(const QStringList& arguments, const QString& storePath, QTextStream& errors);
};
