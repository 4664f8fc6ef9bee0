/*
 * Compiles whole formulas with the account-function hook installed and checks which constants come
 * out and what the server was asked. The fixture ties a scripted server, the account-set login,
 * the compiler and a three-page report together; the interpreter's current table and its pages
 * decide which period a call sees. The manager is built on first use, which writes initialisation
 * lines into the journal, so tests that compare the whole journal call StartJournal first.
 */
#include "calc/AccountFunctionHook.h"

#include "tests/calc/AccountHookFixture.h"
#include "tests/calc/AccountTestServer.h"
#include "tests/model/ServiceScope.h"

#include <gtest/gtest.h>

namespace {

// Sent in place of a keyword's value when there is no current page, and in a syntax check. It is
// kept as text because answers are found by the exact call text.
const QString kPlaceholder = QStringLiteral("15204139679.8502");

QStringList Matching(const QStringList& journal, const QString& prefix)
{
    QStringList lines;
    for (const QString& line : journal) {
        if (line.startsWith(prefix))
            lines << line;
    }
    return lines;
}

// Member order matters: server comes from factory, and compiler is built over accountSet. The
// factory maker is installed later, in SetUp, which is in time because the manager is not built
// before its first use.
class AccountHookTest : public ::testing::Test
{
protected:
    ServiceScope m_services;
    AccountHookServices program;
    CRecordingHost host;
    CScriptedFactory factory;
    CScriptedServer* server = factory.Add(u"Gl"_qs);
    CAccountSetLogin accountSet{program.services, host};
    AccountHookCompiler compiler{accountSet};
    std::unique_ptr<CTable> table;

    void SetUp() override
    {
        m_services.UseTableServices();
        server->forms = {u"QM(科目代码,会计期间)"_qs, u"YE(科目代码)"_qs, u"FS(科目代码,会计年度,会计期间)"_qs};
        program.ListServices({u"Gl"_qs});
        accountSet.SetServerFactoryMaker(
            [this](const QString&) { return std::make_unique<ForwardingFactory>(factory); });
        table = MonthlyReport(program.folder.filePath(u"monthly.rep"_qs), 3);
        compiler.interpreter.SetCurrentTable(table.get());
    }
    // table is declared last and so destroyed first; the interpreter inside compiler has to let go
    // of it before that.
    void TearDown() override { compiler.interpreter.SetCurrentTable(nullptr); }

