#include "platform/CompoundFile.h"

#include "platform/FileLockRegistry.h"
#include "platform/GObjectPtr.h"
#include "platform/ReplacementFile.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::array<unsigned char, 8> kCompoundSignature = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr qint64 kWritePiece = 64 * 1024;

std::atomic<qint64> g_chunkMemoryLimit{CChunkStore::kDefaultMemoryLimit};

void InitGsfOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { gsf_init(); });
}

bool HasSignature(int fd)
{
    std::array<unsigned char, 8> head{};
    return ::pread(fd, head.data(), head.size(), 0) == ssize_t(head.size()) && head == kCompoundSignature;
}

CompoundError ErrorOfErrno(int code)
{
    switch (code) {
    case ENOENT:
        return CompoundError::NotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return CompoundError::AccessDenied;
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return CompoundError::DiskFull;
    default:
        return CompoundError::Io;
    }
}

void SetError(CompoundError* error, CompoundError value)
{
    if (error)
        *error = value;
}

// Opens a FILE on a duplicate of `fd`, so that the FILE can be closed apart from our descriptor.
FILE* DuplicateAsFile(int fd, const char* mode)
{
    const int copy = ::dup(fd);
    if (copy < 0)
        return nullptr;
    FILE* file = ::fdopen(copy, mode);
    if (!file) {
        ::close(copy);
        return nullptr;
    }
    // Duplicates share the file position; libgsf expects to start at the beginning.
    std::rewind(file);
    return file;
}

} // namespace

// True when every stream of the tree was (re)loaded from the file: after a commit no stream may
// keep reading from the file it replaced.
bool CCompoundFile::EveryStreamIn(const Node& root, std::vector<const Node*> loaded)
{
    std::sort(loaded.begin(), loaded.end());
    std::vector<const Node*> pending{&root};
    while (!pending.empty()) {
        const Node* node = pending.back();
        pending.pop_back();
        if (!node->isStorage && !std::binary_search(loaded.begin(), loaded.end(), node))
            return false;
        for (const auto& child : node->children)
            pending.push_back(child.get());
    }
    return true;
}

// The opened file as libgsf reads it, with one input per stream kept for random-access reads.
struct CCompoundFile::Source
{
    GObjectPtr<GsfInfile> infile;
    std::vector<GObjectPtr<GsfInput>> inputs;

    CStreamOverlay::SourceReader ReaderOf(GsfInput* input)
    {
        return [input](qint64 offset, char* buffer, qint64 size) {
            return gsf_input_seek(input, gsf_off_t(offset), G_SEEK_SET) == FALSE &&
                   gsf_input_read(input, size_t(size), reinterpret_cast<guint8*>(buffer)) != nullptr;
        };
    }
};

CCompoundFile::CCompoundFile() : m_Chunks(g_chunkMemoryLimit.load())
{
    m_Root.isStorage = true;
}

CCompoundFile::~CCompoundFile()
{
    // Changes are only kept by an explicit commit or close; an owner that drops the file here
    // has chosen to discard them.
    ReleaseLocks();
}

void CCompoundFile::SetChunkMemoryLimit(qint64 limit)
{
    g_chunkMemoryLimit = limit;
}

bool CCompoundFile::IsCompoundFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool compound = HasSignature(fd);
    ::close(fd);
    return compound;
}

