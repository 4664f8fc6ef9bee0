#include "FakeLogin.h"

#include "app/startup/ErpLoginService.h"
#include "app/startup/LocalLogin.h"
#include "app/startup/LoginStoreCommand.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kPassword = QStringLiteral("s3cret-密");

QString Launch(const QString& user, const QString& password, const QString& accountSet = QStringLiteral("001"))
{
    return QStringLiteral("-L{%1\t2024\t%2\t%3\t2024-05-31\tsrv\tZH-CN}").arg(accountSet, user, password);
}

class LocalLoginTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(m_store.Open(&error)) << error.toStdString();
    }

    ErpLoginEnvironment Environment()
    {
        ErpLoginEnvironment environment;
        environment.showMessage = [this](const QString& text) { m_messages.append(text); };
        environment.debugLog = [this](const QString& text) { m_debug.append(text); };
        environment.wait = [this](int milliseconds) { m_waited += milliseconds; };
        return environment;
    }

    void ExpectNoPasswordAnywhere() const
    {
        for (const QStringList* texts : {&m_messages, &m_debug})
            for (const QString& text : *texts)
                EXPECT_FALSE(text.contains(kPassword)) << text.toStdString();
    }

    QTemporaryDir m_dir;
    CLocalLoginStore m_store {CLocalLoginStore::PathIn(m_dir.path())};
    CLocalLogin m_login {m_store};
    QStringList m_messages;
    QStringList m_debug;
    int m_waited = 0;
};

TEST_F(LocalLoginTest, SupervisorLogsInToTheAccountSetOfTheLaunchString)
{
    QString error;
    ASSERT_TRUE(m_store.AddUser(QStringLiteral("张三"), kPassword, true, {CErpLoginService::kLoginRight}, &error));
    ASSERT_TRUE(m_store.AddAccountSet(QStringLiteral("001"), QStringLiteral("测试"), 2024, &error));
    ASSERT_TRUE(m_store.AddAccountSet(QStringLiteral("002"), QStringLiteral("另一个"), 2023, &error));

    CErpLoginService service(m_login, Environment());
    service.ParseLaunchString(Launch(QStringLiteral("张三"), kPassword));
    ASSERT_TRUE(service.LoginFromLaunchString()) << m_messages.join(u'|').toStdString();
    const ErpLoginProperties& properties = service.Properties();
    EXPECT_EQ(properties.operatorName, QStringLiteral("张三"));
    EXPECT_TRUE(properties.supervisor);
    EXPECT_EQ(properties.accountNumber, QStringLiteral("001"));
    EXPECT_EQ(properties.accountName, QStringLiteral("测试"));
    EXPECT_EQ(properties.year, QStringLiteral("2024"));
    EXPECT_EQ(properties.loginDate.date(), QDate(2024, 5, 31));
    EXPECT_EQ(service.GetAccountSets(), (QStringList {QStringLiteral("001账套2024年度"), QStringLiteral("002账套2023年度")}));
    EXPECT_EQ(service.GetAccountDbName(), QStringLiteral("Driver=QSQLITE;Database=") + m_store.Path());
    EXPECT_TRUE(service.CheckTaskRight(QString()));
    EXPECT_FALSE(service.CheckTaskRight(QStringLiteral("MR0999")));
    EXPECT_TRUE(m_messages.isEmpty());
    EXPECT_TRUE(m_debug.contains(QStringLiteral("登陆login")));
    EXPECT_EQ(m_waited, 0);
    ExpectNoPasswordAnywhere();
}

TEST_F(LocalLoginTest, RefusalsSayWhyAndNeverShowThePassword)
{
    QString error;
    ASSERT_TRUE(m_store.AddUser(QStringLiteral("u1"), kPassword, false, {}, &error));
    ASSERT_TRUE(m_store.AddUser(QStringLiteral("u2"), kPassword, false, {CErpLoginService::kLoginRight}, &error));
    ASSERT_TRUE(m_store.AddAccountSet(QStringLiteral("001"), QStringLiteral("测试"), 2024, &error));
    struct Case
    {
        QString launch;
        QString message;
    };
    const Case cases[] = {
        {Launch(QStringLiteral("u2"), QStringLiteral("wrong")), CLocalLogin::kWrongCredentials},
        {Launch(QStringLiteral("nobody"), kPassword), CLocalLogin::kWrongCredentials},
        {Launch(QStringLiteral("u1"), kPassword), QStringLiteral("用户u1没有ZAQ报表的登录权限")},
        {Launch(QStringLiteral("u2"), kPassword, QStringLiteral("007")), QStringLiteral("账套[007]2024年度不存在")},
    };
    for (const Case& c : cases) {
        m_messages.clear();
        CErpLoginService service(m_login, Environment());
        service.ParseLaunchString(c.launch);
        EXPECT_FALSE(service.LoginFromLaunchString());
        EXPECT_EQ(m_messages, QStringList {c.message}) << c.launch.toStdString();
    }
    ExpectNoPasswordAnywhere();
}

