/*
 * Checks that the headless host writes status texts and messages to stderr as UTF-8 lines and
 * answers a question with the default passed in.
 */
#include "model/UiHost.h"

#include <gtest/gtest.h>

TEST(HeadlessUiHost, WritesUtf8LinesToStderrAndAnswersUnattended)
{
    CHeadlessUiHost host;
    testing::internal::CaptureStderr();
    host.SetStatusText(QStringLiteral("计算完毕！"));
    host.ShowMessage(QStringLiteral("打开表失败"));
    const IUiHost::Answer answer = host.AskYesNo(QStringLiteral("是否确定全表重算？"), IUiHost::Answer::No);
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(written, "计算完毕！\n打开表失败\n是否确定全表重算？\n");
    EXPECT_EQ(answer, IUiHost::Answer::No);
    // An empty question with the opposite default shows that the answer follows the argument.
    EXPECT_EQ(host.AskYesNo(QString(), IUiHost::Answer::Yes), IUiHost::Answer::Yes);
    EXPECT_EQ(host.GetStatusText(), QStringLiteral("计算完毕！"));
    EXPECT_FALSE(host.PollEscape());
}
