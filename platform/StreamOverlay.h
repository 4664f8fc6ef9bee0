#pragma once
// The contents of one stream while its compound file is open: the bytes of the opened file,
// with the chunks that were changed since laid over them (copy on write). Nothing here touches
// the file itself; a commit reads the whole stream through this overlay.
#include "platform/ChunkStore.h"

#include <functional>
#include <map>

class CStreamOverlay
{
public:
    // Reads `size` bytes of the stream as it lies in the opened file; false on a read failure.
    using SourceReader = std::function<bool(qint64 offset, char* buffer, qint64 size)>;

    CStreamOverlay(CChunkStore& store, SourceReader source, qint64 sourceSize);
    ~CStreamOverlay();
    CStreamOverlay(const CStreamOverlay&) = delete;
    CStreamOverlay& operator=(const CStreamOverlay&) = delete;

    qint64 Size() const { return m_nSize; }
    bool IsChanged() const { return m_bChanged; }
    // Reads up to `size` bytes at `offset`; the count read (short at the end), or -1 on failure.
    qint64 Read(qint64 offset, char* buffer, qint64 size) const;
    // Writes at `offset`, growing the stream when the bytes reach past its end.
    [[nodiscard]] bool Write(qint64 offset, const char* buffer, qint64 size);
    // Grows (with zero bytes) or truncates the stream.
    [[nodiscard]] bool Resize(qint64 size);
    // After a commit: the file now holds these contents; `source` reads them there.
    void Rebase(SourceReader source, qint64 sourceSize);

private:
    bool ReadBase(qint64 chunkStart, char* buffer, qint64 size) const;
    CChunkStore::Chunk* MaterializeChunk(qint64 index);
    void DropChunks();

    CChunkStore& m_Store;
    SourceReader m_Source;
    qint64 m_nSourceLimit; // bytes of the source still visible (less after a truncation)
    qint64 m_nSize;
    bool m_bChanged = false;
    std::map<qint64, CChunkStore::Chunk> m_Chunks;
};
