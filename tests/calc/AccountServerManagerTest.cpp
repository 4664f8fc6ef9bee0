/*
 * Tests the manager that loads formula servers, finds their functions by name and routes
 * initialisation, checks and calls to them. Scripted servers stand behind a factory and answer
 * from prepared tables, while a recording host collects message boxes, status texts, log lines,
 * questions and logins. A test prepares its servers first, then loads them by service name, and
 * afterwards looks up a function to get the call arguments that the other methods take. Failures
 * are told apart by the kind of answer: an absent optional is a failed call, whereas false or a
 * null value is an answer that the server gave.
 */
#include "calc/FormulaServerManager.h"

#include "calc/AccountCallError.h"
#include "tests/calc/AccountTestServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

const QString CRLF = QStringLiteral("\r\n");

// The host is declared before the manager because the manager is constructed with it. Members are
// destroyed in reverse order, so the host also outlives the manager.
class AccountServerManagerTest : public ::testing::Test
{
protected:
    CRecordingHost host;
    CFormulaServerManager manager{host, TestServerTexts()};
    CScriptedFactory factory;

    // The returned pointer does not own the server. The factory owns it until Load moves it into
    // the manager, so a test may go on changing the script after loading, but must not use the
    // pointer once the servers are released.
    CScriptedServer* AddServer(const QString& name, const QStringList& forms)
    {
        CScriptedServer* server = factory.Add(name);
        server->forms = forms;
        return server;
    }
    void Load(const QStringList& serviceNames) { manager.LoadServers(serviceNames, factory); }
};

} // namespace

TEST_F(AccountServerManagerTest, FormsGiveNamesAndOtherNames)
{
    CScriptedServer* server =
        AddServer(u"Gl.Service"_qs, {u"现金流量|XJLL(科目,年)"_qs, u"qm(科目代码,会计年度)"_qs, u"NOFORM"_qs, u"<fail>"_qs});
    // The factory returns null for the missing service, which gets no entry; hence the count of
    // one.
    Load({u"Missing.Service"_qs, u"Gl.Service"_qs});
    ASSERT_EQ(manager.ServerCount(), 1);

    // Lookup ignores surrounding blanks and letter case, and the result carries the upper-case
    // name.
    const FormulaServerCallArgs xjll = manager.FindFunction(u"  xjll "_qs);
    EXPECT_EQ(xjll.name, u"XJLL"_qs);
    EXPECT_EQ(xjll.otherName, u"现金流量"_qs);
    EXPECT_EQ(xjll.itemIndex, 0);
    EXPECT_EQ(xjll.server, server);

    // When the function is found by its alternative name, the result carries that name in both
    // fields, yet the item index still points at the same form.
    const FormulaServerCallArgs other = manager.FindFunction(u"现金流量"_qs);
    EXPECT_EQ(other.name, u"现金流量"_qs);
    EXPECT_EQ(other.otherName, u"现金流量"_qs);
    EXPECT_EQ(other.itemIndex, 0);

    // A form without an alternative name reports the function name in both fields.
    const FormulaServerCallArgs qm = manager.FindFunction(u"QM"_qs);
    EXPECT_EQ(qm.name, u"QM"_qs);
    EXPECT_EQ(qm.otherName, u"QM"_qs);
    EXPECT_EQ(qm.itemIndex, 1);

    const FormulaServerCallArgs absent = manager.FindFunction(u"ye"_qs);
    EXPECT_FALSE(absent.HasServer());
    EXPECT_EQ(absent.itemIndex, -1);
    EXPECT_TRUE(absent.name.isEmpty());

    // The form comes back as the server wrote it, with the lower-case name that the lookup table
    // holds in upper case.
    EXPECT_EQ(manager.GetFunctionForm(u"qm"_qs), u"qm(科目代码,会计年度)"_qs);
    EXPECT_TRUE(manager.GetFunctionForm(u"ye"_qs).isEmpty());
}

