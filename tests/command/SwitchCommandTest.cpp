#include "tests/command/BatchTestSupport.h"

TEST_F(BatchTest, FreeRemovesVariablesWithItsTexts)
{
    auto* context = dynamic_cast<CRunContext*>(GlobalServices().GetRunContext());
    ASSERT_NE(context, nullptr);
    ASSERT_EQ(context->StoreVariableValue(QStringLiteral("&a"), nullptr, EvalValue::Number(1)), 1);
    ASSERT_EQ(context->StoreVariableValue(QStringLiteral("&b"), nullptr, EvalValue::Number(2)), 1);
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
    EXPECT_EQ(Run(QStringLiteral("free 12"), CShlInterpreter::kModeBatch), -1);
}

TEST_F(BatchTest, ListNeedsTheCommandWindow)
{
    EXPECT_EQ(Run(QStringLiteral("list"), CShlInterpreter::kModeBatch), -1);
}

TEST_F(BatchTest, DisplayShowsAndLogsItsMessage)
{
    EXPECT_EQ(Run(QStringLiteral("display \"一二三四五六七八九十一二三四五六七八九十多余\", \"内容\""),
                  CShlInterpreter::kModeBatch),
              1);
    ASSERT_FALSE(Messages().isEmpty());
    EXPECT_EQ(Messages().last(), QStringLiteral("一二三四五六七八九十一二三四五六七八九十: 内容"));
    EXPECT_EQ(m_pEngine->errorLog.last(), QStringLiteral("内容"));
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
    EXPECT_EQ(Run(QStringLiteral("do &job 8"), CShlInterpreter::kModeBatch), 0);
    EXPECT_EQ(Number(QStringLiteral("&ran")), 8);
    m_pEngine->environment.SetNumber(QStringLiteral("&job"), 3);
    EXPECT_EQ(Run(QStringLiteral("do &job"), CShlInterpreter::kModeBatch), -1);
    EXPECT_EQ(m_pEngine->shownErrors.back(), 60);
}
