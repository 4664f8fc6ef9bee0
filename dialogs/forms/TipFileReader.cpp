/*
 * Holds a whole UTF-16LE file in memory and hands out its lines as tips, starting over at the end.
 * Open, Seek and ReadLine share the byte position, which stays even so that each read begins on a
 * whole code unit; NextTip filters what ReadLine gives.
 */
#include "dialogs/forms/TipFileReader.h"

#include <QFile>

#include <algorithm>

namespace {
constexpr char16_t kByteOrderMark = 0xFEFF;
} // namespace

CTipFileReader::OpenResult CTipFileReader::Open(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return OpenResult::Missing;
    m_bytes = file.readAll();
    m_position = 0;
    return file.error() == QFileDevice::NoError ? OpenResult::Opened : OpenResult::ReadFailed;
}

void CTipFileReader::Seek(qint64 position)
{
    // Position 7 becomes 6; with 11 bytes the highest position is 10, so an odd last byte is left
    // out.
    const qint64 even = position & ~qint64(1);
    m_position = std::clamp<qint64>(even, 0, m_bytes.size() & ~qint64(1));
}

QString CTipFileReader::ReadLine()
{
    QString line;
    while (m_position + 1 < m_bytes.size() && line.size() < kMaxLineLength) {
        const auto low = static_cast<unsigned char>(m_bytes[m_position]);
        const auto high = static_cast<unsigned char>(m_bytes[m_position + 1]);
        const QChar unit(static_cast<char16_t>(low | (high << 8)));
        m_position += 2;
        line += unit;
        if (unit == u'\n')
            break;
    }
    return line;
}

bool CTipFileReader::IsTip(const QString& line)
{
    if (line.isEmpty())
        return false;
    const QChar first = line.front();
    return first != u'\t' && first != u'\n' && first != u' ' && first != u';';
}

std::optional<QString> CTipFileReader::NextTip()
{
    const qint64 size = m_bytes.size() & ~qint64(1);
    qint64 consumed = 0;
    while (true) {
        if (m_position >= size) {
            // The pass is judged only at the end: with 100 bytes and a start at 60, 40 are
            // consumed before the wrap and 140 at the next end, which stops the search. An empty
            // file stops at once.
            if (consumed >= size)
                return std::nullopt;
            m_position = 0;
        }
        const qint64 before = m_position;
        QString line = ReadLine();
        consumed += m_position - before;
        while (line.endsWith(u'\n') || line.endsWith(u'\r'))
            line.chop(1);
        // Removed before IsTip looks at the first character, so that a ";" behind the mark still
        // counts.
        if (line.startsWith(QChar(kByteOrderMark)))
            line.remove(0, 1);
        if (IsTip(line))
            return line;
    }
}