TEST_F(AccountServerManagerTest, ParseItemForm)
{
    struct Case
    {
        QString form;
        QString name;
        QString otherName;
    };
    // Only the first bar separates the alternative name, so "a|b|c(x)" gives "a" and "B|C". The
    // function name ends at the opening parenthesis, is trimmed and is put in upper case. Without
    // a parenthesis both names are empty.
    const Case cases[] = {
        {u"现金流量|xjll (a,b)"_qs, u"XJLL"_qs, u"现金流量"_qs},
        {u" fs ( )"_qs, u"FS"_qs, QString()},
        {u"a|b|c(x)"_qs, u"B|C"_qs, u"a"_qs},
        {u"noparen"_qs, QString(), QString()},
    };
    for (const Case& c : cases) {
        // The stale value proves that the output is overwritten even when the form has no
        // alternative name.
        QString otherName = u"stale"_qs;
        EXPECT_EQ(CFormulaServerManager::ParseItemForm(c.form, otherName), c.name) << c.form.toStdString();
        EXPECT_EQ(otherName, c.otherName) << c.form.toStdString();
    }
}

TEST_F(AccountServerManagerTest, FindsEveryFunctionOfALargeTable)
{
    QStringList names;
    for (int i = 0; i < 200; ++i)
        names << QStringLiteral("F%1").arg(i * 7919 % 1000);
    std::mt19937 random(7);
    // Loading the names in mixed order shows that the lookup does not depend on servers listing
    // their functions sorted. The fixed seed makes a run repeatable.
    std::shuffle(names.begin(), names.end(), random);
    QStringList forms;
    for (const QString& name : names)
        forms << name + u"(a)"_qs;
    AddServer(u"S"_qs, forms);
    Load({u"S"_qs});
    for (qsizetype i = 0; i < names.size(); ++i) {
        const FormulaServerCallArgs found = manager.FindFunction(names[i].toLower());
        EXPECT_EQ(found.name, names[i]);
        // The item index must be the position in the server's own list, since the server is
        // addressed by that number, whatever order the manager searches in.
        EXPECT_EQ(found.itemIndex, i);
    }
    EXPECT_FALSE(manager.FindFunction(u"F1000"_qs).HasServer());
}

TEST_F(AccountServerManagerTest, DescriptionsLoseTheirRemarkAndLineBreaks)
{
    // One trailing line break and one bracketed remark at the end are removed, with full-width or
    // ordinary brackets. A bracket pair before the last one stays, and of three trailing line
    // breaks two remain.
    const std::pair<QString, QString> cases[] = {
        {u"总账函数（说明）\r\n"_qs, u"总账函数"_qs},
        {u"总账(a)（b）"_qs, u"总账(a)"_qs},
        {u"总账（a）(b)"_qs, u"总账（a）"_qs},
        {u"总账\r\n\r\n\r\n"_qs, u"总账\r\n\r\n"_qs},
        {u"总账"_qs, u"总账"_qs},
    };
    QStringList services;
    QStringList expectedBoxes;
    for (const auto& [description, expected] : cases) {
        const QString name = QStringLiteral("S%1").arg(services.size());
        CScriptedServer* server = AddServer(name, {});
        server->description = description;
        server->initializeAnswer = std::nullopt;  // the failure box shows the description
        // The number in the box is the zero-based position of the server; it is taken before the
        // name is appended to the list, so the first server has number 0.
        expectedBoxes << QStringLiteral("%1,%2,不能初始化应用服务").arg(services.size()).arg(expected);
        services << name;
    }
    Load(services);
    EXPECT_FALSE(manager.InitializeServers(u"acc"_qs, QDateTime(), QDateTime()));
    EXPECT_EQ(host.messageBoxes, expectedBoxes);
}

