/*
 * Follows an account function call from formula tokens to the constant that replaces it. CallOf
 * builds a call text, with one argument to a line, beside a display text; NormalizeAccountCall
 * swaps keywords for values that a scripted server gives, and Evaluate has the server check the
 * normalised text before it is called. The tests share the fixture's server with its answer tables
 * and journal. Answers are keyed by the exact text sent, line ends included, so a wrong
 * normalisation shows up as a missing answer.
 */
#include "calc/AccountCall.h"

#include "calc/AccountCallError.h"
#include "tests/calc/AccountTestServer.h"

#include <gtest/gtest.h>

namespace {

const QString CRLF = QStringLiteral("\r\n");

QString Lines(const QStringList& lines)
{
    return lines.join(CRLF) + CRLF;
}

// Builds the texts of name(arguments...) from plain argument tokens.
CAccountCallText CallOf(const FormulaServerCallArgs& function, const QStringList& arguments)
{
    CAccountCallText call(function);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (i > 0)
            call.AddSeparator(u","_qs);
        call.AddToken(arguments[i]);
    }
    call.Finish();
    return call;
}

// Gives 0 when the action throws nothing, so accepted and refused input can be compared in the
// same way. An exception of another type passes through and fails the test.
int ErrorCodeOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const CAccountCallError& error) {
        return error.Code();
    }
    return 0;
}

// The manager is constructed from host and texts and has to stay declared below them. SetUp gives
// the server its forms before the load and looks qm up after it.
class AccountCallTest : public ::testing::Test
{
protected:
    CRecordingHost host;
    FormulaServerTexts texts = TestServerTexts();
    CFormulaServerManager manager{host, texts};
    CAccountKeywords keywords{[](int) { return QString(); }};
    CScriptedFactory factory;
    CScriptedServer* server = nullptr;
    FormulaServerCallArgs qm;

    void SetUp() override
    {
        server = factory.Add(u"Gl"_qs);
        server->forms = {u"QM(科目代码,会计期间)"_qs, u"ys_fs(部门,科目)"_qs};
        manager.LoadServers({u"Gl"_qs}, factory);
        qm = manager.FindFunction(u"qm"_qs);
        // The server answers the month keyword with 3, the call with a balance.
        server->callAnswers[u"月\r\n"_qs] = QVariant(3);
        server->callAnswers[u"QM\r\n3\r\n1001\r\n"_qs] = QVariant(125.5);
    }

    // The page's period is November 2007 while the context's own date is 20 May 2024. The
    // different months let the initialisation dates in the journal tell which of the two was used.
    AccountCallContext Context(bool hasCurrentPage = true)
    {
        AccountPageKeywords page;
        page.hasCurrentPage = hasCurrentPage;
        page.yearPlaced = page.monthPlaced = true;
        page.year = 2007;
        page.month = 11;
        return AccountCallContext{manager, host, texts, keywords, page, u"dsn=erp;pwd=secret"_qs, u"2007"_qs,
                                  QDate(2024, 5, 20)};
    }

    QString Normalize(const AccountCallContext& context, const QStringList& arguments,
                      const FormulaServerCallArgs& function)
    {
        const CAccountCallText call = CallOf(function, arguments);
        return CAccountCall::NormalizeAccountCall(context, function, call.CallText(), call.DisplayText());
    }
    QString Normalize(const QStringList& arguments) { return Normalize(Context(), arguments, qm); }
};

} // namespace

