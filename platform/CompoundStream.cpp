#include "platform/CompoundStream.h"

CCompoundStream::CCompoundStream(std::shared_ptr<CCompoundFile> file, CCompoundFile::Node* node, bool readOnly)
    : m_pFile(std::move(file)), m_pNode(node), m_bReadOnly(readOnly)
{
    ++m_pNode->openCount;
}

CCompoundStream::~CCompoundStream()
{
    --m_pNode->openCount;
}

QString CCompoundStream::Name() const
{
    return m_pNode->name;
}

bool CCompoundStream::IsValid() const
{
    return m_pFile->IsOpen();
}

bool CCompoundStream::CanWrite() const
{
    return !m_bReadOnly && m_pFile->IsOpen();
}

qint64 CCompoundStream::Size() const
{
    return m_pNode->content->Size();
}

bool CCompoundStream::SetSize(qint64 size)
{
    return CanWrite() && m_pNode->content->Resize(size);
}

qint64 CCompoundStream::ReadAt(qint64 offset, char* buffer, qint64 size) const
{
    if (!m_pFile->IsOpen())
        return -1;
    return m_pNode->content->Read(offset, buffer, size);
}

bool CCompoundStream::WriteAt(qint64 offset, const char* buffer, qint64 size)
{
    return CanWrite() && m_pNode->content->Write(offset, buffer, size);
}

bool CCompoundStream::Seek(qint64 position)
{
    if (position < 0)
        return false;
    m_nPosition = position;
    return true;
}

qint64 CCompoundStream::Read(char* buffer, qint64 size)
{
    const qint64 count = ReadAt(m_nPosition, buffer, size);
    if (count > 0)
        m_nPosition += count;
    return count;
}

bool CCompoundStream::Write(const char* buffer, qint64 size)
{
    if (!WriteAt(m_nPosition, buffer, size))
        return false;
    m_nPosition += size;
    return true;
}
