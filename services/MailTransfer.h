#pragma once
// The mail transfer of this program: e-mail goes out over SMTP and comes in over IMAP, a disk-file transfer
// drops the files into a shared folder and takes the files found there. The peer-to-peer and post-office
// modes have no transport here: they send nothing and receive nothing.
#include "services/IMailTransfer.h"
#include "services/ImapMailReceiver.h"
#include "services/SmtpMailSender.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

struct MailTransferSettings
{
    SmtpSettings smtp;
    ImapSettings imap;
    QString diskFolder;  // the folder of the disk-file transfer; empty: none
};

class CMailTransfer final : public IMailTransfer
{
public:
    explicit CMailTransfer(MailTransferSettings settings) : m_settings(std::move(settings)) {}

    void IniSend() override;
    void SetUser(const QString& userCode) override;
    void AddFile(const QString& path, const QString& samePath) override;
    SendResult SendFile(int modePlusOne, const QString& address) override;
    void CloseSend() override;

    void IniAccept() override;
    int AcceptMode() override;
    int AcceptPost() override;
    int AcceptMail() override;
    int AcceptFile() override;
    QString Accept(int fileNumber) override;
    void CloseAccept() override;

    QString UserCode() const { return m_userCode; }

private:
    SendResult CopyIntoDiskFolder() const;

    MailTransferSettings m_settings;
    QString m_userCode;
    QStringList m_filesToSend;
    QStringList m_filesWaiting;
    std::unique_ptr<QTemporaryDir> m_mailArrivals;  // the attachments of one e-mail reception
};