TEST_F(AccountServerManagerTest, InitializationReportsEachFailingServerOnce)
{
    // The three servers stand for the three outcomes: accepted, refused with false, and a call
    // that failed.
    CScriptedServer* good = AddServer(u"Good"_qs, {});
    CScriptedServer* refusing = AddServer(u"Refusing"_qs, {});
    refusing->initializeAnswer = false;
    CScriptedServer* broken = AddServer(u"Broken"_qs, {});
    broken->initializeAnswer = std::nullopt;
    Load({u"Good"_qs, u"Refusing"_qs, u"Broken"_qs});

    const QDateTime login(QDate(2007, 1, 1), QTime(0, 0));
    // The changing page date makes each round a new initialisation. All three return false, but
    // the failed server is reported in the first round only.
    for (int page = 1; page <= 3; ++page)
        EXPECT_FALSE(manager.InitializeServers(u"data source"_qs, login, QDateTime(QDate(2007, page, 1), QTime(0, 0))));
    ASSERT_EQ(host.messageBoxes.size(), 1) << "one box per failing server and run";
    // Number 2 is the third server, Broken. The refusing server also makes the result false, yet
    // it brings up no box.
    EXPECT_EQ(host.messageBoxes[0], u"2,总账函数,不能初始化应用服务"_qs);
    EXPECT_EQ(good->journal.size(), 3);
    EXPECT_EQ(good->journal[2], u"init:data source|2007-01-01|2007-03-01"_qs);
    // The data source text is passed to the servers but must not appear in the log or in the
    // status line.
    for (const QString& text : host.errorLog + host.statusTexts)
        EXPECT_FALSE(text.contains(u"data source"_qs));

    refusing->initializeAnswer = true;
    broken->initializeAnswer = true;
    const QDateTime page3(QDate(2007, 3, 1), QTime(0, 0));
    // Three rounds left three entries in the journal. This call adds the fourth, the identical
    // repeat adds none, and the call with another date adds the fifth.
    EXPECT_TRUE(manager.InitializeServers(u"data source"_qs, login, page3));
    // A repeat of the accepted initialisation is not sent again; another date is.
    EXPECT_TRUE(manager.InitializeServers(u"data source"_qs, login, page3));
    EXPECT_EQ(good->journal.size(), 4);
    EXPECT_TRUE(manager.InitializeServers(u"data source"_qs, login, login));
    EXPECT_EQ(good->journal.size(), 5);
}

TEST_F(AccountServerManagerTest, LedgerServerGetsAnEmptyCallAfterInitialization)
{
    CScriptedServer* ledger = AddServer(u"Ledger"_qs, {});
    // The description matches the ledger title in the test texts except for letter case and the
    // trailing remark, so the manager has to recognise it regardless of both.
    ledger->description = u"tarvik账务函数（总账）"_qs;
    ledger->callAnswers[QString()] = QVariant(0);
    CScriptedServer* other = AddServer(u"Other"_qs, {});
    Load({u"Ledger"_qs, u"Other"_qs});
    // The preset must be set before initialisation, because the empty call made there already
    // passes it to the server.
    manager.SetCallPreset(u"app"_qs);
    EXPECT_TRUE(manager.InitializeServers(u"acc"_qs, QDateTime(), QDateTime()));
    // The order matters: the server is initialised first and called afterwards. The invalid dates
    // are written to the journal as empty strings, which leaves the two bars side by side.
    EXPECT_EQ(ledger->journal, QStringList({u"init:acc||"_qs, u"call:"_qs}));
    EXPECT_EQ(ledger->lastPreset, u"app"_qs);
    // A server with an ordinary description is initialised but gets no extra call.
    EXPECT_EQ(other->journal, QStringList({u"init:acc||"_qs}));
    EXPECT_TRUE(host.errorLog.isEmpty()) << "the empty call is not logged";
}

TEST_F(AccountServerManagerTest, CheckRemovesQuotesAndReportsFailures)
{
    CScriptedServer* server = AddServer(u"S"_qs, {u"QM(a)"_qs});
    // The scripted answers are keyed by the text that reaches the server. The key has no quotes
    // although the test passes 'abc', so the result 3 appears only if the manager has removed
    // them.
    server->checkAnswers[u"qm\r\nabc\r\n"_qs] = 3;
    server->checkAnswers[u"qm\r\nbroken\r\n"_qs] = std::nullopt;
    Load({u"S"_qs});
    const FormulaServerCallArgs qm = manager.FindFunction(u"qm"_qs);

    EXPECT_EQ(manager.CheckFunction(qm, u"qm\r\n'abc'\r\n"_qs), 3);
    EXPECT_EQ(manager.CheckFunction(qm, u"qm\r\nok\r\n"_qs), 0);
    EXPECT_TRUE(host.statusTexts.isEmpty());
    // A failed check returns -1 and is reported in the status line and in the log, where a line
    // break is added. The answer 0 for an unknown text is a normal result and is not reported.
    EXPECT_EQ(manager.CheckFunction(qm, u"qm\r\nbroken\r\n"_qs), -1);
    EXPECT_EQ(host.statusTexts, QStringList({u"qm\r\nbroken\r\n检查失败！"_qs}));
    EXPECT_EQ(host.errorLog, QStringList({u"qm\r\nbroken\r\n检查失败！\r\n"_qs}));
    // Call arguments from an unsuccessful lookup have no server; they also give -1.
    EXPECT_EQ(manager.CheckFunction(FormulaServerCallArgs(), u"x"_qs), -1);
}

