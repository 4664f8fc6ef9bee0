/*
 * Runs command texts through the interpreter and judges them by return value, by what they show,
 * and by the variables they leave behind. The single commands go through Run with a mode, and the
 * nested case writes script files and starts the outer one with RunBatch. The run context, the
 * fake host and the fake engine belong to the fixture and keep their state within a test, so later
 * steps build on earlier ones. Output is therefore either cleared between commands or read from
 * its last entry.
 */
#include "tests/command/BatchTestSupport.h"
#include "tests/fakes/FakeDialogs.h"

TEST_F(BatchTest, FreeRemovesVariablesWithItsTexts)
{
    CRunContext* context = RunContext();
    ASSERT_NE(context, nullptr);
    ASSERT_EQ(context->StoreVariableValue(QStringLiteral("&a"), nullptr, EvalValue::Number(1)), 1);
    ASSERT_EQ(context->StoreVariableValue(QStringLiteral("&b"), nullptr, EvalValue::Number(2)), 1);
    // The order matters, because the cases share one context. The first takes &a away, so the same
    // command then reports it as missing, and "free all" finds &b still there to remove. A missing
    // name or variable still returns 0 and is told through the status text.
    struct Case
    {
        QString command;
        int result;
        QString text;
    } cases[] = {
        {QStringLiteral("free &a"), 0, QStringLiteral("已经释放变量&a！")},
        {QStringLiteral("free &a"), 0, QStringLiteral("变量&a不存在！")},
        {QStringLiteral("free"), 0, QStringLiteral("变量名不能缺省！")},
        {QStringLiteral("free all"), 0, QStringLiteral("已经释放全部变量！")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.command, CShlInterpreter::kModeBatch), c.result) << c.command.toStdString();
        EXPECT_EQ(StatusTexts().last(), c.text) << c.command.toStdString();
    }
    EXPECT_EQ(context->FindVariable(QStringLiteral("&b")), nullptr);
    // An operand that is no variable name is an error, unlike the missing name above.
    EXPECT_EQ(Run(QStringLiteral("free 12"), CShlInterpreter::kModeBatch), -1);
}

TEST_F(BatchTest, ListNeedsTheCommandWindow)
{
    // The same command returns 0 in interactive mode, as the next test shows.
    EXPECT_EQ(Run(QStringLiteral("list"), CShlInterpreter::kModeBatch), -1);
}

TEST_F(BatchTest, ListWritesTheVariablesToTheCommandWindowAndShowsThem)
{
    auto dialogs = std::make_unique<CFakeAppDialogs>();
    // The reference is taken before the move, since the local pointer is null afterwards. It is
    // good for as long as the fake stays installed.
    CFakeAppDialogs& shown = *dialogs;
    GlobalServices().SetAppDialogs(std::move(dialogs));
    CRunContext* context = RunContext();
    ASSERT_NE(context, nullptr);
    constexpr quint8 kInteractive = CShlInterpreter::kModeInteractive;

    // Having nothing to list is a success: the command returns 0 and says so both in the command
    // window and as a message.
    EXPECT_EQ(Run(QStringLiteral("list"), kInteractive), 0);
    EXPECT_EQ(m_pHost->m_strCommandOutput, QStringLiteral(" 变量没有定义！\r\n"));
    EXPECT_EQ(Messages().last(), QStringLiteral("没有定义变量."));

    // One numeric and one text variable, so that -d and -c each have something to leave out.
    ASSERT_EQ(context->StoreVariableValue(QStringLiteral("&a"), nullptr, EvalValue::Number(1.5)), 1);
    ASSERT_EQ(context->StoreVariableValue(QStringLiteral("&t"), nullptr, EvalValue::Text(QStringLiteral("x"))), 1);
    m_pHost->m_strCommandOutput.clear();
    EXPECT_EQ(Run(QStringLiteral("list -a"), kInteractive), 0);
    EXPECT_EQ(m_pHost->m_strCommandOutput, QStringLiteral("    &a\r\n    &t\r\n"));
    // One entry also proves that the empty listing above opened no dialog.
    ASSERT_EQ(shown.CallNames(), QStringList{QStringLiteral("ShowVariables")});
    const VariablesFields fields = shown.RequestOf<VariablesFields>(0);
    // The dialog gets the names without the & that the command window prints, and numbers as text
    // with six decimals, so 1.5 arrives as "1.500000".
    EXPECT_EQ(fields.names, (QStringList{QStringLiteral("a"), QStringLiteral("t")}));
    EXPECT_EQ(fields.types, (QStringList{QStringLiteral("数值型"), QStringLiteral("字符型")}));
    EXPECT_EQ(fields.values, (QStringList{QStringLiteral("1.500000"), QStringLiteral("x")}));

    m_pHost->m_strCommandOutput.clear();
    EXPECT_EQ(Run(QStringLiteral("list -d"), kInteractive), 0);
    EXPECT_EQ(m_pHost->m_strCommandOutput, QStringLiteral("    &a\r\n"));
    // Called with a null name, this takes &t away too, so the -c listing below finds nothing and
    // answers with the wording for character variables.
    context->DeleteVariable(nullptr);
    m_pHost->m_strCommandOutput.clear();
    EXPECT_EQ(Run(QStringLiteral("list -c"), kInteractive), 0);
    EXPECT_EQ(m_pHost->m_strCommandOutput, QStringLiteral(" TCHAR-type 变量没有定义！\r\n"));
    EXPECT_EQ(Messages().last(), QStringLiteral("没有定义字符变量."));

    // Options not listed, a bare "-" and anything after the option are errors.
    for (const auto& [command, code] : {std::pair{"list -x", 32}, std::pair{"list -", 39}, std::pair{"list -a 1", 4}}) {
        EXPECT_EQ(Run(QString::fromLatin1(command), kInteractive), -1) << command;
        // The return value is -1 for all three, so the error code shown last is what tells them
        // apart.
        EXPECT_EQ(m_pEngine->shownErrors.back(), code) << command;
    }
    // The services outlive this test, so the fake is taken out again before the next one runs.
    GlobalServices().SetAppDialogs(nullptr);
}

