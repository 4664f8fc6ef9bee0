// The whole road of an account function: the service list of the settings, the plug-in server of the
// install's plug-in folder, the lexer's look-up, the normalised arguments, the servers initialised with each
// page's reference date, the call, and the value compiled as a constant, page by page of a real report.
#include "calc/AccountSetLogin.h"
#include "calc/FormulaServerHostAdapter.h"
#include "services/FormulaServerPluginInstall.h"
#include "tests/calc/AccountHookFixture.h"
#include "tests/model/ServicesTestSupport.h"
#include "tests/plugins/TestFormulaServerControl.h"
#include "tests/model/ServiceScope.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// Restores an environment variable when the test ends.
class EnvironmentOverride
{
public:
    EnvironmentOverride(const char* name, const QString& value)
        : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_previous(qgetenv(name))
    {
        qputenv(name, value.toUtf8());
    }
    ~EnvironmentOverride()
    {
        if (m_wasSet)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    const char* m_name;
    bool m_wasSet;
    QByteArray m_previous;
};

QString WriteRegistry(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[HKEY_LOCAL_MACHINE\\Software\\Tarvik\\QX\\V8.700\\AppService]\n"
               "ServiceCount=2\n"
               "Service1=TestFormulaServer\n"
               "Service2=Absent\n");
    return path;
}

class AccountRoadTest : public ::testing::Test
{
protected:
    ServiceScope tables;
    TestServerControl control;
    AccountHookServices program;
    EnvironmentOverride registry{"ZAQ_REGISTRY_FILE", WriteRegistry(program.folder.filePath(u"registry.conf"_qs))};
    EnvironmentOverride workDir{"ZAQ_WORK_DIR", program.folder.path()};
    CRecordingUiHost* ui = nullptr;  // owned by the services
    CFormulaServerHostAdapter host{program.services};
    CAccountSetLogin accountSet{program.services, host};
    AccountHookCompiler compiler{accountSet};
    std::vector<AccountSetLoginRequest> logins;
    std::unique_ptr<CTable> table;

    void SetUp() override
    {
        ASSERT_TRUE(control.IsLoaded()) << kTestServerFolder.toStdString();
        tables.UseTableServices();
        // The test server's plug-in folder lies below the build's "tests" folder.
        program.services.m_strInstallDir = QStringLiteral(ZAQ_BINARY_DIR "/tests");
        program.login->properties.insert(u"DataSource"_qs, u"erp-source"_qs);
        auto recordingUi = std::make_unique<CRecordingUiHost>();
        ui = recordingUi.get();
        program.services.SetUiHost(std::move(recordingUi));
        host.SetAccountSetLogin([this](const AccountSetLoginRequest& request) {
            logins.push_back(request);
            return true;
        });
        InstallFormulaServerPlugins(accountSet);

        table = MonthlyReport(program.folder.filePath(u"road.rep"_qs), 3);
        compiler.interpreter.SetCurrentTable(table.get());
    }
    void TearDown() override
    {
        compiler.interpreter.SetCurrentTable(nullptr);
        accountSet.ReleaseAccountSetLogin();
    }

    // Compiles `formula` for every page as the recalculation does: the page being calculated is current.
    std::vector<std::string> CompileOverEveryPage(const QString& formula)
    {
        std::vector<std::string> items;
        table->SetCalculating(true);
        for (quint32 page = 1; page <= table->GetPageCount(); ++page) {
            compiler.interpreter.SetCalcPage(int(page));
            EXPECT_EQ(table->SetCurrentPage(page), 0);
            items.push_back(compiler.Items(formula));
        }
        table->SetCalculating(false);
        return items;
    }
};

TEST_F(AccountRoadTest, AnAccountFunctionRecalculatedOverThreePagesGetsThreeValues)
{
    control.SetTable({
        u"description\t测试账务（测试）"_qs,
        u"form\tQM(科目代码,会计期间)"_qs,
        u"call\t2007-01-20\t月|\tnumber\t1"_qs,
        u"call\t2007-02-20\t月|\tnumber\t2"_qs,
        u"call\t2007-03-20\t月|\tnumber\t3"_qs,
        u"call\t*\tQM|1001|1|\tnumber\t100.5"_qs,
        u"call\t*\tQM|1001|2|\tnumber\t-20"_qs,
        u"call\t*\tQM|1001|3|\ttext\t三月无发生额"_qs,
    });

    // "MONTH" is the English alias of the month keyword.
    EXPECT_EQ(CompileOverEveryPage(u"qm(1001, MONTH) + 1"_qs),
              std::vector<std::string>({"100.5 1 op0", "-20 1 op0", "'三月无发生额' 1 op0"}));

    const QStringList journal = control.Journal();
    ASSERT_EQ(journal.size(), 14) << journal.join(u'\n').toStdString();
    // The first use of the run initialises with the account identifier, then logs in with the data source.
    EXPECT_TRUE(journal[0].startsWith(u"init:|2007-03-15|"_qs));
    EXPECT_TRUE(journal[1].startsWith(u"init:erp-source|2007-03-15|"_qs));
    EXPECT_EQ(journal.mid(2, 4), QStringList({u"init:erp-source|2007-01-01|2007-01-20"_qs, u"call:月|"_qs,
                                              u"check:QM|1001|1|"_qs, u"call:QM|1001|1|"_qs}));
    EXPECT_EQ(journal[6], u"init:erp-source|2007-01-01|2007-02-20"_qs);
    EXPECT_EQ(journal[10], u"init:erp-source|2007-01-01|2007-03-20"_qs);

    // The account set and year of the login are asked for once.
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].taskId, u"MR0001"_qs);
    EXPECT_EQ(logins[0].year, u"2007"_qs);
    EXPECT_TRUE(ui->m_messages.isEmpty()) << ui->m_messages.join(u'\n').toStdString();
}

TEST_F(AccountRoadTest, AServerThatCannotBeInitialisedIsReportedOncePerRun)
{
    control.SetTable({u"description\t测试函数"_qs, u"initialize\tfail"_qs, u"form\tQM(科目代码,会计期间)"_qs,
                      u"call\t*\tQM|1001|\tnumber\t8"_qs});
    EXPECT_EQ(CompileOverEveryPage(u"qm(1001)"_qs), std::vector<std::string>({"8", "8", "8"}));
    EXPECT_EQ(ui->m_messages, QStringList({u"0,测试函数,不能初始化应用服务"_qs}));
}

} // namespace