TEST_F(LocalLoginTest, WithoutAccountSetsTheDefaultOneAndAFileToOpen)
{
    QString error;
    ASSERT_TRUE(m_store.AddUser(QStringLiteral("u2"), kPassword, false, {CErpLoginService::kLoginRight}, &error));
    CErpLoginService service(m_login, Environment());
    service.ParseLaunchString(QStringLiteral("|GL|x|2024|u2|%1|d|s|en|a.rep").arg(kPassword));
    EXPECT_EQ(service.FileToOpen(), QStringLiteral("a.rep"));
    EXPECT_EQ(m_waited, 1000);
    ASSERT_TRUE(service.LoginFromLaunchString());
    EXPECT_EQ(service.Properties().accountNumber, QStringLiteral("999"));
    EXPECT_FALSE(service.Properties().supervisor);
    EXPECT_EQ(service.LanguageCode(), QStringLiteral("EN"));
}

TEST_F(LocalLoginTest, TaskStartSaysTheTaskIsStale)
{
    ErpLoginEnvironment environment = Environment();
    environment.portalStart = false;
    environment.taskName = QStringLiteral("月末");
    CErpLoginService service(m_login, environment);
    service.ParseLaunchString(Launch(QStringLiteral("u1"), kPassword));
    EXPECT_FALSE(service.LoginFromLaunchString());
    EXPECT_EQ(m_messages, QStringList {QStringLiteral("u1的口令已更改，任务月末已失效，请删除，创建新任务！")});
}

TEST_F(LocalLoginTest, StoreCommandsAddUsersAndAccountSets)
{
    QString out;
    QTextStream errors(&out);
    QStringList answers {kPassword, kPassword};
    const auto reader = [&answers](const QString&) -> std::optional<QString> {
        if (answers.isEmpty())
            return std::nullopt;
        return answers.takeFirst();
    };
    const QString path = m_store.Path();
    EXPECT_EQ(CLoginStoreCommand::Run({QStringLiteral("--add-user"), QStringLiteral("u3"), QStringLiteral("--admin"),
                                       QStringLiteral("--right"), QStringLiteral("DP01")},
                                      path, reader, true, errors),
              CLoginStoreCommand::kDone);
    EXPECT_TRUE(m_store.CheckPassword(QStringLiteral("u3"), kPassword)->supervisor);
    EXPECT_TRUE(m_store.HasRight(QStringLiteral("u3"), QStringLiteral("MR0151")));
    EXPECT_TRUE(m_store.HasRight(QStringLiteral("u3"), QStringLiteral("DP01")));
    EXPECT_FALSE(m_store.CheckPassword(QStringLiteral("u3"), QStringLiteral("other")));

    answers = {QStringLiteral("a"), QStringLiteral("b")};
    EXPECT_EQ(CLoginStoreCommand::Run({QStringLiteral("--add-user"), QStringLiteral("u4")}, path, reader, true, errors),
              CLoginStoreCommand::kFailed);
    EXPECT_FALSE(m_store.CheckPassword(QStringLiteral("u4"), QStringLiteral("a")));
    for (const QStringList& bad : {QStringList {QStringLiteral("--add-user")},
                                   QStringList {QStringLiteral("--add-user"), QStringLiteral("u5"), QStringLiteral("--right")},
                                   QStringList {QStringLiteral("--add-account-set"), QStringLiteral("001"), QStringLiteral("x")},
                                   QStringList {QStringLiteral("--add-account-set"), QStringLiteral("001"), QStringLiteral("x"),
                                                QStringLiteral("24x")}})
        EXPECT_EQ(CLoginStoreCommand::Run(bad, path, reader, true, errors), CLoginStoreCommand::kBadArguments);
    EXPECT_EQ(CLoginStoreCommand::Run({QStringLiteral("--add-account-set"), QStringLiteral("001"), QStringLiteral("测试"),
                                       QStringLiteral("2024")},
                                      path, reader, true, errors),
              CLoginStoreCommand::kDone);
    EXPECT_EQ(m_store.FindAccountSet(QStringLiteral("001"), 0)->name, QStringLiteral("测试"));
    EXPECT_FALSE(out.contains(kPassword));
}