TEST_F(BatchTest, DisplayShowsAndLogsItsMessage)
{
    // The title has 22 characters and is cut to its first 20, which drops the last two. Success is
    // 1 here, not 0.
    EXPECT_EQ(Run(QStringLiteral("display \"一二三四五六七八九十一二三四五六七八九十多余\", \"内容\""),
                  CShlInterpreter::kModeBatch),
              1);
    ASSERT_FALSE(Messages().isEmpty());
    EXPECT_EQ(Messages().last(), QStringLiteral("一二三四五六七八九十一二三四五六七八九十: 内容"));
    // The log receives the content alone, without the title.
    EXPECT_EQ(m_pEngine->errorLog.last(), QStringLiteral("内容"));
    // With a single operand the title falls back to a default, and a number is accepted as
    // content.
    EXPECT_EQ(Run(QStringLiteral("display 42"), CShlInterpreter::kModeBatch), 1);
    EXPECT_EQ(Messages().last(), QStringLiteral("提示信息: 42"));
    EXPECT_EQ(Run(QStringLiteral("display &missing"), CShlInterpreter::kModeBatch), -1);
}

TEST_F(BatchTest, ExitInANestedFileEndsEveryLevel)
{
    const QString inner =
        WriteBatch(QStringLiteral("leave.shl"), QStringLiteral("let &inner = 1\nexit\nlet &late = 1\n"));
    const QString outer =
        WriteBatch(QStringLiteral("main.shl"), QStringLiteral("do \"%1\"\nlet &after = 1\n").arg(inner));
    // The inner file stops after its first line, and the outer one does not go on after its do
    // line. Ending this way counts as success, so the run returns 0 and the request stays readable
    // on the runner.
    EXPECT_EQ(RunBatch(outer), 0);
    EXPECT_TRUE(HasVariable(QStringLiteral("&inner")));
    EXPECT_FALSE(HasVariable(QStringLiteral("&late")));
    EXPECT_FALSE(HasVariable(QStringLiteral("&after")));
    EXPECT_TRUE(m_commands.runner->ExitRequested());
    EXPECT_FALSE(m_commands.runner->StoppedOnError());
}

TEST_F(BatchTest, DoTakesTheFileFromATextVariable)
{
    const QString path = WriteBatch(QStringLiteral("named.shl"), QStringLiteral("let &ran = $1\n"));
    m_pEngine->environment.SetText(QStringLiteral("&job"), path);
    // The 8 after the file operand becomes $1 in the script, so &ran ends up as 8.
    EXPECT_EQ(Run(QStringLiteral("do &job 8"), CShlInterpreter::kModeBatch), 0);
    EXPECT_EQ(Number(QStringLiteral("&ran")), 8);
    // The same variable now holds a number, which cannot name a file, so the command fails with
    // error 60.
    m_pEngine->environment.SetNumber(QStringLiteral("&job"), 3);
    EXPECT_EQ(Run(QStringLiteral("do &job"), CShlInterpreter::kModeBatch), -1);
    EXPECT_EQ(m_pEngine->shownErrors.back(), 60);
}
