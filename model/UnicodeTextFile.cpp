/*
 * Reads and writes UTF-16LE text, low byte first. Reading loads the whole file into a buffer at
 * the first ReadString and then moves a position through it, while writing goes straight to the
 * file. Open resets the buffer and position, so one object can serve several files in turn.
 */
#include "model/UnicodeTextFile.h"

namespace {
const qint64 kByteOrderMarkSize = 2;

bool IsLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}
} // namespace

bool CUnicodeTextFile::Open(const QString& path, QIODevice::OpenMode mode)
{
    m_readBuffer.clear();
    m_bBufferLoaded = false;
    m_nReadPosition = 0;
    m_file.close();
    m_file.setFileName(path);
    m_strFileName = path;
    if (!m_file.open(mode))
        return false;
    // Taken once at opening; later writes do not change it.
    m_nFileLength = m_file.size();
    return true;
}

bool CUnicodeTextFile::LoadReadBuffer()
{
    // Set before the seek, so a failed load is not retried: later reads find an empty buffer and
    // return false.
    m_bBufferLoaded = true;
    if (!m_file.seek(kByteOrderMarkSize))
        return false;
    const QByteArray bytes = m_file.readAll();
    m_readBuffer.resize(bytes.size() / 2); // an odd last byte is no character
    for (qsizetype i = 0; i < m_readBuffer.size(); ++i) {
        const auto low = static_cast<uchar>(bytes[2 * i]);
        const auto high = static_cast<uchar>(bytes[2 * i + 1]);
        // The bytes 41 00 become 0x0041, on any host byte order.
        m_readBuffer[i] = QChar(static_cast<char16_t>(low | (high << 8)));
    }
    return true;
}

bool CUnicodeTextFile::ReadString(QString& line)
{
    if (!m_bBufferLoaded && !LoadReadBuffer())
        return false;
    if (m_nReadPosition >= m_readBuffer.size())
        return false;
    qsizetype end = m_nReadPosition;
    while (end < m_readBuffer.size() && !IsLineBreak(m_readBuffer[end]))
        ++end;
    line = m_readBuffer.mid(m_nReadPosition, end - m_nReadPosition);
    // Blank lines vanish here: "a\r\n\r\nb" gives "a", then "b". Breaks at the very start still
    // give one empty line.
    while (end < m_readBuffer.size() && IsLineBreak(m_readBuffer[end]))
        ++end;
    m_nReadPosition = end;
    return true;
}

QByteArray CUnicodeTextFile::ToUtf16Le(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

bool CUnicodeTextFile::WriteString(const QString& text)
{
    return Write(ToUtf16Le(text));
}

bool CUnicodeTextFile::Write(const QByteArray& bytes)
{
    // A partial write counts as failure too.
    return m_file.write(bytes) == bytes.size();
}
