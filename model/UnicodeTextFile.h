#pragma once
// A file of UTF-16LE text: writes strings as their UTF-16 units and reads the text back line by line.
#include <QFile>
#include <QString>

class CUnicodeTextFile
{
public:
    CUnicodeTextFile() = default;
    virtual ~CUnicodeTextFile() = default;

    // Opens `path` in `mode`; forgets what an earlier open had read. False when the file cannot be opened.
    virtual bool Open(const QString& path, QIODevice::OpenMode mode);
    virtual void SetFilePath(const QString& path) { m_strFileName = path; }
    void Close() { m_file.close(); }

    // The next line without its line break, and true; false at the end of the file. The first read skips the
    // two bytes of the byte-order mark and loads the rest of the file; a line ends at CR or LF, and any run of
    // CR and LF after it is passed over.
    virtual bool ReadString(QString& line);
    // Writes the UTF-16LE units of `text`, no terminator. False when the file refused them.
    bool WriteString(const QString& text);
    // Writes raw bytes (the byte-order mark, for instance).
    bool Write(const QByteArray& bytes);

    // The UTF-16LE bytes of `text`.
    static QByteArray ToUtf16Le(const QString& text);

    const QString& FileName() const { return m_strFileName; }
    qint64 FileLength() const { return m_nFileLength; }

private:
    bool LoadReadBuffer();

    QFile m_file;
    QString m_strFileName;
    qint64 m_nFileLength = 0;
    qsizetype m_nReadPosition = 0;
    bool m_bBufferLoaded = false;
    QString m_readBuffer;
};