bool CCompoundFile::IsHeldByAnotherProcess(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty() || CFileLockRegistry::Instance().IsClaimed(CFileLockRegistry::KeyOf(canonical)))
        return false;
    const int fd = ::open(QFile::encodeName(canonical).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A shared lock is refused only while an exclusive one is held; it is let go at once.
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

std::shared_ptr<CCompoundFile> CCompoundFile::Open(const QString& path, OpenMode mode, CompoundError* error)
{
    InitGsfOnce();
    std::shared_ptr<CCompoundFile> file(new CCompoundFile);
    // The real file behind any symbolic link: a commit renames the new file over it, not over the link.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    file->m_strPath = canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
    const QByteArray name = QFile::encodeName(file->m_strPath);

    int fd = mode == OpenMode::ReadOnly ? -1 : ::open(name.constData(), O_RDWR | O_CLOEXEC);
    const bool cannotWrite = errno == EACCES || errno == EROFS || errno == EPERM;
    if (mode == OpenMode::ReadOnly || (fd < 0 && mode == OpenMode::ReadWriteElseReadOnly && cannotWrite)) {
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        file->m_bReadOnly = true;
    }
    if (fd < 0) {
        SetError(error, ErrorOfErrno(errno));
        return nullptr;
    }
    const QString key = CFileLockRegistry::KeyOf(file->m_strPath);
    if (!CFileLockRegistry::Instance().Claim(key)) {
        ::close(fd);
        SetError(error, CompoundError::InUse);
        return nullptr;
    }
    file->m_strRegistryKey = key;
    file->m_nLockFd = fd;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        SetError(error, errno == EWOULDBLOCK ? CompoundError::InUse : ErrorOfErrno(errno));
        return nullptr;
    }
    if (!HasSignature(fd)) {
        SetError(error, CompoundError::NotCompound);
        return nullptr;
    }
    if (!file->LoadTree(error))
        return nullptr;
    file->m_bOpen = true;
    SetError(error, CompoundError::None);
    return file;
}

std::shared_ptr<CCompoundFile> CCompoundFile::Create(const QString& path, CompoundError* error)
{
    InitGsfOnce();
    std::shared_ptr<CCompoundFile> file(new CCompoundFile);
    file->m_strPath = QFileInfo(path).absoluteFilePath();
    if (QFileInfo::exists(file->m_strPath)) {
        SetError(error, CompoundError::AccessDenied);
        return nullptr;
    }
    const QString key = CFileLockRegistry::KeyOf(file->m_strPath);
    if (!CFileLockRegistry::Instance().Claim(key)) {
        SetError(error, CompoundError::InUse);
        return nullptr;
    }
    file->m_strRegistryKey = key;
    file->m_pSource = std::make_unique<Source>();
    file->m_bOpen = true;
    file->m_bStructureChanged = true;
    if (!file->Commit(error))
        return nullptr;
    // The registry knows the file by its canonical name from now on.
    CFileLockRegistry::Instance().Release(key);
    file->m_strRegistryKey.clear();
    const QString canonical = CFileLockRegistry::KeyOf(file->m_strPath);
    if (!CFileLockRegistry::Instance().Claim(canonical)) {
        SetError(error, CompoundError::InUse);
        return nullptr;
    }
    file->m_strRegistryKey = canonical;
    return file;
}

void CCompoundFile::ReleaseLocks()
{
    // libgsf reads through a duplicate of the locked descriptor, which holds the lock as well.
    m_pSource.reset();
    if (m_nLockFd >= 0)
        ::close(m_nLockFd);
    m_nLockFd = -1;
    if (!m_strRegistryKey.isEmpty())
        CFileLockRegistry::Instance().Release(m_strRegistryKey);
    m_strRegistryKey.clear();
    m_bOpen = false;
}

