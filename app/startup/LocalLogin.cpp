#include "app/startup/LocalLogin.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <functional>

const QString CLocalLogin::kWrongCredentials = QStringLiteral("用户名或口令错误");

namespace {

// An object whose members are a table of handlers by name.
class CMemberTable : public ILoginObject
{
public:
    using Getter = std::function<LoginCall()>;
    using Putter = std::function<LoginCall(const QVariant&)>;
    using Method = std::function<LoginCall(QVariantList&)>;

    bool HasMember(const QString& member) const override
    {
        return m_getters.contains(member) || m_putters.contains(member) || m_methods.contains(member);
    }
    LoginCall Get(const QString& member) override
    {
        const auto found = m_getters.constFind(member);
        return found == m_getters.cend() ? LoginCall::Missing() : (*found)();
    }
    LoginCall Put(const QString& member, const QVariant& value) override
    {
        const auto found = m_putters.constFind(member);
        return found == m_putters.cend() ? LoginCall::Missing() : (*found)(value);
    }
    LoginCall Invoke(const QString& member, QVariantList& arguments) override
    {
        const auto found = m_methods.constFind(member);
        return found == m_methods.cend() ? LoginCall::Missing() : (*found)(arguments);
    }

protected:
    void Text(const char* name, std::function<QString()> read)
    {
        m_getters.insert(QString::fromLatin1(name), [read] { return LoginCall::Ok(read()); });
    }

    QHash<QString, Getter> m_getters;
    QHash<QString, Putter> m_putters;
    QHash<QString, Method> m_methods;
};

QString Argument(const QVariantList& arguments, int at)
{
    return arguments.value(at).toString();
}

class CLocalFrameworkLogin : public CMemberTable
{
public:
    explicit CLocalFrameworkLogin(CLocalLogin& login)
    {
        m_putters.insert(QStringLiteral("LanguageID"), [&login](const QVariant& code) {
            login.SetLanguage(code.toString().isEmpty() ? QStringLiteral("ZH-CN") : code.toString().toUpper());
            return LoginCall::Ok();
        });
        // login(subsystem, user id, password, server, date text, data source, "")
        m_methods.insert(QStringLiteral("login"), [this, &login](QVariantList& arguments) {
            const auto user = login.Store().CheckPassword(Argument(arguments, 1), Argument(arguments, 2));
            m_error = user ? QString() : CLocalLogin::kWrongCredentials;
            if (user)
                m_token = login.IssueToken(*user);
            return LoginCall::Ok(bool(user));
        });
        m_methods.insert(QStringLiteral("SubLogin"), [](QVariantList&) { return LoginCall::Ok(); });
        m_methods.insert(QStringLiteral("SubLogOut"), [](QVariantList&) { return LoginCall::Ok(); });
        m_methods.insert(QStringLiteral("GetTaskID"), [this](QVariantList& arguments) {
            return LoginCall::Ok(m_token.isEmpty() ? QString() : Argument(arguments, 0));
        });
        Text("userToken", [this] { return m_token; });
        Text("errdescript", [this] { return m_error; });
    }

private:
    QString m_token;
    QString m_error;
};

class CLocalAccountLogin : public CMemberTable
{
public:
    explicit CLocalAccountLogin(CLocalLogin& login)
        : m_login(login)
    {
        m_getters.insert(QStringLiteral("LanguageID"), [] { return LoginCall::Ok(0); });
        m_methods.insert(QStringLiteral("ConstructLogin"), [this](QVariantList& arguments) {
            m_tokenUser = m_login.UserOfToken(Argument(arguments, 0));
            return LoginCall::Ok(m_tokenUser.has_value());
        });
        m_putters.insert(QStringLiteral("TaskId"), [](const QVariant&) { return LoginCall::Ok(); });
        // login(subsystem, data source, year, user id, password, date text, server)
        m_methods.insert(QStringLiteral("login"), [this](QVariantList& arguments) { return Login(arguments); });
        m_getters.insert(QStringLiteral("LogState"), [this] { return LoginCall::Ok(m_user ? 1 : 0); });
        Text("ShareString", [this] { return m_share; });
        Text("LanguageRegion", [this] { return m_login.Language(); });
        Text("CUserId", [this] { return m_user ? m_user->id : QString(); });
        Text("CUserName", [this] { return m_user ? m_user->id : QString(); });
        Text("DataSource", [this] { return m_dataSource; });
        Text("CUserPassWord", [this] { return m_password; });
        Text("CServer", [this] { return m_server; });
        Text("CAcc_Id", [this] { return m_accountSet.number; });
        Text("CaccName", [this] { return m_accountSet.name; });
        Text("CIYear", [this] { return m_accountSet.year ? QString::number(m_accountSet.year) : QString(); });
        Text("TkDbName", [this] { return m_login.Store().ConnectionText(); });
        m_getters.insert(QStringLiteral("IsAdmin"), [this] { return LoginCall::Ok(m_user && m_user->supervisor); });
        m_getters.insert(QStringLiteral("CurDate"), [this] { return LoginCall::Ok(m_date); });
        m_methods.insert(QStringLiteral("TaskExec"), [this](QVariantList& arguments) {
            return LoginCall::Ok(m_user && m_login.Store().HasRight(m_user->id, Argument(arguments, 0)));
        });
        m_methods.insert(QStringLiteral("ShutDown"), [this](QVariantList&) {
            m_user.reset();
            return LoginCall::Ok();
        });
    }

private:
    LoginCall Login(const QVariantList& arguments)
    {
        m_user.reset();
        const QString userId = Argument(arguments, 3);
        const auto user = m_login.Store().CheckPassword(userId, Argument(arguments, 4));
        if (!user || (m_tokenUser && m_tokenUser->id != userId)) {
            m_share = CLocalLogin::kWrongCredentials;
            return LoginCall::Ok(false);
        }
        const QString number = Argument(arguments, 1);
        const int year = Argument(arguments, 2).toInt();
        if (!m_login.Store().ListsAccountSets()) {
            m_accountSet = {CLocalLoginStore::kDefaultAccountSet, QString(), year ? year : QDate::currentDate().year()};
        } else if (const auto found = m_login.Store().FindAccountSet(number, year)) {
            m_accountSet = *found;
        } else {
            m_share = QStringLiteral("账套[%1]%2不存在").arg(number, year ? QStringLiteral("%1年度").arg(year) : QString());
            return LoginCall::Ok(false);
        }
        m_user = user;
        m_dataSource = number;
        m_password = Argument(arguments, 4);
        m_server = Argument(arguments, 6);
        const QDate date = QDate::fromString(Argument(arguments, 5), Qt::ISODate);
        m_date = date.isValid() ? QDateTime(date, QTime::currentTime()) : QDateTime::currentDateTime();
        return LoginCall::Ok(true);
    }