TEST_F(AccountServerManagerTest, CallResultsBecomeValues)
{
    CScriptedServer* server = AddServer(u"S"_qs, {u"QM(a)"_qs});
    // For a call, single quotes become double quotes, whereas a check drops them. The key
    // therefore contains "a" in double quotes while the test passes 'a'.
    server->callAnswers[u"qm\r\n\"a\"\r\n"_qs] = QVariant(u"文本"_qs);
    server->callAnswers[u"qm\r\n1\r\n"_qs] = QVariant(7.8);
    server->callAnswers[u"qm\r\n2\r\n"_qs] = QVariant(qint32(4));
    server->callAnswers[u"qm\r\n3\r\n"_qs] = std::nullopt;
    Load({u"S"_qs});
    const FormulaServerCallArgs qm = manager.FindFunction(u"qm"_qs);
    FormulaServerValue value;

    EXPECT_TRUE(manager.CallFunction(qm, u"qm\r\n'a'\r\n"_qs, u"qm('a')"_qs, value));
    EXPECT_TRUE(value.isText);
    EXPECT_EQ(value.text, u"文本"_qs);

    EXPECT_TRUE(manager.CallFunction(qm, u"qm\r\n1\r\n"_qs, u"qm(1)"_qs, value));
    EXPECT_FALSE(value.isText);
    EXPECT_DOUBLE_EQ(value.number, 7.8);
    EXPECT_TRUE(manager.CallFunction(qm, u"qm\r\n2\r\n"_qs, u"qm(2)"_qs, value));
    EXPECT_DOUBLE_EQ(value.number, 4);
    EXPECT_TRUE(host.statusTexts.isEmpty());

    // The old number shows that a failed call resets the value to numeric zero, so a caller cannot
    // pick up the previous result by mistake.
    value.number = 9;
    // The scripted server has no entry for this text and answers with a null value, which is
    // reported as wrong arguments. The next call gets no answer at all and is reported as a failed
    // call.
    EXPECT_FALSE(manager.CallFunction(qm, u"qm\r\nnull\r\n"_qs, u"qm(null)"_qs, value));
    EXPECT_FALSE(value.isText);
    EXPECT_EQ(value.number, 0);
    EXPECT_FALSE(manager.CallFunction(qm, u"qm\r\n3\r\n"_qs, u"(3)"_qs, value));
    EXPECT_EQ(host.statusTexts, QStringList({u"qm(null)函数参数输入有误！"_qs, u"(3)函数调用失败！"_qs}));
    // The call text is logged when the option says so, unless it is a keyword request beginning with "(".
    EXPECT_EQ(host.errorLog, QStringList({u"qm('a')\r\n"_qs, u"qm(1)\r\n"_qs, u"qm(2)\r\n"_qs, u"qm(null)\r\n"_qs,
                                          u"qm(null)函数参数输入有误！\r\n"_qs, u"(3)函数调用失败！\r\n"_qs}));
}

TEST_F(AccountServerManagerTest, LongCallTextsAreCutInMessagesAndCallsAreNotLoggedWhenSwitchedOff)
{
    AddServer(u"S"_qs, {u"QM(a)"_qs});
    Load({u"S"_qs});
    host.recordCalls = false;
    // The text has 3 + 300 + 1 = 304 characters. The message keeps the first 210, which are "qm("
    // and 207 digits, and then adds its own wording.
    const QString callText = u"qm("_qs + QString(300, u'1') + u')';
    FormulaServerValue value;
    EXPECT_FALSE(manager.CallFunction(manager.FindFunction(u"qm"_qs), u"x"_qs, callText, value));
    // With call recording off, the single log entry is the failure message; failures are logged
    // regardless of that option.
    ASSERT_EQ(host.errorLog.size(), 1);
    EXPECT_EQ(host.statusTexts[0], callText.left(210) + u"函数参数输入有误！"_qs);
}

