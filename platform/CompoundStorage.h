#pragma once
// A storage of a compound file: the root storage of a report file, or a sub-storage inside it.
// The root is opened share-exclusive: while it is open no other opener, in this process or
// another, can open the same file. Changes are kept beside the file and written by Commit (or
// by Release when something changed) as a whole new file that replaces the old one by rename.
#include "platform/CompoundFile.h"
#include "platform/CompoundStream.h"

#include <QString>
#include <QStringList>

#include <memory>

enum class StorageAccess
{
    ReadWrite,
    ReadOnly,
};

class CCompoundStorage
{
public:
    ~CCompoundStorage();
    CCompoundStorage(const CCompoundStorage&) = delete;
    CCompoundStorage& operator=(const CCompoundStorage&) = delete;

    static bool IsCompoundFile(const QString& path);
    static bool IsHeldByAnotherProcess(const QString& path) { return CCompoundFile::IsHeldByAnotherProcess(path); }
    using OpenMode = CCompoundFile::OpenMode;
    // Opens an existing compound file. Null on failure, with the reason in `error`.
    [[nodiscard]] static std::unique_ptr<CCompoundStorage> OpenFile(const QString& path, OpenMode mode,
                                                                    CompoundError* error = nullptr);
    // Creates a new compound file (the path must not exist yet), open read-write.
    [[nodiscard]] static std::unique_ptr<CCompoundStorage> CreateFile(const QString& path, CompoundError* error = nullptr);

    // The root's name is the file's full path; a sub-storage's is its element name.
    QString Name() const;
    QString FilePath() const { return m_pFile->Path(); }
    bool IsReadOnly() const { return m_pFile->IsReadOnly(); }
    bool IsOpen() const { return m_pFile->IsOpen(); }
    bool IsChanged() const { return m_pFile->IsChanged(); }

    // Elements, named without regard to case. A stream or storage already open cannot be opened
    // again, destroyed or renamed until its object is gone.
    std::unique_ptr<CCompoundStream> OpenStream(const QString& name, StorageAccess access);
    // Creates the stream, replacing an element of that name that is not open.
    std::unique_ptr<CCompoundStream> CreateStream(const QString& name);
    std::unique_ptr<CCompoundStorage> OpenStorage(const QString& name, StorageAccess access);
    std::unique_ptr<CCompoundStorage> CreateStorage(const QString& name);
    bool HasElement(const QString& name) const;
    bool IsStreamElement(const QString& name) const;
    QStringList ElementNames() const;
    // False when the element is missing or open (or the name taken, for a rename); nothing changes then.
    [[nodiscard]] bool DestroyElement(const QString& name);
    [[nodiscard]] bool RenameElement(const QString& oldName, const QString& newName);

    // Writes every change of the whole file to disk (see above); the file stays open.
    [[nodiscard]] bool Commit(CompoundError* error = nullptr);
    // Root only: commits when changed, then lets the file go. Idempotent.
    [[nodiscard]] bool Release(CompoundError* error = nullptr);
    // Root only: lets the file go without writing anything of its changes.
    void Discard();

private:
    CCompoundStorage(std::shared_ptr<CCompoundFile> file, CCompoundFile::Node* node, bool readOnly);
    bool IsRoot() const { return m_pNode == m_pFile->Root(); }
    bool CanChange() const;
    // The element to open: null when missing, of the other kind, open already, or not writable.
    CCompoundFile::Node* FindForOpening(const QString& name, StorageAccess access, bool isStorage) const;
    // A new element in place of any closed one of that name.
    CCompoundFile::Node* MakeElement(const QString& name, bool isStorage);

    std::shared_ptr<CCompoundFile> m_pFile;
    CCompoundFile::Node* m_pNode;
    bool m_bReadOnly;
};
