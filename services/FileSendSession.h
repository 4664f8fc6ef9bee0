#pragma once
// What the sending dialog does, without a window: the list of files to send, the mode and the address, and
// the sending over the mail transfer. A report another computer holds in use goes as a copy without the
// mark; its own mark stays as it is.
#include "services/IMailTransfer.h"

#include <QList>
#include <QStringList>

class CReportFileService;

class CFileSendSession
{
public:
    static constexpr int kNoFileChosen = 62316;
    static constexpr int kNoAddress = 62317;
    static constexpr int kTransferFailed = 62319;
    static inline const QString kUserCode = QStringLiteral("DZBB");

    CFileSendSession(IMailTransfer& transfer, const CReportFileService& reports)
        : m_transfer(transfer), m_reports(reports)
    {
    }

    // Appends each path the list does not hold yet.
    void AddFiles(const QStringList& paths);
    void RemoveFiles(QList<int> rows);
    const QStringList& Files() const { return m_files; }
    bool CanSend() const { return !m_files.isEmpty(); }

    void SetMode(IMailTransfer::Mode mode) { m_mode = mode; }
    IMailTransfer::Mode Mode() const { return m_mode; }
    bool AddressEnabled() const { return m_mode != IMailTransfer::DiskFile; }
    void SetAddress(const QString& address) { m_address = address; }

    // 0 when sent, else the text number of the message to show.
    int Send();

private:
    IMailTransfer& m_transfer;
    const CReportFileService& m_reports;
    QStringList m_files;
    IMailTransfer::Mode m_mode = IMailTransfer::Email;
    QString m_address;
};
