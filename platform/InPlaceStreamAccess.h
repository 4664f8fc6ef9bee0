#pragma once
// A few bytes of a stream at the root of a compound file, read and written where they lie on disk, without
// writing the file anew: for marks such as the in-use byte of a report, which change while the report itself stays
// as it is. The sectors are found from the file's own tables (header, sector allocation table, directory). Only
// streams kept in the file's regular sectors are reached (the size of the mini-stream cutoff and more, 4096 bytes
// in every file this program writes); a smaller stream is refused.
#include "platform/CompoundFile.h"

#include <QByteArray>
#include <QString>

class CInPlaceStreamAccess
{
public:
    // The size of the root stream `streamName` (matched without regard to case); -1 when the file is no compound
    // file, has no such stream, or keeps it in the mini stream. Reads take no lock: a commit replaces the file by
    // rename, so the file opened is always complete.
    static qint64 StreamSize(const QString& path, const QString& streamName);
    // `size` bytes at `offset` of the stream; false when the stream does not hold them.
    [[nodiscard]] static bool Read(const QString& path, const QString& streamName, qint64 offset, qint64 size, QByteArray& bytes);
    // Writes `bytes` at `offset` of the stream and syncs them. The file must not be open anywhere else: it is
    // claimed in this process and locked against other processes while the bytes are written (InUse when that
    // fails). The stream keeps its size: bytes past its end are refused. Bytes that the stream already holds are not
    // written again, so the file stays untouched.
    [[nodiscard]] static bool Write(const QString& path, const QString& streamName, qint64 offset, const QByteArray& bytes,
                      CompoundError* error = nullptr);
};
