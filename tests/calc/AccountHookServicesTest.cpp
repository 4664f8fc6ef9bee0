/*
 * Tests the account-set login, which builds the formula server manager on demand, and the adapter
 * that passes messages, questions, log texts and login requests on to the program. The login tests
 * install a maker that gives each build of the manager its own scripted factory, so lastServer and
 * its journal belong to the newest build. After a release, the next GetAccountSetLogin builds a
 * manager again. The adapter tests put a recording user interface into the program's services and
 * then look at what reached it.
 */
#include "calc/AccountSetLogin.h"
#include "calc/FormulaServerHostAdapter.h"

#include "tests/calc/AccountHookFixture.h"
#include "tests/calc/AccountTestServer.h"

#include <gtest/gtest.h>

#include <QFile>

#include <array>

namespace {

class AccountSetLoginTest : public ::testing::Test
{
protected:
    AccountHookServices program;
    CRecordingHost host;
    CAccountSetLogin accountSet{program.services, host};
    std::vector<std::unique_ptr<CScriptedFactory>> factories;  // one for each build of the manager
    QStringList pluginFolders;
    CScriptedServer* lastServer = nullptr;

    void SetUp() override
    {
        // The list names two services while the factory knows Gl alone, so a manager built from it
        // ends up with one server.
        program.ListServices({u"Gl"_qs, u"Budget"_qs});
        accountSet.SetServerFactoryMaker([this](const QString& folder) {
            pluginFolders << folder;
            // Held by pointer because the ForwardingFactory returned below keeps just a reference:
            // the vector may move its elements as it grows, but the factories stay where they are.
            factories.push_back(std::make_unique<CScriptedFactory>());
            CScriptedServer* server = factories.back()->Add(u"Gl"_qs);
            server->forms = {u"QM(账套号,会计年度,科目代码)"_qs};
            lastServer = server;
            return std::make_unique<ForwardingFactory>(*factories.back());
        });
    }
};

TEST_F(AccountSetLoginTest, ManagerIsBuiltOnFirstUseFromTheServiceListAndThePluginFolder)
{
    EXPECT_FALSE(accountSet.IsLoggedIn());
    CFormulaServerManager& manager = accountSet.GetAccountSetLogin();
    EXPECT_EQ(&accountSet.GetAccountSetLogin(), &manager);
    EXPECT_EQ(pluginFolders, QStringList({program.folder.path() + u"/plugins/formula-servers"_qs}));
    EXPECT_EQ(manager.ServerCount(), 1);
    EXPECT_TRUE(manager.FindFunction(u"qm"_qs).HasServer());
    EXPECT_EQ(host.statusTexts, QStringList({u"正在登陆账套初始化资源..."_qs, u"准备"_qs}));
    // Once per program run with the account identifier, then with the data source.
    ASSERT_EQ(lastServer->journal.size(), 2);
    // The line is compared up to 2007-03-15, which is the login's CurDate; what follows is left
    // open.
    EXPECT_TRUE(lastServer->journal[0].startsWith(u"init:|2007-03-15|"_qs));
    EXPECT_TRUE(lastServer->journal[1].startsWith(u"init:dsn=erp;pwd=secret|2007-03-15|"_qs));
    EXPECT_TRUE(accountSet.ServersInitialised());

    // The data source reaches the servers only: nothing shown or logged holds it.
    for (const QStringList* said : {&host.statusTexts, &host.messageBoxes, &host.errorLog})
        EXPECT_FALSE(said->join(u'\n').contains(u"secret"_qs));

    accountSet.ReleaseAccountSetLogin();
    EXPECT_FALSE(accountSet.IsLoggedIn());
    accountSet.GetAccountSetLogin();
    EXPECT_EQ(pluginFolders.size(), 2);
    // The rebuilt manager has a new server whose journal starts empty. A single line means that
    // the initialisation without the data source is not repeated.
    ASSERT_EQ(lastServer->journal.size(), 1);
    EXPECT_TRUE(lastServer->journal[0].startsWith(u"init:dsn=erp;pwd=secret|"_qs));
}

// The service list still names Gl and Budget here, but without a factory maker no server comes of
// it, and a lookup gives a result without a server.
TEST_F(AccountSetLoginTest, WithoutAnInstalledFactoryThereAreNoServers)
{
    CAccountSetLogin bare(program.services, host);
    EXPECT_EQ(bare.GetAccountSetLogin().ServerCount(), 0);
    EXPECT_FALSE(bare.GetAccountSetLogin().FindFunction(u"qm"_qs).HasServer());
}

TEST_F(AccountSetLoginTest, TheLoginDecidesWhichAccountSetsNeedALogin)
{
    program.login->properties.insert(u"CUserId"_qs, u"u01"_qs);
    // The part after @ is the number of the login's own account set. A request for set 005 keeps
    // the part before it and becomes (default)@005.
    program.login->properties.insert(u"CAcc_Id"_qs, u"(default)@003"_qs);
    program.login->properties.insert(u"CServer"_qs, u"erpserver"_qs);
    struct Case
    {
        const char16_t* isAdmin;
        const char16_t* arguments;
        bool asksForLogin;
    };
    // The arguments follow the form QM(账套号,会计年度,科目代码), so the line after the name is the account
    // set and the next one the year. In the last case both differ from the login's 003 and 2007.
    const Case cases[] = {
        {u"True", u"QM\r\n003\r\n2007\r\n1001\r\n", false},  // a supervisor in its own account set and year
        {u"-1", u"QM\r\n\r\n\r\n1001\r\n", false},            // no account set named: the login's
        {u"0", u"QM\r\n003\r\n2007\r\n1001\r\n", true},
        {u"", u"QM\r\n003\r\n2007\r\n1001\r\n", true},
        {u"1", u"QM\r\n005\r\n2006\r\n1001\r\n", true},
    };
    for (const Case& c : cases) {
        program.login->properties.insert(u"IsAdmin"_qs, QString::fromUtf16(c.isAdmin));
        // Releasing after the property has changed gives each case a manager built under its own
        // IsAdmin value.
        accountSet.ReleaseAccountSetLogin();
        CFormulaServerManager& manager = accountSet.GetAccountSetLogin();
        host.logins.clear();
        EXPECT_TRUE(manager.CheckAccountSetLogin(manager.FindFunction(u"qm"_qs), QString::fromUtf16(c.arguments)));
        EXPECT_EQ(host.logins.size(), c.asksForLogin ? 1u : 0u) << QString::fromUtf16(c.isAdmin).toStdString();
    }
    // The list is emptied in each round, so what is left is the request of the last case; that
    // case has to be one that asks for a login.
    ASSERT_EQ(host.logins.size(), 1u);
    const AccountSetLoginRequest& request = host.logins[0];
    EXPECT_EQ(request.userId, u"u01"_qs);
    EXPECT_EQ(request.accountId, u"(default)@005"_qs);
    EXPECT_EQ(request.year, u"2006"_qs);
    EXPECT_EQ(request.serverText, u"erpserver"_qs);
    EXPECT_EQ(request.loginDate, u"2007-03-15"_qs);
    EXPECT_EQ(request.taskId, u"MR0001"_qs);
}

class RecordingUiHost : public IUiHost
{
public:
    QStringList statusTexts;
    QStringList messages;
    QStringList questions;
    Answer answer = Answer::No;
    int escapes = 0;

