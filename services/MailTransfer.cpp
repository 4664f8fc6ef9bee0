/*
 * Carries files out and in, by e-mail or through a shared folder. For sending, IniSend empties a
 * list, AddFile fills it, SendFile sends it by the chosen mode and CloseSend empties it again. For
 * receiving, IniAccept clears the state, AcceptMail or AcceptFile collects paths and returns their
 * number, and Accept hands them out one by one. Paths from a mail lead into a temporary folder
 * that CloseAccept deletes, so the files must be used before that.
 */
#include "services/MailTransfer.h"

#include "services/ReplacedFile.h"

#include <QDir>
#include <QFile>

void CMailTransfer::IniSend()
{
    m_filesToSend.clear();
}

void CMailTransfer::SetUser(const QString& userCode)
{
    m_userCode = userCode;
}

void CMailTransfer::AddFile(const QString& path, const QString& /*samePath*/)
{
    // A path added twice is sent once; the order of adding is kept.
    if (!m_filesToSend.contains(path))
        m_filesToSend.append(path);
}

IMailTransfer::SendResult CMailTransfer::SendFile(int modePlusOne, const QString& address)
{
    // The mode arrives one too high: DiskFile + 1 reaches the DiskFile case. A mode without a case
    // here fails.
    switch (modePlusOne - 1) {
    case Email:
        switch (CSmtpMailSender(m_settings.smtp).Send(address, m_filesToSend)) {
        case CSmtpMailSender::Result::Sent:
            return SendResult::Sent;
        case CSmtpMailSender::Result::BadAddress:
            return SendResult::BadAddress;
        case CSmtpMailSender::Result::BadFile:
        case CSmtpMailSender::Result::Failed:
            return SendResult::Failed;
        }
        return SendResult::Failed;
    case DiskFile:
        return CopyIntoDiskFolder();
    default:
        return SendResult::Failed;
    }
}

// Every file is read before the first is written, so a file that cannot be read leaves the folder as it was.
IMailTransfer::SendResult CMailTransfer::CopyIntoDiskFolder() const
{
    // mkpath() also succeeds when the folder is already there, so only a folder that cannot be
    // made stops the copying.
    if (m_settings.diskFolder.isEmpty() || !QDir().mkpath(m_settings.diskFolder))
        return SendResult::Failed;
    QList<QPair<QString, QByteArray>> files;
    for (const QString& path : m_filesToSend) {
        QFile file(path);
        const std::optional<QString> name = ReplacedFile::BaseNameOf(path);
        if (!name || !file.open(QIODevice::ReadOnly))
            return SendResult::Failed;
        files.append({*name, file.readAll()});
    }
    const QDir folder(m_settings.diskFolder);
    for (const auto& [name, bytes] : files)
        if (!ReplacedFile::Write(folder.filePath(name), bytes))
            return SendResult::Failed;
    return SendResult::Sent;
}

void CMailTransfer::CloseSend()
{
    m_filesToSend.clear();
}

void CMailTransfer::IniAccept()
{
    m_filesWaiting.clear();
    m_mailArrivals.reset();
}

int CMailTransfer::AcceptMode()
{
    return -1;
}

int CMailTransfer::AcceptPost()
{
    return -1;
}

int CMailTransfer::AcceptMail()
{
    // Replacing the pointer deletes the folder of an earlier reception together with its files.
    m_mailArrivals = std::make_unique<QTemporaryDir>();
    if (!m_mailArrivals->isValid())
        return -1;
    // Two mails may carry the same name: the first one received is kept.
    const auto keepFirst = [](const QString&) { return false; };
    QStringList saved;
    switch (CImapMailReceiver(m_settings.imap).Receive(m_mailArrivals->path(), keepFirst, saved)) {
    case CImapMailReceiver::Result::Received:
        m_filesWaiting = saved;
        return int(m_filesWaiting.size());
    // 0 means that the mailbox had nothing to take, which callers can tell from the -1 of a
    // failure.
    case CImapMailReceiver::Result::NothingToReceive:
        return 0;
    case CImapMailReceiver::Result::Failed:
        return -1;
    }
    return -1;
}

int CMailTransfer::AcceptFile()
{
    if (m_settings.diskFolder.isEmpty())
        return -1;
    const QDir folder(m_settings.diskFolder);
    if (!folder.exists())
        return 0;
    m_filesWaiting.clear();
    // Nothing is copied: the paths lead straight to the files in the shared folder, in name order
    // and without links.
    for (const QString& name : folder.entryList(QDir::Files | QDir::NoSymLinks, QDir::Name))
        m_filesWaiting.append(folder.filePath(name));
    return int(m_filesWaiting.size());
}

QString CMailTransfer::Accept(int fileNumber)
{
    // Numbers start at 1: with 3 files waiting, 1 to 3 give a path, while 0 and 4 give an empty
    // text.
    if (fileNumber < 1 || fileNumber > m_filesWaiting.size())
        return {};
    return m_filesWaiting.at(fileNumber - 1);
}

void CMailTransfer::CloseAccept()
{
    m_filesWaiting.clear();
    m_mailArrivals.reset();
}
