#pragma once
// Reads a batch file whole and hands out its lines, for callers that want the statements of a ".shl" file
// without running them (the document's LET import).
#include <QString>
#include <optional>

class CShlFileReader
{
public:
    // Loads the file (replacing any text loaded before) and rewinds; false when it cannot be read, with the
    // reason in LastError().
    [[nodiscard]] bool Open(const QString& path);
    // Rewinds and returns the first line.
    std::optional<QString> FirstLine();
    // The next line without its LF and its final CR (an empty line is an empty text); none at the end of the
    // text.
    std::optional<QString> NextLine();
    const QString& LastError() const { return m_strLastError; }

private:
    QString m_strText;
    qsizetype m_nPosition = 0;
    QString m_strLastError;
};