    bool HasMainWindow() const override { return true; }
    // With no text yet the index is -1, for which value() returns an empty string.
    QString GetStatusText() const override { return statusTexts.value(statusTexts.size() - 1); }
    void SetStatusText(const QString& text) override { statusTexts << text; }
    void ShowMessage(const QString& text) override { messages << text; }
    Answer AskYesNo(const QString& text, Answer) override
    {
        questions << text;
        return answer;
    }
    // Uses up one pending key press per poll: with escapes at 1 the first poll gives true and the
    // next false. The first comparison keeps the counter from going below 0.
    bool PollEscape() override { return escapes > 0 && escapes-- > 0; }
};

class FormulaServerHostAdapterTest : public ::testing::Test
{
protected:
    AccountHookServices program;
    RecordingUiHost* ui = nullptr;  // owned by the services
    // Constructed before SetUp puts the recording host into the services, so the adapter has to
    // fetch the user interface at the time of a call.
    CFormulaServerHostAdapter adapter{program.services};

    void SetUp() override
    {
        auto host = std::make_unique<RecordingUiHost>();
        ui = host.get();
        program.services.SetUiHost(std::move(host));
    }
};

TEST_F(FormulaServerHostAdapterTest, TheUserInterfaceGoesThroughTheProgramsSeam)
{
    adapter.ShowMessageBox(u"0,测试函数,不能初始化应用服务"_qs);
    adapter.ShowStatusText(u"函数定义错"_qs);
    EXPECT_EQ(ui->messages, QStringList({u"0,测试函数,不能初始化应用服务"_qs}));
    EXPECT_EQ(ui->statusTexts, QStringList({u"函数定义错"_qs}));

    EXPECT_FALSE(adapter.TakeEscapeKey());
    ui->escapes = 1;
    EXPECT_TRUE(adapter.TakeEscapeKey());
    EXPECT_FALSE(adapter.TakeEscapeKey());

    EXPECT_FALSE(adapter.AskYesNo(u"确认是否终止当前计算？"_qs));
    ui->answer = IUiHost::Answer::Yes;
    EXPECT_TRUE(adapter.AskYesNo(u"确认是否终止当前计算？"_qs));
    EXPECT_EQ(ui->questions.size(), 2);
}

TEST_F(FormulaServerHostAdapterTest, ServerCallsGoToTheErrorLogWhileTheOptionSaysSo)
{
    EXPECT_TRUE(adapter.RecordServerCalls());  // the option's default
    // The option works in reverse: 1 turns the recording of server calls off.
    program.services.GetPersonalProfile()->SetProfileInt(u"Individualing"_qs,
                                                         u"Other Product Formula into log file"_qs, 1);
    EXPECT_FALSE(adapter.RecordServerCalls());

    // The text is written although the option is off: the option decides what RecordServerCalls
    // answers, not whether AppendErrorLog writes.
    adapter.AppendErrorLog(u"qm(1001)函数参数输入有误！\r\n"_qs);
    QFile log(program.services.GetLogWriter()->ErrorLogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The log is UTF-16, so the mark takes two bytes and the byte count is halved to get the
    // number of code units.
    const QByteArray bytes = log.readAll().mid(2);  // after the byte-order mark
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    EXPECT_TRUE(text.endsWith(u"qm(1001)函数参数输入有误！\r\n"_qs)) << text.toStdString();
}

TEST_F(FormulaServerHostAdapterTest, AnotherAccountSetNeedsTheInstalledLogin)
{
    AccountSetLoginRequest request;
    request.accountId = u"(default)@005"_qs;
    EXPECT_FALSE(adapter.LoginToAccountSet(request));

    std::vector<AccountSetLoginRequest> requests;
    bool succeeds = true;
    // Captures by reference, so changing succeeds below changes what the installed login answers;
    // the adapter hands that answer back to its caller.
    adapter.SetAccountSetLogin([&](const AccountSetLoginRequest& given) {
        requests.push_back(given);
        return succeeds;
    });
    EXPECT_TRUE(adapter.LoginToAccountSet(request));
    succeeds = false;
    EXPECT_FALSE(adapter.LoginToAccountSet(request));
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].accountId, u"(default)@005"_qs);
}

} // namespace

