/*
 * Drives the terminal host with a scripted reader in place of a keyboard. The host gets a flag
 * telling whether there is a terminal, and a function that returns one line per call or nullopt at
 * the end of input.
 */
#include "app/TerminalUiHost.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// A host whose terminal types `lines` one after another, then ends its input.
CTerminalUiHost Typing(QStringList lines)
{
    // The reader owns its copy of the lines, since it outlives this call, and is mutable because
    // each read removes one.
    return CTerminalUiHost(true, [lines]() mutable -> std::optional<QString> {
        if (lines.isEmpty())
            return std::nullopt;
        return lines.takeFirst();
    });
}

} // namespace

TEST(TerminalUiHostTest, TerminalAnswersAreReadUntilOneIsUnderstood)
{
    using Answer = IUiHost::Answer;
    // Where an answer is understood, the unattended one is its opposite, so falling back too early
    // would show.
    struct Case
    {
        QStringList typed;
        Answer unattended;
        Answer expected;
    } cases[] = {
        {{QStringLiteral("y")}, Answer::No, Answer::Yes},
        {{QStringLiteral(" 是 ")}, Answer::No, Answer::Yes},
        {{QStringLiteral("NO")}, Answer::Yes, Answer::No},
        {{QStringLiteral("maybe"), QString(), QStringLiteral("否")}, Answer::Yes, Answer::No},
        {{QStringLiteral("maybe")}, Answer::No, Answer::No}, // the input ends: the unattended answer
        {{}, Answer::Yes, Answer::Yes},
    };
    for (const Case& c : cases) {
        CTerminalUiHost host = Typing(c.typed);
        EXPECT_EQ(host.AskYesNo(QStringLiteral("是否覆盖文件"), c.unattended), c.expected) << c.typed.join(u'|').toStdString();
    }
}

TEST(TerminalUiHostTest, WithoutATerminalNothingIsRead)
{
    // The reader would say "y", so the No below can only be the unattended answer.
    int reads = 0;
    CTerminalUiHost host(false, [&reads]() -> std::optional<QString> {
        ++reads;
        return QStringLiteral("y");
    });
    EXPECT_EQ(host.AskYesNo(QStringLiteral("继续执行此文件吗？"), IUiHost::Answer::No), IUiHost::Answer::No);
    EXPECT_EQ(host.AskText(QStringLiteral("页数")), std::nullopt);
    EXPECT_EQ(reads, 0);

    CTerminalUiHost typing = Typing({QStringLiteral("月报")});
    EXPECT_EQ(typing.AskText(QStringLiteral("名称")).value_or(QString()), QStringLiteral("月报"));
}
