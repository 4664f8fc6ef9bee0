#include "platform/ChunkStore.h"

#include <cstring>

bool CChunkStore::Store(Chunk& chunk, const QByteArray& content)
{
    if (m_nMemoryInUse + content.size() <= m_nMemoryLimit) {
        chunk.memory = content;
        m_nMemoryInUse += content.size();
        return true;
    }
    const qint64 offset = m_Spill.Allocate(content.size());
    if (offset < 0 || !m_Spill.WriteAt(offset, content.constData(), content.size()))
        return false;
    chunk.spillOffset = offset;
    return true;
}

bool CChunkStore::Read(const Chunk& chunk, qint64 offset, char* buffer, qint64 size) const
{
    if (chunk.spillOffset < 0) {
        std::memcpy(buffer, chunk.memory.constData() + offset, size_t(size));
        return true;
    }
    return m_Spill.ReadAt(chunk.spillOffset + offset, buffer, size);
}

bool CChunkStore::Write(Chunk& chunk, qint64 offset, const char* buffer, qint64 size)
{
    if (chunk.spillOffset < 0) {
        std::memcpy(chunk.memory.data() + offset, buffer, size_t(size));
        return true;
    }
    return m_Spill.WriteAt(chunk.spillOffset + offset, buffer, size);
}

void CChunkStore::Forget(const Chunk& chunk)
{
    if (chunk.spillOffset < 0)
        m_nMemoryInUse -= chunk.memory.size();
}

void CChunkStore::Reset()
{
    m_nMemoryInUse = 0;
    m_Spill.Clear();
}
