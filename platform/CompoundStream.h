#pragma once
// A stream of an open compound file: read and written at any offset, grown and truncated.
// Its changes reach the disk when the storage commits.
#include "platform/CompoundFile.h"
#include "platform/SequentialFile.h"

#include <QString>

#include <memory>

class CCompoundStream : public ISequentialFile
{
public:
    ~CCompoundStream() override;
    CCompoundStream(const CCompoundStream&) = delete;
    CCompoundStream& operator=(const CCompoundStream&) = delete;

    QString Name() const;
    bool IsReadOnly() const { return m_bReadOnly; }
    // False once the file was let go or the stream destroyed behind this object.
    bool IsValid() const;

    qint64 Size() const;
    // Grows the stream with zero bytes or truncates it.
    [[nodiscard]] bool SetSize(qint64 size);

    // Access at an explicit offset.
    qint64 ReadAt(qint64 offset, char* buffer, qint64 size) const;
    [[nodiscard]] bool WriteAt(qint64 offset, const char* buffer, qint64 size);

    // Access at the current position, which each transfer moves on.
    [[nodiscard]] bool Seek(qint64 position);
    qint64 Position() const { return m_nPosition; }
    qint64 Read(char* buffer, qint64 size) override;
    [[nodiscard]] bool Write(const char* buffer, qint64 size) override;

private:
    friend class CCompoundStorage;
    CCompoundStream(std::shared_ptr<CCompoundFile> file, CCompoundFile::Node* node, bool readOnly);
    bool CanWrite() const;

    std::shared_ptr<CCompoundFile> m_pFile;
    CCompoundFile::Node* m_pNode;
    bool m_bReadOnly;
    qint64 m_nPosition = 0;
};