bool CCompoundFile::LoadTree(CompoundError* error)
{
    FILE* stdioFile = DuplicateAsFile(m_nLockFd, "rb");
    if (!stdioFile) {
        SetError(error, CompoundError::Io);
        return false;
    }
    GErrorHolder gerror;
    GObjectPtr<GsfInput> input(gsf_input_stdio_new_FILE(QFile::encodeName(m_strPath).constData(), stdioFile, FALSE));
    if (!input) {
        std::fclose(stdioFile);
        SetError(error, CompoundError::Io);
        return false;
    }
    auto source = std::make_unique<Source>();
    source->infile = GObjectPtr<GsfInfile>(gsf_infile_msole_new(input.Get(), gerror.Out()));
    if (!source->infile) {
        SetError(error, CompoundError::NotCompound);
        return false;
    }

    // A fresh tree when loading first; after a commit the existing nodes are re-pointed at the new
    // file by name, so that open handles stay valid.
    struct Pending
    {
        GsfInfile* directory;
        Node* node;
    };
    std::vector<Pending> pending{{source->infile.Get(), &m_Root}};
    std::vector<const Node*> loadedStreams;
    while (!pending.empty()) {
        const Pending current = pending.back();
        pending.pop_back();
        const int count = gsf_infile_num_children(current.directory);
        for (int i = 0; i < count; ++i) {
            GObjectPtr<GsfInput> child(gsf_infile_child_by_index(current.directory, i));
            if (!child) {
                SetError(error, CompoundError::NotCompound);
                return false;
            }
            const QString childName = QString::fromUtf8(gsf_infile_name_by_index(current.directory, i));
            const bool isStorage = gsf_infile_num_children(GSF_INFILE(child.Get())) >= 0;
            Node* node = FindChild(current.node, childName);
            if (!node)
                node = AddChild(current.node, childName, isStorage);
            if (isStorage) {
                pending.push_back({GSF_INFILE(child.Get()), node});
            } else {
                const qint64 size = qint64(gsf_input_size(child.Get()));
                auto reader = source->ReaderOf(child.Get());
                if (node->content)
                    node->content->Rebase(std::move(reader), size);
                else
                    node->content = std::make_unique<CStreamOverlay>(m_Chunks, std::move(reader), size);
                loadedStreams.push_back(node);
            }
            source->inputs.push_back(std::move(child));
        }
    }
    if (!EveryStreamIn(m_Root, loadedStreams)) {
        SetError(error, CompoundError::Io);
        return false;
    }
    m_pSource = std::move(source);
    return true;
}

bool CCompoundFile::IsChanged() const
{
    if (m_bStructureChanged)
        return true;
    std::vector<const Node*> pending{&m_Root};
    while (!pending.empty()) {
        const Node* node = pending.back();
        pending.pop_back();
        if (node->content && node->content->IsChanged())
            return true;
        for (const auto& child : node->children)
            pending.push_back(child.get());
    }
    return false;
}

CCompoundFile::Node* CCompoundFile::FindChild(Node* storage, const QString& name)
{
    for (const auto& child : storage->children) {
        if (child->name.compare(name, Qt::CaseInsensitive) == 0)
            return child.get();
    }
    return nullptr;
}

CCompoundFile::Node* CCompoundFile::AddChild(Node* storage, const QString& name, bool isStorage)
{
    auto node = std::make_unique<Node>();
    node->name = name;
    node->isStorage = isStorage;
    node->parent = storage;
    if (!isStorage)
        node->content = std::make_unique<CStreamOverlay>(m_Chunks, CStreamOverlay::SourceReader(), 0);
    storage->children.push_back(std::move(node));
    return storage->children.back().get();
}

bool CCompoundFile::RemoveChild(Node* storage, const QString& name)
{
    for (auto it = storage->children.begin(); it != storage->children.end(); ++it) {
        if ((*it)->name.compare(name, Qt::CaseInsensitive) == 0) {
            if (HasOpenElements(it->get()))
                return false;
            storage->children.erase(it);
            m_bStructureChanged = true;
            return true;
        }
    }
    return false;
}

bool CCompoundFile::RenameChild(Node* storage, const QString& oldName, const QString& newName)
{
    Node* node = FindChild(storage, oldName);
    if (!node || HasOpenElements(node))
        return false;
    Node* clash = FindChild(storage, newName);
    if (clash && clash != node)
        return false;
    node->name = newName;
    m_bStructureChanged = true;
    return true;
}

bool CCompoundFile::HasOpenElements(const Node* node)
{
    std::vector<const Node*> pending{node};
    while (!pending.empty()) {
        const Node* current = pending.back();
        pending.pop_back();
        if (current->openCount > 0)
            return true;
        for (const auto& child : current->children)
            pending.push_back(child.get());
    }
    return false;
}