TEST_F(AccountServerManagerTest, EscapeStopsTheCalculationOnlyWhenConfirmed)
{
    CScriptedServer* server = AddServer(u"S"_qs, {u"QM(a)"_qs});
    server->callAnswers[u"a"_qs] = QVariant(1.0);
    Load({u"S"_qs});
    const FormulaServerCallArgs qm = manager.FindFunction(u"qm"_qs);
    FormulaServerValue value;

    // Esc is already waiting when the call starts. The answer no uses up the key press, and the
    // call goes on to succeed.
    host.pendingEscapes = 1;
    host.answerYes = false;
    EXPECT_TRUE(manager.CallFunction(qm, u"a"_qs, u"qm(a)"_qs, value));
    EXPECT_EQ(host.questions, QStringList({u"确认是否终止当前计算？"_qs}));

    // Esc pressed while the server computes is seen after the call.
    host.answerYes = true;
    // The key press is set while the server is working, so it can only be noticed once the server
    // has answered. The confirmed stop then arrives as an exception and not as a false result.
    server->onCall = [this] { host.pendingEscapes = 1; };
    try {
        (void)manager.CallFunction(qm, u"a"_qs, u"qm(a)"_qs, value);
        FAIL() << "Esc did not stop";
    } catch (const CAccountCallError& error) {
        EXPECT_EQ(error.Code(), CAccountCallError::kStoppedByUser);
    }
    // Both calls reached the server, which shows that the second was stopped after its computation
    // and not before it.
    EXPECT_EQ(server->journal.size(), 2);

    // The hook is removed so that the pending key set on the next line is the only one.
    server->onCall = nullptr;
    host.pendingEscapes = 1;  // an empty call text is not stoppable
    EXPECT_TRUE(manager.CallFunction(qm, u"a"_qs, QString(), value));
    // The key press is still pending, so it was not consumed, and no question was asked for this
    // call.
    EXPECT_EQ(host.pendingEscapes, 1);
}

TEST_F(AccountServerManagerTest, OnlyTheFifthServerIsEndedAtRelease)
{
    for (int count : {4, 6}) {
        QStringList ended;
        QStringList names;
        // One server more than the wanted count is prepared, because S1 is removed below and its
        // name then yields no entry.
        for (int i = 0; i < count + 1; ++i) {
            names << QStringLiteral("S%1").arg(i);
            CScriptedServer* server = AddServer(names.back(), {QStringLiteral("F%1(a)").arg(i)});
            server->description = names.back();
            // The list belongs to this round of the loop. That is sufficient because the servers
            // are released before the round ends.
            server->endLog = &ended;
        }
        factory.servers.erase(u"S1"_qs);  // the fifth created server is the fifth entry, S5
        // The list still contains S1. With count 6 the entries are S0, S2, S3, S4, S5 and S6, so
        // entries are counted by servers created and not by names requested.
        Load(names);
        ASSERT_EQ(manager.ServerCount(), count);
        manager.ReleaseFormulaServers();
        EXPECT_EQ(ended, count > 4 ? QStringList({u"S5"_qs}) : QStringList()) << count;
        // The table must be empty again, since the next round loads into the same manager and
        // checks the exact count.
        EXPECT_EQ(manager.ServerCount(), 0);
        EXPECT_FALSE(manager.FindFunction(u"f0"_qs).HasServer());
    }
}

