/*
 * Reads one line from standard input, with a prompt and the echo switched off when that is a
 * terminal. The same terminal test decides whether the caller asks twice, so piped input gets no
 * prompt and gives one line per call.
 */
#include "app/startup/PasswordReader.h"

#include <QTextStream>

#include <cstdio>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

std::optional<QString> ReadLine()
{
    std::string line;
    int character = 0;
    while ((character = std::fgetc(stdin)) != EOF && character != '\n')
        line.push_back(char(character));
    // Only an end of input with nothing read is none; a bare line end gives an empty string, and a
    // last line without one still counts.
    if (character == EOF && line.empty())
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromStdString(line);
}

} // namespace

bool CPasswordReader::AsksTwice()
{
    return ::isatty(STDIN_FILENO) != 0;
}

std::optional<QString> CPasswordReader::FromStandardInput(const QString& prompt)
{
    if (!AsksTwice())
        return ReadLine();
    QTextStream(stderr) << prompt << Qt::flush;
    termios saved {};
    const bool hidden = ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (hidden) {
        termios silent = saved;
        silent.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    }
    std::optional<QString> answer = ReadLine();
    if (hidden)
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    QTextStream(stderr) << u'\n' << Qt::flush;
    return answer;
}
