#pragma once
// A file object read and written at its current position, as the chunked transfers of the
// report-file container expect of any file.
#include <QtGlobal>

class ISequentialFile
{
public:
    virtual ~ISequentialFile() = default;
    // Reads up to `size` bytes; the count read, or -1 on failure.
    virtual qint64 Read(char* buffer, qint64 size) = 0;
    // Writes all `size` bytes; false on failure.
    [[nodiscard]] virtual bool Write(const char* buffer, qint64 size) = 0;
};
