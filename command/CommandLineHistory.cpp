#include "command/CommandLineHistory.h"

namespace {

bool IsDelimiter(QChar c)
{
    return c == QChar(0) || c == QLatin1Char('\t') || c == QLatin1Char(' ') || c == QLatin1Char('(') ||
           c == QLatin1Char(')') || c == QLatin1Char('=');
}

// The word of `line` that holds position `at`.
QString WordAround(const QString& line, int at)
{
    int begin = at;
    while (begin > 0 && !IsDelimiter(line.at(begin - 1)))
        --begin;
    int end = at;
    while (end < line.size() && !IsDelimiter(line.at(end)))
        ++end;
    return line.mid(begin, end - begin);
}

} // namespace

void CCommandLineHistory::Add(const QString& line)
{
    if (m_lines.size() >= kMaxLines)
        m_lines.removeFirst();
    m_lines.append(line);
}

QString CCommandLineHistory::TextAfterRun(const QString& text, int lineIndex)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QString newLine = QStringLiteral("\n");
    if (lineIndex < 0 || lineIndex >= lines.size() - 1)
        return text + newLine;
    QString composed = text;
    if (!composed.endsWith(QLatin1Char('\n')))
        composed += newLine;
    return composed + lines.at(lineIndex) + newLine;
}

QString CCommandLineHistory::KeywordAt(const QString& line, int caret, int selectionStart, int selectionEnd)
{
    if (selectionStart >= 0 && selectionEnd > selectionStart) {
        if (selectionEnd > line.size())
            return {}; // a selection reaching another line
        QString selected = line.mid(selectionStart, selectionEnd - selectionStart);
        while (!selected.isEmpty() && IsDelimiter(selected.front()))
            selected.remove(0, 1);
        return selected;
    }
    caret = qBound(0, caret, int(line.size()));
    const bool onWord = caret < line.size() && !IsDelimiter(line.at(caret));
    const bool afterWord = caret > 0 && !IsDelimiter(line.at(caret - 1));
    if (onWord || (afterWord && caret == line.size()))
        return WordAround(line, onWord ? caret : caret - 1);
    // On a delimiter: the nearer word, the left one when both are as near.
    int left = caret - 1;
    while (left >= 0 && IsDelimiter(line.at(left)))
        --left;
    int right = caret;
    while (right < line.size() && IsDelimiter(line.at(right)))
        ++right;
    const bool hasLeft = left >= 0;
    const bool hasRight = right < line.size();
    if (hasRight && (!hasLeft || right - caret < caret - left))
        return WordAround(line, right);
    return hasLeft ? WordAround(line, left) : QString();
}