TEST_F(AccountServerManagerTest, AccountSetLoginIsCheckedOncePerAccountSetAndYear)
{
    QStringList names;
    for (int i = 1; i <= 10; ++i)
        names << QStringLiteral("Service%1").arg(i);
    for (const QString& name : names)
        AddServer(name, {});
    // This replaces the empty Service10 prepared above. The forms name the account-set and year
    // arguments in Chinese with full-width commas and in English with ordinary ones, and both
    // spellings must be recognised.
    AddServer(u"Service10"_qs, {u"FS(科目代码，账套号，会计年度)"_qs, u"JE(科目代码,Account Set No,Accounting Year)"_qs,
                                u"XX"_qs});
    Load(names);
    FormulaServerLogin login;
    // The part after the @ is the account set. For another set the manager exchanges that part, so
    // a request for 002 carries "(default)@002".
    login.accountId = u"(default)@001"_qs;
    login.accountSetNumber = u"001"_qs;
    login.accountYear = u"2007"_qs;
    login.userId = u"demo"_qs;
    login.serverText = u"erp-server"_qs;
    login.loginDate = QDate(2007, 6, 30);
    manager.SetLogin(login);
    const FormulaServerCallArgs fs = manager.FindFunction(u"fs"_qs);
    const FormulaServerCallArgs je = manager.FindFunction(u"je"_qs);

    // Empty account-set and year arguments mean the logged-in ones.
    EXPECT_TRUE(manager.CheckAccountSetLogin(fs, u"FS\r\n1001\r\n\r\n\r\n"_qs));
    ASSERT_EQ(host.logins.size(), 1u);
    const AccountSetLoginRequest& request = host.logins[0];
    EXPECT_EQ(request.subsystemCode, u"DP"_qs);
    EXPECT_EQ(request.userId, u"demo"_qs);
    EXPECT_EQ(request.year, u"2007"_qs);
    EXPECT_EQ(request.serverText, u"erp-server"_qs);
    EXPECT_EQ(request.loginDate, u"2007-06-30"_qs);
    EXPECT_EQ(request.accountId, u"(default)@001"_qs);
    EXPECT_EQ(request.taskId, u"MR0010"_qs);

    host.loginSucceeds = false;
    // The login is refused by the host, and that refusal is kept for account set 002 and year
    // 2006.
    EXPECT_FALSE(manager.CheckAccountSetLogin(je, u"JE\r\n1001\r\n002\r\n2006\r\n"_qs));
    EXPECT_EQ(host.logins.back().accountId, u"(default)@002"_qs);
    EXPECT_EQ(host.logins.back().year, u"2006"_qs);
    // The answers are kept until the cache is cleared.
    host.loginSucceeds = true;
    // A different function asks for the same set and year. The result is still false although the
    // host would now accept, because the kept answer does not depend on the function.
    EXPECT_FALSE(manager.CheckAccountSetLogin(fs, u"FS\r\n1001\r\n002\r\n2006\r\n"_qs));
    EXPECT_TRUE(manager.CheckAccountSetLogin(fs, u"FS\r\n1001\r\n001\r\n2007\r\n"_qs));
    // Two logins for four checks: one for set 001 in 2007 and one for set 002 in 2006.
    EXPECT_EQ(host.logins.size(), 2u);
    manager.ClearAccountSetLoginCache();
    EXPECT_TRUE(manager.CheckAccountSetLogin(fs, u"FS\r\n1001\r\n002\r\n2006\r\n"_qs));
    EXPECT_EQ(host.logins.size(), 3u);

    // A function whose form names no arguments, and the supervisor on the logged-in set, need no login.
    EXPECT_TRUE(manager.CheckAccountSetLogin(manager.FindFunction(u"xx"_qs), u"XX\r\n"_qs));
    login.isSupervisor = true;
    manager.SetLogin(login);
    // The kept answers are dropped so that the next result comes from the supervisor rule and not
    // from the earlier login; the login count stays at 3.
    manager.ClearAccountSetLoginCache();
    EXPECT_TRUE(manager.CheckAccountSetLogin(fs, u"FS\r\n1001\r\n001\r\n2007\r\n"_qs));
    EXPECT_EQ(host.logins.size(), 3u);
}