    // Builds the servers now, so that the journal shows only what the formula asks.
    void StartJournal()
    {
        accountSet.GetAccountSetLogin();
        server->journal.clear();
    }
};

TEST_F(AccountHookTest, ServerFunctionNamedAmongTheArgumentsIsPlainText)
{
    ASSERT_EQ(table->SetCurrentPage(1), 0);
    server->callAnswers[u"月\r\n"_qs] = QVariant(1);
    server->callAnswers[u"QM\r\n1\r\nye\r\n"_qs] = QVariant(250.0);
    server->callAnswers[u"YE\r\n1001\r\n"_qs] = QVariant(7.0);
    StartJournal();

    // A bare ye is sent as the text ye, while ye(1001) is a call of its own. The calls compile to
    // 250 and 7, followed by the operator that joins them.
    EXPECT_EQ(compiler.Items(u"qm(月, ye) + ye(1001)"_qs), "250 7 op0");
    EXPECT_EQ(Matching(server->journal, u"call:"_qs),
              QStringList({u"call:月\r\n"_qs, u"call:QM\r\n1\r\nye\r\n"_qs, u"call:YE\r\n1001\r\n"_qs}));
    EXPECT_FALSE(compiler.hook->PendingFunction().HasServer());
}

TEST_F(AccountHookTest, ThePageIsTheOneBeingCalculatedElseTheCurrentOne)
{
    server->callAnswers[u"月\r\n"_qs] = QVariant(5);
    server->callAnswers[u"QM\r\n1001\r\n5\r\n"_qs] = QVariant(42.0);
    StartJournal();
    struct Case
    {
        bool calculating;
        int calcPage;
        quint32 currentPage;
        const char16_t* referenceDate;
    };
    // The answer 42 is the same for each page, so the date of the last initialisation tells which
    // page was used: page 3 gives month 3, and 20 is the day of the environment's date. A calcPage
    // of 3 counts while the table is calculating and is ignored otherwise.
    const Case cases[] = {
        {false, 3, 2, u"2007-02-20"},
        {true, 3, 1, u"2007-03-20"},
        {true, 0, 2, u"2007-02-20"},  // no page being calculated: the current page
    };
    for (const Case& c : cases) {
        table->SetCalculating(c.calculating);
        compiler.interpreter.SetCalcPage(c.calcPage);
        ASSERT_EQ(table->SetCurrentPage(c.currentPage), 0);
        EXPECT_EQ(compiler.Items(u"qm(1001, 月)"_qs), "42");
        EXPECT_EQ(Matching(server->journal, u"init:"_qs).last(),
                  u"init:dsn=erp;pwd=secret|2007-01-01|"_qs + QString::fromUtf16(c.referenceDate))
            << c.calcPage << " " << c.currentPage;
    }
}

TEST_F(AccountHookTest, WithoutACurrentPageTheCallStillCompilesToItsValue)
{
    server->callAnswers[u"QM\r\n1001\r\n"_qs + kPlaceholder + u"\r\n"_qs] = QVariant(9.0);
    std::unique_ptr<CTable> noTable;
    for (CTable* current : {table.get(), noTable.get()}) {  // a table without a current page, and no table
        compiler.interpreter.SetCurrentTable(current);
        StartJournal();
        EXPECT_EQ(compiler.Items(u"qm(1001, 月)"_qs), "9");
        // The keyword is checked but not asked for its value, and the placeholder goes into the
        // call as the second argument.
        EXPECT_EQ(Matching(server->journal, u"check:"_qs).first(), u"check:月\r\n"_qs);
        EXPECT_TRUE(Matching(server->journal, u"call:月"_qs).isEmpty());
    }

    server->checkAnswers[u"月\r\n"_qs] = 1;
    EXPECT_EQ(compiler.Error(u"qm(1001, 月)"_qs), ERR_SERVER_CALL);
    EXPECT_EQ(host.messageBoxes, QStringList({u"不提供此关键字定义"_qs}));
}

TEST_F(AccountHookTest, SyntaxCheckAsksTheServersOnlyForTheCheck)
{
    ASSERT_EQ(table->SetCurrentPage(2), 0);
    compiler.environment.mode = 0;
    StartJournal();
    // In a syntax check the call leaves no constant, so just the 1 and the operator remain. The
    // placeholder is used even though page 2 is current.
    EXPECT_EQ(compiler.Items(u"qm(1001, 月) + 1"_qs), "1 op0");
    EXPECT_EQ(server->journal,
              QStringList({u"check:月\r\n"_qs, u"check:QM\r\n1001\r\n"_qs + kPlaceholder + u"\r\n"_qs}));

    server->checkAnswers[u"QM\r\n1001\r\n"_qs] = 2;
    EXPECT_EQ(compiler.Error(u"qm(1001)"_qs), ERR_SERVER_CALL);
    EXPECT_TRUE(Matching(server->journal, u"init:"_qs).isEmpty());
    EXPECT_TRUE(Matching(server->journal, u"call:"_qs).isEmpty());
}

TEST_F(AccountHookTest, ValuesAndRefusalsBecomeConstants)
{
    ASSERT_EQ(table->SetCurrentPage(1), 0);
    struct Case
    {
        std::optional<QVariant> answer;  // std::nullopt: the call fails
        qint32 check;
        std::string items;
        QString statusText;
    };
    // An empty QVariant is a call that went through without a value, unlike std::nullopt; both
    // compile to 0 but show different status texts. A check result of 3 also gives 0, whatever
    // answer is on hand.
    const Case cases[] = {
        {QVariant(125.5), 0, "125.5", QString()},
        {QVariant(u"收入"_qs), 0, "'收入'", QString()},
        {QVariant(), 0, "0", u"qm(1001)函数参数输入有误！"_qs},
        {std::nullopt, 0, "0", u"qm(1001)函数调用失败！"_qs},
        {QVariant(125.5), 3, "0", u"函数定义错"_qs},
    };
    // Building the manager shows status texts of its own. It has to happen before the loop, or
    // they would take the place of the first case's status text.
    StartJournal();
    for (const Case& c : cases) {
        server->callAnswers[u"QM\r\n1001\r\n"_qs] = c.answer;
        server->checkAnswers[u"QM\r\n1001\r\n"_qs] = c.check;
        host.statusTexts.clear();
        EXPECT_EQ(compiler.Items(u"qm(1001)"_qs), c.items) << c.items;
        EXPECT_EQ(host.statusTexts.value(0), c.statusText) << c.items;
    }
}

TEST_F(AccountHookTest, EscDuringACallStopsTheCalculationWhenTheUserConfirms)
{
    ASSERT_EQ(table->SetCurrentPage(1), 0);
    server->callAnswers[u"QM\r\n1001\r\n"_qs] = QVariant(1.0);
    // A pending Esc leads to one question per call: No keeps the value 1, Yes ends the compile
    // with ERR_CALC_STOPPED.
    host.pendingEscapes = 1;
    host.answerYes = false;
    EXPECT_EQ(compiler.Items(u"qm(1001)"_qs), "1");
    host.pendingEscapes = 1;
    host.answerYes = true;
    EXPECT_EQ(compiler.Error(u"qm(1001)"_qs), ERR_CALC_STOPPED);
    EXPECT_EQ(host.questions.size(), 2);
}

TEST_F(AccountHookTest, CustomKeywordOfThePageInBothForms)
{
    // A text-type custom keyword stands in for a dimension keyword.
    table->File().SetCustomKeywordNumeric(false);
    ASSERT_EQ(table->SetPageKeyword(6, CellValue::OfText(u"一部"_qs), 2, false), 0);
    ASSERT_EQ(table->SetCurrentPage(2), 0);
    server->callAnswers[u"QM\r\n一部\r\n1001\r\n"_qs] = QVariant(3.0);
    EXPECT_EQ(compiler.Items(u"qm(部门, 1001)"_qs), "3");

    // A numeric custom keyword named like the week keyword gives the week's first day.
    table->File().SetCustomKeywordNumeric(true);
    table->File().SetCustomKeywordName(u"周"_qs);
    // Year 2008 and week 10 give 2008-03-03, a Monday, and the page's month 2 has no part in it.
    // The first date stays at 2007-01-01 although the page's year is now 2008.
    ASSERT_EQ(table->SetPageKeyword(2, CellValue::OfNumber(2008), 2, false), 0);
    ASSERT_EQ(table->SetPageKeyword(6, CellValue::OfNumber(10), 2, false), 0);
    server->callAnswers[u"周\r\n"_qs] = QVariant(10);
    server->callAnswers[u"QM\r\n10\r\n1001\r\n"_qs] = QVariant(4.0);
    EXPECT_EQ(compiler.Items(u"qm(周, 1001)"_qs), "4");
    EXPECT_EQ(Matching(server->journal, u"init:"_qs).last(), u"init:dsn=erp;pwd=secret|2007-01-01|2008-03-03"_qs);
}

TEST_F(AccountHookTest, YearAndPeriodArgumentsForTheDrillDown)
{
    QString year;
    QString period;
    // The parameter names in the server's form tell which argument is which: FS has 会计年度 second
    // and 会计期间 third.
    ParseAccountCall(compiler.hook.get(), u"FS(1001,2007,3)"_qs, year, period);
    EXPECT_EQ(year, u"2007"_qs);
    EXPECT_EQ(period, u"3"_qs);
    // year still holds 2007 from the call above. QM has no year parameter, so the string has to
    // come back emptied rather than untouched.
    ParseAccountCall(compiler.hook.get(), u"QM(1001,4)"_qs, year, period);
    EXPECT_EQ(year, QString());
    EXPECT_EQ(period, u"4"_qs);
}

} // namespace

// A caller may skip offering phrases when the hook says nothing can be found: only while no server lists a function.
TEST_F(AccountHookTest, FunctionsMayBeFoundOnlyWhenAServerListsOne)
{
    EXPECT_TRUE(compiler.hook->MayFindFunctions());
    EXPECT_TRUE(compiler.hook->FindFunction(u"qm"_qs));

    // These services list no server names and the login over them gets no factory maker, so the
    // second hook has nothing to search.
    AccountHookServices noServers;
    CAccountSetLogin emptySet{noServers.services, host};
    CAccountFunctionHook none(emptySet, compiler.interpreter, compiler.environment);
    EXPECT_FALSE(none.MayFindFunctions());
    EXPECT_FALSE(none.FindFunction(u"qm"_qs));
}