TEST(AccountCallTextTest, CallAndDisplayTextsOfTheTokens)
{
    FormulaServerCallArgs function;
    function.name = u"Qm"_qs;

    CAccountCallText call(function);
    // Display form first, server form second: the quotes stay in the formula's text and are left
    // out of the call.
    call.AddToken(u"\"月\""_qs, u"月"_qs);
    call.AddSeparator(u"，"_qs);
    // A variable is displayed by name and sent by value, with the fraction cut toward zero: 2.9
    // gives 2 and -2.9 gives -2, where rounding down would give -3.
    call.AddVariable(u"&a"_qs, 2.9);
    call.AddSeparator(u","_qs);
    call.AddVariable(u"&b"_qs, -2.9);
    call.AddSeparator(u","_qs);
    call.AddVariable(u"&c"_qs, u"销售部"_qs);
    call.AddSeparator(u","_qs);
    call.AddToken(u"a"_qs);
    // Separators appear in the display text alone. In the call text this bracket just ends an
    // argument, so a and b become two lines there.
    call.AddSeparator(u"("_qs);
    call.AddToken(u"b"_qs);
    call.Finish();
    EXPECT_EQ(call.CallText(), Lines({u"Qm"_qs, u"月"_qs, u"2"_qs, u"-2"_qs, u"销售部"_qs, u"a"_qs, u"b"_qs}));
    EXPECT_EQ(call.DisplayText(), u"Qm(\"月\"，&a,&b,&c,a(b)"_qs);

    CAccountCallText empty(function);
    empty.Finish();
    EXPECT_EQ(empty.CallText(), u"Qm\r\n\r\n"_qs);
    EXPECT_EQ(empty.DisplayText(), u"Qm()"_qs);

    // Cutting -0.5 must not leave a minus sign before the zero, and a number as large as 1e15 is
    // written in digits without an exponent.
    EXPECT_EQ(CAccountCallText::IntegerText(-0.5), u"0"_qs);
    EXPECT_EQ(CAccountCallText::IntegerText(1e15 + 0.5), u"1000000000000000"_qs);
}

// The values and the finished display text are passed separately here. An empty value in the
// middle keeps its line, so 1001 stays the third argument.
TEST(AccountCallTextTest, TextsOfCollectedArguments)
{
    FormulaServerCallArgs function;
    function.name = u"QM"_qs;
    const CAccountCallText call =
        CAccountCallText::FromArguments(function, {u"月"_qs, QString(), u"1001"_qs}, u"QM(\"月\",,&code)"_qs);
    EXPECT_EQ(call.CallText(), Lines({u"QM"_qs, u"月"_qs, QString(), u"1001"_qs}));
    EXPECT_EQ(call.DisplayText(), u"QM(\"月\",,&code)"_qs);
    EXPECT_EQ(CAccountCallText::FromArguments(function, {QString()}, u"QM()"_qs).CallText(), u"QM\r\n\r\n"_qs);
    EXPECT_EQ(ErrorCodeOf([&] { CAccountCallText::FromArguments(function, {u"1\n2"_qs}, u"QM(&v)"_qs); }),
              CAccountCallError::kBadArgument);
}

// The line end separates arguments in a call text, so the value 1\r\n2 would reach the server as
// two arguments. A lone \r or \n is refused as well.
TEST(AccountCallTextTest, LineBreaksInValuesAreRefused)
{
    CAccountCallText call{FormulaServerCallArgs()};
    EXPECT_EQ(ErrorCodeOf([&] { call.AddVariable(u"&v"_qs, u"1\r\n2"_qs); }), CAccountCallError::kBadArgument);
    EXPECT_EQ(ErrorCodeOf([&] { call.AddToken(u"\"x\ny\""_qs, u"x\ny"_qs); }), CAccountCallError::kBadArgument);
    EXPECT_EQ(ErrorCodeOf([&] { call.AddToken(u"\"x\ry\""_qs, u"x\ry"_qs); }), CAccountCallError::kBadArgument);
}