TEST_F(AccountServerManagerTest, MalformedAccountSetsAndYearsAreRefusedWithoutALogin)
{
    AddServer(u"S"_qs, {u"FS(科目代码,账套号,会计年度)"_qs});
    Load({u"S"_qs});
    FormulaServerLogin login;
    login.accountId = u"srv@001"_qs;
    login.accountSetNumber = u"001"_qs;
    login.accountYear = u"2007"_qs;
    manager.SetLogin(login);
    const FormulaServerCallArgs fs = manager.FindFunction(u"fs"_qs);
    // An account set may have at most ten characters, all digits, and a year needs exactly four
    // ASCII digits. Letters, a semicolon, a leading blank and full-width digits are refused too.
    const struct
    {
        const char16_t* accountSet;
        const char16_t* year;
    } refused[] = {{u"00a", u"2007"}, {u"12345678901", u"2007"}, {u"002", u"07"}, {u"002", u"20071"},
                   {u"002;x", u"2007"}, {u"002", u"２００７"}, {u" 002", u"2007"}};
    for (const auto& c : refused) {
        const QString arguments = u"FS\r\n1001\r\n"_qs + QString::fromUtf16(c.accountSet) + CRLF +
                                  QString::fromUtf16(c.year) + CRLF;
        EXPECT_FALSE(manager.CheckAccountSetLogin(fs, arguments)) << arguments.toStdString();
    }
    // Refusal must happen before the host is asked, so no login request may have been recorded.
    EXPECT_TRUE(host.logins.empty());
    // Ten digits are the longest account set accepted, one fewer than in the refused case above.
    EXPECT_TRUE(manager.CheckAccountSetLogin(fs, u"FS\r\n1001\r\n1234567890\r\n2006\r\n"_qs));
    EXPECT_EQ(host.logins.size(), 1u);
}

TEST_F(AccountServerManagerTest, SetDateFillsWhatIsNotPositiveFromToday)
{
    manager.SetDate(2006, 12, 31);
    EXPECT_EQ(std::tuple(manager.Year(), manager.Month(), manager.Day()), std::tuple(2006, 12, 31));
    const QDate today = QDate::currentDate();
    // Each part is treated separately: the year and month come from today, while the positive day
    // 15 is kept.
    manager.SetDate(0, -1, 15);
    EXPECT_EQ(std::tuple(manager.Year(), manager.Month(), manager.Day()), std::tuple(today.year(), today.month(), 15));
}

TEST_F(AccountServerManagerTest, TaskIdsFollowTheServiceNumber)
{
    QStringList names;
    for (int i = 1; i <= 10; ++i) {
        // The services are loaded in numeric order, so the number in the name equals the one-based
        // position in the list.
        names << QStringLiteral("Service%1").arg(i);
        AddServer(names.back(), {});
    }
    Load(names);
    QString taskId = u"unchanged"_qs;
    // An unknown service returns false and leaves the output text as it was.
    EXPECT_FALSE(manager.GetServiceTaskId(u"Other"_qs, taskId));
    EXPECT_EQ(taskId, u"unchanged"_qs);
    EXPECT_TRUE(manager.GetServiceTaskId(u"Service9"_qs, taskId));
    EXPECT_EQ(taskId, u"MR0009"_qs);
    EXPECT_TRUE(manager.GetServiceTaskId(u"Service10"_qs, taskId));
    // The number is padded to four digits, so 9 gives MR0009 and 10 gives MR0010.
    EXPECT_EQ(taskId, u"MR0010"_qs);
}

TEST_F(AccountServerManagerTest, YearAndPeriodArgumentsOfACall)
{
    AddServer(u"S"_qs, {u"FS(科目代码，会计期间，会计年度)"_qs, u"JE(code)"_qs});
    Load({u"S"_qs});
    QString year;
    QString period;
    // The form tells which argument is which: it names the period second and the year third, so 3
    // and 2007 are picked by position from the call text. The form uses full-width commas and the
    // call ordinary ones.
    manager.ExtractYearPeriodArguments(u"fs(1001,3,2007)"_qs, year, period);
    EXPECT_EQ(year, u"2007"_qs);
    EXPECT_EQ(period, u"3"_qs);

    year = period = u"kept"_qs;
    // The outputs are left alone both when the form names neither year nor period and when the
    // function is unknown, so a caller can fill in defaults beforehand.
    manager.ExtractYearPeriodArguments(u"je(1001)"_qs, year, period);
    manager.ExtractYearPeriodArguments(u"none(1001)"_qs, year, period);
    EXPECT_EQ(year, u"kept"_qs);
    EXPECT_EQ(period, u"kept"_qs);
}
