#pragma once
// The interface seam of the program when it runs a batch file without a window: status texts and messages go
// to standard error as UTF-8 lines; questions are asked on the terminal when standard input is one, and
// otherwise take the answer a batch run gives, printed with the question so that a log shows what was decided.
#include "model/UiHost.h"

#include <functional>
#include <memory>
#include <optional>

class CTerminalUiHost : public CHeadlessUiHost
{
public:
    // `readLine` gives the next line typed, none at the end of input; `interactive` says whether anybody types.
    CTerminalUiHost(bool interactive, std::function<std::optional<QString>()> readLine);

    Answer AskYesNo(const QString& text, Answer unattendedAnswer) override;

    // A prompt for a value (the batch file's getstr and getint): the line typed, none without a terminal.
    std::optional<QString> AskText(const QString& prompt);

    // The host on the process's own standard input and error.
    static std::unique_ptr<CTerminalUiHost> OnStandardStreams();

private:
    bool m_bInteractive;
    std::function<std::optional<QString>()> m_readLine;
};