namespace {

TEST_F(AccountSetLoginTest, TheBusinessDateReachesTheManagerNowAndEveryManagerBuiltLater)
{
    accountSet.SetBusinessDate(QDate(2024, 5, 31));  // no manager yet
    CFormulaServerManager& first = accountSet.GetAccountSetLogin();
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((std::array{first.Year(), first.Month(), first.Day()}), (std::array{2024, 5, 31}));

    accountSet.SetBusinessDate(QDate(2023, 12, 1));  // the manager that exists takes it at once
    EXPECT_EQ((std::array{first.Year(), first.Month(), first.Day()}), (std::array{2023, 12, 1}));

    // The date outlives the manager it was set on: the rebuilt one starts with 2023-12-01, the
    // last date given, without being told again.
    accountSet.ReleaseAccountSetLogin();
    CFormulaServerManager& rebuilt = accountSet.GetAccountSetLogin();
    EXPECT_EQ((std::array{rebuilt.Year(), rebuilt.Month(), rebuilt.Day()}), (std::array{2023, 12, 1}));

    // An interface file without an end date means today.
    accountSet.SetBusinessDate(QDate());
    const QDate today = QDate::currentDate();
    EXPECT_EQ((std::array{rebuilt.Year(), rebuilt.Month(), rebuilt.Day()}),
              (std::array{today.year(), today.month(), today.day()}));
}

} // namespace