    CLocalLogin& m_login;
    std::optional<CLocalLoginStore::User> m_tokenUser;
    std::optional<CLocalLoginStore::User> m_user;
    CLocalLoginStore::AccountSet m_accountSet;
    QString m_share;
    QString m_dataSource;
    QString m_password;
    QString m_server;
    QDateTime m_date;
};

class CLocalResourceService : public CMemberTable
{
public:
    CLocalResourceService()
    {
        m_methods.insert(QStringLiteral("SetProcessLocalID"), [](QVariantList&) { return LoginCall::Ok(); });
    }
};

class CLocalResourceFactory : public CMemberTable
{
public:
    CLocalResourceFactory()
    {
        m_methods.insert(QStringLiteral("GetLocalService"), [](QVariantList&) {
            LoginCall call = LoginCall::Ok();
            call.object = std::make_shared<CLocalResourceService>();
            return call;
        });
    }
};

} // namespace

std::unique_ptr<ILoginObject> CLocalLogin::Create(const QString& progId)
{
    if (progId == kFrameworkLogin)
        return std::make_unique<CLocalFrameworkLogin>(*this);
    if (progId == kAccountLogin)
        return std::make_unique<CLocalAccountLogin>(*this);
    if (progId == kResourceServiceFactory)
        return std::make_unique<CLocalResourceFactory>();
    return nullptr;
}

QString CLocalLogin::IssueToken(const CLocalLoginStore::User& user)
{
    std::array<quint32, 4> words {};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    QString token;
    for (quint32 word : words)
        token += QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0'));
    m_tokens.insert(token, user);
    return token;
}

std::optional<CLocalLoginStore::User> CLocalLogin::UserOfToken(const QString& token) const
{
    const auto found = m_tokens.constFind(token);
    if (found == m_tokens.cend())
        return std::nullopt;
    return *found;
}
