#include "services/FormulaServerPluginFactory.h"

#include "calc/AccountCall.h"
#include "calc/AccountCallError.h"
#include "services/FormulaServerPluginAbi.h"
#include "tests/calc/AccountTestServer.h"
#include "tests/plugins/TestFormulaServerControl.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>

namespace {

const QString kPluginFolder = kTestServerFolder;
const QString kServiceName = kTestServerName;

class FormulaServerPluginTest : public ::testing::Test
{
protected:
    TestServerControl control;
    CRecordingHost host;
    FormulaServerTexts texts = TestServerTexts();
    CAccountKeywords keywords{[](int) { return QString(); }};
    CFormulaServerManager manager{host, texts};
    CFormulaServerPluginFactory factory{kPluginFolder};

    void SetUp() override { ASSERT_TRUE(control.IsLoaded()) << kPluginFolder.toStdString(); }
    void TearDown() override { manager.ReleaseFormulaServers(); }

    AccountCallContext PageContext(int month, bool hasCurrentPage = true)
    {
        AccountPageKeywords page;
        page.hasCurrentPage = hasCurrentPage;
        page.yearPlaced = page.monthPlaced = true;
        page.year = 2007;
        page.month = month;
        return AccountCallContext{manager, host, texts, keywords, page, u"erp-source"_qs, u"2007"_qs,
                                  QDate(2024, 5, 20)};
    }
};

// The tokens of qm(月, 1001) as the lexer hands them over.
CAccountCallText MonthCall(const FormulaServerCallArgs& function)
{
    CAccountCallText call(function);
    call.AddToken(u"月"_qs);
    call.AddSeparator(u","_qs);
    call.AddToken(u"1001"_qs);
    call.Finish();
    return call;
}

} // namespace

TEST_F(FormulaServerPluginTest, AnAccountFunctionOverThreePagesGetsThreeValues)
{
    control.SetTable({
        u"description\t测试账务（测试）"_qs,
        u"form\tQM(科目代码,会计期间)"_qs,
        u"call\t2007-01-20\t月|\tnumber\t1"_qs,
        u"call\t2007-02-20\t月|\tnumber\t2"_qs,
        u"call\t2007-03-20\t月|\tnumber\t3"_qs,
        u"call\t*\tQM|1|1001|\tnumber\t100.5"_qs,
        u"call\t*\tQM|2|1001|\tnumber\t-20"_qs,
        u"call\t*\tQM|3|1001|\ttext\t三月无发生额"_qs,
    });
    manager.LoadServers({u"Absent"_qs, kServiceName}, factory);
    ASSERT_EQ(manager.ServerCount(), 1);
    const FormulaServerCallArgs qm = manager.FindFunction(u"qm"_qs);
    ASSERT_TRUE(qm.HasServer());

    std::vector<FormulaServerValue> values;
    for (int month = 1; month <= 3; ++month) {
        const std::optional<FormulaServerValue> value = CAccountCall::Evaluate(PageContext(month), MonthCall(qm), false);
        ASSERT_TRUE(value.has_value());
        values.push_back(*value);
    }
    EXPECT_EQ(values[0].number, 100.5);
    EXPECT_EQ(values[1].number, -20);
    EXPECT_TRUE(values[2].isText);
    EXPECT_EQ(values[2].text, u"三月无发生额"_qs);
    EXPECT_TRUE(host.statusTexts.isEmpty()) << host.statusTexts.join(u'\n').toStdString();

    const QStringList journal = control.Journal();
    EXPECT_EQ(journal.mid(0, 4), QStringList({u"init:erp-source|2007-01-01|2007-01-20"_qs, u"call:月|"_qs,
                                               u"check:QM|1|1001|"_qs, u"call:QM|1|1001|"_qs}));
    EXPECT_EQ(journal.size(), 12);
    EXPECT_EQ(journal[8], u"init:erp-source|2007-01-01|2007-03-20"_qs);
}

TEST_F(FormulaServerPluginTest, KeywordRefusedWithoutAPage)
{
    control.SetTable({u"form\tQM(科目代码,会计期间)"_qs, u"check\t月|\t1"_qs});
    manager.LoadServers({kServiceName}, factory);
    try {
        CAccountCall::Evaluate(PageContext(1, false), MonthCall(manager.FindFunction(u"QM"_qs)), false);
        FAIL() << "the refused keyword was accepted";
    } catch (const CAccountCallError& error) {
        EXPECT_EQ(error.Code(), CAccountCallError::kServerRefused);
    }
    EXPECT_EQ(host.messageBoxes, QStringList({u"不提供此关键字定义"_qs}));
}

TEST_F(FormulaServerPluginTest, FailuresOfTheServerReachTheUser)
{
    control.SetTable({u"description\t测试函数\r\n"_qs, u"initialize\tfail"_qs, u"form\tQM(a)"_qs,
                      u"call\t*\tQM|1001|\tfail\t"_qs});
    manager.LoadServers({kServiceName}, factory);
    const FormulaServerCallArgs qm = manager.FindFunction(u"qm"_qs);
    CAccountCallText call(qm);
    call.AddToken(u"1001"_qs);
    call.Finish();
    for (int month = 1; month <= 3; ++month) {
        const std::optional<FormulaServerValue> value = CAccountCall::Evaluate(PageContext(month), call, false);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(value->number, 0);
    }
    EXPECT_EQ(host.messageBoxes, QStringList({u"0,测试函数,不能初始化应用服务"_qs}));
    EXPECT_EQ(host.statusTexts.last(), u"QM(1001)函数调用失败！"_qs);

    manager.ReleaseFormulaServers();  // a single server is not ended
    EXPECT_FALSE(control.Journal().contains(u"end"_qs));
}

