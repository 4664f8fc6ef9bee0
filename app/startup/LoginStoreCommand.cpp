/*
 * Recognises the two store commands by their first argument, checks the rest and writes one user
 * or one account set to the login store. The arguments are checked before a password is asked or
 * the store is opened, so a mistyped command neither changes nor creates the file. Wrong syntax
 * prints the usage and returns its own exit code; a refused password or a failed write returns the
 * general failure code.
 */
#include "app/startup/LoginStoreCommand.h"

#include "app/startup/ErpLoginService.h"
#include "app/startup/LocalLoginStore.h"

namespace {

const QString kAddUser = QStringLiteral("--add-user");
const QString kAddAccountSet = QStringLiteral("--add-account-set");
const QString kUsage = QStringLiteral("用法: ZaqW --add-user 用户名 [--admin] [--right 任务号]...\n"
                                      "      ZaqW --add-account-set 账套号 账套名称 年度");
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 9999;

int Usage(QTextStream& errors)
{
    errors << kUsage << Qt::endl;
    return CLoginStoreCommand::kBadArguments;
}

} // namespace

bool CLoginStoreCommand::IsStoreCommand(const QStringList& arguments)
{
    return !arguments.isEmpty() && (arguments.first() == kAddUser || arguments.first() == kAddAccountSet);
}

int CLoginStoreCommand::Run(const QStringList& arguments, const QString& storePath,
                            const CPasswordReader::Reader& readPassword, bool asksTwice, QTextStream& errors)
{
    // value(0) gives an empty string for an empty list, so a call without arguments ends at the
    // usage text.
    if (arguments.value(0) == kAddUser)
        return AddUser(arguments, storePath, readPassword, asksTwice, errors);
    if (arguments.value(0) == kAddAccountSet)
        return AddAccountSet(arguments, storePath, errors);
    return Usage(errors);
}

int CLoginStoreCommand::AddUser(const QStringList& arguments, const QString& storePath,
                                const CPasswordReader::Reader& readPassword, bool asksTwice, QTextStream& errors)
{
    const QString name = arguments.value(1);
    // A leading dash means the name was left out: "--add-user --admin" is refused instead of
    // making a user called "--admin".
    if (name.isEmpty() || name.startsWith(u'-'))
        return Usage(errors);
    bool supervisor = false;
    QStringList rights {CErpLoginService::kLoginRight};
    // A right takes two places: in "--add-user li --right A1 --admin", i is 2 at "--right", the
    // inner step moves it to 3 for "A1", and the loop goes on at 4 with "--admin". A last
    // "--right" without an id falls through to the usage text.
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        if (arguments.at(i) == QStringLiteral("--admin"))
            supervisor = true;
        else if (arguments.at(i) == QStringLiteral("--right") && i + 1 < arguments.size() && !arguments.at(i + 1).isEmpty())
            rights.append(arguments.at(++i));
        else
            return Usage(errors);
    }
    const std::optional<QString> password = readPassword(QStringLiteral("用户%1的口令: ").arg(name));
    if (!password || password->isEmpty()) {
        errors << QStringLiteral("口令不能为空") << Qt::endl;
        return kFailed;
    }
    // An input that ends before the second answer gives none, which differs from the password and
    // counts as a mismatch.
    if (asksTwice && readPassword(QStringLiteral("再输入一次: ")) != password) {
        errors << QStringLiteral("两次输入的口令不一致") << Qt::endl;
        return kFailed;
    }
    CLocalLoginStore store(storePath);
    QString error;
    if (!store.Open(&error) || !store.AddUser(name, *password, supervisor, rights, &error)) {
        errors << QStringLiteral("不能写入登录库%1: %2").arg(storePath, error) << Qt::endl;
        return kFailed;
    }
    return kDone;
}

int CLoginStoreCommand::AddAccountSet(const QStringList& arguments, const QString& storePath, QTextStream& errors)
{
    bool isNumber = false;
    const int year = arguments.value(3).toInt(&isNumber);
    // The size is tested first because at(1) and at(2) need those entries to exist. The years 1900
    // and 9999 themselves pass.
    if (arguments.size() != 4 || arguments.at(1).isEmpty() || arguments.at(2).isEmpty() || !isNumber ||
        year < kFirstYear || year > kLastYear)
        return Usage(errors);
    CLocalLoginStore store(storePath);
    QString error;
    if (!store.Open(&error) || !store.AddAccountSet(arguments.at(1), arguments.at(2), year, &error)) {
        errors << QStringLiteral("不能写入登录库%1: %2").arg(storePath, error) << Qt::endl;
        return kFailed;
    }
    return kDone;
}
