#pragma once
// Where the changed chunks of the streams of one open compound file live: in memory up to a
// limit, beyond it in an anonymous spill file, so that a very large change never grows memory
// without end.
#include "platform/SpillFile.h"

#include <QByteArray>
#include <QtGlobal>

class CChunkStore
{
public:
    static constexpr qint64 kChunkSize = 64 * 1024;
    static constexpr qint64 kDefaultMemoryLimit = 32 * 1024 * 1024;

    // Where one chunk is kept: its bytes in memory, or its offset in the spill file.
    struct Chunk
    {
        QByteArray memory;
        qint64 spillOffset = -1;
    };

    explicit CChunkStore(qint64 memoryLimit = kDefaultMemoryLimit) : m_nMemoryLimit(memoryLimit) {}

    // Makes a chunk holding `content` (kChunkSize bytes); false when the spill file fails.
    [[nodiscard]] bool Store(Chunk& chunk, const QByteArray& content);
    bool Read(const Chunk& chunk, qint64 offset, char* buffer, qint64 size) const;
    [[nodiscard]] bool Write(Chunk& chunk, qint64 offset, const char* buffer, qint64 size);
    void Forget(const Chunk& chunk);
    // Drops every chunk: called once the changes are in the file.
    void Reset();

    qint64 MemoryInUse() const { return m_nMemoryInUse; }
    void SetMemoryLimit(qint64 limit) { m_nMemoryLimit = limit; }

private:
    qint64 m_nMemoryLimit;
    qint64 m_nMemoryInUse = 0;
    CSpillFile m_Spill;
};
