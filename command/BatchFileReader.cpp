#include "command/BatchFileReader.h"

#include "command/BatchFileText.h"


namespace {
const QString kOpenFailed = QStringLiteral("文件打开失败！");
}

bool CShlFileReader::Open(const QString& path)
{
    m_strText.clear();
    m_nPosition = 0;
    QByteArray bytes;
    if (!CBatchFileText::ReadFileBytes(path, bytes)) {
        m_strLastError = kOpenFailed;
        return false;
    }
    // Reading never rewrites the file: an 8-bit file is converted in memory only.
    m_strText = CBatchFileText::Decode(bytes);
    return true;
}

std::optional<QString> CShlFileReader::FirstLine()
{
    m_nPosition = 0;
    return NextLine();
}

std::optional<QString> CShlFileReader::NextLine()
{
    if (m_nPosition >= m_strText.size())
        return std::nullopt;
    qsizetype end = m_strText.indexOf(u'\n', m_nPosition);
    if (end < 0)
        end = m_strText.size();
    QString line = m_strText.mid(m_nPosition, end - m_nPosition);
    m_nPosition = end + 1;
    if (line.endsWith(u'\r'))
        line.chop(1);
    return line;
}
