/*
 * Keeps the tables that the commands open in a vector of owning pointers, oldest first. Open finds
 * a table there, or has the run context open it and moves the ownership here through Adopt. Close
 * settles the unsaved changes, frees the table and then clears the file's lock; CloseAll and the
 * destructor both go through it.
 */
#include "command/FileCommandsOpenReports.h"

#include "calc/RunContext.h"
#include "model/GlobalServices.h"
#include "model/Table.h"

#include <algorithm>

namespace {

void UnlockOwnLock(const QString& path)
{
    const CReportFileService& service = GlobalServices().m_fileService;
    QString lockedBy;
    service.QueryReportFileLock(path, lockedBy);
    // Another computer's lock stays: only the lock this computer took is ours to clear.
    if (lockedBy.compare(service.ComputerName(), Qt::CaseInsensitive) == 0)
        service.UnlockReportFile(path);
}

} // namespace

CFileCommandsOpenReports::~CFileCommandsOpenReports()
{
    CloseAll();
}

CTable* CFileCommandsOpenReports::Open(const QString& path)
{
    for (const auto& report : m_reports) {
        if (report->GetPathName().compare(path, Qt::CaseInsensitive) == 0)
            return report.get();
    }
    CRunContext* context = RunContext();
    if (!context)
        return nullptr;
    QString completed = path;
    CTable* table = context->OpenCommandFile(completed, CRunContext::kShowInWindow);
    // Adopt can leave the table with another owner, so a table returned from here need not be one
    // that Holds confirms.
    if (table)
        Adopt(table);
    return table;
}

void CFileCommandsOpenReports::Adopt(CTable* table)
{
    CRunContext* context = RunContext();
    if (!context || Holds(table))
        return;
    // A report that another owner holds (one a window shows) stays theirs.
    std::unique_ptr<CTable> adopted = context->OpenedReports().TakeOwned(table);
    if (!adopted)
        return;
    m_reports.push_back(std::move(adopted));
}

bool CFileCommandsOpenReports::Holds(const CTable* table) const
{
    return std::any_of(m_reports.begin(), m_reports.end(),
                       [table](const auto& report) { return report.get() == table; });
}

CTable* CFileCommandsOpenReports::Close(CTable* table, Closing closing)
{
    const auto found = std::find_if(m_reports.begin(), m_reports.end(),
                                    [table](const auto& report) { return report.get() == table; });
    // A table that is not kept here is neither changed nor freed; the caller still gets the newest
    // kept report.
    if (found == m_reports.end())
        return m_reports.empty() ? nullptr : m_reports.back().get();
    // Copied now because the erase below destroys the table, while the unlock after it still needs
    // the path.
    const QString path = table->GetPathName();
    if (closing == Closing::DropUnsaved)
        table->DropUnflushedChangesOnClose();
    else if (!table->IsInFormatState())
        COpenedReports::WriteBack(*table);
    m_reports.erase(found);
    UnlockOwnLock(path);
    return m_reports.empty() ? nullptr : m_reports.back().get();
}

void CFileCommandsOpenReports::CloseAll()
{
    // Close erases the entry it is given, so each turn shortens the list and the loop ends.
    while (!m_reports.empty())
        Close(m_reports.back().get(), Closing::WriteBack);
}
