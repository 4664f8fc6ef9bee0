#include "platform/CompoundStorage.h"

CCompoundStorage::CCompoundStorage(std::shared_ptr<CCompoundFile> file, CCompoundFile::Node* node, bool readOnly)
    : m_pFile(std::move(file)), m_pNode(node), m_bReadOnly(readOnly)
{
    ++m_pNode->openCount;
}

CCompoundStorage::~CCompoundStorage()
{
    --m_pNode->openCount;
    // An owner that must know whether the changes were written calls Release itself before.
    if (IsRoot())
        (void)Release();
}

bool CCompoundStorage::IsCompoundFile(const QString& path)
{
    return CCompoundFile::IsCompoundFile(path);
}

std::unique_ptr<CCompoundStorage> CCompoundStorage::OpenFile(const QString& path, OpenMode mode, CompoundError* error)
{
    std::shared_ptr<CCompoundFile> file = CCompoundFile::Open(path, mode, error);
    if (!file)
        return nullptr;
    CCompoundFile::Node* root = file->Root();
    const bool readOnly = file->IsReadOnly();
    return std::unique_ptr<CCompoundStorage>(new CCompoundStorage(std::move(file), root, readOnly));
}

std::unique_ptr<CCompoundStorage> CCompoundStorage::CreateFile(const QString& path, CompoundError* error)
{
    std::shared_ptr<CCompoundFile> file = CCompoundFile::Create(path, error);
    if (!file)
        return nullptr;
    CCompoundFile::Node* root = file->Root();
    return std::unique_ptr<CCompoundStorage>(new CCompoundStorage(std::move(file), root, false));
}

QString CCompoundStorage::Name() const
{
    return IsRoot() ? m_pFile->Path() : m_pNode->name;
}

bool CCompoundStorage::CanChange() const
{
    return !m_bReadOnly && m_pFile->IsOpen();
}

CCompoundFile::Node* CCompoundStorage::FindForOpening(const QString& name, StorageAccess access, bool isStorage) const
{
    if (!m_pFile->IsOpen() || (access == StorageAccess::ReadWrite && m_bReadOnly))
        return nullptr;
    CCompoundFile::Node* node = CCompoundFile::FindChild(m_pNode, name);
    if (!node || node->isStorage != isStorage || node->openCount > 0)
        return nullptr;
    return node;
}

CCompoundFile::Node* CCompoundStorage::MakeElement(const QString& name, bool isStorage)
{
    if (!CanChange() || name.isEmpty())
        return nullptr;
    if (CCompoundFile::FindChild(m_pNode, name) && !m_pFile->RemoveChild(m_pNode, name))
        return nullptr;
    m_pFile->MarkStructureChanged();
    return m_pFile->AddChild(m_pNode, name, isStorage);
}

std::unique_ptr<CCompoundStream> CCompoundStorage::OpenStream(const QString& name, StorageAccess access)
{
    CCompoundFile::Node* node = FindForOpening(name, access, false);
    if (!node)
        return nullptr;
    return std::unique_ptr<CCompoundStream>(new CCompoundStream(m_pFile, node, access == StorageAccess::ReadOnly));
}

std::unique_ptr<CCompoundStream> CCompoundStorage::CreateStream(const QString& name)
{
    CCompoundFile::Node* node = MakeElement(name, false);
    if (!node)
        return nullptr;
    return std::unique_ptr<CCompoundStream>(new CCompoundStream(m_pFile, node, false));
}

std::unique_ptr<CCompoundStorage> CCompoundStorage::OpenStorage(const QString& name, StorageAccess access)
{
    CCompoundFile::Node* node = FindForOpening(name, access, true);
    if (!node)
        return nullptr;
    return std::unique_ptr<CCompoundStorage>(new CCompoundStorage(m_pFile, node, access == StorageAccess::ReadOnly));
}

std::unique_ptr<CCompoundStorage> CCompoundStorage::CreateStorage(const QString& name)
{
    CCompoundFile::Node* node = MakeElement(name, true);
    if (!node)
        return nullptr;
    return std::unique_ptr<CCompoundStorage>(new CCompoundStorage(m_pFile, node, false));
}

bool CCompoundStorage::HasElement(const QString& name) const
{
    return CCompoundFile::FindChild(m_pNode, name) != nullptr;
}

bool CCompoundStorage::IsStreamElement(const QString& name) const
{
    const CCompoundFile::Node* node = CCompoundFile::FindChild(m_pNode, name);
    return node && !node->isStorage;
}

QStringList CCompoundStorage::ElementNames() const
{
    QStringList names;
    for (const auto& child : m_pNode->children)
        names << child->name;
    return names;
}

bool CCompoundStorage::DestroyElement(const QString& name)
{
    return CanChange() && m_pFile->RemoveChild(m_pNode, name);
}

bool CCompoundStorage::RenameElement(const QString& oldName, const QString& newName)
{
    return CanChange() && !newName.isEmpty() && m_pFile->RenameChild(m_pNode, oldName, newName);
}

bool CCompoundStorage::Commit(CompoundError* error)
{
    return m_pFile->Commit(error);
}

void CCompoundStorage::Discard()
{
    if (IsRoot())
        m_pFile->Discard();
}

bool CCompoundStorage::Release(CompoundError* error)
{
    if (!IsRoot() || !m_pFile->IsOpen()) {
        if (error)
            *error = CompoundError::None;
        return true;
    }
    return m_pFile->Close(error);
}
