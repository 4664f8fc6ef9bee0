#include "app/TerminalUiHost.h"

#include <QTextStream>

#include <unistd.h>

namespace {
const QString kYes = QStringLiteral("是");
const QString kNo = QStringLiteral("否");
} // namespace

CTerminalUiHost::CTerminalUiHost(bool interactive, std::function<std::optional<QString>()> readLine)
    : m_bInteractive(interactive), m_readLine(std::move(readLine))
{
}

std::unique_ptr<CTerminalUiHost> CTerminalUiHost::OnStandardStreams()
{
    const bool interactive = ::isatty(STDIN_FILENO) == 1 && ::isatty(STDERR_FILENO) == 1;
    return std::make_unique<CTerminalUiHost>(interactive, []() -> std::optional<QString> {
        static QTextStream input(stdin);
        QString line;
        if (!input.readLineInto(&line))
            return std::nullopt;
        return line;
    });
}

IUiHost::Answer CTerminalUiHost::AskYesNo(const QString& text, Answer unattendedAnswer)
{
    if (!m_bInteractive) {
        ShowMessage(text + QStringLiteral(" -> ") + (unattendedAnswer == Answer::Yes ? kYes : kNo));
        return unattendedAnswer;
    }
    for (;;) {
        ShowMessage(text + QStringLiteral(" [y/n]"));
        const std::optional<QString> line = m_readLine();
        if (!line)
            return unattendedAnswer;
        const QString answer = line->trimmed().toLower();
        if (answer == u"y" || answer == u"yes" || answer == kYes)
            return Answer::Yes;
        if (answer == u"n" || answer == u"no" || answer == kNo)
            return Answer::No;
    }
}

std::optional<QString> CTerminalUiHost::AskText(const QString& prompt)
{
    if (!m_bInteractive) {
        ShowMessage(prompt + QStringLiteral(" -> "));
        return std::nullopt;
    }
    ShowMessage(prompt);
    return m_readLine();
}
