#pragma once
// What the command window keeps and shows of the lines run: at most 99 lines of history, and the edit's text
// after a line has run (a line run from further up is repeated at the end, so that the text reads as a log).
#include <QString>
#include <QStringList>

class CCommandLineHistory
{
public:
    static constexpr int kMaxLines = 99;

    // Notes `line` as run.
    void Add(const QString& line);
    const QStringList& Lines() const { return m_lines; }

    // The edit's text after the line `lineIndex` of `text` has run: the text and a line end, with the line run
    // repeated at the end when it was not the last line. The line run always starts a line of its own.
    static QString TextAfterRun(const QString& text, int lineIndex);
    // The help keyword at `caret` of `line`, or the selected text [selectionStart, selectionEnd) of the line.
    static QString KeywordAt(const QString& line, int caret, int selectionStart = -1, int selectionEnd = -1);

private:
    QStringList m_lines;
};
