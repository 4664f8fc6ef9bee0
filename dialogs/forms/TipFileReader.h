#pragma once
// Reads the tips of the tip of the day from a UTF-16LE file, keeping the byte position of the next line.
// A tip is a line (its line end stripped, a byte-order mark at its start removed) that is not empty and does
// not begin with a tab, a blank or ";"; lines are cut at 999 characters. At the end of the file reading goes
// on from its start; a file without any tip gives nothing after one pass.
#include <QByteArray>
#include <QString>

#include <optional>

class CTipFileReader
{
public:
    static constexpr qsizetype kMaxLineLength = 999;

    enum class OpenResult
    {
        Opened,
        Missing,    // the file cannot be opened
        ReadFailed, // it opened but could not be read
    };
    OpenResult Open(const QString& path);
    // Goes to `position`, made even and kept within the file.
    void Seek(qint64 position);
    qint64 Position() const { return m_position; }

    // The next tip, or nothing when the file holds none.
    std::optional<QString> NextTip();

private:
    // The next line from the position, with its line end; empty at the end of the file.
    QString ReadLine();
    static bool IsTip(const QString& line);

    QByteArray m_bytes;
    qint64 m_position = 0;
};
