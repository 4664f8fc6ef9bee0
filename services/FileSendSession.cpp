#include "services/FileSendSession.h"

#include "model/ReportFileService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

void CFileSendSession::AddFiles(const QStringList& paths)
{
    for (const QString& path : paths) {
        if (!m_files.contains(path))
            m_files.append(path);
    }
}

void CFileSendSession::RemoveFiles(QList<int> rows)
{
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const int row : rows) {
        if (row >= 0 && row < m_files.size())
            m_files.removeAt(row);
    }
}

int CFileSendSession::Send()
{
    if (m_files.isEmpty())
        return kNoFileChosen;
    if (m_address.isEmpty() && m_mode != IMailTransfer::DiskFile)
        return kNoAddress;

    // Copies of the reports held by another computer, each in a folder of its own so that its name is kept.
    std::vector<std::unique_ptr<QTemporaryDir>> snapshots;
    m_transfer.IniSend();
    m_transfer.SetUser(kUserCode);
    for (const QString& path : m_files) {
        QString holder;
        QString sent = path;
        if (m_reports.QueryReportFileLock(path, holder) != 0) {
            auto& folder = snapshots.emplace_back(std::make_unique<QTemporaryDir>());
            sent = QDir(folder->path()).filePath(QFileInfo(path).fileName());
            if (!folder->isValid() || !QFile::copy(path, sent) || m_reports.UnlockReportFile(sent) == 0) {
                m_transfer.CloseSend();
                return kTransferFailed;
            }
        }
        m_transfer.AddFile(sent, sent);
    }
    const IMailTransfer::SendResult result = m_transfer.SendFile(m_mode + 1, m_address);
    m_transfer.CloseSend();
    switch (result) {
    case IMailTransfer::SendResult::Sent:
        return 0;
    case IMailTransfer::SendResult::BadAddress:
        return kNoAddress;
    case IMailTransfer::SendResult::Failed:
        return kTransferFailed;
    }
    return kTransferFailed;
}
