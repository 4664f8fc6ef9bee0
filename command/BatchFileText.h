#pragma once
// The text of a batch file on disk. Files begin with the UTF-16LE mark as the program writes them; a file that
// is valid UTF-8 (as text editors on Linux write them) is read as it is; any other file is 8-bit text in code
// page 936, which a run converts once into UTF-16LE, keeping the original beside it as ".bak".
#include <QByteArray>
#include <QString>

class CBatchFileText
{
public:
    enum class Encoding { Utf16Marked, Utf8, CodePage936 };

    // How `bytes` are to be read.
    static Encoding DetectEncoding(const QByteArray& bytes);
    // `bytes` as text, by DetectEncoding (the mark is not part of the text).
    static QString Decode(const QByteArray& bytes);
    // The bytes of `text` as the program writes batch files: the mark FF FE and UTF-16LE.
    static QByteArray EncodeMarked(const QString& text);

    // A batch file is a regular file of at most this many bytes.
    static constexpr qint64 kMaxFileBytes = 32 * 1024 * 1024;

    // The bytes of the batch file at `path`: false when it is no regular file (a device, a fifo, a folder), when
    // it holds more than kMaxFileBytes or cannot be read. A link is followed to what it names.
    [[nodiscard]] static bool ReadFileBytes(const QString& path, QByteArray& bytes);
    // Reads the batch file at `path` for a run: a file in code page 936 is first copied to the same name with
    // ".bak" in place of its last four characters and rewritten in UTF-16LE (through a temporary file, so that
    // a failure leaves it as it was). False when the file cannot be read or rewritten.
    [[nodiscard]] static bool LoadForRun(const QString& path, QString& text);
    // The ".bak" name of `path`: its last four characters replaced.
    static QString BackupPathOf(const QString& path);
};
