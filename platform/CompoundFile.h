#pragma once
// One open compound file: the tree of its storages and streams, the changed contents held over
// the opened file, the locks that keep other openers out, and the commit that writes the whole
// file anew beside it and renames it into place, so the previous file survives any failure.
// Shared by the storage and stream objects that reach into it.
#include "platform/ChunkStore.h"
#include "platform/StreamOverlay.h"

#include <QString>

#include <memory>
#include <vector>

enum class CompoundError
{
    None,
    NotFound,      // the file does not exist
    NotCompound,   // the file is no compound file, or a damaged one
    InUse,         // another opener (this process or another) holds the file
    AccessDenied,  // the file or its folder cannot be opened as asked
    DiskFull,      // the disk (or the file-size limit) ran out while writing
    Io,            // any other failure of the file system
};

class CCompoundFile
{
public:
    struct Node
    {
        QString name;
        bool isStorage = false;
        Node* parent = nullptr;
        std::vector<std::unique_ptr<Node>> children;
        std::unique_ptr<CStreamOverlay> content; // streams only
        int openCount = 0;
    };

    ~CCompoundFile();
    CCompoundFile(const CCompoundFile&) = delete;
    CCompoundFile& operator=(const CCompoundFile&) = delete;

    static bool IsCompoundFile(const QString& path);
    // True when another process holds the file open (its lock is taken).
    static bool IsHeldByAnotherProcess(const QString& path);
    enum class OpenMode
    {
        ReadWrite,
        ReadWriteElseReadOnly, // read-only when the file cannot be written
        ReadOnly,
    };
    // Opens an existing file share-exclusive.
    [[nodiscard]] static std::shared_ptr<CCompoundFile> Open(const QString& path, OpenMode mode, CompoundError* error);
    // Creates a new, empty compound file (replacing none: fails when the path exists).
    [[nodiscard]] static std::shared_ptr<CCompoundFile> Create(const QString& path, CompoundError* error);

    QString Path() const { return m_strPath; }
    bool IsReadOnly() const { return m_bReadOnly; }
    bool IsOpen() const { return m_bOpen; }
    bool IsChanged() const;
    Node* Root() { return &m_Root; }

    // Element names compare without regard to case, as in every compound file.
    static Node* FindChild(Node* storage, const QString& name);
    [[nodiscard]] Node* AddChild(Node* storage, const QString& name, bool isStorage);
    [[nodiscard]] bool RemoveChild(Node* storage, const QString& name);
    [[nodiscard]] bool RenameChild(Node* storage, const QString& oldName, const QString& newName);
    static bool HasOpenElements(const Node* node);
    void MarkStructureChanged() { m_bStructureChanged = true; }

    // Writes the whole file anew (temporary file, fsync, rename); the file stays open.
    [[nodiscard]] bool Commit(CompoundError* error);
    // Commits when changed (and not read-only), then lets the file go.
    [[nodiscard]] bool Close(CompoundError* error);
    // Lets the file go and drops its changes.
    void Discard() { ReleaseLocks(); }

    CChunkStore& Chunks() { return m_Chunks; }
    // Testing aid: how many bytes of changed chunks may stay in memory.
    static void SetChunkMemoryLimit(qint64 limit);

private:
    struct Source;
    CCompoundFile();

    [[nodiscard]] bool LoadTree(CompoundError* error);
    static bool EveryStreamIn(const Node& root, std::vector<const Node*> loaded);
    [[nodiscard]] bool WriteTree(int fd, const QByteArray& tempName, CompoundError* error);
    void ReleaseLocks();

    QString m_strPath;
    QString m_strRegistryKey;
    int m_nLockFd = -1;
    bool m_bReadOnly = false;
    bool m_bOpen = false;
    bool m_bStructureChanged = false;
    CChunkStore m_Chunks;
    std::unique_ptr<Source> m_pSource;
    Node m_Root;
};