TEST_F(AccountCallTest, PeriodKeywordsTakeTheServerValue)
{
    EXPECT_EQ(Normalize({u"月"_qs, u"1001"_qs}), Lines({u"QM"_qs, u"3"_qs, u"1001"_qs}));
    // The keyword request went to the function's own server after an initialisation with the page's date.
    EXPECT_EQ(server->journal,
              QStringList({u"init:dsn=erp;pwd=secret|2007-01-01|2007-11-20"_qs, u"call:月\r\n"_qs}));

    // Month yields 3 although only 月 has an answer, so the server is asked under the Chinese name.
    // 月份 stays as it is because the whole argument has to be the keyword. An ordinary argument is
    // put in lower case, as ABC01 becomes abc01.
    const struct
    {
        QStringList arguments;
        QStringList expected;
    } cases[] = {
        {{u"月"_qs, u"ABC01"_qs}, {u"QM"_qs, u"3"_qs, u"abc01"_qs}},
        {{u"Month"_qs}, {u"QM"_qs, u"3"_qs}},
        {{u"月份"_qs}, {u"QM"_qs, u"月份"_qs}},
        {{u"月"_qs, u"月"_qs}, {u"QM"_qs, u"3"_qs, u"3"_qs}},
        {{QString()}, {u"QM"_qs, QString()}},
        {{u"年"_qs}, {u"QM"_qs, u"0"_qs}},  // a keyword that the server does not answer becomes 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(Normalize(c.arguments), Lines(c.expected)) << c.arguments.join(u',').toStdString();

    // A keyword with blanks around it is one; the server is asked with the line as it stands.
    server->callAnswers[u" 月 \r\n"_qs] = QVariant(4);
    EXPECT_EQ(Normalize({u" 月 "_qs}), Lines({u"QM"_qs, u"4"_qs}));
}

TEST_F(AccountCallTest, ServerValuesAsTextsAndTruncatedNumbers)
{
    server->callAnswers[u"季\r\n"_qs] = QVariant(u"第二季"_qs);
    server->callAnswers[u"日\r\n"_qs] = QVariant(7.8);
    server->callAnswers[u"日期\r\n"_qs] = QVariant(u"2007-11-30"_qs);
    EXPECT_EQ(Normalize({u"季"_qs, u"日"_qs, u"日期"_qs}), Lines({u"QM"_qs, u"第二季"_qs, u"7"_qs, u"2007-11-30"_qs}));

    // The page's date text wins over the server's answer, though the server is asked.
    AccountCallContext context = Context();
    context.page.dateText = u"2007年11月"_qs;
    // The request for 日期 above is already in the journal; without clearing it, the check below
    // would hold even if the server were not asked again.
    server->journal.clear();
    EXPECT_EQ(Normalize(context, {u"日期"_qs}, qm), Lines({u"QM"_qs, u"2007年11月"_qs}));
    EXPECT_TRUE(server->journal.contains(u"call:日期\r\n"_qs));

    server->callAnswers[u"年\r\n"_qs] = QVariant(u"2\r\n3"_qs);
    EXPECT_EQ(ErrorCodeOf([&] { Normalize({u"年"_qs}); }), CAccountCallError::kBadArgument);
}

// With no current page the server is asked whether it knows the keyword, not for its value. Check
// result 0 puts the placeholder in, although the answer 3 is on hand; result 1 refuses the call
// and shows a message box.
TEST_F(AccountCallTest, WithoutAPageKeywordsGetThePlaceholderOrAreRefused)
{
    const AccountCallContext noPage = Context(false);
    EXPECT_EQ(Normalize(noPage, {u"月"_qs, u"1001"_qs}, qm), Lines({u"QM"_qs, u"15204139679.8502"_qs, u"1001"_qs}));
    EXPECT_TRUE(host.messageBoxes.isEmpty());

    server->checkAnswers[u"月\r\n"_qs] = 1;
    EXPECT_EQ(ErrorCodeOf([&] { Normalize(noPage, {u"月"_qs, u"1001"_qs}, qm); }), CAccountCallError::kServerRefused);
    EXPECT_EQ(host.messageBoxes, QStringList({u"不提供此关键字定义"_qs}));
}

// There is no keyword to resolve here, yet the servers are initialised. The second date is then 20
// May, the day and month of the context's date, not the page's November.
TEST_F(AccountCallTest, EveryCallInitializesTheServers)
{
    EXPECT_EQ(Normalize({}), Lines({u"QM"_qs, QString()}));
    EXPECT_EQ(server->journal, QStringList({u"init:dsn=erp;pwd=secret|2007-01-01|2007-05-20"_qs}));
    for (const QString& text : host.errorLog + host.statusTexts + host.messageBoxes)
        EXPECT_FALSE(text.contains(u"secret"_qs));
}

// The page's custom text stands in for a dimension keyword. In qm it replaces 部门 even at the start
// of a longer argument, so 部门1 becomes 销售部1; in ys_fs 部门 is kept and 客户 is replaced.
TEST_F(AccountCallTest, DimensionKeywordsOfBudgetFunctions)
{
    AccountCallContext context = Context();
    context.page.customText = u"销售部"_qs;
    const FormulaServerCallArgs budget = manager.FindFunction(u"ys_fs"_qs);
    EXPECT_EQ(Normalize(context, {u"部门"_qs, u"客户"_qs}, budget), Lines({u"YS_FS"_qs, u"部门"_qs, u"销售部"_qs}));
    EXPECT_EQ(Normalize(context, {u"部门"_qs, u"部门1"_qs}, qm), Lines({u"QM"_qs, u"销售部"_qs, u"销售部1"_qs}));
}

TEST_F(AccountCallTest, ArgumentsBeyondTheLimitsAreRefused)
{
    EXPECT_EQ(ErrorCodeOf([&] { Normalize({QString(260, u'1')}); }), CAccountCallError::kBadArgument);
    // Each of the five arguments is below the 260 characters refused for a single one, so it is
    // their sum of 1250 that gets the call refused.
    QStringList many(5, QString(250, u'1'));
    EXPECT_EQ(ErrorCodeOf([&] { Normalize(many); }), CAccountCallError::kBadArgument);
    EXPECT_EQ(ErrorCodeOf([&] { Normalize({QString(259, u'1')}); }), 0);
}

TEST_F(AccountCallTest, EvaluateGivesTheConstantOfTheCall)
{
    const std::optional<FormulaServerValue> value = CAccountCall::Evaluate(Context(), CallOf(qm, {u"月"_qs, u"1001"_qs}), false);
    ASSERT_TRUE(value.has_value());
    EXPECT_FALSE(value->isText);
    EXPECT_DOUBLE_EQ(value->number, 125.5);
    EXPECT_TRUE(server->journal.contains(u"check:QM\r\n3\r\n1001\r\n"_qs));
    EXPECT_EQ(host.errorLog, QStringList({u"QM(月,1001)\r\n"_qs}));

    server->callAnswers[u"QM\r\n3\r\n1002\r\n"_qs] = QVariant(u"无"_qs);
    const std::optional<FormulaServerValue> text = CAccountCall::Evaluate(Context(), CallOf(qm, {u"月"_qs, u"1002"_qs}), false);
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->isText);
    EXPECT_EQ(text->text, u"无"_qs);
}

