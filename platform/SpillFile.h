#pragma once
// An anonymous temporary file that holds overflow data of a storage being changed. It is
// unlinked as soon as it is made, so nothing is left behind however the process ends.
#include <QString>
#include <QtGlobal>

class CSpillFile
{
public:
    CSpillFile() = default;
    ~CSpillFile();
    CSpillFile(const CSpillFile&) = delete;
    CSpillFile& operator=(const CSpillFile&) = delete;

    // Reserves `size` bytes at the end of the file; returns their offset, or -1 when the file fails.
    qint64 Allocate(qint64 size);
    bool ReadAt(qint64 offset, char* buffer, qint64 size) const;
    [[nodiscard]] bool WriteAt(qint64 offset, const char* buffer, qint64 size);
    // Drops everything (the space is given back to the system).
    void Clear();

private:
    [[nodiscard]] bool EnsureOpen();

    int m_fd = -1;
    qint64 m_nEnd = 0;
};