TEST(FormulaServerPluginFactoryTest, LibrariesComeOnlyFromThePluginFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString library = kPluginFolder + u"/lib"_qs + kServiceName + u".so"_qs;
    ASSERT_TRUE(QFile::copy(library, folder.filePath(u"libCopied.so"_qs)));
    ASSERT_TRUE(QFile::link(library, folder.filePath(u"libLinked.so"_qs)));
    QFile broken(folder.filePath(u"Broken.so"_qs));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a library");
    broken.close();

    CFormulaServerPluginFactory factory(folder.path());
    EXPECT_NE(factory.CreateServer(u"Copied"_qs), nullptr);
    const QString refused[] = {u"Linked"_qs, u"Broken"_qs, u"Missing"_qs, QString(), u".."_qs,
                               u"../formula-servers/libTestFormulaServer"_qs, u"a/b"_qs, library, u"a\\b"_qs};
    for (const QString& name : refused)
        EXPECT_EQ(factory.CreateServer(name), nullptr) << name.toStdString();

    CFormulaServerPluginFactory missingFolder(folder.filePath(u"none"_qs));
    EXPECT_EQ(missingFolder.CreateServer(u"Copied"_qs), nullptr);
}

TEST_F(FormulaServerPluginTest, TheWizardListsAndDescribesTheFunctions)
{
    control.SetTable({
        u"description\t现金流量函数（说明）"_qs,
        u"form\t现金流量|XJLL(项目,会计期间)\t现金流量表项目的金额\t见现金流量说明"_qs,
        u"form\tQM(科目代码)\t期末余额"_qs,
        u"form\t期初|QC(科目代码)"_qs,
    });
    manager.LoadServers({u"Absent"_qs, kServiceName}, factory);
    ASSERT_EQ(manager.ServerCount(), 1);
    IFormulaServer* server = manager.ServerAt(0);
    EXPECT_EQ(manager.ServerDescriptionAt(0), u"现金流量函数"_qs);
    EXPECT_EQ(manager.GetServerDescription(server), u"现金流量函数（说明）"_qs);
    EXPECT_EQ(manager.GetFunctionCount(server), 3);

    EXPECT_EQ(manager.ListFunctionsOfServer(server, false, false),
              QStringList({u"QC"_qs, u"QM"_qs, u"XJLL"_qs, u"期初"_qs, u"现金流量"_qs}));
    EXPECT_EQ(manager.ListFunctionsOfServer(server, false, true), QStringList({u"QC"_qs, u"XJLL"_qs}));
    EXPECT_EQ(manager.ListFunctionsOfServer(server, true, true), QStringList({u"期初"_qs, u"现金流量"_qs}));
    EXPECT_TRUE(manager.ListFunctionsOfServer(nullptr, false, false).isEmpty());

    EXPECT_EQ(manager.GetFunctionDescription(u"xjll"_qs), u"现金流量表项目的金额"_qs);
    EXPECT_EQ(manager.GetFunctionDescription(u"现金流量"_qs), u"现金流量表项目的金额"_qs);
    EXPECT_EQ(manager.GetFunctionReference(u"XJLL"_qs), u"见现金流量说明"_qs);
    EXPECT_EQ(manager.GetFunctionForm(u"qm"_qs), u"QM(科目代码)"_qs);
    EXPECT_TRUE(manager.GetFunctionDescription(u"ye"_qs).isEmpty());
    EXPECT_TRUE(manager.GetFunctionReference(u"qm"_qs).isEmpty());

    // The other name finds the record with a name of its own, whatever its case and blanks.
    EXPECT_EQ(manager.FindFunctionByOtherName(u" 现金流量 "_qs).name, u"XJLL"_qs);
    EXPECT_EQ(manager.FindFunctionByOtherName(u"期初"_qs).name, u"QC"_qs);
    EXPECT_FALSE(manager.FindFunctionByOtherName(u"QM"_qs).HasServer());
    EXPECT_FALSE(manager.FindFunctionByOtherName(u"XJLL"_qs).HasServer());
}

TEST_F(FormulaServerPluginTest, AServiceAfterOneThatFailedKeepsItsTaskId)
{
    control.SetTable({u"form\tFS(科目代码,账套号,会计年度)"_qs});
    manager.LoadServers({u"Absent"_qs, kServiceName}, factory);
    QString taskId;
    EXPECT_TRUE(manager.GetServiceTaskId(kServiceName, taskId));
    EXPECT_EQ(taskId, u"MR0002"_qs);

    FormulaServerLogin login;
    login.accountId = u"srv@001"_qs;
    login.accountSetNumber = u"001"_qs;
    login.accountYear = u"2007"_qs;
    manager.SetLogin(login);
    host.loginSucceeds = true;
    EXPECT_TRUE(manager.CheckAccountSetLogin(manager.FindFunction(u"fs"_qs), u"FS\r\n1001\r\n002\r\n2006\r\n"_qs));
    ASSERT_EQ(host.logins.size(), 1u);
    EXPECT_EQ(host.logins[0].taskId, u"MR0002"_qs);
    EXPECT_EQ(host.logins[0].accountId, u"srv@002"_qs);
}