TEST_F(AccountCallTest, EvaluateWhenTheServerRefusesTheCall)
{
    // A check result other than 0 stops the call before it is made, which is why the fixture's
    // answer 125.5 does not come out below.
    server->checkAnswers[u"QM\r\n3\r\n1001\r\n"_qs] = 5;
    const CAccountCallText call = CallOf(qm, {u"月"_qs, u"1001"_qs});
    // A syntax test is refused with error 107; a run compiles the number 0 and says why in the status bar.
    EXPECT_EQ(ErrorCodeOf([&] { CAccountCall::Evaluate(Context(), call, true); }), CAccountCallError::kServerRefused);
    const std::optional<FormulaServerValue> value = CAccountCall::Evaluate(Context(), call, false);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->number, 0);
    EXPECT_EQ(host.statusTexts, QStringList({u"函数定义错"_qs}));
    EXPECT_FALSE(server->journal.contains(u"call:QM\r\n3\r\n1001\r\n"_qs));
}

TEST_F(AccountCallTest, EvaluateInASyntaxTestOrWithoutAPage)
{
    const CAccountCallText call = CallOf(qm, {u"1001"_qs});
    // The answer is in place beforehand, so the empty result of the syntax test comes from not
    // calling the server and not from a lack of an answer.
    server->callAnswers[u"QM\r\n1001\r\n"_qs] = QVariant(8.0);
    EXPECT_FALSE(CAccountCall::Evaluate(Context(), call, true).has_value());
    EXPECT_FALSE(server->journal.contains(u"call:QM\r\n1001\r\n"_qs));

    // Without a current page the call still compiles to its value.
    const std::optional<FormulaServerValue> value = CAccountCall::Evaluate(Context(false), call, false);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->number, 8.0);
}

// The second argument of FS names account set 002 while the login is in 001, so a login to the
// other set is requested. When it fails, the call is not made and the constant is 0 instead of 5.
TEST_F(AccountCallTest, EvaluateRespectsTheAccountSetLogin)
{
    server->forms = {};
    CScriptedServer* fsServer = factory.Add(u"Fs"_qs);
    fsServer->forms = {u"FS(科目代码,账套号)"_qs};
    fsServer->callAnswers[u"FS\r\n1001\r\n002\r\n"_qs] = QVariant(5.0);
    manager.LoadServers({u"Fs"_qs}, factory);
    FormulaServerLogin login;
    login.accountSetNumber = u"001"_qs;
    manager.SetLogin(login);
    host.loginSucceeds = false;
    const std::optional<FormulaServerValue> value =
        CAccountCall::Evaluate(Context(), CallOf(manager.FindFunction(u"fs"_qs), {u"1001"_qs, u"002"_qs}), false);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->number, 0);
    EXPECT_EQ(host.logins.size(), 1u);
    EXPECT_FALSE(fsServer->journal.contains(u"call:FS\r\n1001\r\n002\r\n"_qs));
}
