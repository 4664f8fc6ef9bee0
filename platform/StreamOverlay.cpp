/*
 * Serves a stream from two layers: changed chunks from the chunk store, everything else from the
 * source, with zero bytes past m_nSourceLimit. The first write to a chunk copies it whole into the
 * store through MaterializeChunk, and its entry in m_Chunks sends later reads there. Write and
 * Resize move m_nSize, while m_nSourceLimit can only shrink until Rebase sets a new source. The
 * store is held by reference and must outlive the overlay, whose destructor still gives its chunks
 * back.
 */
#include "platform/StreamOverlay.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr qint64 kChunk = CChunkStore::kChunkSize;
}

CStreamOverlay::CStreamOverlay(CChunkStore& store, SourceReader source, qint64 sourceSize)
    : m_Store(store), m_Source(std::move(source)), m_nSourceLimit(sourceSize), m_nSize(sourceSize)
{
}

CStreamOverlay::~CStreamOverlay()
{
    DropChunks();
}

void CStreamOverlay::DropChunks()
{
    for (const auto& entry : m_Chunks)
        m_Store.Forget(entry.second);
    m_Chunks.clear();
}

bool CStreamOverlay::ReadBase(qint64 start, char* buffer, qint64 size) const
{
    // With a limit of 100, 32 bytes from 90 take 10 from the source and 22 zeros; from the limit
    // on, the source is not called at all.
    const qint64 fromSource = std::clamp<qint64>(m_nSourceLimit - start, 0, size);
    if (fromSource > 0 && !m_Source(start, buffer, fromSource))
        return false;
    std::memset(buffer + fromSource, 0, size_t(size - fromSource));
    return true;
}

qint64 CStreamOverlay::Read(qint64 offset, char* buffer, qint64 size) const
{
    if (offset < 0 || size < 0)
        return -1;
    const qint64 count = std::clamp<qint64>(m_nSize - offset, 0, size);
    qint64 done = 0;
    while (done < count) {
        const qint64 position = offset + done;
        const qint64 inChunk = position % kChunk;
        // A piece ends at the chunk's border, since neighbouring chunks may lie in different
        // layers.
        const qint64 piece = std::min(kChunk - inChunk, count - done);
        const auto found = m_Chunks.find(position / kChunk);
        const bool ok = found != m_Chunks.end() ? m_Store.Read(found->second, inChunk, buffer + done, piece)
                                                : ReadBase(position, buffer + done, piece);
        if (!ok)
            return -1;
        done += piece;
    }
    return count;
}

CChunkStore::Chunk* CStreamOverlay::MaterializeChunk(qint64 index)
{
    auto found = m_Chunks.find(index);
    if (found != m_Chunks.end())
        return &found->second;
    // Always a full chunk, even when the stream ends inside it, so that a gap left by a write past
    // the end reads as zeros.
    QByteArray content(kChunk, '\0');
    if (!ReadBase(index * kChunk, content.data(), kChunk))
        return nullptr;
    CChunkStore::Chunk chunk;
    if (!m_Store.Store(chunk, content))
        return nullptr;
    return &m_Chunks.emplace(index, std::move(chunk)).first->second;
}

bool CStreamOverlay::Write(qint64 offset, const char* buffer, qint64 size)
{
    if (offset < 0 || size < 0)
        return false;
    qint64 done = 0;
    while (done < size) {
        const qint64 position = offset + done;
        const qint64 inChunk = position % kChunk;
        const qint64 piece = std::min(kChunk - inChunk, size - done);
        CChunkStore::Chunk* chunk = MaterializeChunk(position / kChunk);
        if (!chunk || !m_Store.Write(*chunk, inChunk, buffer + done, piece))
            return false;
        done += piece;
    }
    m_bChanged = true;
    m_nSize = std::max(m_nSize, offset + size);
    return true;
}

bool CStreamOverlay::Resize(qint64 size)
{
    if (size < 0)
        return false;
    if (size < m_nSize) {
        // Chunks wholly past the end go; the tail of the chunk cut in two becomes zero, so that
        // growing the stream again shows zero bytes there.
        const qint64 firstGone = (size + kChunk - 1) / kChunk;
        for (auto it = m_Chunks.lower_bound(firstGone); it != m_Chunks.end();) {
            m_Store.Forget(it->second);
            it = m_Chunks.erase(it);
        }
        // A new size of 2.5 chunks has erased index 3 and up and cuts chunk 2; at exactly 2
        // chunks, index 2 is already gone and nothing is cut.
        const auto cut = m_Chunks.find(size / kChunk);
        if (cut != m_Chunks.end()) {
            const qint64 inChunk = size % kChunk;
            const QByteArray zeros(kChunk - inChunk, '\0');
            if (!m_Store.Write(cut->second, inChunk, zeros.constData(), zeros.size()))
                return false;
        }
        // Source bytes cut off must not come back: shrunk from 100 to 40 and grown to 100 again,
        // the stream reads zeros from 40 on.
        m_nSourceLimit = std::min(m_nSourceLimit, size);
    }
    if (size != m_nSize)
        m_bChanged = true;
    m_nSize = size;
    return true;
}

void CStreamOverlay::Rebase(SourceReader source, qint64 sourceSize)
{
    DropChunks();
    m_Source = std::move(source);
    m_nSourceLimit = sourceSize;
    m_nSize = sourceSize;
    m_bChanged = false;
}
