// The format passwords, the file password and the read-only protection of a report table.
#include "model/Table.h"

#include "model/PasswordScrambler.h"
#include "model/ReadOnlyOperations.h"
#include "model/TableStatus.h"

namespace {

bool IsPasswordSlot(int slot)
{
    return slot == 0 || slot == 1;
}

void DeleteReadOnlyOperations(CReadOnlyOperations* operations)
{
    delete operations;
}

} // namespace

QString CTable::GetPassword(int slot) const
{
    if (!IsPasswordSlot(slot))
        return QString();
    const std::optional<QByteArray> stored = m_File.GetPasswordSlot(slot);
    return stored ? CPasswordScrambler::DecodeSlot(*stored) : QString();
}

void CTable::SetPassword(int slot, const QString* text)
{
    if (!IsPasswordSlot(slot))
        return;
    if (!text)
    {
        m_File.SetPasswordSlot(slot, nullptr);
        return;
    }
    if (text->isEmpty())
        return;
    const QByteArray block = CPasswordScrambler::EncodeSlot(*text);
    m_File.SetPasswordSlot(slot, &block);
}

QString CTable::GetOldSchemePassword(int slot) const
{
    if (!IsPasswordSlot(slot))
        return QString();
    const std::optional<QByteArray> stored = m_File.GetPasswordSlot(slot);
    return stored ? CPasswordScrambler::DecodeOldSlot(*stored) : QString();
}

void CTable::SetFilePassword(const QString& scrambled)
{
    m_szFilePassword = scrambled.left(CPasswordScrambler::kFilePasswordUnits);
}

CReadOnlyOperations& CTable::GetReadOnlyOperations()
{
    if (!m_pReadOnlyOps)
        m_pReadOnlyOps = ReadOnlyOpsPtr(new CReadOnlyOperations, &DeleteReadOnlyOperations);
    return *m_pReadOnlyOps;
}

int CTable::IsOperationLocked(int key, int row, int col)
{
    if (!m_pReadOnlyOps)
        return 0;
    return m_pReadOnlyOps->IsLocked(key, row, col) ? 1 : 0;
}

void CTable::SwapReadOnlyPassword()
{
    if (!m_pReadOnlyOps || !m_pReadOnlyOps->IsFormatPassword())
        return;
    const QString formatPassword = GetPassword(0);
    const QString readOnlyPassword = m_pReadOnlyOps->GetPassword();
    SetPassword(0, readOnlyPassword.isEmpty() ? nullptr : &readOnlyPassword);
    m_pReadOnlyOps->SetPassword(formatPassword);
}