bool CCompoundFile::WriteTree(int fd, const QByteArray& tempName, CompoundError* error)
{
    FILE* stdioFile = DuplicateAsFile(fd, "wb");
    if (!stdioFile) {
        SetError(error, CompoundError::Io);
        return false;
    }
    GErrorHolder gerror;
    GObjectPtr<GsfOutput> sink(gsf_output_stdio_new_FILE(tempName.constData(), stdioFile, FALSE));
    if (!sink) {
        std::fclose(stdioFile);
        SetError(error, CompoundError::Io);
        return false;
    }
    GObjectPtr<GsfOutfile> outfile(gsf_outfile_msole_new(sink.Get()));
    bool ok = bool(outfile);
    int firstErrno = 0;
    // Keeps the system's reason of the first failure: it tells a full disk from other faults.
    auto check = [&](bool step) {
        if (!step && ok)
            firstErrno = errno;
        ok = ok && step;
    };

    // Depth-first with an explicit stack; a storage's output is closed after all its children.
    struct Pending
    {
        Node* node;
        GsfOutfile* directory;
        GsfOutput* ownOutput; // the storage's own output, closed when it is popped
    };
    std::vector<GObjectPtr<GsfOutput>> outputs;
    std::vector<Pending> stack{{&m_Root, outfile.Get(), nullptr}};
    std::vector<size_t> nextChild{0};
    QByteArray piece(kWritePiece, '\0');
    while (ok && !stack.empty()) {
        Pending& top = stack.back();
        size_t& index = nextChild.back();
        if (index == top.node->children.size()) {
            if (top.ownOutput)
                check(gsf_output_close(top.ownOutput) != FALSE);
            stack.pop_back();
            nextChild.pop_back();
            continue;
        }
        Node* child = top.node->children[index++].get();
        GsfOutput* output = gsf_outfile_new_child(top.directory, child->name.toUtf8().constData(), child->isStorage);
        if (!output) {
            check(false);
            break;
        }
        outputs.emplace_back(output);
        if (child->isStorage) {
            stack.push_back({child, GSF_OUTFILE(output), output});
            nextChild.push_back(0);
            continue;
        }
        const qint64 size = child->content->Size();
        for (qint64 offset = 0; ok && offset < size; offset += kWritePiece) {
            const qint64 count = child->content->Read(offset, piece.data(), std::min(kWritePiece, size - offset));
            check(count > 0 &&
                  gsf_output_write(output, size_t(count), reinterpret_cast<const guint8*>(piece.constData())));
        }
        if (ok)
            check(gsf_output_close(output) != FALSE);
    }
    if (ok)
        check(gsf_output_close(GSF_OUTPUT(outfile.Get())) != FALSE);
    outfile.Reset();
    outputs.clear();
    if (!gsf_output_is_closed(sink.Get()))
        check(gsf_output_close(sink.Get()) != FALSE);
    if (!ok)
        SetError(error, ErrorOfErrno(firstErrno) == CompoundError::DiskFull ? CompoundError::DiskFull : CompoundError::Io);
    return ok;
}

bool CCompoundFile::Commit(CompoundError* error)
{
    if (!m_bOpen || m_bReadOnly) {
        SetError(error, CompoundError::AccessDenied);
        return false;
    }
    // Nothing changed: the file on disk is what it should be.
    if (!IsChanged()) {
        SetError(error, CompoundError::None);
        return true;
    }
    // The new file is locked from its creation, so no other opener can slip in when it takes the report's name.
    CReplacementFile replacement(m_strPath);
    int errorNumber = 0;
    if (!replacement.Create(CReplacementFile::ModeFor(m_strPath), &errorNumber)) {
        SetError(error, ErrorOfErrno(errorNumber));
        return false;
    }
    CompoundError writeError = CompoundError::Io;
    if (!WriteTree(replacement.Descriptor(), QFile::encodeName(m_strPath), &writeError)) {
        SetError(error, writeError);
        return false;
    }
    if (!replacement.Commit(&errorNumber)) {
        SetError(error, ErrorOfErrno(errorNumber));
        return false;
    }
    if (m_nLockFd >= 0)
        ::close(m_nLockFd);
    m_nLockFd = replacement.TakeDescriptor();

    if (!LoadTree(error)) {
        m_bOpen = false;
        return false;
    }
    m_Chunks.Reset();
    m_bStructureChanged = false;
    SetError(error, CompoundError::None);
    return true;
}

bool CCompoundFile::Close(CompoundError* error)
{
    bool ok = true;
    SetError(error, CompoundError::None);
    if (m_bOpen && !m_bReadOnly && IsChanged())
        ok = Commit(error);
    ReleaseLocks();
    return ok;
}
