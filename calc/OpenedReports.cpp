/*
 * Keeps the open reports in one list, with the newest or last requested for showing at the front;
 * a node either owns its table or only borrows it. A table can stand in several nodes, so Close
 * and TakeOwned also drop borrowed nodes that point to it. Close and CloseOthers pass owned tables
 * to CloseOwned, which writes and destroys them and then releases their file lock; the Take
 * methods and Clear do not.
 */
#include "calc/OpenedReports.h"

#include "model/GlobalServices.h"
#include "model/Table.h"
#include "model/TableWriteCheck.h"

#include <algorithm>
#include <new>

namespace {

bool IsShown(const COpenedReports::CommandFile& node)
{
    return node.windowFlag == COpenedReports::kShowInWindow;
}

} // namespace

COpenedReports::COpenedReports() = default;
COpenedReports::~COpenedReports() = default;

int COpenedReports::Add(std::unique_ptr<CTable> table, int windowFlag)
{
    CommandFile node;
    // The pointer is read before the move, which empties `table`.
    node.table = table.get();
    node.owned = std::move(table);
    node.windowFlag = windowFlag;
    return AddNode(std::move(node));
}

int COpenedReports::AddBorrowed(CTable* table, int windowFlag)
{
    CommandFile node;
    node.table = table;
    node.windowFlag = windowFlag;
    return AddNode(std::move(node));
}

int COpenedReports::AddNode(CommandFile node)
{
    try {
        m_files.push_front(std::move(node));
    } catch (const std::bad_alloc&) {
        // The node was not stored, so a table it owns is destroyed with it on return.
        return -1;
    }
    return 0;
}

CTable* COpenedReports::UseListed(const QString& path, int windowFlag)
{
    const auto node = std::find_if(m_files.begin(), m_files.end(), [&](const CommandFile& file) {
        return file.table->GetPathName().compare(path, Qt::CaseInsensitive) == 0;
    });
    if (node == m_files.end())
        return nullptr;
    CTable* table = node->table;
    // A report already shown keeps its flag; only a hidden one takes the new value.
    if (!IsShown(*node))
        node->windowFlag = windowFlag;
    // At the front, this report is the one FirstShown returns.
    if (windowFlag == kShowInWindow && node != m_files.begin())
        m_files.splice(m_files.begin(), m_files, node);
    return table;
}

bool COpenedReports::WriteBack(CTable& table)
{
    return CheckTableWrite(table.Flush());
}

void COpenedReports::UnlockOwnLock(const QString& path)
{
    const CReportFileService& service = GlobalServices().m_fileService;
    QString lockedBy;
    service.QueryReportFileLock(path, lockedBy);
    // A lock held by another computer is left alone.
    if (lockedBy.compare(service.ComputerName(), Qt::CaseInsensitive) == 0)
        service.UnlockReportFile(path);
}

void COpenedReports::CloseOwned(std::unique_ptr<CTable> table, bool flush)
{
    // The path is copied because the table is gone when the lock is released, which must wait
    // until the flush is done.
    const QString path = table->GetPathName();
    if (flush)
        WriteBack(*table);
    table.reset();
    UnlockOwnLock(path);
}

void COpenedReports::Close(CTable* table, int keep)
{
    if (table == nullptr)
        return;
    const bool shown = std::any_of(m_files.begin(), m_files.end(),
                                   [&](const CommandFile& node) { return node.table == table && IsShown(node); });
    // One shown node is enough to keep every node of the table.
    if (shown)
        return;
    bool first = true;
    for (auto node = m_files.begin(); node != m_files.end();) {
        if (node->table != table) {
            ++node;
            continue;
        }
        // Only the first node found may close an owned table, and not when keep is 1; borrowed
        // nodes go either way. With a borrowed node ahead of an owned one, the owned one stays.
        const bool closes = first && keep != 1;
        first = false;
        if (node->OwnedHere() && !closes) {
            ++node;
            continue;
        }
        if (node->OwnedHere())
            CloseOwned(std::move(node->owned), true);
        node = m_files.erase(node);
    }
}

void COpenedReports::CloseOthers()
{
    for (auto node = m_files.begin(); node != m_files.end();) {
        if (IsShown(*node)) {
            ++node;
            continue;
        }
        if (node->OwnedHere())
            CloseOwned(std::move(node->owned), true);
        node = m_files.erase(node);
    }
}

std::optional<COpenedReports::CommandFile> COpenedReports::TakeFirstShown()
{
    const auto current = std::find_if(m_files.begin(), m_files.end(), IsShown);
    if (current == m_files.end())
        return std::nullopt;
    // Moving the node out before the erase hands any ownership to the caller and keeps the table
    // alive.
    std::optional<CommandFile> node(std::move(*current));
    m_files.erase(current);
    return node;
}

CTable* COpenedReports::FirstShown() const
{
    const auto shown = std::find_if(m_files.begin(), m_files.end(), IsShown);
    return shown == m_files.end() ? nullptr : shown->table;
}

std::unique_ptr<CTable> COpenedReports::TakeOwned(const CTable* table)
{
    const auto node = std::find_if(m_files.begin(), m_files.end(),
                                   [table](const CommandFile& file) { return file.table == table && file.OwnedHere(); });
    if (node == m_files.end())
        return nullptr;
    // Ownership is taken first, as removing the node would otherwise destroy the table.
    std::unique_ptr<CTable> taken = std::move(node->owned);
    m_files.remove_if([table](const CommandFile& file) { return file.table == table; });
    return taken;
}

std::list<COpenedReports::CommandFile> COpenedReports::TakeAllInOpenOrder()
{
    std::list<CommandFile> files;
    files.swap(m_files);
    // New nodes go to the front, so reversing gives the oldest first; a report moved forward by
    // UseListed counts as newer.
    files.reverse();
    return files;
}

void COpenedReports::Clear()
{
    // Owned tables are destroyed without the flush and unlocking that Close performs.
    m_files.clear();
}
