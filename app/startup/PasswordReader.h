#pragma once
// Reads a password from the terminal without echo, or, when standard input is no terminal, one line of it.
#include <QString>

#include <functional>
#include <optional>

class CPasswordReader
{
public:
    // Shows `prompt` on standard error and reads the answer; none at the end of the input.
    using Reader = std::function<std::optional<QString>(const QString& prompt)>;

    static std::optional<QString> FromStandardInput(const QString& prompt);
    // True when the password is asked twice (a terminal), false for one line of piped input.
    static bool AsksTwice();
};
