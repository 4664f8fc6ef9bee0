// `mail`: its options, the refusal while a transfer runs, and the headless program that has no `mail`.
#include "command/MailCommand.h"

#include "tests/command/BatchTestSupport.h"

namespace {

class MailCommandTest : public BatchTest
{
protected:
    // Registers mail with a host that starts no transfer but notes the requested action. The
    // registered function holds the shared pointer, which keeps the command alive after Install
    // returns.
    void Install()
    {
        CMailCommand::Host host;
        // Reads m_idle on each call, so a test can change it after Install.
        host.transferIdle = [this] { return m_idle; };
        host.start = [this](CMailCommand::Action action) { m_started.push_back(action); };
        auto command = std::make_shared<CMailCommand>(*m_pInterpreter, host);
        m_pInterpreter->RegisterCommand(QStringLiteral("mail"), [command] { return command->CmdMail(); });
    }

    bool m_idle = true;
    std::vector<CMailCommand::Action> m_started;
};

TEST_F(MailCommandTest, OptionsChooseTheTransfer)
{
    Install();
    using Action = CMailCommand::Action;
    // A bare mail sends, like -s. An unknown letter, a lone dash, a letter without its dash and a
    // surplus argument are refused, and started is then empty.
    const struct
    {
        const char* statement;
        int result;
        std::optional<Action> started;
    } cases[] = {
        {"mail", 0, Action::Send},        {"mail -s", 0, Action::Send},   {"mail -a", 0, Action::Receive},
        {"mail -p", 0, Action::Settings}, {"mail -x", -1, std::nullopt},  {"mail -", -1, std::nullopt},
        {"mail s", -1, std::nullopt},     {"mail -a 2", -1, std::nullopt},
    };
    for (const auto& c : cases) {
        m_started.clear();
        EXPECT_EQ(Run(QString::fromLatin1(c.statement), CShlInterpreter::kModeBatch), c.result) << c.statement;
        if (c.started) {
            // Stops the test here if nothing was started, because front() needs a non-empty list.
            ASSERT_EQ(m_started.size(), 1u) << c.statement;
            EXPECT_EQ(m_started.front(), *c.started) << c.statement;
        } else {
            EXPECT_TRUE(m_started.empty()) << c.statement;
        }
    }
}

TEST_F(MailCommandTest, ASecondTransferIsRefusedWhileOneRuns)
{
    Install();
    m_idle = false;
    EXPECT_EQ(Run(QStringLiteral("mail -a"), CShlInterpreter::kModeBatch), -1);
    EXPECT_TRUE(m_started.empty());
    // The whole status text is compared, so the leading blank is part of what the command must
    // show.
    EXPECT_TRUE(StatusShown(QStringLiteral(" 邮件程序已经运行！")));
}

TEST_F(MailCommandTest, WithoutWindowsMailIsRefused)
{
    // Install is not called, so no mail command is registered and the statement fails like an
    // unknown one.
    EXPECT_EQ(Run(QStringLiteral("mail"), CShlInterpreter::kModeBatch), -1);
}

} // namespace