// The service's own rules, over objects that answer as told.
class ErpLoginServiceRulesTest : public ::testing::Test
{
protected:
    ErpLoginEnvironment Environment()
    {
        ErpLoginEnvironment environment;
        environment.showMessage = [this](const QString& text) { m_messages.append(text); };
        return environment;
    }

    CFakeLoginFactory m_factory;
    QStringList m_messages;
};

TEST_F(ErpLoginServiceRulesTest, WithoutAnAccountObjectOrItsMembersNothingIsGranted)
{
    CErpLoginService service(m_factory, Environment());
    QString text = QStringLiteral("token");
    EXPECT_FALSE(service.GetFileServerInfo(text));
    EXPECT_FALSE(service.CheckTaskRight(QString()));
    EXPECT_TRUE(service.GetAccountDbName().isEmpty());
}

TEST_F(ErpLoginServiceRulesTest, LoginAsSendsTheYearAsDateAndChecksOneRight)
{
    CFakeLoginObject& account = m_factory.Prepare(ILoginObjectFactory::kAccountLogin);
    account.Value(QStringLiteral("login"), true);
    account.Value(QStringLiteral("LogState"), 3);
    account.Set(QStringLiteral("TaskExec"), [](QVariantList& arguments) {
        return LoginCall::Ok(arguments.value(0).toString() == QStringLiteral("DP01"));
    });
    account.Set(QStringLiteral("GetFileServerInfo"), [](QVariantList& arguments) {
        arguments[0] = QStringLiteral("//files/zaq");
        return LoginCall::Ok();
    });
    const std::shared_ptr<QStringList> calls = account.calls;
    {
        CErpLoginService service(m_factory, Environment());
        EXPECT_TRUE(service.LoginAs(QStringLiteral("DP"), QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("2024"),
                                    QStringLiteral("srv"), QStringLiteral("ignored"), QStringLiteral("ds"),
                                    QStringLiteral("DP01")));
        EXPECT_EQ(service.LogState(), 3);
        QString text = QStringLiteral("token");
        EXPECT_TRUE(service.GetFileServerInfo(text));
        EXPECT_EQ(text, QStringLiteral("//files/zaq"));
    }
    EXPECT_EQ(calls->first(), QStringLiteral("login(DP,ds,2024,u,p,1899-01-01@2024,srv)"));
    // No ShutDown member: the destructor's call is a missing member, not an error.
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(ErpLoginServiceRulesTest, AFailedFrameworkLoginIsNeverLoggedOut)
{
    CFakeLoginObject& framework = m_factory.Prepare(ILoginObjectFactory::kFrameworkLogin);
    framework.Value(QStringLiteral("LanguageID"), QVariant());
    framework.Value(QStringLiteral("login"), false);
    framework.Value(QStringLiteral("SubLogOut"), QVariant());
    const std::shared_ptr<QStringList> calls = framework.calls;
    {
        CErpLoginService service(m_factory, Environment());
        EXPECT_FALSE(service.InitSessionSteps());
        EXPECT_FALSE(service.SubLoggedIn());
    }
    EXPECT_FALSE(calls->join(u' ').contains(QStringLiteral("SubLogOut")));
    // No error description: the program's own text.
    EXPECT_EQ(m_messages, QStringList {QStringLiteral("应用程序登录失败!")});
}

TEST_F(ErpLoginServiceRulesTest, AFailedCallReportsItselfThenTheShareText)
{
    CFakeLoginObject& account = m_factory.Prepare(ILoginObjectFactory::kAccountLogin);
    account.Set(QStringLiteral("login"), [](QVariantList&) { return LoginCall::Failed(QStringLiteral("连接中断")); });
    account.Value(QStringLiteral("ShareString"), QStringLiteral("账套服务不可用"));
    CErpLoginService service(m_factory, Environment());
    EXPECT_FALSE(service.LoginAs(QStringLiteral("DP"), QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("2024"),
                                 {}, {}, QStringLiteral("ds"), {}));
    EXPECT_EQ(m_messages, (QStringList {QStringLiteral("连接中断"), QStringLiteral("账套服务不可用")}));
}

} // namespace
