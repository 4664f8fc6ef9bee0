// The program's ERP login as its users see it, over the local login store: the server file store keeps the
// copies as it keeps them over the in-memory login of the store's tests (the login's account database, its
// operator and its rights), and the account functions read the login as they read the in-memory login service.
#include "app/ErpServerFileLogin.h"
#include "calc/AccountSetLogin.h"
#include "tests/calc/AccountTestServer.h"
#include "app/startup/ErpLoginService.h"
#include "app/startup/LocalLogin.h"
#include "app/startup/LocalLoginStore.h"
#include "model/GlobalServices.h"
#include "tests/services/ServerFileFixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

const QString kPassword = QStringLiteral("pw-1");

// Builds a local login store in a temporary folder with one account set and a report file on disk.
// LogIn adds a user, logs in through a launch string and makes that login the global service,
// which the server file login and the account functions then read. TearDown puts the earlier
// service back.
class ErpServerFileLoginTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(m_store.Open(&error)) << error.toStdString();
        // The launch string in LogIn names this account set and year, so they must be in the store
        // before a user logs in.
        ASSERT_TRUE(m_store.AddAccountSet(QStringLiteral("001"), QStringLiteral("测试"), 2024, &error));
        m_report = m_dir.filePath(QStringLiteral("利润表.rep"));
        QFile file(m_report);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("report bytes");
    }
    void TearDown() override
    {
        // The pointer is empty when a test never replaced the login service. The replacement is
        // built on m_login, a member of this fixture, so it must leave the global services before
        // the members are destroyed.
        if (m_keptLogin)
            GlobalServices().SetLoginService(std::move(m_keptLogin));
    }

    // Logs `user` in (a supervisor or not) with `rights` (beside the login right) and makes it the program's login.
    void LogIn(const QString& user, bool supervisor, QStringList rights)
    {
        QString error;
        // The login right is added for every user, so a test can pass an empty list, as the
        // supervisor's test does, and still log in.
        rights << CErpLoginService::kLoginRight;
        ASSERT_TRUE(m_store.AddUser(user, kPassword, supervisor, rights, &error)) << error.toStdString();
        auto service = std::make_unique<CErpLoginService>(m_login, ErpLoginEnvironment{});
        // The fields are separated by tabs: account set, year, user, password and login date come
        // first. For 张三 the string begins with 001, 2024, 张三 and pw-1.
        service->ParseLaunchString(
            QStringLiteral("-L{001\t2024\t%1\t%2\t2024-05-31\tsrv\tZH-CN}").arg(user, kPassword));
        ASSERT_TRUE(service->LoginFromLaunchString());
        std::unique_ptr<ILoginService> previous = GlobalServices().SetLoginService(std::move(service));
        // Only the first service replaced is kept. A second LogIn in one test would otherwise
        // overwrite it with a login made by the test itself.
        if (!m_keptLogin)
            m_keptLogin = std::move(previous);
    }

    QTemporaryDir m_dir;
    // The order of these members matters. The store needs the folder's path and the login needs
    // the store, and destruction in reverse order ends with the folder.
    CLocalLoginStore m_store{CLocalLoginStore::PathIn(m_dir.path())};
    CLocalLogin m_login{m_store};
    std::unique_ptr<ILoginService> m_keptLogin;
    QString m_report;
};

TEST_F(ErpServerFileLoginTest, TheOperatorsCopiesAreRecordedWithItsRights)
{
    // This user is no supervisor and has the read and upload rights but not the delete right,
    // which the refused deletion below depends on.
    LogIn(QStringLiteral("张三"), false, {QString::fromLatin1(IServerFileLogin::kReadRight),
                                   QString::fromLatin1(IServerFileLogin::kUploadRight)});
    // The object is given no login. It finds the one LogIn put into the global services, so LogIn
    // has to come first.
    CErpServerFileLogin login;
    EXPECT_EQ(login.ConnectionText(), m_store.ConnectionText());
    EXPECT_EQ(login.UserId(), QStringLiteral("张三"));
    // The store was given one name for the user, and it serves as both id and display name.
    EXPECT_EQ(login.UserName(), QStringLiteral("张三"));
    EXPECT_TRUE(login.HasRight(QString::fromLatin1(IServerFileLogin::kUploadRight)));
    EXPECT_FALSE(login.HasRight(QString::fromLatin1(IServerFileLogin::kDeleteRight)));
    EXPECT_FALSE(login.FileServerInfo().has_value()) << "a local login names no file server";

    // The store is made through the login before the table is opened over the same login.
    MakeServerFileStore(login);
    CServerFileTable table(login);
    ASSERT_TRUE(table.IsOpen());
    ASSERT_TRUE(table.InsertRecord(m_report, QStringLiteral("s-1.rep"), QStringLiteral("fs01")));
    ASSERT_TRUE(table.ListFiles(QStringLiteral("fs01")));
    ASSERT_EQ(table.Rows().size(), 1u);
    // The record keeps the file's own name without its folder, although the full path was passed
    // in.
    EXPECT_EQ(table.Rows()[0].fileName, QStringLiteral("利润表.rep"));
    EXPECT_EQ(table.Rows()[0].userId, QStringLiteral("张三"));
    EXPECT_EQ(table.Rows()[0].userName, QStringLiteral("张三"));
    EXPECT_FALSE(table.DeleteRecord(QStringLiteral("s-1.rep"), QStringLiteral("fs01"))) << "no right to delete";
    // Listing again reads the rows afresh, so the count shows that the refused deletion left the
    // record in the store and not just in the old list.
    ASSERT_TRUE(table.ListFiles(QStringLiteral("fs01")));
    EXPECT_EQ(table.Rows().size(), 1u);
}

TEST_F(ErpServerFileLoginTest, TheAccountFunctionsReadTheLoginsAccountSetYearOperatorAndDate)
{
    LogIn(QStringLiteral("李四"), true, {});
    CRecordingHost host;
    CAccountSetLogin accountSet(GlobalServices(), host);
    EXPECT_EQ(accountSet.LoginAccountSetNumber(), QStringLiteral("001"));
    EXPECT_EQ(accountSet.LoginYear(), QStringLiteral("2024"));
    const FormulaServerLogin& login = accountSet.GetAccountSetLogin().Login();
    EXPECT_EQ(login.accountSetNumber, QStringLiteral("001"));
    EXPECT_EQ(login.accountYear, QStringLiteral("2024"));
    EXPECT_EQ(login.userId, QStringLiteral("李四"));
    // The date is the one in the launch string, 2024-05-31, and not the day on which the test
    // runs.
    EXPECT_EQ(login.loginDate, QDate(2024, 5, 31));
    EXPECT_TRUE(login.isSupervisor);
}

TEST_F(ErpServerFileLoginTest, WithoutAnErpLoginThereIsNoStoreAndNoRight)
{
    // The basic service stands for a program without an ERP login. The service it replaces goes
    // into m_keptLogin, so that TearDown restores it as it does after LogIn.
    m_keptLogin = GlobalServices().SetLoginService(std::make_unique<CBasicLoginService>());
    CErpServerFileLogin login;
    EXPECT_TRUE(login.ConnectionText().isEmpty());
    EXPECT_FALSE(login.FileServerInfo().has_value());
    EXPECT_FALSE(login.HasRight(QString::fromLatin1(IServerFileLogin::kReadRight)));
    // With an empty connection text the table can still be constructed; it just reports that it is
    // not open.
    EXPECT_FALSE(CServerFileTable(login).IsOpen());
}

} // namespace
