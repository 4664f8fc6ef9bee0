#pragma once
// `mail`: starts a file transfer (a sending, `-s` or no option; a reception, `-a`) or the mail settings
// (`-p`), only while no transfer runs. The windows of a transfer belong to the application, which hands in
// how to start them; a program without windows registers no `mail`.
#include <functional>

class CShlInterpreter;

class CMailCommand
{
public:
    static constexpr int kTransferRunning = 63057;

    enum class Action
    {
        Send,
        Receive,
        Settings,
    };

    struct Host
    {
        std::function<bool()> transferIdle;  // tested without waiting
        std::function<void(Action action)> start;
    };

    CMailCommand(CShlInterpreter& interpreter, Host host) : m_interpreter(interpreter), m_host(std::move(host)) {}

    // 0 started, -1 a transfer runs already.
    [[nodiscard]] int CmdMail();

private:
    Action ReadOption() const;

    CShlInterpreter& m_interpreter;
    Host m_host;
};
